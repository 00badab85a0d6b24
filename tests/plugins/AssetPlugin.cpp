// A plug-in of member classes for the asset suite: one that overrides every virtual operation of
// the asset base and records the calls, one with a fixed size and no size tracking, a sprite
// class for the actors, and the framework's font member.
#include <cstring>
#include <stdexcept>
#include <string>

#include "AssetProbe.h"
#include "DXArgList.h"
#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXPropertyPage.h"
#include "DXRegister.h"
#include "DXSprite.h"
#include "DXStreamCodec.h"
#include "DXValue.h"
#include "TavixAssetWithFont.h"

using namespace dx;
using assetprobe::Virtual;

namespace {

assetprobe::State gState;

// Counts the call, then raises when the tests steer this operation to.
void Enter(Virtual v) {
  ++gState.calls[v];
  if (gState.throwIn == v) throw std::runtime_error("steered to raise");
}
bool Succeeds(Virtual v) { return gState.failIn != v; }

// Gives its factory interface for the actor interface, so that a member's NewXActor can make it
// and the host's release of it ends it.
class TRecordingSprite : public TDXSprite {
  DX_CLASS(TRecordingSprite, TDXSprite)

 protected:
  void* FindInterface(const GUID& iid) override {
    return TDXSprite::FindInterface(SameGuid(iid, IID_IXtraSpriteActor) ? IID_IClassFactoryDX : iid);
  }
};

// Overrides every virtual operation, and gives its own InitFromAssetInfo (the base's set-up, then
// a record of when it ran). Its properties: Text (a string), Number (an integer),
// Hollow (handled, left void), and Shadow and Label through published accessors. Its functions: Echo
// (gives its argument count), Nest (prints a message, through which the host calls back in),
// Member (reads its own cast member) and the published Twice.
class TRecording : public TDXAsset {
  DX_CLASS(TRecording, TDXAsset)
  // Two authoring events, given when the host asks for them.
  static void GetAssetInfo(TDXAssetInfo& info) {
    if (gState.throwInClassInfo) throw std::runtime_error("steered to raise");
    if (info.Events) {
      info.Events->AddEvent("Changed", "Value changed")->AddArg("Value", vkInteger);
      info.Events->AddEvent("Clicked", "");
    }
    info.Symbol = "Recording";
    info.DisplayName = "Recording member";
    info.DisplayCategory = "Probes";
    info.SpriteClass = DXClassOf<TRecordingSprite>();
    info.Options = aoOption0 | aoOption3;
  }
  static void InitFromAssetInfo(TDXAsset& member) {
    TDXAsset::InitFromAssetInfo(member);
    ++gState.initFromAssetInfoCalls;
    gState.constructorsBeforeInit = gState.constructorCalls;
  }
  TRecording() {
    ++gState.constructorCalls;
    TypedMethods.Bind(Symbol("TypedReadings"), DXTyped<&TRecording::Readings>());
    TypedMethods.Bind(Symbol("TypedRaising"), DXTyped<&TRecording::Raising>());
    TypedMethods.Bind(Symbol("TypedNeedsTwo"), DXTyped<&TRecording::Readings>(2));
  }
  static DXPublishedTable PublishedMethods() {
    static const DXPublishedMethod methods[] = {
        DX_PUBLISH(TRecording, get_Shadow),
        DX_PUBLISH(TRecording, set_Shadow),
        DX_PUBLISH(TRecording, Twice),
        DX_PUBLISH(TRecording, get_Label),
    };
    return {methods, sizeof methods / sizeof methods[0]};
  }

  void get_Shadow(IDXArgList*, IDXValue* value, bool&) { value->SetString("shadow:" + text_); }
  void set_Shadow(IDXArgList*, IDXValue* value, bool&) { text_ = value->GetString(); }
  void Twice(IDXArgList* args, IDXValue* result, bool&) { result->SetInteger(2 * args->Item(0)->GetInteger()); }
  // A property accessor, never reached as a function.
  void get_Label(IDXArgList*, IDXValue* value, bool&) { value->SetString("label:" + text_); }

