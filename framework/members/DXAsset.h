// TDXAsset: the base of Xtra cast-member classes; one object stands behind each member of its
// kind. It answers the host's IXtraAsset and turns each host call into a virtual operation with
// framework values, and gives the member its services towards the host.
#pragma once

#include <windows.h>

#include "DXClass.h"
#include "DXLiveLink.h"
#include "DXOptional.h"
#include "DXPublishedSymbols.h"
#include "DXStream.h"
#include "DXTypedMethod.h"
#include "DXValue.h"

namespace dx {

class TDXAsset : public TDXClass {
  DX_KIND_BASE(TDXAsset, TDXClass, DXKind::Asset)

  // Every member class gives its class information.
  static DXRequiredClassOp GetAssetInfo(TDXAssetInfo&) { return {}; }
  // The class information of cls, from a zeroed record (SafeForShockwave preset as given).
  static TDXAssetInfo AssetInfoOf(TDXClassRef cls, bool safeForShockwave = false);
  // The member entry: names, actor type 1, capabilities, icons, "safeForShockwave".
  static long RegisterEntries(DXRegistryWriter& writer, const DXClassTableEntry& entry);
  // The "assetCaps" word of the options; the transition kind keeps only the first four bits.
  static uint32_t AssetCaps(uint8_t options, bool transition);

  // Runs the class's InitFromAssetInfo before the Xtra's constructor.
  TDXAsset();

  // The size and size tracking from the class information. A class operation, not a virtual one:
  // it runs from TDXAsset's constructor, before the member class's own constructor, and the
  // most derived class that declares one is the one whose version runs.
  static void InitFromAssetInfo(TDXAsset& member);

  // Virtual operations in slot order.
  // The actor of a new sprite of this member: the host makes an object of the class's SpriteClass
  // while CreatingAsset is this member. Actor is written only on success; the host's status.
  virtual HRESULT NewXActor(void** actor);
  virtual bool Invoke(bool flag0, bool flag1);
  virtual bool StreamInMedia(IDXReadStream* stream);
  virtual bool StreamOutMedia(IDXWriteStream* stream);
  virtual bool StreamInProps(IDXReadStream* stream);
  virtual bool StreamOutProps(IDXWriteStream* stream);
  virtual int32_t QueryMediaValue();
  virtual int32_t QueryPropsValue();
  virtual bool FreeMedia();
  virtual bool FreeProps();
  // Handled comes in False; an override that answers sets it.
  virtual void Notify(int32_t code, int32_t refCon, bool& handled);
  // Inline: an override that asks its base first costs nothing for it.
  virtual void GetProp(int32_t, IDXValue*, bool&) {}
  virtual void SetProp(int32_t, IDXValue*, bool&) {}
  // Args are the Lingo arguments without the member, from 0.
  virtual void CallFunction(int32_t symbol, IDXArgList* args, IDXValue* result, bool& handled);
  virtual void ActionB();
  virtual void ActionA();
  virtual void QueryB(bool flag, bool& a, bool& b);
  virtual void QueryA(bool& a, bool& b);
  virtual void DrawThumbnail(HDC dc, const DXRect& rect);
  virtual void AdjustWidth(int32_t& width);
  virtual void AdjustHeight(int32_t& height);

  // Services for the Xtras.
  // The member's own cast member, asked of the host once; null without the host's Dr callback.
  ComPtr<IDXCastMember> GetCastMember();
  // Has the host deliver the notification to every sprite of this member.
  void NotifySprites(int32_t code, int32_t refCon);
  // Tells the host the member's properties changed.
  void MemberChanged();
  // After AdjustWidth (AdjustHeight); a change is reported to the host.
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);

  // The member's live sprites link here; they find their member null when it ends first.
  DXLinkTarget& LinkTarget() { return liveSprites_; }
  const DXLinkTarget& LiveSprites() const { return liveSprites_; }

