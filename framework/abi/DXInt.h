// Host interfaces, their GUIDs, the status codes and the host records, declared once for the
// plug-ins and the stand-in host.
//
// Every operation is __stdcall and every interface starts with QueryInterface (1), AddRef (2) and
// Release (3); the number after each operation is its position counted from 1. No interface has
// a virtual destructor: it would take a slot.
//
// Where the host's documentation of a call gives no position, the one written here is this
// project's choice, made once; the stand-in host implements exactly these.
#pragma once

#include <cstddef>
#include <cstdint>

#include <windows.h>
#include <unknwn.h>

namespace dx {

// ---------------------------------------------------------------------------------------------
// Status codes

inline constexpr HRESULT dxrOK = 0;
inline constexpr HRESULT dxrOutOfMemory = static_cast<HRESULT>(0x80040002);
inline constexpr HRESULT dxrInUse = static_cast<HRESULT>(0x80040003);
inline constexpr HRESULT dxrNoInterface = static_cast<HRESULT>(0x80040004);
inline constexpr HRESULT dxrUnknownClass = static_cast<HRESULT>(0x80040005);
inline constexpr HRESULT dxrPropNotHandled = static_cast<HRESULT>(0x800407D5);
inline constexpr HRESULT dxrFuncNotHandled = static_cast<HRESULT>(0x800407DF);
inline constexpr HRESULT dxrStreamInFailed = static_cast<HRESULT>(0x800407E7);
inline constexpr HRESULT dxrStreamOutFailed = static_cast<HRESULT>(0x800407E8);
inline constexpr HRESULT dxrFreeFailed = static_cast<HRESULT>(0x800407E9);
inline constexpr HRESULT dxrInvokeFailed = static_cast<HRESULT>(0x800407EA);
inline constexpr HRESULT dxrNotifyNotHandled = static_cast<HRESULT>(0x800407EE);

// ---------------------------------------------------------------------------------------------
// Host records

// The host's own 8-byte value; eight zero bytes are its void value.
struct HostValue {
  uint32_t word0;
  uint32_t word1;
};
static_assert(sizeof(HostValue) == 8);

// Host value type numbers.
enum HostValueType : int32_t {
  hvVoid = 0,
  hvInteger = 1,
  hvSymbol = 2,
  hvString = 3,
  hvFloat = 6,
  hvList = 7,
  hvPoint = 8,
  hvRect = 9,
  hvPropList = 10,
  hvMemberRef = 11,
  hvColor = 18,
};

// Host point and rectangle records: vertical before horizontal.
struct HostPoint {
  int32_t v;
  int32_t h;
};
struct HostRect {
  int32_t top;
  int32_t left;
  int32_t bottom;
  int32_t right;
};
static_assert(sizeof(HostPoint) == 8 && sizeof(HostRect) == 16);
static_assert(offsetof(HostRect, left) == 4 && offsetof(HostRect, right) == 12);

// Cast-member reference: cast number, then member number in that cast.
struct MemberRef {
  int32_t cast;
  int32_t member;
};
static_assert(sizeof(MemberRef) == 8);

struct IHostCallback;
struct IHostAllocator;

// The 28-byte record the host allocates for each instance.
struct HostInstanceRecord {
  uint8_t host[8];       // the host's, never touched
  IHostCallback* Callback;
  IHostAllocator* Allocator;
  const GUID* ClassID;
  int32_t RefCount;      // written at every release of a host-facing interface
  IUnknown* XtraObject;  // the object's basic interface; the record holds one reference
};
static_assert(sizeof(void*) == 4, "the host is 32-bit");
static_assert(sizeof(HostInstanceRecord) == 28);
static_assert(offsetof(HostInstanceRecord, Callback) == 8);
static_assert(offsetof(HostInstanceRecord, Allocator) == 12);
static_assert(offsetof(HostInstanceRecord, ClassID) == 16);
static_assert(offsetof(HostInstanceRecord, RefCount) == 20);
static_assert(offsetof(HostInstanceRecord, XtraObject) == 24);

// One row of the table DllGetClassInfo hands to the host.
struct ClassInterfaceEntry {
  GUID classID;
  int32_t classVersion;
  GUID interfaceID;
  int32_t interfaceVersion;
};
static_assert(sizeof(ClassInterfaceEntry) == 40);
static_assert(offsetof(ClassInterfaceEntry, classVersion) == 16);
static_assert(offsetof(ClassInterfaceEntry, interfaceID) == 20);
static_assert(offsetof(ClassInterfaceEntry, interfaceVersion) == 36);

using ClassFormProc = HRESULT(__stdcall*)(HostInstanceRecord* record);

// ---------------------------------------------------------------------------------------------
// Host interfaces handed over to the plug-in

struct IMoaDict;
struct IHostRegistryCache;

// Memory for instances and for what the plug-in hands to the host.
struct IHostAllocator : IUnknown {
  virtual void* __stdcall Alloc(ULONG size) = 0;  // 4; null when refused
  virtual void __stdcall Free(void* block) = 0;    // 5
};

// The instance's way to the host. Host services are reached with QueryInterface (1).
struct IHostCallback : IUnknown {
  virtual HRESULT __stdcall CreateInstance(const GUID* classID, const GUID* iid, void** out) = 0;  // 4
  virtual HRESULT __stdcall GetRegistryCache(IHostRegistryCache** out) = 0;                        // 5
};

// Called for each registry entry; a non-zero result ends the enumeration.
using RegistryEnumCallback = HRESULT(__stdcall*)(IMoaDict* entry, const GUID* classID, const GUID* iid,
                                              ULONG_PTR refValue);

struct IHostRegistryCache : IUnknown {
  virtual HRESULT __stdcall EnumerateEntries(RegistryEnumCallback proc, ULONG_PTR refValue) = 0;  // 4
  // Adds the entry (classID, iid) of the plug-in whose dictionary is xtraDict; the entry's
  // dictionary comes back with one reference for the caller.
  virtual HRESULT __stdcall AddEntry(IMoaDict* xtraDict, const GUID* classID, const GUID* iid,
                                     IMoaDict** outEntry) = 0;  // 5
};

// Dictionary entry type codes.
enum DictType : int32_t { dtInteger = 3, dtBoolean = 6, dtRaw = 8, dtString = 9 };

struct IMoaDict : IUnknown {
  // A text (dtString) is put with size 0: the host measures it, terminator included.
  virtual HRESULT __stdcall Put(int32_t type, const void* data, int32_t size, const char* key) = 0;  // 4
  // Copies at most size bytes of the entry into data.
  virtual HRESULT __stdcall Get(int32_t type, void* data, int32_t size, const char* key) = 0;  // 5
  // Either out pointer may be null; an unknown key gives a failure status.
  virtual HRESULT __stdcall GetInfo(const char* key, int32_t* outType, int32_t* outSize) = 0;  // 6
};

// Stream open modes.
enum StreamMode : int32_t { smRead = 0, smWrite = 2 };

// A member's stored data, handed over for one transfer; the host owns its position and closes it.
struct IMoaStream : IUnknown {
  virtual HRESULT __stdcall Open(int32_t mode, int32_t reserved) = 0;  // 4; reserved is 0
  // Either moves all count bytes and answers 0, or fails; outCount may be null.
  virtual HRESULT __stdcall Read(void* buffer, int32_t count, int32_t* outCount) = 0;         // 5
  virtual HRESULT __stdcall Write(const void* buffer, int32_t count, int32_t* outCount) = 0;  // 6
};

// ---------------------------------------------------------------------------------------------
// Graphic contexts: the host's drawing surfaces (the stage, a thumbnail, a DIB)

// What a graphic context draws into, as its native-information operation reports it.
enum GCKind : int32_t { gcWindow = 1 };
struct GCNativeInfo {
  int32_t kind;  // gcWindow: hdc draws into window
  HDC hdc;
  HWND window;
  int32_t reserved[2];
};
static_assert(sizeof(GCNativeInfo) == 20);
static_assert(offsetof(GCNativeInfo, hdc) == 4 && offsetof(GCNativeInfo, window) == 8);

// Ink parameters handed to a copy: the sprite's foreground and background colours and blend.
struct InkParams {
  int32_t foreColor;
  int32_t backColor;
  int32_t blend;
};
static_assert(sizeof(InkParams) == 12);

struct IMoaMmGC : IUnknown {
  virtual HRESULT __stdcall Reserved4() = 0;  // 4
  virtual HRESULT __stdcall Reserved5() = 0;  // 5
  // Fills all 20 bytes.
  virtual HRESULT __stdcall GetNativeInfo(GCNativeInfo* out) = 0;  // 6
  virtual HRESULT __stdcall Reserved7() = 0;  // 7
  // Copies sourceRect of source into destRect of this context with the ink.
  virtual HRESULT __stdcall Copy(const HostRect* destRect, IMoaMmGC* source, const HostRect* sourceRect,
                                 int32_t ink, const InkParams* inkParams, int32_t reserved) = 0;  // 8
};

// What the host's graphic context over a DIB is made from (IHostUtilities::NewDibGC).
inline constexpr int32_t kDibDescriptionKind = 2;
struct DibDescription {
  int32_t kind;  // kDibDescriptionKind
  int32_t reserved1;
  const BITMAPINFOHEADER* header;  // no colour table follows
  void* bits;
  int32_t reserved2;
};
static_assert(sizeof(DibDescription) == 20);
static_assert(offsetof(DibDescription, header) == 8 && offsetof(DibDescription, bits) == 12);

// ---------------------------------------------------------------------------------------------
// Host services queried from the callback

struct IMoaMmValue : IUnknown {
  virtual HRESULT __stdcall StringToSymbol(const char* name, int32_t* outSymbol) = 0;          // 4
  virtual HRESULT __stdcall SymbolToString(int32_t symbol, char* buffer, int32_t size) = 0;    // 5
  virtual HRESULT __stdcall ValueAddRef(HostValue* value) = 0;                                // 6
  virtual HRESULT __stdcall ValueType(const HostValue* value, int32_t* outType) = 0;          // 7
  virtual HRESULT __stdcall ValueRelease(HostValue* value) = 0;                               // 8
  virtual HRESULT __stdcall IntegerToValue(int32_t n, HostValue* out) = 0;                    // 9
  virtual HRESULT __stdcall ValueToInteger(const HostValue* value, int32_t* out) = 0;         // 10
  virtual HRESULT __stdcall SymbolToValue(int32_t symbol, HostValue* out) = 0;                // 11
  virtual HRESULT __stdcall ValueToSymbol(const HostValue* value, int32_t* out) = 0;          // 12
  virtual HRESULT __stdcall StringToValue(const char* text, HostValue* out) = 0;              // 13
  // Length without the terminator.
  virtual HRESULT __stdcall ValueStringLength(const HostValue* value, int32_t* out) = 0;      // 14
  // Copies at most size - 1 characters and a terminator.
  virtual HRESULT __stdcall ValueToString(const HostValue* value, char* buffer, int32_t size) = 0;  // 15
  virtual HRESULT __stdcall FloatToValue(double x, HostValue* out) = 0;                       // 16
  virtual HRESULT __stdcall ValueToFloat(const HostValue* value, double* out) = 0;            // 17
  virtual HRESULT __stdcall PointToValue(const HostPoint* p, HostValue* out) = 0;             // 18
  virtual HRESULT __stdcall ValueToPoint(const HostValue* value, HostPoint* out) = 0;         // 19
  virtual HRESULT __stdcall RectToValue(const HostRect* r, HostValue* out) = 0;               // 20
  virtual HRESULT __stdcall ValueToRect(const HostValue* value, HostRect* out) = 0;           // 21
};

// Application information texts by index; #1 is the environment ("AUTHOR" while authoring).
struct IHostAppInfo : IUnknown {
  virtual HRESULT __stdcall GetInfoText(int32_t index, char* buffer, int32_t size) = 0;  // 4
};

struct IHostUtilities : IUnknown {
  virtual HRESULT __stdcall PrintMessage(const char* text) = 0;                      // 4: message window
  virtual HRESULT __stdcall PaletteIndexToColor(int32_t index, uint8_t* rgb3) = 0;  // 5: red, green, blue
  virtual HRESULT __stdcall Reserved6() = 0;                                        // 6
  virtual HRESULT __stdcall Reserved7() = 0;                                        // 7
  virtual HRESULT __stdcall Reserved8() = 0;                                        // 8
  // The new context comes with one reference for the caller.
  virtual HRESULT __stdcall NewDibGC(const DibDescription* description, IMoaMmGC** outGC) = 0;  // 9
};

struct IHostUtilities2 : IUnknown {
  virtual HRESULT __stdcall GetWindows(HWND* outStage, HWND* outHostWindow) = 0;  // 4
  virtual HRESULT __stdcall EnterContext(int32_t* outState) = 0;                  // 5
  virtual HRESULT __stdcall LeaveContext(int32_t state) = 0;                      // 6
};

struct IMoaDrMovie;

struct IHostPlayer : IUnknown {
  virtual HRESULT __stdcall GetActiveMovie(IMoaDrMovie** out) = 0;  // 4; fails without a movie
};

// Relocatable host memory. Allocate, size and lock give their value, not a status.
struct IHostHandles : IUnknown {
  virtual HANDLE __stdcall AllocHandle(ULONG size) = 0;        // 4; null when refused
  virtual HRESULT __stdcall Reserved5() = 0;                   // 5
  virtual void __stdcall FreeHandle(HANDLE h) = 0;             // 6
  virtual int32_t __stdcall HandleSize(HANDLE h) = 0;          // 7; negative for a bad handle
  virtual HRESULT __stdcall Reserved8() = 0;                   // 8
  virtual void* __stdcall LockHandle(HANDLE h) = 0;            // 9; null for a bad handle
  virtual void __stdcall UnlockHandle(HANDLE h) = 0;           // 10
};

// ---------------------------------------------------------------------------------------------
// The movie, its casts and cast members, reached through IHostPlayer

struct IMoaDrCast;
struct IMoaDrCastMem;

// A media of a cast member, exchanged with its media read and write: label and format are host
// symbols ("Text" and "moaHandle", "Image" and "winDIB", ...); data is a handle of the format's
// kind (a host memory handle for "moaHandle", a global memory block for "winDIB").
struct MediaInfo {
  int32_t label;
  int32_t format;
  HANDLE data;
  int32_t options;
  int32_t reserved[2];
};
static_assert(sizeof(MediaInfo) == 24);
static_assert(offsetof(MediaInfo, format) == 4 && offsetof(MediaInfo, data) == 8);
static_assert(offsetof(MediaInfo, options) == 12 && offsetof(MediaInfo, reserved) == 16);

// Image write options: 1, and the flag bit of the caller's Boolean.
inline constexpr int32_t kImageOptions = 1;
inline constexpr int32_t kImageOptionsFlag = 0x00010000;

// 27 operations. A property write takes its own reference on the value; names are zero-terminated.
struct IMoaDrMovie : IUnknown {
  virtual HRESULT __stdcall GetProp(int32_t symbol, HostValue* out) = 0;                            // 4
  virtual HRESULT __stdcall SetProp(int32_t symbol, const HostValue* value) = 0;                    // 5
  virtual HRESULT __stdcall Reserved6() = 0;                                                        // 6
  virtual HRESULT __stdcall Reserved7() = 0;                                                        // 7
  virtual HRESULT __stdcall Reserved8() = 0;                                                        // 8
  // Runs a movie handler; a handler the movie does not have gives a failure status.
  virtual HRESULT __stdcall CallHandler(int32_t handler, int32_t argCount, HostValue* args,
                                        HostValue* result) = 0;                                     // 9
  virtual HRESULT __stdcall GetCastCount(int32_t* out) = 0;                                         // 10
  // Casts count from 1; the cast comes with one reference for the caller.
  virtual HRESULT __stdcall GetCast(int32_t number, IMoaDrCast** out) = 0;                          // 11
  virtual HRESULT __stdcall GetCastByName(const char* name, IMoaDrCast** out) = 0;                  // 12
  virtual HRESULT __stdcall Reserved13() = 0;                                                       // 13
  // A new empty cast named name; flag is -1 or 0.
  virtual HRESULT __stdcall NewCast(const char* name, int32_t flag, int32_t* outNumber) = 0;        // 14
  // Adds a cast named name kept in the file path.
  virtual HRESULT __stdcall AddCast(const char* name, const char* path, int32_t* outNumber) = 0;    // 15
  virtual HRESULT __stdcall RemoveCast(int32_t number) = 0;                                         // 16
  // The first member of that name, searching the casts in order.
  virtual HRESULT __stdcall MemberRefOfName(const char* name, MemberRef* out) = 0;                  // 17
  virtual HRESULT __stdcall GetCastMember(const MemberRef* ref, IMoaDrCastMem** out) = 0;           // 18
  virtual HRESULT __stdcall Reserved19() = 0;                                                       // 19
  virtual HRESULT __stdcall Reserved20() = 0;                                                       // 20
  virtual HRESULT __stdcall Reserved21() = 0;                                                       // 21
  virtual HRESULT __stdcall FrameOfLabel(const char* label, int32_t* out) = 0;                      // 22
  // Writes at most size bytes; a frame without a label writes nothing.
  virtual HRESULT __stdcall LabelOfFrame(int32_t frame, char* buffer, int32_t size) = 0;            // 23
  virtual HRESULT __stdcall Reserved24() = 0;                                                       // 24
  virtual HRESULT __stdcall Reserved25() = 0;                                                       // 25
  virtual HRESULT __stdcall Reserved26() = 0;                                                       // 26
  // Sends a message to sprites; args[0] comes void.
  virtual HRESULT __stdcall SendSpriteMessage(int32_t a, int32_t b, int32_t argCount, HostValue* args,
                                              HostValue* result, int32_t* outHandled) = 0;          // 27
};

// The movie's second interface, asked from the movie: its first 27 operations are the movie's own.
struct IHostMovie2 : IMoaDrMovie {
  virtual HRESULT __stdcall Reserved28() = 0;                   // 28
  virtual HRESULT __stdcall Reserved29() = 0;                   // 29
  virtual HRESULT __stdcall Movie2Request(int32_t a, int32_t b) = 0;  // 30
};

// 18 operations. Member numbers count from 1 within the cast.
struct IMoaDrCast : IUnknown {
  virtual HRESULT __stdcall GetProp(int32_t symbol, HostValue* out) = 0;             // 4
  virtual HRESULT __stdcall SetProp(int32_t symbol, const HostValue* value) = 0;     // 5
  // The cast's number in that movie.
  virtual HRESULT __stdcall GetIndex(IMoaDrMovie* movie, int32_t* out) = 0;          // 6
  // Numbers of used and of free member slots: the first, the next after a number, the last.
  virtual HRESULT __stdcall FirstUsedMember(int32_t* out) = 0;                       // 7
  virtual HRESULT __stdcall NextUsedMember(int32_t after, int32_t* out) = 0;         // 8
  virtual HRESULT __stdcall LastUsedMember(int32_t* out) = 0;                        // 9
  virtual HRESULT __stdcall FirstFreeMember(int32_t* out) = 0;                       // 10
  virtual HRESULT __stdcall NextFreeMember(int32_t after, int32_t* out) = 0;         // 11
  virtual HRESULT __stdcall LastFreeMember(int32_t* out) = 0;                        // 12
  virtual HRESULT __stdcall MemberIndexOfName(const char* name, int32_t* out) = 0;   // 13
  virtual HRESULT __stdcall Reserved14() = 0;                                        // 14
  // A new member of the type (a host symbol such as #text) in an empty slot.
  virtual HRESULT __stdcall NewMember(int32_t number, int32_t type) = 0;             // 15
  virtual HRESULT __stdcall DeleteMember(int32_t number) = 0;                        // 16
  // Copies member number of this cast into slot destNumber of dest.
  virtual HRESULT __stdcall CopyMember(int32_t number, IMoaDrCast* dest, int32_t destNumber) = 0;  // 17
  virtual HRESULT __stdcall Request(const char* text) = 0;                           // 18
};

// What owns media: properties, and the media read and write. The read fills data with a handle
// that becomes the caller's; the write takes its own copy of data.
struct IMoaDrMediaOwner : IUnknown {
  virtual HRESULT __stdcall GetProp(int32_t symbol, HostValue* out) = 0;             // 4
  virtual HRESULT __stdcall SetProp(int32_t symbol, const HostValue* value) = 0;     // 5
  virtual HRESULT __stdcall GetMedia(MediaInfo* info) = 0;                           // 6
  virtual HRESULT __stdcall SetMedia(const MediaInfo* info) = 0;                     // 7
};

// 12 operations; its first seven are a media owner's, so a member is used as one without a query.
struct IMoaDrCastMem : IMoaDrMediaOwner {
  virtual HRESULT __stdcall Reserved8() = 0;   // 8
  virtual HRESULT __stdcall Reserved9() = 0;   // 9
  virtual HRESULT __stdcall Reserved10() = 0;  // 10
  virtual HRESULT __stdcall Reserved11() = 0;  // 11
  virtual HRESULT __stdcall Reserved12() = 0;  // 12
};

// Services queried from IMoaMmValue.

struct IMoaMmList : IUnknown {
  // Positions count from 1.
  virtual HRESULT __stdcall CountElements(const HostValue* list, int32_t* out) = 0;                        // 4
  virtual HRESULT __stdcall GetValueByIndex(const HostValue* list, int32_t pos, HostValue* out) = 0;       // 5
  virtual HRESULT __stdcall SetValueByIndex(HostValue* list, int32_t pos, const HostValue* value) = 0;     // 6
  virtual HRESULT __stdcall AppendValue(HostValue* list, const HostValue* value) = 0;                      // 7
  virtual HRESULT __stdcall GetValueByProperty(const HostValue* list, const HostValue* prop,
                                               HostValue* out) = 0;                                        // 8
  virtual HRESULT __stdcall SetValueByProperty(HostValue* list, const HostValue* prop,
                                               const HostValue* value) = 0;                                // 9
  virtual HRESULT __stdcall AddProperty(HostValue* list, const HostValue* prop, const HostValue* value) = 0;  // 10
  virtual HRESULT __stdcall GetPropertyNameByIndex(const HostValue* list, int32_t pos, HostValue* out) = 0;  // 11
};

struct IHostColorValue : IUnknown {
  virtual HRESULT __stdcall ValueToColor(const HostValue* value, uint32_t* outColor) = 0;  // 4
  virtual HRESULT __stdcall ColorToValue(uint32_t color, HostValue* out) = 0;              // 5
  virtual HRESULT __stdcall PaletteIndexToColor(uint8_t index, uint32_t* outColor) = 0;    // 6
};

struct IHostDirectorValue : IUnknown {
  virtual HRESULT __stdcall ValueToMemberRef(const HostValue* value, MemberRef* out) = 0;   // 4
  virtual HRESULT __stdcall MemberRefToValue(const MemberRef* ref, HostValue* out) = 0;    // 5
  virtual HRESULT __stdcall ValueToSpriteRef(const HostValue* value, int16_t* out) = 0;    // 6
  virtual HRESULT __stdcall SpriteRefToValue(const int16_t* ref, HostValue* out) = 0;      // 7
};

// ---------------------------------------------------------------------------------------------
// The callbacks the host hands to a member (asset) and to a sprite with their SetCallback

// Member-changed "what" value for a change of the member's properties.
inline constexpr int32_t kMemberChangedProps = 2;

struct IMoaMmAssetCallback : IUnknown {
  // The member's width or height changed; the host asks the default rectangle again.
  virtual HRESULT __stdcall SizeChanged() = 0;                                  // 4
  // Delivered to the notify operation of every sprite of this member.
  virtual HRESULT __stdcall NotifySprites(int32_t code, int32_t refCon) = 0;    // 5
  virtual HRESULT __stdcall MemberChanged(int32_t what) = 0;                    // 6
};

struct IMoaDrAssetCallback : IUnknown {
  // The member's own reference (cast and member number).
  virtual HRESULT __stdcall GetMemberRef(MemberRef* out) = 0;  // 4
};

// Authoring-side callback: kept by the framework, never called.
struct IMoaAwAssetCallback : IUnknown {};

// Kept by the framework, never called.
struct IMoaMmSpriteCallback : IUnknown {};

struct IMoaDrSpriteCallback : IUnknown {
  virtual HRESULT __stdcall Reserved4() = 0;  // 4
  // The sprite's channel number; out is preset by the caller.
  virtual HRESULT __stdcall GetSpriteRef(int32_t* out) = 0;  // 5
  // Runs handler in the sprite's scripts; args[0] is the sprite's reference.
  virtual HRESULT __stdcall CallHandler(int32_t handler, int32_t argCount, HostValue* args, HostValue* result,
                                        int32_t* outHandled) = 0;  // 6
};

struct IMoaAwSpriteCallback : IUnknown {
  virtual HRESULT __stdcall Reserved4() = 0;  // 4
  // Sends handler to the sprite's scripts while authoring; args is null when argCount is 0.
  virtual HRESULT __stdcall SendMessage(int32_t handler, int32_t argCount, HostValue* args) = 0;  // 5
};

// The object a sprite's relay operation passes its value on to.
struct IHostRelayTarget : IUnknown {
  virtual HRESULT __stdcall Receive(int32_t value) = 0;  // 4
};

// ---------------------------------------------------------------------------------------------
// Host records of the sprite actor and the transition actor

// The sprite as the host images it: rectangle in the stage window's coordinates, then its ink.
struct SpriteInfo {
  HostRect rect;
  int32_t reserved[2];
  int32_t ink;
  InkParams inkParams;  // also handed to the host's copy
};
static_assert(sizeof(SpriteInfo) == 40);
static_assert(offsetof(SpriteInfo, ink) == 24 && offsetof(SpriteInfo, inkParams) == 28);
static_assert(offsetof(SpriteInfo, inkParams) + offsetof(InkParams, blend) == 36);

// Given with every sprite event and image request; playing is 0 while the movie stands.
struct PlayerState {
  int32_t playing;
  int32_t reserved[3];
};
static_assert(sizeof(PlayerState) == 16);

// Sprite event codes as the host numbers them.
enum SpriteEventCode : int32_t {
  seNone = 0,
  seMouseDown = 1,
  seMouseDownDouble = 2,
  seMouseUp = 3,
  seMouseUpDouble = 4,
  seRightMouseDown = 5,
  seRightMouseDownDouble = 6,
  seRightMouseUp = 7,
  seRightMouseUpDouble = 8,
  seKeyDown = 9,
  seKeyUp = 10,
  seFlagOn = 11,
  seFlagOff = 12,
  seEvent13 = 13,
  seBeginSprite = 14,
  seEndSprite = 15,
  sePlayStarted = 16,
  sePlayStopped = 17,
  seNotHandled20 = 20,
  seEvent23 = 23,
  seEvent24 = 24,
  seEvent25 = 25,
};

// Modifier bits of a key event.
enum SpriteEventModifier : int32_t { emShift = 1, emAlt = 2, emOption = 8 };

struct SpriteEvent {
  int32_t code;
  int32_t reserved1;
  HostPoint where;  // in the stage window's coordinates
  int32_t reserved2;
  int32_t key;
  int32_t modifiers;
  int32_t character;
};
static_assert(sizeof(SpriteEvent) == 32);
static_assert(offsetof(SpriteEvent, where) == 8 && offsetof(SpriteEvent, key) == 20);
static_assert(offsetof(SpriteEvent, modifiers) == 24 && offsetof(SpriteEvent, character) == 28);

// Filled by the sprite's capability operation.
struct SpriteCaps {
  int32_t field1;
  int32_t field2;
  int32_t field3;
  int32_t field4;
};
static_assert(sizeof(SpriteCaps) == 16);

// The host's progress of a running transition; the actor reads fields 1, 2 and 4.
struct TransitionProgress {
  int32_t field1;
  int32_t field2;
  int32_t field3;
  int32_t field4;
};
static_assert(sizeof(TransitionProgress) == 16);

// ---------------------------------------------------------------------------------------------
// Plug-in interfaces the host calls

struct IXtraRegister : IUnknown {
  virtual HRESULT __stdcall Register(IHostRegistryCache* cache, IMoaDict* xtraDict) = 0;  // 4
};

// Answered by script, asset and sprite objects; the plug-ins take no options.
struct IXtraOptional : IUnknown {
  virtual HRESULT __stdcall GetOptions(int32_t* out) = 0;  // 4: stores 0
  virtual HRESULT __stdcall SetOptionA(int32_t value) = 0;  // 5
  virtual HRESULT __stdcall SetOptionB(int32_t value) = 0;  // 6
};

// What the host passes to a script call.
struct ScriptCallRecord {
  uint8_t host[8];
  int32_t selector;  // position in the message table, counted after the "xtra" line
  HostValue result;
  int32_t argCount;  // the instance included
  HostValue* args;   // args[0] is the instance
};
static_assert(offsetof(ScriptCallRecord, selector) == 8);
static_assert(offsetof(ScriptCallRecord, result) == 12);
static_assert(offsetof(ScriptCallRecord, argCount) == 20);
static_assert(offsetof(ScriptCallRecord, args) == 24);

struct IXtraScripting : IUnknown {
  virtual HRESULT __stdcall Call(ScriptCallRecord* call) = 0;  // 4
};

// Host operations that do nothing still take their arguments off the stack (__stdcall): their
// argument counts are part of the interface, and the declarations below keep them.

// A cast member of an Xtra type: 29 operations.
struct IXtraAsset : IUnknown {
  virtual HRESULT __stdcall GetProp(int32_t symbol, HostValue* out) = 0;                       // 4
  virtual HRESULT __stdcall SetProp(int32_t symbol, const HostValue* value) = 0;               // 5
  // args[0] is the member itself.
  virtual HRESULT __stdcall CallFunction(int32_t symbol, int32_t argCount, HostValue* args,
                                         HostValue* result) = 0;                               // 6
  virtual HRESULT __stdcall SetCallback(IMoaMmAssetCallback* callback) = 0;                    // 7
  virtual HRESULT __stdcall Notify(int32_t code, int32_t refCon) = 0;                          // 8
  virtual HRESULT __stdcall GetDefaultRect(HostRect* out) = 0;                                 // 9
  virtual HRESULT __stdcall Invoke(int32_t flags) = 0;                                         // 10
  virtual HRESULT __stdcall StreamOutMedia(IMoaStream* stream) = 0;                            // 11
  virtual HRESULT __stdcall StreamInMedia(IMoaStream* stream) = 0;                             // 12
  virtual HRESULT __stdcall FreeMedia() = 0;                                                   // 13
  virtual HRESULT __stdcall QueryMediaValue(int32_t* out) = 0;                                 // 14
  virtual HRESULT __stdcall GetMediaSize(int32_t* out) = 0;                                    // 15
  virtual HRESULT __stdcall StreamOutProps(IMoaStream* stream) = 0;                            // 16
  virtual HRESULT __stdcall StreamInProps(IMoaStream* stream) = 0;                             // 17
  virtual HRESULT __stdcall FreeProps() = 0;                                                   // 18
  virtual HRESULT __stdcall QueryPropsValue(int32_t* out) = 0;                                 // 19
  virtual HRESULT __stdcall GetPropsSize(int32_t* out) = 0;                                    // 20
  // The new sprite actor (IXtraSpriteActor) with one reference for the host.
  virtual HRESULT __stdcall NewXActor(void** outActor) = 0;                                    // 21
  virtual HRESULT __stdcall QueryA(int32_t* outFlags) = 0;                                     // 22
  virtual HRESULT __stdcall ActionA() = 0;                                                     // 23
  virtual HRESULT __stdcall QueryB(int32_t value, int32_t* outFlags) = 0;                      // 24
  virtual HRESULT __stdcall ActionB() = 0;                                                     // 25
  virtual HRESULT __stdcall DrawThumbnail(IMoaMmGC* gc, const HostRect* rect) = 0;             // 26
  virtual HRESULT __stdcall Reserved27(int32_t a, int32_t b) = 0;                              // 27
  virtual HRESULT __stdcall Reserved28(int32_t a, int32_t b) = 0;                              // 28
  virtual HRESULT __stdcall Reserved29(int32_t a, int32_t b) = 0;                              // 29
};

// What the authoring environment asks of a member class.
struct IXtraAuthoringInfo : IUnknown {
  virtual HRESULT __stdcall Reserved4(int32_t a, int32_t b) = 0;                  // 4
  // Both copy a zero-terminated text, cut to fit size bytes.
  virtual HRESULT __stdcall GetAuthoringEvents(char* buffer, int32_t size) = 0;   // 5
  virtual HRESULT __stdcall GetDisplayName(char* buffer, int32_t size) = 0;       // 6
  virtual HRESULT __stdcall Reserved7(int32_t a, int32_t b, int32_t c) = 0;       // 7
};

// The property inspector's page of a member class.
struct IXtraPropertyPage : IUnknown {
  // The property description list as a host string value.
  virtual HRESULT __stdcall GetDescriptionValue(HostValue* out) = 0;                   // 4
  virtual HRESULT __stdcall Reserved5(int32_t a, int32_t b) = 0;                       // 5
  virtual HRESULT __stdcall Reserved6(int32_t a, int32_t b, int32_t c, int32_t d) = 0;  // 6
  virtual HRESULT __stdcall Reserved7(int32_t a, int32_t b) = 0;                       // 7
  virtual HRESULT __stdcall Reserved8(int32_t a, int32_t b) = 0;                       // 8
};

// One sprite of a member on the stage: 13 operations.
struct IXtraSpriteActor : IUnknown {
  virtual HRESULT __stdcall GetProp(int32_t symbol, HostValue* out) = 0;                        // 4
  virtual HRESULT __stdcall SetProp(int32_t symbol, const HostValue* value) = 0;                // 5
  // args[0] is the sprite itself.
  virtual HRESULT __stdcall CallFunction(int32_t symbol, int32_t argCount, HostValue* args,
                                         HostValue* result) = 0;                                // 6
  virtual HRESULT __stdcall SetCallback(IMoaMmSpriteCallback* callback) = 0;                    // 7
  virtual HRESULT __stdcall Notify(int32_t code, int32_t refCon) = 0;                           // 8
  virtual HRESULT __stdcall GetCaps(SpriteCaps* out) = 0;                                       // 9
  virtual HRESULT __stdcall Relay(int32_t value, IHostRelayTarget* target) = 0;                 // 10
  // outInside gets -1 for inside, 0 for outside.
  virtual HRESULT __stdcall HitTest(int32_t unused, const HostPoint* where, int32_t* outInside) = 0;  // 11
  virtual HRESULT __stdcall Image(const SpriteInfo* info, const PlayerState* state, IMoaMmGC* gc) = 0;  // 12
  // outHandled gets -1 for handled, 0 for not.
  virtual HRESULT __stdcall Event(const SpriteEvent* event, const PlayerState* state, int32_t* outHandled) = 0;  // 13
};

struct IXtraTool : IUnknown {
  virtual HRESULT __stdcall Invoke() = 0;                        // 4
  virtual HRESULT __stdcall GetEnabled(int32_t* outEnabled) = 0;  // 5
};

struct IXtraInitStart : IUnknown {
  virtual HRESULT __stdcall Start() = 0;  // 4
};

struct IXtraInitStop : IUnknown {
  virtual HRESULT __stdcall Stop() = 0;  // 4
};

// The framework's own, between the instance the host started and the one it keeps.
struct IDXInitializer : IUnknown {
  virtual HRESULT __stdcall Initialize() = 0;  // 4
  virtual HRESULT __stdcall Finalize() = 0;    // 5
};

// Draws a transition between two images of a stage area.
struct IXtraTransitionActor : IUnknown {
  virtual HRESULT __stdcall Reserved4(int32_t a, int32_t b) = 0;  // 4
  virtual HRESULT __stdcall Begin(IMoaMmGC* gc, int32_t unused1, const HostRect* rect, int32_t unused2) = 0;  // 5
  // outDone gets -1 when the transition has finished, 0 while it runs.
  virtual HRESULT __stdcall Continue(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect,
                                     const TransitionProgress* progress, int32_t* outDone) = 0;  // 6
  virtual HRESULT __stdcall Finish(IMoaMmGC* destGC, IMoaMmGC* sourceGC, const HostRect* rect,
                                   int32_t unused) = 0;  // 7
};

// ---------------------------------------------------------------------------------------------
// Interface IDs

// Windows' own.
inline constexpr GUID IID_IInterface = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr GUID IID_IClassFactoryDX = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Implemented by the plug-ins.
inline constexpr GUID IID_IXtraRegister = {0xAC3E7803, 0x0002, 0x8FE5, {0x00, 0x00, 0x08, 0x00, 0x07, 0x16, 0x0D, 0xC3}};
inline constexpr GUID IID_IXtraInitStart = {0xAA3E3B1E, 0x4773, 0x11CF, {0x82, 0x4E, 0x00, 0x00, 0x94, 0x03, 0xC7, 0x0F}};
inline constexpr GUID IID_IXtraInitStop = {0xD74E09F4, 0x4773, 0x11CF, {0x82, 0x4E, 0x00, 0x00, 0x94, 0x03, 0xC7, 0x0F}};
inline constexpr GUID IID_IDXInitializer = {0x7CEED249, 0xBBDE, 0x49BB, {0x89, 0xB4, 0x59, 0xF8, 0xC5, 0x1A, 0x9A, 0xDF}};
inline constexpr GUID IID_IXtraOptional = {0x18DBCCF2, 0x3671, 0x11D0, {0x82, 0xA3, 0x08, 0x00, 0x07, 0xF7, 0x8F, 0xBF}};
inline constexpr GUID IID_IXtraScripting = {0xAC401FB6, 0x0001, 0xF9B0, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IXtraPropertyPage = {0x35F34993, 0x6FB8, 0x11D3, {0xB8, 0x5E, 0x00, 0x90, 0x27, 0x54, 0xC6, 0x8C}};
inline constexpr GUID IID_IXtraAuthoringInfo = {0x161D29AC, 0x438C, 0x11D0, {0x8A, 0x0E, 0x08, 0x00, 0x07, 0xF7, 0x8F, 0xBF}};
inline constexpr GUID IID_IXtraAsset = {0xAC401E5C, 0x0001, 0xA855, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IXtraSpriteActor = {0xAC401E76, 0x0001, 0xAEA7, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IXtraTransitionActor = {0xAC401E9C, 0x0001, 0xB768, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IXtraTool = {0xACCFF6D4, 0x0018, 0x10D5, {0x00, 0x00, 0x08, 0x00, 0x07, 0xFC, 0x20, 0xC1}};

// The framework's own, answered by its values, lists and wrappers.
inline constexpr GUID IID_IDXObject = {0xE60B6BC4, 0x36BB, 0x4ECD, {0xB6, 0xC5, 0x67, 0x90, 0x9A, 0x77, 0x47, 0x23}};
inline constexpr GUID IID_IDXArgListObject = {0xDE11F696, 0x3FE0, 0x4820, {0x83, 0xCC, 0x06, 0xE5, 0xFB, 0x24, 0xFA, 0xF0}};

// Handed over by the host.
inline constexpr GUID IID_IMoaDict = {0xAC41A018, 0x0013, 0x4760, {0x00, 0x00, 0x08, 0x00, 0x07, 0x37, 0xAF, 0x92}};
inline constexpr GUID IID_IMoaStream = {0xAC734D52, 0x005D, 0x042A, {0x00, 0x00, 0x08, 0x00, 0x07, 0x16, 0x0D, 0xC3}};
inline constexpr GUID IID_IMoaMmGC = {0xAC96CF3E, 0x0045, 0x4748, {0x00, 0x00, 0x00, 0x40, 0x10, 0x50, 0x23, 0xFB}};
inline constexpr GUID IID_IMoaMmAssetCallback = {0xACC33D03, 0x0136, 0x8B39, {0x00, 0x00, 0x08, 0x00, 0x07, 0xFC, 0x20, 0xC1}};
inline constexpr GUID IID_IMoaDrAssetCallback = {0xACC33F91, 0x0137, 0x24E7, {0x00, 0x00, 0x08, 0x00, 0x07, 0xFC, 0x20, 0xC1}};
inline constexpr GUID IID_IMoaAwAssetCallback = {0x91432B40, 0x3DCE, 0x11D0, {0x81, 0x51, 0x00, 0xAA, 0x00, 0x5F, 0x3C, 0x08}};
inline constexpr GUID IID_IMoaMmSpriteCallback = {0xACC33D44, 0x0136, 0x9A83, {0x00, 0x00, 0x08, 0x00, 0x07, 0xFC, 0x20, 0xC1}};
inline constexpr GUID IID_IMoaDrSpriteCallback = {0xACC33FCA, 0x0137, 0x3251, {0x00, 0x00, 0x08, 0x00, 0x07, 0xFC, 0x20, 0xC1}};
inline constexpr GUID IID_IMoaAwSpriteCallback = {0x50A45060, 0x473C, 0x11D0, {0x81, 0x51, 0x00, 0xAA, 0x00, 0x5F, 0x3C, 0x08}};

// Queried from the callback.
inline constexpr GUID IID_IMoaMmValue = {0x151A5780, 0x32BD, 0x11D0, {0x81, 0x51, 0x00, 0xAA, 0x00, 0x5F, 0x3C, 0x08}};
inline constexpr GUID IID_IHostAppInfo = {0xACC7E2B8, 0x000A, 0xB4D0, {0x00, 0x00, 0x08, 0x00, 0x07, 0x16, 0x0D, 0xC3}};
inline constexpr GUID IID_IHostUtilities = {0x3F698780, 0x32BE, 0x11D0, {0x81, 0x51, 0x00, 0xAA, 0x00, 0x5F, 0x3C, 0x08}};
inline constexpr GUID IID_IHostUtilities2 = {0xD9088161, 0x32BF, 0x11D0, {0x81, 0x51, 0x00, 0xAA, 0x00, 0x5F, 0x3C, 0x08}};
inline constexpr GUID IID_IHostPlayer = {0xAC401B78, 0x0000, 0xFA7D, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IHostHandles = {0xAB9D9921, 0x7F02, 0x2F99, {0x48, 0x7F, 0x08, 0x00, 0x07, 0x16, 0x0D, 0xC3}};

// Queried from IMoaMmValue.
inline constexpr GUID IID_IMoaMmList = {0xAC96CF98, 0x0045, 0x5C0B, {0x00, 0x00, 0x00, 0x40, 0x10, 0x50, 0x23, 0xFB}};
inline constexpr GUID IID_IHostColorValue = {0xF36721D0, 0x11E7, 0x11D2, {0x9D, 0x18, 0x00, 0x10, 0x4B, 0x27, 0x97, 0xF3}};
inline constexpr GUID IID_IHostDirectorValue = {0xC479AE20, 0x41B2, 0x11D0, {0x96, 0xBF, 0x00, 0x05, 0x9A, 0x80, 0xE8, 0x2F}};

// Reached through the movie.
inline constexpr GUID IID_IMoaDrMovie = {0xAC401B61, 0x0000, 0xF576, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IHostMovie2 = {0x5B0D82A7, 0x3257, 0x11D0, {0xA2, 0x22, 0x00, 0xA0, 0x24, 0x53, 0x44, 0x4C}};
inline constexpr GUID IID_IMoaDrCast = {0xAC401AEC, 0x0000, 0xD9F8, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IMoaDrCastMem = {0xAC401AB5, 0x0000, 0xCD03, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};
inline constexpr GUID IID_IMoaDrMediaOwner = {0xAC542D52, 0x0003, 0xAEED, {0x00, 0x00, 0x08, 0x00, 0x07, 0x2C, 0x63, 0x26}};

inline bool SameGuid(const GUID& a, const GUID& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         __builtin_memcmp(a.Data4, b.Data4, 8) == 0;
}

}  // namespace dx