  HRESULT NewXActor(void** actor) override {
    Enter(assetprobe::vNewXActor);
    return TDXAsset::NewXActor(actor);
  }
  bool Invoke(bool flag0, bool flag1) override {
    Enter(assetprobe::vInvoke);
    gState.lastFlag0 = flag0;
    gState.lastFlag1 = flag1;
    return Succeeds(assetprobe::vInvoke);
  }
  bool StreamInMedia(IDXReadStream* stream) override {
    Enter(assetprobe::vStreamInMedia);
    media_ = stream->ReadInteger();
    return Succeeds(assetprobe::vStreamInMedia);
  }
  bool StreamOutMedia(IDXWriteStream* stream) override {
    Enter(assetprobe::vStreamOutMedia);
    if (!Succeeds(assetprobe::vStreamOutMedia)) return false;
    stream->WriteInteger(media_);
    return true;
  }
  // The property data: the text (2-byte length and characters), then the number.
  bool StreamInProps(IDXReadStream* stream) override {
    Enter(assetprobe::vStreamInProps);
    text_ = stream->ReadString();
    number_ = stream->ReadInteger();
    return Succeeds(assetprobe::vStreamInProps);
  }
  bool StreamOutProps(IDXWriteStream* stream) override {
    Enter(assetprobe::vStreamOutProps);
    if (!Succeeds(assetprobe::vStreamOutProps)) return false;
    stream->WriteString(text_);
    stream->WriteInteger(number_);
    return true;
  }
  int32_t QueryMediaValue() override {
    Enter(assetprobe::vQueryMediaValue);
    return gState.mediaValue;
  }
  int32_t QueryPropsValue() override {
    Enter(assetprobe::vQueryPropsValue);
    return gState.propsValue;
  }
  bool FreeMedia() override {
    Enter(assetprobe::vFreeMedia);
    return Succeeds(assetprobe::vFreeMedia);
  }
  bool FreeProps() override {
    Enter(assetprobe::vFreeProps);
    return Succeeds(assetprobe::vFreeProps);
  }
  void Notify(int32_t code, int32_t refCon, bool& handled) override {
    Enter(assetprobe::vNotify);
    gState.lastNotifyCode = code;
    gState.lastNotifyRefCon = refCon;
    handled = code == assetprobe::kHandledNotifyCode;
  }
  void GetProp(int32_t symbol, IDXValue* value, bool& handled) override {
    Enter(assetprobe::vGetProp);
    handled = true;
    if (symbol == Symbol("Text"))
      value->SetString(text_);
    else if (symbol == Symbol("Number"))
      value->SetInteger(number_);
    else if (symbol == Symbol("Hollow"))
      ;  // answered, but with nothing
    else
      handled = false;
  }
  void SetProp(int32_t symbol, IDXValue* value, bool& handled) override {
    Enter(assetprobe::vSetProp);
    handled = true;
    if (symbol == Symbol("Text"))
      text_ = value->GetString();
    else if (symbol == Symbol("Number"))
      number_ = value->GetInteger();
    else
      handled = false;
    if (handled) MemberChanged();
  }
  void CallFunction(int32_t symbol, IDXArgList* args, IDXValue* result, bool& handled) override {
    ++gState.calls[assetprobe::vCallFunction];
    std::strncpy(gState.lastFunctionName, SymbolText(symbol).c_str(), sizeof gState.lastFunctionName - 1);
    gState.lastFunctionArgCount = args->Count();
    result->SetInteger(-1);  // written to the host even when not handled
    if (gState.throwIn == assetprobe::vCallFunction) throw std::runtime_error("steered to raise");
    handled = true;
    if (symbol == Symbol("Echo")) {
      result->SetInteger(args->Count());
    } else if (symbol == Symbol("Nest")) {
      PrintMessage("nest");
      result->SetInteger(CallDepth);
    } else if (symbol == Symbol("Member")) {
      ComPtr<IDXCastMember> member = GetCastMember();
      gState.castMemberFound = member != nullptr;
      gState.castMemberNumber = member ? member->GetMemberRef().member : 0;
    } else if (symbol == Symbol("Notify")) {
      NotifySprites(args->Item(0)->GetInteger(), 0);
    } else if (symbol == Symbol("Readings")) {
      result->SetString(Readings(*this, args->Item(0)->GetInteger(), args->Item(1)->GetString(),
                                 args->Item(2)->GetBoolean()));
    } else if (symbol == Symbol("Relay")) {
      // The host calls in while this call runs; this call's arguments must be its own after.
      PrintMessage("relay");
      result->SetInteger(args->Item(0)->GetInteger() * 10 + args->Count());
    } else if (symbol == Symbol("Hold")) {
      held_ = ComPtr<IDXArgList>(args);
      heldItem_ = args->Item(0);
    } else if (symbol == Symbol("Held")) {
      // What the list and the value kept from the Hold call read now.
      result->SetString(held_ ? std::to_string(held_->Count()) + " " + held_->Item(0)->GetString() + " " +
                                    heldItem_->GetString()
                              : "none");
    } else {
      handled = false;
    }
  }
  // The readings of an integer, a string and a boolean argument, bound with their signature
  // ("TypedReadings") and through the argument list ("Readings").
  static std::string Readings(TRecording&, int32_t n, const std::string& text, bool flag) {
    return std::to_string(n) + "|" + text + "|" + (flag ? "true" : "false");
  }
  static int32_t Raising(TRecording&, int32_t) { throw std::runtime_error("steered to raise"); }