  // What the host-facing operations run (IXtraAsset, in slot order).
  // Inline (below): the body of every Lingo property read.
  HRESULT HostGetProp(int32_t symbol, HostValue* out);
  HRESULT HostSetProp(int32_t symbol, const HostValue* value);
  HRESULT HostCallFunction(int32_t symbol, int32_t argCount, HostValue* args, HostValue* result);
  HRESULT SetCallback(IMoaMmAssetCallback* callback);
  HRESULT HostNotify(int32_t code, int32_t refCon);
  HRESULT GetDefaultRect(HostRect* out);
  HRESULT HostInvoke(int32_t flags);
  HRESULT HostStreamOutMedia(IMoaStream* stream);
  HRESULT HostStreamInMedia(IMoaStream* stream);
  HRESULT HostFreeMedia();
  HRESULT HostQueryMediaValue(int32_t* out);
  HRESULT GetMediaSize(int32_t* out);
  HRESULT HostStreamOutProps(IMoaStream* stream);
  HRESULT HostStreamInProps(IMoaStream* stream);
  HRESULT HostFreeProps();
  HRESULT HostQueryPropsValue(int32_t* out);
  HRESULT GetPropsSize(int32_t* out);
  HRESULT HostNewXActor(void** out);
  HRESULT HostQueryA(int32_t* out);
  HRESULT HostActionA();
  HRESULT HostQueryB(int32_t value, int32_t* out);
  HRESULT HostActionB();
  HRESULT HostDrawThumbnail(IMoaMmGC* gc, const HostRect* rect);
  void HostNoOp(int32_t, int32_t) {}
  // IXtraAuthoringInfo: the event list and the display name, copied into the host's buffer with
  // a zero byte, cut to fit size bytes; nothing is written for a null buffer or a size below 1.
  HRESULT GetAuthoringEvents(char* buffer, int32_t size);
  HRESULT GetDisplayName(char* buffer, int32_t size);
  void HostNoOp3(int32_t, int32_t, int32_t) {}

  // Fields, as the Xtras read them.
  ComPtr<IMoaMmAssetCallback> MmCallback;
  ComPtr<IMoaDrAssetCallback> DrCallback;  // null when the host gives none
  ComPtr<IMoaAwAssetCallback> AwCallback;  // kept, never called
  ComPtr<IDXCastMember> Member;
  bool SizeTracking = false;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t CallDepth = 0;  // host function calls nested on this member now
  // The class's methods bound with their signatures (bound by its constructor): a symbol bound
  // here takes the call instead of CallFunction.
  DXTypedMethods TypedMethods;

 protected:
  void* FindInterface(const GUID& iid) override;
  // The registry keys of a member entry before and after the transition kind's own.
  static long PutAssetNames(DXRegistryWriter& writer, const DXClassTableEntry& entry, const TDXAssetInfo& info,
                            int32_t actorType, uint32_t caps);
  static long PutAssetIcons(DXRegistryWriter& writer, const TDXAssetInfo& info);
  // Has the host make an object of cls answering iid with CreatingAsset = this; the host's status.
  HRESULT CreateActor(TDXClassRef cls, const GUID& iid, void** actor);

