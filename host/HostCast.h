// The stand-in host's casts and cast members: numbered member slots, names, types, properties by
// symbol (letter case folded, as Lingo does) and the members' media (text, winDIB images,
// composite data).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HostObject.h"

namespace host {

class HostHandles;
class HostValues;

// What the movie's objects share with the host: its value and handle services, and the log of
// the image blocks handed out, which become the plug-in's to free.
class MovieContext {
 public:
  MovieContext(HostValues& values, HostHandles& handles) : values_(values), handles_(handles) {}
  HostValues& Values() const { return values_; }
  HostHandles& Handles() const { return handles_; }

  // A new global block holding bytes, logged as handed out.
  HGLOBAL HandOutBlock(const std::vector<uint8_t>& bytes);
  // Image blocks handed out and not yet freed.
  std::vector<std::string> LeakReport() const;

 private:
  HostValues& values_;
  HostHandles& handles_;
  std::vector<HGLOBAL> handedOut_;
};

// Properties the host keeps for an object, by symbol, each as the Lingo text of its value; no
// host value is held between calls.
class PropertyStore {
 public:
  explicit PropertyStore(MovieContext& context) : context_(context) {}
  // A new value, the caller's; a failure status for a property never set.
  HRESULT Get(int32_t symbol, dx::HostValue* out) const;
  HRESULT Set(int32_t symbol, const dx::HostValue* value);
  // The Lingo text of a property, empty when never set; false for text that is not a value.
  std::string Text(const std::string& name) const;
  bool SetText(const std::string& name, const std::string& lingo);
  void CopyFrom(const PropertyStore& other);

 private:
  MovieContext& context_;
  std::map<int32_t, std::string> props_;
};

class HostMember final : public HostObject<dx::IMoaDrCastMem> {
 public:
  // type is a member type as Lingo names it ("text", "bitmap", ...).
  HostMember(MovieContext& context, std::string name, std::string type);

  HRESULT __stdcall GetProp(int32_t symbol, dx::HostValue* out) override;
  HRESULT __stdcall SetProp(int32_t symbol, const dx::HostValue* value) override;
  HRESULT __stdcall GetMedia(dx::MediaInfo* info) override;
  HRESULT __stdcall SetMedia(const dx::MediaInfo* info) override;
  HRESULT __stdcall Reserved8() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved9() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved10() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved11() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved12() override { return E_NOTIMPL; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Type() const { return type_; }
  // Text and field members have a text; its media is the text's bytes and one zero byte.
  bool HasText() const;
  std::string Text() const;  // up to the first zero byte
  void SetText(const std::string& text);
  const std::vector<uint8_t>& TextBytes() const { return text_; }
  void SetTextBytes(std::vector<uint8_t> bytes) { text_ = std::move(bytes); }
  // Bitmap members have an image: a packed DIB, empty for none.
  const std::vector<uint8_t>& Image() const { return image_; }
  void SetImage(std::vector<uint8_t> dib) { image_ = std::move(dib); }
  // The options and the block size of the last image write.
  int32_t ImageOptions() const { return imageOptions_; }
  size_t ImageBlockSize() const { return imageBlockSize_; }
  // Composite data, none until written.
  bool HasComposite() const { return hasComposite_; }
  const std::vector<uint8_t>& Composite() const { return composite_; }
  void SetComposite(std::vector<uint8_t> bytes);
  PropertyStore& Props() { return props_; }

  // A new member with this one's name, type, media and properties, not yet referenced.
  HostMember* Clone() const;

 protected:
  void* Find(const GUID& iid) override;

 private:
  struct MediaKind;
  struct OwnProp;
  const MediaKind* FindMedia(const dx::MediaInfo* info) const;
  const OwnProp* FindOwnProp(int32_t symbol) const;
  HRESULT GetNameProp(dx::HostValue* out);
  HRESULT SetNameProp(const dx::HostValue* value);
  HRESULT GetTypeProp(dx::HostValue* out);
  HRESULT GetTextProp(dx::HostValue* out);
  HRESULT SetTextProp(const dx::HostValue* value);
  HRESULT ReadText(dx::MediaInfo* info);
  HRESULT WriteText(const dx::MediaInfo* info);
  HRESULT ReadImage(dx::MediaInfo* info);
  HRESULT WriteImage(const dx::MediaInfo* info);
  HRESULT ReadComposite(dx::MediaInfo* info);
  HRESULT WriteComposite(const dx::MediaInfo* info);

  MovieContext& context_;
  std::string name_;
  std::string type_;
  std::vector<uint8_t> text_;
  std::vector<uint8_t> image_;
  int32_t imageOptions_ = 0;
  size_t imageBlockSize_ = 0;
  bool hasComposite_ = false;
  std::vector<uint8_t> composite_;
  PropertyStore props_;
};

class HostMovie;

class HostCast final : public HostObject<dx::IMoaDrCast> {
 public:
  // Member slots are numbered 1 to kSlots.
  static constexpr int32_t kSlots = 1000;

  HostCast(MovieContext& context, std::string name);
  ~HostCast() override;

  HRESULT __stdcall GetProp(int32_t symbol, dx::HostValue* out) override;
  HRESULT __stdcall SetProp(int32_t symbol, const dx::HostValue* value) override;
  HRESULT __stdcall GetIndex(dx::IMoaDrMovie* movie, int32_t* out) override;
  HRESULT __stdcall FirstUsedMember(int32_t* out) override;
  HRESULT __stdcall NextUsedMember(int32_t after, int32_t* out) override;
  HRESULT __stdcall LastUsedMember(int32_t* out) override;
  HRESULT __stdcall FirstFreeMember(int32_t* out) override;
  HRESULT __stdcall NextFreeMember(int32_t after, int32_t* out) override;
  HRESULT __stdcall LastFreeMember(int32_t* out) override;
  HRESULT __stdcall MemberIndexOfName(const char* name, int32_t* out) override;
  HRESULT __stdcall Reserved14() override { return E_NOTIMPL; }
  HRESULT __stdcall NewMember(int32_t number, int32_t type) override;
  HRESULT __stdcall DeleteMember(int32_t number) override;
  HRESULT __stdcall CopyMember(int32_t number, dx::IMoaDrCast* dest, int32_t destNumber) override;
  HRESULT __stdcall Request(const char* text) override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The file AddCast named, empty for a cast made otherwise.
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  // A new member in slot number, replacing what was there; null for a number outside the slots.
  HostMember* AddMember(int32_t number, const std::string& name, const std::string& type);
  HostMember* Member(int32_t number) const;
  // The first member of that name, whatever its letter case; 0 when none.
  int32_t NumberOfName(const std::string& name) const;
  // The lowest empty slot, 0 when none is left.
  int32_t FirstFree() const;
  const std::vector<std::string>& Requests() const { return requests_; }
  // Members (deleted ones included) that the plug-in still holds.
  void ReportHeld(const std::string& castLabel, std::vector<std::string>& report) const;

 protected:
  void* Find(const GUID& iid) override;

 private:
  void Put(int32_t number, HostMember* member);  // takes its own reference
  void Remove(int32_t number);
  int32_t FreeAfter(int32_t after) const;

  MovieContext& context_;
  std::string name_;
  std::string path_;
  std::map<int32_t, HostMember*> members_;  // one reference each
  std::vector<HostMember*> retired_;        // deleted or replaced, kept to tell if still held
  std::vector<std::string> requests_;
};

// Folds letter case as Lingo compares names.
bool LingoNamesEqual(const std::string& a, const std::string& b);

}  // namespace host