  void ActionB() override {
    Enter(assetprobe::vActionB);
    gState.inContext = ContextState() != 0;
  }
  void ActionA() override {
    Enter(assetprobe::vActionA);
    gState.inContext = ContextState() != 0;
  }
  void QueryB(bool flag, bool& a, bool& b) override {
    gState.inContext = ContextState() != 0;
    Enter(assetprobe::vQueryB);
    a = flag;
    b = true;
  }
  void QueryA(bool& a, bool& b) override {
    gState.inContext = ContextState() != 0;
    Enter(assetprobe::vQueryA);
    a = true;
    b = false;
  }
  // Paints the rectangle and leaves the device context changed; the framework restores it.
  void DrawThumbnail(HDC dc, const DXRect& rect) override {
    gState.lastThumbnailRect = RECT{rect.left, rect.top, rect.right, rect.bottom};
    SetROP2(dc, R2_NOT);
    SetTextColor(dc, RGB(1, 2, 3));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT area{rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2};
    FillRect(dc, &area, red);
    DeleteObject(red);
    Enter(assetprobe::vDrawThumbnail);
  }
  void AdjustWidth(int32_t& width) override {
    Enter(assetprobe::vAdjustWidth);
    width += gState.adjustWidthBy;
  }
  void AdjustHeight(int32_t&) override { Enter(assetprobe::vAdjustHeight); }

 private:
  int32_t Symbol(const char* name) { return GetSymbolManager()->StringToSymbol(name); }
  std::string SymbolText(int32_t symbol) {
    char name[64] = {};
    if (ComPtr<IMoaMmValue> values = GetValueInterface()) values->SymbolToString(symbol, name, sizeof name);
    return name;
  }

  ComPtr<IDXArgList> held_;
  ComPtr<IDXValue> heldItem_;
  std::string text_ = "Hello";
  int32_t number_ = 0;
  int32_t media_ = 0x01020304;
};

// 100 by 50, and a set of its width or height changes nothing.
class TFixed : public TDXAsset {
  DX_CLASS(TFixed, TDXAsset)
  static void GetAssetInfo(TDXAssetInfo& info) {
    info.Symbol = "Fixed";
    info.DefaultWidth = 100;
    info.DefaultHeight = 50;
    info.Options = aoNoSizeTracking | aoOption4 | aoOption6;
    info.IconName = "NOSUCHICON";
  }
};

// The framework's font member, with the version line a member may print.
class TFont : public TTavixAssetWithFont {
  DX_CLASS(TFont, TTavixAssetWithFont)
  static void GetAssetInfo(TDXAssetInfo& info) { info.Symbol = "FontMember"; }
  TFont() { PrintVersionLine(); }
};

// The recording member's page: its properties, one read-only, one a range.
class TRecordingPage : public TDXPropertyPage {
  DX_CLASS(TRecordingPage, TDXPropertyPage)
  static void GetPropertyPageInfo(TDXPropertyPageInfo& info) { info.AssetClass = DXClassOf<TRecording>(); }
  void DefineProperties() override {
    if (gState.throwInPage) throw std::runtime_error("steered to raise");
    AddStringProperty("Text", "The text", false);
    AddIntegerRangeProperty("Number", "A number", -5, 5, 1, false);
    AddStringProperty("Label", "Its label", true);
  }
};

// The font member's page, with the installed fonts as the name's choices.
class TFontPage : public TDXPropertyPage {
  DX_CLASS(TFontPage, TDXPropertyPage)
  static void GetPropertyPageInfo(TDXPropertyPageInfo& info) { info.AssetClass = DXClassOf<TFont>(); }
  void DefineProperties() override {
    AddStringListProperty("FontName", "Name of the font", FontChoices(), false);
    AddIntegerProperty("FontSize", "Size of the font", false);
    AddColorProperty("FontColor", "Colour of the font", false);
    AddIntegerRangeProperty("FontStyle", "Style of the font", 0, 15, 1, false);
  }
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TRecording>(assetprobe::CLSID_Recording);
  DXRegisterClass<TFixed>(assetprobe::CLSID_Fixed);
  DXRegisterClass<TRecordingSprite>(assetprobe::CLSID_Sprite);
  DXRegisterClass<TFont>(assetprobe::CLSID_Font);
  DXRegisterClass<TRecordingPage>(assetprobe::CLSID_RecordingPage);
  DXRegisterClass<TFontPage>(assetprobe::CLSID_FontPage);
  DXRegisterClass<TDXRegister>(assetprobe::CLSID_Register);
}

// Beside the five exports, for the tests alone.
extern "C" __declspec(dllexport) assetprobe::State* __cdecl AssetProbeState() { return &gState; }
