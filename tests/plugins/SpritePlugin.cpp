// The sprite probe plug-in: test-only members whose sprites log every operation the framework
// calls, draw a frame of their foreground colour, and answer as the test configures them.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "DXArgList.h"
#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXRegister.h"
#include "DXSprite.h"
#include "DXValue.h"
#include "SpriteProbe.h"

using namespace dx;

namespace {

template <class... A>
std::string Format(const char* format, A... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The sprite of every probe class: its options come from the class.
class TProbeSprite : public TDXSprite {
  DX_CLASS(TProbeSprite, TDXSprite)

  // Published: the property "Published" and, under a function's name, the method a "get_x"
  // function call must never reach.
  static DXPublishedTable PublishedMethods() {
    static const DXPublishedMethod methods[] = {DX_PUBLISH(TProbeSprite, get_Published),
                                                DX_PUBLISH(TProbeSprite, set_Published),
                                                DX_PUBLISH(TProbeSprite, get_x), DX_PUBLISH(TProbeSprite, Published)};
    return {methods, sizeof methods / sizeof methods[0]};
  }
  void get_Published(IDXArgList*, IDXValue* value, bool&) {
    Note("get_Published");
    value->SetInteger(published_);
  }
  void set_Published(IDXArgList*, IDXValue* value, bool&) {
    Note("set_Published");
    published_ = value->GetInteger();
  }
  void get_x(IDXArgList*, IDXValue* value, bool&) {
    Note("published get_x");
    value->SetInteger(-7);
  }
  void Published(IDXArgList* args, IDXValue* result, bool&) {
    Note(Format("published Published %d", static_cast<int>(args->Count())));
    result->SetString("published");
  }

  void GetProp(int32_t symbol, IDXValue* value, bool& handled) override {
    Note(Format("GetProp %d", static_cast<int>(symbol)));
    if (behaviour_.raises & spriteprobe::raiseGetProp) throw 1;
    if (!behaviour_.handlesProps) return;
    value->SetInteger(behaviour_.answer);
    handled = true;
  }
  void SetProp(int32_t symbol, IDXValue* value, bool& handled) override {
    Note(Format("SetProp %d kind %d string \"%s\"", static_cast<int>(symbol), static_cast<int>(value->GetKind()),
                value->GetString().c_str()));
    if (behaviour_.raises & spriteprobe::raiseSetProp) throw 1;
    handled = behaviour_.handlesProps != FALSE;
  }
  void CallFunction(int32_t symbol, IDXArgList* args, IDXValue* result, bool& handled) override {
    Note(Format("CallFunction %d args %d depth %d", static_cast<int>(symbol), static_cast<int>(args->Count()),
                static_cast<int>(CallDepth)));
    if (symbol == Symbol("Recurse")) return Recurse(symbol, result, handled);
    if (symbol == Symbol("Raise")) return RaiseFromLingo(args, result, handled);
    if (behaviour_.raises & spriteprobe::raiseCallFunction) {
      result->SetInteger(99);  // a partial result that must not reach the host
      throw 1;
    }
    if (!behaviour_.handlesFunctions) return;
    result->SetInteger(behaviour_.answer + args->Count());
    handled = true;
  }
  void Notify(int32_t code, int32_t refCon) override {
    Note(Format("Notify %d %d", static_cast<int>(code), static_cast<int>(refCon)));
    if (behaviour_.raises & spriteprobe::raiseNotify) throw 1;
  }
  // A frame of the foreground colour, one pixel wide, around the rectangle, drawn with a raster
  // operation and pen of its own that the framework must take back.
  void Draw(HDC dc, const RECT& rect) override {
    Note(Format("Draw %ld %ld %ld %ld", rect.left, rect.top, rect.right, rect.bottom));
    SetROP2(dc, R2_XORPEN);
    SetBkColor(dc, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(ForeColor);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
    if (behaviour_.raises & spriteprobe::raiseDraw) throw 1;
  }
  void WindowChanged(HWND window) override { Note(Format("WindowChanged %p", static_cast<void*>(window))); }
  void HostEvent23(bool& handled) override { Event("HostEvent23", handled); }
  void HostEvent24(bool& handled) override { Event("HostEvent24", handled); }
  void HostEvent25(int32_t x, int32_t y, bool& handled) override {
    Event(Format("HostEvent25 %d %d", static_cast<int>(x), static_cast<int>(y)), handled);
  }
  void MouseDown(int32_t button, int32_t x, int32_t y, bool& handled) override {
    Event(Format("MouseDown %d %d %d", static_cast<int>(button), static_cast<int>(x), static_cast<int>(y)), handled);
    // Authors see the sprite raise a handler of its own when clicked.
    if (button == 0) {
      ComPtr<IDXArgList> args = NewArgList();
      args->AddInteger(x);
      args->AddInteger(y);
      CallSpriteHandler(Symbol("ProbeClicked"), args.Get());
    }
  }
  void MouseUp(int32_t button, int32_t x, int32_t y, bool& handled) override {
    Event(Format("MouseUp %d %d %d", static_cast<int>(button), static_cast<int>(x), static_cast<int>(y)), handled);
  }
  void MouseUpOutside(int32_t button, int32_t x, int32_t y, bool& handled) override {
    Event(Format("MouseUpOutside %d %d %d", static_cast<int>(button), static_cast<int>(x), static_cast<int>(y)),
          handled);
  }
  void KeyDown(int32_t key, TShiftState shift, int32_t ch, bool& handled) override {
    Event(Format("KeyDown %d %d %d", static_cast<int>(key), static_cast<int>(shift), static_cast<int>(ch)), handled);
  }
  void KeyUp(int32_t key, TShiftState shift, int32_t ch, bool& handled) override {
    Event(Format("KeyUp %d %d %d", static_cast<int>(key), static_cast<int>(shift), static_cast<int>(ch)), handled);
  }
  void HostEvent13() override { Note("HostEvent13"); }
  void BeginSprite(bool& handled) override { Event("BeginSprite", handled); }
  void EndSprite(bool& handled) override { Event("EndSprite", handled); }
  void PlayStarted() override {
    Note(Format("PlayStarted edit %d", EditMode ? 1 : 0));
    if (behaviour_.raises & spriteprobe::raisePlay) throw 1;
  }
  void PlayStopped() override {
    Note(Format("PlayStopped edit %d", EditMode ? 1 : 0));
    if (behaviour_.raises & spriteprobe::raisePlay) throw 1;
  }
  void HostEventFlag(bool flag) override { Note(Format("HostEventFlag %d", flag ? 1 : 0)); }

  // The probe's operations.
  void Fields(spriteprobe::SpriteFields* out) {
    if (!out) return;
    *out = spriteprobe::SpriteFields{EditMode, Begun, Width, Height, Left, Top, StageWindow, SpriteRect, Ink,
                                     ForeColor, BackColor, Blend, CallDepth, OffscreenWidth, OffscreenHeight,
                                     OffscreenBitmap, OffscreenDC, OffscreenGC.Get(), MmCallback != nullptr,
                                     DrCallback != nullptr, AwCallback != nullptr, Asset.Get() != nullptr};
  }
  int32_t Log(char* text, int32_t size) {
    if (!text || size <= 0) return static_cast<int32_t>(log_.size());
    const size_t n = std::min(log_.size(), static_cast<size_t>(size - 1));
    std::memcpy(text, log_.data(), n);
    text[n] = 0;
    return static_cast<int32_t>(log_.size());
  }
  void ClearLog() { log_.clear(); }
  void Configure(const spriteprobe::Behaviour* b) {
    if (b) behaviour_ = *b;
  }
  BOOL RaiseHandler(const char* handler, const HostValue* hostArgs, int32_t n, BOOL noList, HostValue* out) {
    ComPtr<IMoaMmValue> values = GetValueInterface();
    ComPtr<IDXArgList> args;
    if (!noList) {
      args = NewArgList();
      TDXArgList::From(args.Get())->LoadFromHost(values.Get(), hostArgs, n, 0);
    }
    ComPtr<IDXValue> result = CallSpriteHandler(Symbol(handler), args.Get());
    if (!result) return FALSE;
    if (out) TDXValue::From(result.Get())->StoreToHost(values.Get(), out);
    return TRUE;
  }
  int32_t Reference() { return SpriteReference(); }
  int32_t DeepestCall() const { return deepest_; }

 protected:
  void* FindInterface(const GUID& iid) override {
    if (SameGuid(iid, spriteprobe::IID_ISpriteProbe)) return static_cast<spriteprobe::ISpriteProbe*>(&probe_);
    return TDXSprite::FindInterface(iid);
  }

 private:
  class Probe final : public DXHostInterface<spriteprobe::ISpriteProbe> {
   public:
    using DXHostInterface::DXHostInterface;
    void __stdcall Fields(spriteprobe::SpriteFields* out) override { Forward<&TProbeSprite::Fields>(dxrOK, out); }
    int32_t __stdcall Log(char* text, int32_t size) override { return Forward<&TProbeSprite::Log>(0, text, size); }
    void __stdcall ClearLog() override { Forward<&TProbeSprite::ClearLog>(dxrOK); }
    void __stdcall Configure(const spriteprobe::Behaviour* b) override { Forward<&TProbeSprite::Configure>(dxrOK, b); }
    BOOL __stdcall RaiseHandler(const char* handler, const HostValue* args, int32_t n, BOOL noList,
                                HostValue* out) override {
      return Forward<&TProbeSprite::RaiseHandler>(FALSE, handler, args, n, noList, out);
    }
    int32_t __stdcall SpriteReference() override { return Forward<&TProbeSprite::Reference>(0); }
    int32_t __stdcall DeepestCall() override { return Forward<&TProbeSprite::DeepestCall>(0); }
  };

  int32_t Symbol(const char* name) {
    int32_t symbol = 0;
    if (auto values = GetValueInterface()) values->StringToSymbol(name, &symbol);
    return symbol;
  }
  void Note(const std::string& line) { log_ += line + "\n"; }
  void Event(const std::string& line, bool& handled) {
    Note(line);
    if (behaviour_.handlesEvents) handled = true;
  }
  // Lingo calling the same sprite again from inside the call, until the framework refuses.
  void Recurse(int32_t symbol, IDXValue* result, bool& handled) {
    if (CallDepth > deepest_) deepest_ = CallDepth;
    handled = true;
    ComPtr<IMoaMmValue> values = GetValueInterface();
    auto actor = QueryAs<IXtraSpriteActor>(BasicInterface(), IID_IXtraSpriteActor);
    HostValue self{}, nested{};
    values->IntegerToValue(0, &self);
    const HRESULT status = actor->CallFunction(symbol, 1, &self, &nested);
    values->ValueRelease(&self);
    if (nested.word0 || nested.word1) values->ValueRelease(&nested);
    if (status != dxrOK) Note(Format("Recurse refused inside depth %d", static_cast<int>(CallDepth)));
    result->SetInteger(CallDepth);
  }
  // Raise(#handler, args...): the handler's result, or the string "null" when it gave none.
  void RaiseFromLingo(IDXArgList* args, IDXValue* result, bool& handled) {
    handled = true;
    ComPtr<IDXArgList> rest = NewArgList();
    for (int32_t i = 1; i < args->Count(); ++i) {
      ComPtr<IDXValue> item = args->Item(i);
      if (item->GetKind() == vkString) rest->AddString(item->GetString());
      else rest->AddInteger(item->GetInteger());
    }
    ComPtr<IDXValue> answer = CallSpriteHandler(args->Item(0)->GetInteger(), rest.Get());
    if (!answer) result->SetString("null");
    else if (answer->GetKind() == vkString) result->SetString(answer->GetString());
    else result->SetInteger(answer->GetInteger());
  }

  spriteprobe::Behaviour behaviour_{};
  std::string log_;
  int32_t published_ = 0;
  int32_t deepest_ = 0;
  Probe probe_{this};
};

class TDirectSprite : public TProbeSprite {
  DX_CLASS(TDirectSprite, TProbeSprite)
  static constexpr const char* MemberSymbol = "SpriteProbe";
};

class TOffscreenSprite : public TProbeSprite {
  DX_CLASS(TOffscreenSprite, TProbeSprite)
  static constexpr const char* MemberSymbol = "OffscreenProbe";
  static void GetSpriteOptions(TDXSpriteOptions& options) { options = soOffscreen; }
};

class TOption1Sprite : public TProbeSprite {
  DX_CLASS(TOption1Sprite, TProbeSprite)
  static void GetSpriteOptions(TDXSpriteOptions& options) { options = soOption1; }
};

class TAllOptionsSprite : public TProbeSprite {
  DX_CLASS(TAllOptionsSprite, TProbeSprite)
  static void GetSpriteOptions(TDXSpriteOptions& options) { options = soOption0 | soOption1 | soOption3; }
};

// A member whose sprites are the probe's.
template <class Sprite>
class TProbeMember : public TDXAsset {
  DX_CLASS(TProbeMember, TDXAsset)
  static void GetAssetInfo(TDXAssetInfo& info) {
    info.Symbol = Sprite::MemberSymbol;
    info.DisplayName = Sprite::MemberSymbol;
    info.SpriteClass = DXClassOf<Sprite>();
  }
};

using TDirectMember = TProbeMember<TDirectSprite>;
using TOffscreenMember = TProbeMember<TOffscreenSprite>;

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TDirectMember>(spriteprobe::CLSID_Member);
  DXRegisterClass<TDirectSprite>(spriteprobe::CLSID_Sprite);
  DXRegisterClass<TOffscreenMember>(spriteprobe::CLSID_OffscreenMember);
  DXRegisterClass<TOffscreenSprite>(spriteprobe::CLSID_OffscreenSprite);
  DXRegisterClass<TOption1Sprite>(spriteprobe::CLSID_Option1Sprite);
  DXRegisterClass<TAllOptionsSprite>(spriteprobe::CLSID_AllOptionsSprite);
  DXRegisterClass<TDXRegister>(spriteprobe::CLSID_Register);
}
