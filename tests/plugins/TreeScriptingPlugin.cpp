// A test-only tree-view member and sprite: the sprite shows a tree control on the stage and ties
// it to Lingo through the tree view's own scripting glue, so that the methods and the events can
// be driven through the stand-in stage before the plug-in's sprite is complete.
#include <windows.h>

#include <memory>

#include "DXAsset.h"
#include "DXClassTable.h"
#include "DXRegister.h"
#include "DXSprite.h"
#include "TreeScriptingProbe.h"
#include "TreeSpriteScripting.h"
#include "TreeSymbols.h"

using namespace dx;

namespace {

class TScriptingSprite : public TDXSprite {
  DX_CLASS(TScriptingSprite, TDXSprite)

  TScriptingSprite() {
    view_ = std::make_unique<tavix::TBTreeView>(GetHostWindow(), RECT{0, 0, 200, 200});
    view_->SetStyle(tavix::TreeStyle::kEditLabels, true);
    scripting_ = std::make_unique<tavix::TreeSpriteScripting>(*this, *view_);
  }
  ~TScriptingSprite() override {
    scripting_.reset();
    view_.reset();
  }
  static void GetSpriteOptions(TDXSpriteOptions& options) { options = soOption3; }

  void CallFunction(int32_t symbol, IDXArgList* args, IDXValue* result, bool& handled) override {
    handled = scripting_->CallFunction(symbol, args, result);
  }
  void WindowChanged(HWND window) override {
    SetParent(view_->Frame(), window);
    MoveWindow(view_->Frame(), Left, Top, Width, Height, TRUE);
  }

 private:
  std::unique_ptr<tavix::TBTreeView> view_;
  std::unique_ptr<tavix::TreeSpriteScripting> scripting_;
};

class TScriptingMember : public TDXAsset {
  DX_CLASS(TScriptingMember, TDXAsset)
  static void GetAssetInfo(TDXAssetInfo& info) {
    info.Symbol = "TreeScripting";
    info.DisplayName = "TreeScripting";
    info.SpriteClass = DXClassOf<TScriptingSprite>();
  }
  static void InitializeClass(TDXInitializeClassInfo& info) {
    TDXAsset::InitializeClass(info);
    if (!info.SymbolManager) return;
    IDXSymbolManager* symbols = info.SymbolManager.Get();
    tavix::MakeTreeSymbols([symbols](const char* name) { return symbols->StringToSymbol(name); });
  }
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TScriptingMember>(treescripting::CLSID_Member);
  DXRegisterClass<TScriptingSprite>(treescripting::CLSID_Sprite);
  DXRegisterClass<TDXRegister>(treescripting::CLSID_Register);
}
