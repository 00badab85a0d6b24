#include "DXAsset.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "DXArgList.h"
#include "DXAwEvents.h"
#include "DXClassTable.h"
#include "DXDCState.h"
#include "DXFunctionCall.h"
#include "DXMovie.h"
#include "DXPublishedSymbols.h"
#include "DXRegistryWriter.h"
#include "DXText.h"
#include "DXValue.h"

namespace dx {

namespace {

constexpr int32_t kDefaultSide = 32;

int32_t FlagBits(bool a, bool b) { return (a ? 1 : 0) | (b ? 2 : 0); }

// At most size - 1 characters and a zero byte.
void CopyToHostBuffer(const std::string& text, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return;
  const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

}  // namespace

TDXAssetInfo TDXAsset::AssetInfoOf(TDXClassRef cls, bool safeForShockwave) {
  TDXAssetInfo info;
  info.SafeForShockwave = safeForShockwave;
  if (cls) cls->getAssetInfo(info);
  return info;
}

uint32_t TDXAsset::AssetCaps(uint8_t options, bool transition) {
  static constexpr struct {
    uint8_t option;
    uint32_t caps;
    bool plainOnly;
  } kCaps[] = {
      {aoOption0, 0x0002, false}, {aoOption1, 0x0001, false}, {aoOption2, 0x0008, false},
      {aoOption3, 0x0030, false}, {aoOption4, 0x0200, true},  {aoOption6, 0x0100, true},
  };
  uint32_t caps = 0;
  for (const auto& row : kCaps)
    if ((options & row.option) && !(transition && row.plainOnly)) caps |= row.caps;
  return caps;
}

long TDXAsset::RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry) {
  const TDXAssetInfo info = AssetInfoOf(entry.Class, true);
  if (HRESULT status = PutAssetNames(writer, entry, info, 1, AssetCaps(info.Options, false))) return status;
  return PutAssetIcons(writer, info);
}

long TDXAsset::PutAssetNames(DXRegistryWriter& writer, const DXClassTableEntry& entry, const TDXAssetInfo& info,
                             int32_t actorType, uint32_t caps) {
  if (HRESULT status = writer.AddEntry(entry.ClassID, IID_IXtraAsset)) return status;
  if (HRESULT status = writer.PutString("symbolString", info.Symbol)) return status;
  if (HRESULT status = writer.PutString("displayNameString", info.DisplayName)) return status;
  if (HRESULT status = writer.PutString("displayCategoryString", info.DisplayCategory)) return status;
  if (HRESULT status = writer.PutInteger("actorType", actorType)) return status;
  return writer.PutRaw("assetCaps", &caps, sizeof caps);
}

long TDXAsset::PutAssetIcons(DXRegistryWriter& writer, const TDXAssetInfo& info) {
  const std::string icon = info.IconName.empty() ? "DXLIB_ICON" : info.IconName;
  if (HRESULT status = writer.PutBitmapResource("colorIcon", icon)) return status;
  if (HRESULT status = writer.PutBitmapResource("BWIcon", icon + "_BW")) return status;
  return writer.PutBoolean("safeForShockwave", info.SafeForShockwave);
}

TDXAsset::TDXAsset() {
  if (TDXClassRef cls = ClassType()) cls->initFromAssetInfo(*this);
}

void TDXAsset::InitFromAssetInfo(TDXAsset& member) {
  const TDXAssetInfo info = AssetInfoOf(member.ClassType());
  member.Width = info.DefaultWidth != 0 ? info.DefaultWidth : kDefaultSide;
  member.Height = info.DefaultHeight != 0 ? info.DefaultHeight : kDefaultSide;
  member.SizeTracking = !(info.Options & aoNoSizeTracking);
}

void* TDXAsset::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraOptional)) return static_cast<IXtraOptional*>(&optional_);
  if (SameGuid(iid, IID_IXtraAsset)) return static_cast<IXtraAsset*>(&asset_);
  if (SameGuid(iid, IID_IXtraAuthoringInfo)) return static_cast<IXtraAuthoringInfo*>(&authoring_);
  return TDXClass::FindInterface(iid);
}

// The base's virtual operations.
bool TDXAsset::Invoke(bool, bool) { return true; }
bool TDXAsset::StreamInMedia(IDXReadStream*) { return true; }
bool TDXAsset::StreamOutMedia(IDXWriteStream*) { return true; }
bool TDXAsset::StreamInProps(IDXReadStream*) { return true; }
bool TDXAsset::StreamOutProps(IDXWriteStream*) { return true; }
int32_t TDXAsset::QueryMediaValue() { return 0; }
int32_t TDXAsset::QueryPropsValue() { return 0; }
bool TDXAsset::FreeMedia() { return true; }
bool TDXAsset::FreeProps() { return true; }
void TDXAsset::Notify(int32_t, int32_t, bool&) {}
void TDXAsset::CallFunction(int32_t, IDXArgList*, IDXValue*, bool&) {}
void TDXAsset::ActionB() {}
void TDXAsset::ActionA() {}
void TDXAsset::QueryB(bool, bool&, bool&) {}
void TDXAsset::QueryA(bool&, bool&) {}
void TDXAsset::DrawThumbnail(HDC, const DXRect&) {}
void TDXAsset::AdjustWidth(int32_t&) {}
void TDXAsset::AdjustHeight(int32_t&) {}

