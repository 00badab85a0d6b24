#include "HtmlSprite.h"

#include "DXArgList.h"
#include "DXCast.h"
#include "DXCastLookup.h"
#include "DXGraphics.h"
#include "DXMovie.h"
#include "HintList.h"
#include "HtmlMember.h"
#include "HtmlSymbols.h"
#include "ToolbarImages.h"

namespace tavix {

namespace {

// The commands in the order their symbols are compared, with the arguments each reads: a call
// with fewer is not handled.
struct CommandRow {
  int32_t HtmlSymbols::*symbol;
  void (TTavixHTMLSprite::*run)(dx::IDXArgList*, dx::IDXValue*);
  int32_t arguments;
};
constexpr CommandRow kCommands[] = {
    {&HtmlSymbols::SetHint, &TTavixHTMLSprite::SetHint, 1},
    {&HtmlSymbols::SetImages, &TTavixHTMLSprite::SetImages, 2},
    {&HtmlSymbols::Back, &TTavixHTMLSprite::Back, 0},
    {&HtmlSymbols::Foward, &TTavixHTMLSprite::Foward, 0},
    {&HtmlSymbols::Home, &TTavixHTMLSprite::Home, 0},
    {&HtmlSymbols::Print, &TTavixHTMLSprite::Print, 0},
    {&HtmlSymbols::Find, &TTavixHTMLSprite::Find, 0},
    {&HtmlSymbols::Stop, &TTavixHTMLSprite::Stop, 0},
    {&HtmlSymbols::Reload, &TTavixHTMLSprite::Reload, 0},
    {&HtmlSymbols::SaveAs, &TTavixHTMLSprite::SaveAs, 0},
    {&HtmlSymbols::Save, &TTavixHTMLSprite::Save, 1},
};

// SetImages' "no images": the integer -1 or the empty text.
bool MeansNone(dx::IDXValue& v) {
  return (v.GetKind() == dx::vkInteger && v.GetInteger() == -1) || (v.GetKind() == dx::vkString && v.GetString().empty());
}

}  // namespace

BrowserFactory& TTavixHTMLSprite::Browsers() {
  static BrowserFactory factory = SystemBrowser();
  return factory;
}

TTavixHTMLSprite::TTavixHTMLSprite() {
  // Under the host's main window until the first image names the stage window.
  dx::DXStageContainer::Client& client = *this;
  FContainer = std::make_unique<dx::DXStageContainer>(client, GetHostWindow());
  FFrame = std::make_unique<TFrameWeb>(FContainer->Window(), Browsers());
  FFrame->SetEnabled(false);
  FFrame->SetPageChanging([this](const std::string& url) { return FirePageChanging(url); });
  FHolds.HoldWithChildren(*this, FFrame->Handle());
  ApplyAssetToFrame();
}

// The frame before its container, which holds its window.
TTavixHTMLSprite::~TTavixHTMLSprite() {
  FHolds.Release();
  FFrame.reset();
  FContainer.reset();
}

// Null once the member has ended, and for a sprite some other member had made.
TTavixHTML* TTavixHTMLSprite::Member() {
  dx::TDXAsset* asset = Asset.Get();
  if (!asset || !asset->ClassType()->InheritsFrom(dx::DXClassOf<TTavixHTML>())) return nullptr;
  return static_cast<TTavixHTML*>(asset);
}

void TTavixHTMLSprite::ApplyBarVisibility() {
  if (TTavixHTML* member = Member())
    FFrame->SetBarsVisible(member->FToolBarVisible, member->FAddressBarVisible, member->FStatusBarVisible);
}

void TTavixHTMLSprite::ApplyAssetToFrame() {
  ApplyBarVisibility();
  if (TTavixHTML* member = Member()) FFrame->SetAddressText(member->FAddress);
}

void TTavixHTMLSprite::EditModeChanged(bool editMode) {
  FFrame->SetEnabled(!editMode, StageWindow);
}

bool TTavixHTMLSprite::FirePageChanging(const std::string& url) {
  // The handler may have the host end this sprite: the end waits for this call.
  dx::DXCallScope scope(this);
  if (!scope.Open()) return false;
  try {
    dx::ComPtr<dx::IDXArgList> args = NewArgList();
    args->AddString(url);
    dx::ComPtr<dx::IDXValue> answer = CallSpriteHandler(Symbols().PageChanging, args.Get());
    return answer && answer->GetBoolean();
  } catch (...) {
    return false;
  }
}

// The member's properties first; a set there reaches every sprite through its notification.
void TTavixHTMLSprite::GetProp(int32_t symbol, dx::IDXValue* value, bool& handled) {
  handled = true;
  if (TTavixHTML* member = Member()) {
    member->GetProp(symbol, value, handled);
    if (handled) return;
  }
  handled = true;
  if (symbol == Symbols().Visible)
    value->SetBoolean(FFrame->Visible());
  else if (symbol == Symbols().Title)
    value->SetString(FFrame->Title());
  else
    handled = false;
}

void TTavixHTMLSprite::SetProp(int32_t symbol, dx::IDXValue* value, bool& handled) {
  handled = true;
  if (TTavixHTML* member = Member()) {
    member->SetProp(symbol, value, handled);
    if (handled) return;
  }
  handled = symbol == Symbols().Visible;
  if (!handled) return;
  const bool visible = value->GetBoolean();
  FFrame->SetVisible(visible);
  FContainer->Show(visible);
}

void TTavixHTMLSprite::CallFunction(int32_t symbol, dx::IDXArgList* args, dx::IDXValue* result, bool& handled) {
  for (const CommandRow& row : kCommands) {
    if (Symbols().*row.symbol != symbol) continue;
    handled = args->Count() >= row.arguments;
    if (handled) (this->*row.run)(args, result);
    return;
  }
  handled = false;
}

void TTavixHTMLSprite::SetHint(dx::IDXArgList* args, dx::IDXValue*) {
  ForEachHint(args->Item(0)->GetString(), kFrameButtonCount,
              [this](size_t place, const std::string& hint) { FFrame->SetHint(static_cast<FrameButton>(place), hint); });
}

void TTavixHTMLSprite::SetImages(dx::IDXArgList* args, dx::IDXValue* result) {
  result->SetBoolean(LoadToolbarImages(args->Item(0).Get(), args->Item(1).Get()));
}

bool TTavixHTMLSprite::LoadToolbarImages(dx::IDXValue* member, dx::IDXValue* cast) {
  if (MeansNone(*member) || MeansNone(*cast)) {
    ImageList_RemoveAll(FFrame->ImageListBtn());
    FFrame->ImagesChanged();
    return true;
  }
  dx::ComPtr<dx::IDXMovie> movie = GetMovie();
  if (!movie) return false;
  dx::ComPtr<dx::IDXCast> images = dx::FindCast(*movie, cast);
  if (!images) return false;
  dx::ComPtr<dx::IDXCastMember> bitmap = dx::FindMember(*images, member);
  if (!bitmap) return false;
  dx::ComPtr<dx::IDXCastMemberMedia> media = bitmap->GetMedia();
  if (!media) return false;
  HBITMAP image = nullptr;
  HDC dc = nullptr;
  int32_t width = 0, height = 0;
  if (!media->GetImage(image, dc, width, height)) {
    // A failed read may still leave a DC behind.
    dx::DXFreeDIB(image, dc);
    return false;
  }
  const bool loaded = LoadStripImages(FFrame->ImageListBtn(), image, dc, width, height);
  FFrame->ImagesChanged();
  return loaded;
}

// Back, Foward and Home ignore the browser's failures; the others' failures raise, and the call
// is then not handled.
void TTavixHTMLSprite::Back(dx::IDXArgList*, dx::IDXValue*) { FFrame->BtnPrecedentClick(); }
void TTavixHTMLSprite::Foward(dx::IDXArgList*, dx::IDXValue*) { FFrame->BtnSuivantClick(); }
void TTavixHTMLSprite::Home(dx::IDXArgList*, dx::IDXValue*) { FFrame->BtnHomeClick(); }
void TTavixHTMLSprite::Print(dx::IDXArgList*, dx::IDXValue*) { FFrame->BtnPrintClick(); }
void TTavixHTMLSprite::Find(dx::IDXArgList*, dx::IDXValue*) { FFrame->BtnFindClick(); }
void TTavixHTMLSprite::Stop(dx::IDXArgList*, dx::IDXValue*) { FFrame->BtnStopClick(); }
void TTavixHTMLSprite::Reload(dx::IDXArgList*, dx::IDXValue*) { FFrame->BtnReloadClick(); }

void TTavixHTMLSprite::SaveAs(dx::IDXArgList* args, dx::IDXValue*) {
  if (args->Count() == 0) {
    FFrame->SaveAs(nullptr);
    return;
  }
  const std::string file = args->Item(0)->GetString();
  FFrame->SaveAs(&file);
}

void TTavixHTMLSprite::Save(dx::IDXArgList* args, dx::IDXValue* result) {
  result->SetBoolean(FFrame->Save(args->Item(0)->GetString()));
}

void TTavixHTMLSprite::Notify(int32_t code, int32_t) {
  TDXSprite::Notify(code, 0);
  TTavixHTML* member = Member();
  if (code == NotifyApplyAll) {
    ApplyAssetToFrame();
  } else if (code == NotifyBarsChanged) {
    ApplyBarVisibility();
  } else if (code == NotifyAddressChanged && member && !EditMode) {
    // While editing the page stays; play start loads what the box shows.
    FFrame->SetAddressText(member->FAddress);
    FFrame->URLsClick();
  }
}

// A hidden browser stays hidden in its new window: shown, it would leave an unpainted hole that
// takes the clicks.
void TTavixHTMLSprite::WindowChanged(HWND window) {
  FStageWnd = window;
  FFrame->SetBounds(0, 0, Width, Height);
  FContainer->MoveToStage(window, SpriteRect, FFrame->Visible());
}

// Paints nothing: the frame paints itself. Only a moved or resized sprite touches a window.
void TTavixHTMLSprite::Draw(HDC, const RECT& rect) {
  if (!FFrame->Visible()) return;
  if (FContainer->Follow(rect)) FFrame->SetBounds(0, 0, Width, Height);
}

void TTavixHTMLSprite::PlayStarted() {
  TDXSprite::PlayStarted();
  FFrame->URLsClick();
}

}  // namespace tavix