 private:
  class Asset final : public DXHostInterface<IXtraAsset> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall GetProp(int32_t symbol, HostValue* out) override {
      return Forward<&TDXAsset::HostGetProp>(dxrPropNotHandled, symbol, out);
    }
    HRESULT __stdcall SetProp(int32_t symbol, const HostValue* value) override {
      return Forward<&TDXAsset::HostSetProp>(dxrPropNotHandled, symbol, value);
    }
    HRESULT __stdcall CallFunction(int32_t symbol, int32_t argCount, HostValue* args, HostValue* result) override {
      return Forward<&TDXAsset::HostCallFunction>(dxrFuncNotHandled, symbol, argCount, args, result);
    }
    HRESULT __stdcall SetCallback(IMoaMmAssetCallback* callback) override {
      return Forward<&TDXAsset::SetCallback>(dxrOK, callback);
    }
    HRESULT __stdcall Notify(int32_t code, int32_t refCon) override {
      return Forward<&TDXAsset::HostNotify>(dxrNotifyNotHandled, code, refCon);
    }
    HRESULT __stdcall GetDefaultRect(HostRect* out) override { return Forward<&TDXAsset::GetDefaultRect>(dxrOK, out); }
    // An Invoke that raises still lets the host go on: 0.
    HRESULT __stdcall Invoke(int32_t flags) override { return Forward<&TDXAsset::HostInvoke>(dxrOK, flags); }
    HRESULT __stdcall StreamOutMedia(IMoaStream* stream) override {
      return Forward<&TDXAsset::HostStreamOutMedia>(dxrStreamOutFailed, stream);
    }
    HRESULT __stdcall StreamInMedia(IMoaStream* stream) override {
      return Forward<&TDXAsset::HostStreamInMedia>(dxrStreamInFailed, stream);
    }
    HRESULT __stdcall FreeMedia() override { return Forward<&TDXAsset::HostFreeMedia>(dxrFreeFailed); }
    HRESULT __stdcall QueryMediaValue(int32_t* out) override {
      return Forward<&TDXAsset::HostQueryMediaValue>(dxrOK, out);
    }
    // A writer that fails or raises leaves the size at -1, status 0.
    HRESULT __stdcall GetMediaSize(int32_t* out) override { return Forward<&TDXAsset::GetMediaSize>(dxrOK, out); }
    HRESULT __stdcall StreamOutProps(IMoaStream* stream) override {
      return Forward<&TDXAsset::HostStreamOutProps>(dxrStreamOutFailed, stream);
    }
    HRESULT __stdcall StreamInProps(IMoaStream* stream) override {
      return Forward<&TDXAsset::HostStreamInProps>(dxrStreamInFailed, stream);
    }
    HRESULT __stdcall FreeProps() override { return Forward<&TDXAsset::HostFreeProps>(dxrFreeFailed); }
    HRESULT __stdcall QueryPropsValue(int32_t* out) override {
      return Forward<&TDXAsset::HostQueryPropsValue>(dxrOK, out);
    }
    HRESULT __stdcall GetPropsSize(int32_t* out) override { return Forward<&TDXAsset::GetPropsSize>(dxrOK, out); }
    HRESULT __stdcall NewXActor(void** out) override { return Forward<&TDXAsset::HostNewXActor>(dxrOutOfMemory, out); }
    HRESULT __stdcall QueryA(int32_t* out) override { return Forward<&TDXAsset::HostQueryA>(dxrOK, out); }
    HRESULT __stdcall ActionA() override { return Forward<&TDXAsset::HostActionA>(dxrOK); }
    HRESULT __stdcall QueryB(int32_t value, int32_t* out) override {
      return Forward<&TDXAsset::HostQueryB>(dxrOK, value, out);
    }
    HRESULT __stdcall ActionB() override { return Forward<&TDXAsset::HostActionB>(dxrOK); }
    HRESULT __stdcall DrawThumbnail(IMoaMmGC* gc, const HostRect* rect) override {
      return Forward<&TDXAsset::HostDrawThumbnail>(dxrOK, gc, rect);
    }
    HRESULT __stdcall Reserved27(int32_t a, int32_t b) override { return Forward<&TDXAsset::HostNoOp>(dxrOK, a, b); }
    HRESULT __stdcall Reserved28(int32_t a, int32_t b) override { return Forward<&TDXAsset::HostNoOp>(dxrOK, a, b); }
    HRESULT __stdcall Reserved29(int32_t a, int32_t b) override { return Forward<&TDXAsset::HostNoOp>(dxrOK, a, b); }
  };

  class Authoring final : public DXHostInterface<IXtraAuthoringInfo> {
   public:
    using DXHostInterface::DXHostInterface;
    HRESULT __stdcall Reserved4(int32_t a, int32_t b) override { return Forward<&TDXAsset::HostNoOp>(dxrOK, a, b); }
    // A class that raises leaves the buffer empty.
    HRESULT __stdcall GetAuthoringEvents(char* buffer, int32_t size) override {
      return Forward<&TDXAsset::GetAuthoringEvents>(dxrOutOfMemory, buffer, size);
    }
    HRESULT __stdcall GetDisplayName(char* buffer, int32_t size) override {
      return Forward<&TDXAsset::GetDisplayName>(dxrOutOfMemory, buffer, size);
    }
    HRESULT __stdcall Reserved7(int32_t a, int32_t b, int32_t c) override {
      return Forward<&TDXAsset::HostNoOp3>(dxrOK, a, b, c);
    }
  };

  // The stream operations' common path: open the host stream, wrap it, run the virtual.
  HRESULT StreamOut(IMoaStream* stream, bool (TDXAsset::*write)(IDXWriteStream*));
  HRESULT StreamIn(IMoaStream* stream, bool (TDXAsset::*read)(IDXReadStream*));
  HRESULT CountedSize(int32_t* out, bool (TDXAsset::*write)(IDXWriteStream*));
  HRESULT QueriedValue(int32_t* out, int32_t (TDXAsset::*query)());

  DXOptionalInterface optional_{this};
  Asset asset_{this};
  Authoring authoring_{this};
  DXLinkTarget liveSprites_;
};

[[gnu::always_inline]] inline HRESULT TDXAsset::HostGetProp(int32_t symbol, HostValue* out) {
  IMoaMmValue* values = ValueService();
  if (!values) return dxrPropNotHandled;
  Value().Clear();
  bool handled = false;
  if (const DXPublishedMethod* method = DXPublishedFor(*this, values, symbol, DXPublishedUse::Get)) {
    handled = true;
    method->invoke(this, nullptr, ValueInterface(), handled);
  }
  if (!handled) GetProp(symbol, ValueInterface(), handled);
  if (!handled) return dxrPropNotHandled;
  Value().StoreToHost(values, out);
  return dxrOK;
}

}  // namespace dx