HRESULT TDXAsset::NewXActor(void** actor) {
  return CreateActor(AssetInfoOf(ClassType()).SpriteClass, IID_IXtraSpriteActor, actor);
}

HRESULT TDXAsset::CreateActor(TDXClassRef cls, const GUID& iid, void** actor) {
  const GUID classID = RegisteredClassID(cls);
  ComPtr<IHostCallback> callback = HostCallback();
  if (!callback) return dxrUnknownClass;
  void* made = nullptr;
  HRESULT status;
  {
    DXScopedValue<TDXAsset*> creating(DXState().creatingAsset, this);
    status = callback->CreateInstance(&classID, &iid, &made);
  }
  if (status != dxrOK) return status;
  if (actor)
    *actor = made;
  else if (made)
    static_cast<IUnknown*>(made)->Release();
  return dxrOK;
}

// Services.

ComPtr<IDXCastMember> TDXAsset::GetCastMember() {
  if (!Member && DrCallback) {
    MemberRef ref{};
    if (DrCallback->GetMemberRef(&ref) == dxrOK)
      if (ComPtr<IDXMovie> movie = GetMovie()) Member = movie->GetCastMember(ref);
  }
  return Member;
}

void TDXAsset::NotifySprites(int32_t code, int32_t refCon) {
  if (MmCallback) MmCallback->NotifySprites(code, refCon);
}

void TDXAsset::MemberChanged() {
  if (MmCallback) MmCallback->MemberChanged(kMemberChangedProps);
}

void TDXAsset::SetWidth(int32_t width) {
  AdjustWidth(width);
  if (width == Width) return;
  Width = width;
  if (MmCallback) MmCallback->SizeChanged();
}

void TDXAsset::SetHeight(int32_t height) {
  AdjustHeight(height);
  if (height == Height) return;
  Height = height;
  if (MmCallback) MmCallback->SizeChanged();
}

// Host operations. The adapter gives each its failure status when it raises.

HRESULT TDXAsset::HostSetProp(int32_t symbol, const HostValue* value) {
  IMoaMmValue* values = ValueService();
  if (!values) return dxrPropNotHandled;
  // Cleared first, so that a value of another kind reads as empty, 0 or False, never as what the
  // previous call left.
  Value().Clear();
  Value().LoadFromHost(values, value);
  const TDXValueKind kind = Value().GetKind();
  if (SizeTracking && (kind == vkInteger || kind == vkFloat)) {
    const DXProcessState& s = DXState();
    if (symbol == s.widthSymbol) SetWidth(Value().GetInteger());
    if (symbol == s.heightSymbol) SetHeight(Value().GetInteger());
  }
  bool handled = false;
  if (const DXPublishedMethod* method = DXPublishedFor(*this, values, symbol, DXPublishedUse::Set)) {
    handled = true;
    method->invoke(this, nullptr, ValueInterface(), handled);
  }
  if (!handled) SetProp(symbol, ValueInterface(), handled);
  return handled ? dxrOK : dxrPropNotHandled;
}

HRESULT TDXAsset::HostCallFunction(int32_t symbol, int32_t argCount, HostValue* args, HostValue* result) {
  IMoaMmValue* values = ValueService();
  if (!values) return dxrFuncNotHandled;
  return DXHostFunctionCall(*this, CallDepth, values, symbol, argCount, args, result,
                            [](TDXClass& self, int32_t s, IDXArgList* list, IDXValue* value, bool& handled) {
                              static_cast<TDXAsset&>(self).CallFunction(s, list, value, handled);
                            },
                            TypedMethods.Find(symbol));
}

HRESULT TDXAsset::SetCallback(IMoaMmAssetCallback* callback) {
  MmCallback = ComPtr<IMoaMmAssetCallback>(callback);
  DrCallback = QueryAs<IMoaDrAssetCallback>(callback, IID_IMoaDrAssetCallback);
  AwCallback = QueryAs<IMoaAwAssetCallback>(callback, IID_IMoaAwAssetCallback);
  return dxrOK;
}

HRESULT TDXAsset::HostNotify(int32_t code, int32_t refCon) {
  bool handled = false;
  Notify(code, refCon, handled);
  return handled ? dxrOK : dxrNotifyNotHandled;
}

HRESULT TDXAsset::GetDefaultRect(HostRect* out) {
  if (out) *out = HostRect{0, 0, Height, Width};
  return dxrOK;
}

HRESULT TDXAsset::HostInvoke(int32_t flags) {
  return Invoke((flags & 1) != 0, (flags & 2) != 0) ? dxrOK : dxrInvokeFailed;
}

HRESULT TDXAsset::StreamOut(IMoaStream* stream, bool (TDXAsset::*write)(IDXWriteStream*)) {
  if (!stream || stream->Open(smWrite, 0) != dxrOK) return dxrStreamOutFailed;
  ComPtr<IDXWriteStream> out = TDXWriteStream::New(stream, false);
  return (this->*write)(out.Get()) ? dxrOK : dxrStreamOutFailed;
}

HRESULT TDXAsset::StreamIn(IMoaStream* stream, bool (TDXAsset::*read)(IDXReadStream*)) {
  if (!stream || stream->Open(smRead, 0) != dxrOK) return dxrStreamInFailed;
  ComPtr<IDXReadStream> in = TDXReadStream::New(stream);
  return (this->*read)(in.Get()) ? dxrOK : dxrStreamInFailed;
}

HRESULT TDXAsset::CountedSize(int32_t* out, bool (TDXAsset::*write)(IDXWriteStream*)) {
  if (!out) return dxrOK;
  *out = -1;  // stays when the writer fails or raises
  ComPtr<IDXWriteStream> counter = TDXWriteStream::New(nullptr, true);
  if ((this->*write)(counter.Get())) *out = counter->Size();
  return dxrOK;
}

HRESULT TDXAsset::HostStreamOutMedia(IMoaStream* stream) { return StreamOut(stream, &TDXAsset::StreamOutMedia); }
HRESULT TDXAsset::HostStreamInMedia(IMoaStream* stream) { return StreamIn(stream, &TDXAsset::StreamInMedia); }
HRESULT TDXAsset::HostStreamOutProps(IMoaStream* stream) { return StreamOut(stream, &TDXAsset::StreamOutProps); }
HRESULT TDXAsset::HostStreamInProps(IMoaStream* stream) { return StreamIn(stream, &TDXAsset::StreamInProps); }
HRESULT TDXAsset::GetMediaSize(int32_t* out) { return CountedSize(out, &TDXAsset::StreamOutMedia); }
HRESULT TDXAsset::GetPropsSize(int32_t* out) { return CountedSize(out, &TDXAsset::StreamOutProps); }

HRESULT TDXAsset::HostFreeMedia() { return FreeMedia() ? dxrOK : dxrFreeFailed; }
HRESULT TDXAsset::HostFreeProps() { return FreeProps() ? dxrOK : dxrFreeFailed; }

HRESULT TDXAsset::QueriedValue(int32_t* out, int32_t (TDXAsset::*query)()) {
  if (!out) return dxrOK;
  *out = 0;  // stays when the query raises
  *out = (this->*query)();
  return dxrOK;
}

HRESULT TDXAsset::HostQueryMediaValue(int32_t* out) { return QueriedValue(out, &TDXAsset::QueryMediaValue); }
HRESULT TDXAsset::HostQueryPropsValue(int32_t* out) { return QueriedValue(out, &TDXAsset::QueryPropsValue); }

HRESULT TDXAsset::HostNewXActor(void** out) { return NewXActor(out); }

// The flag word is written before the query runs: one that raises leaves no flag set.
HRESULT TDXAsset::HostQueryA(int32_t* out) {
  if (out) *out = 0;
  bool a = false, b = false;
  {
    DXContextScope context(*this);
    QueryA(a, b);
  }
  if (out) *out = FlagBits(a, b);
  return dxrOK;
}

HRESULT TDXAsset::HostActionA() {
  DXContextScope context(*this);
  ActionA();
  return dxrOK;
}

HRESULT TDXAsset::HostQueryB(int32_t value, int32_t* out) {
  if (out) *out = 0;
  bool a = false, b = false;
  QueryB(value != 0, a, b);
  if (out) *out = FlagBits(a, b);
  return dxrOK;
}

HRESULT TDXAsset::HostActionB() {
  DXContextScope context(*this);
  ActionB();
  return dxrOK;
}

HRESULT TDXAsset::HostDrawThumbnail(IMoaMmGC* gc, const HostRect* rect) {
  if (!gc || !rect) return dxrOK;
  GCNativeInfo native{};
  gc->GetNativeInfo(&native);
  if (!native.hdc) return dxrOK;
  DXSavedDCState state(native.hdc);
  DrawThumbnail(native.hdc, DXRect{rect->left, rect->top, rect->right, rect->bottom});
  return dxrOK;
}

HRESULT TDXAsset::GetAuthoringEvents(char* buffer, int32_t size) {
  CopyToHostBuffer("", buffer, size);
  TDXAssetInfo info;
  info.Events = TDXAwEvents::New();
  ClassType()->getAssetInfo(info);
  CopyToHostBuffer(info.Events ? info.Events->BuildText() : std::string(), buffer, size);
  return dxrOK;
}

HRESULT TDXAsset::GetDisplayName(char* buffer, int32_t size) {
  CopyToHostBuffer("", buffer, size);
  CopyToHostBuffer(AssetInfoOf(ClassType()).DisplayName, buffer, size);
  return dxrOK;
}

}  // namespace dx
