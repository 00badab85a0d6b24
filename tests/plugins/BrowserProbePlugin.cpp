// TavixWebBrowser with the browser double behind every new sprite, for the sprite suite: the
// double's state of each sprite made since the plug-in was loaded, in order.
#include <memory>
#include <vector>

#include "FakeBrowser.h"
#include "HtmlSprite.h"

namespace {

using tavix::testing::FakeBrowserState;

std::vector<std::shared_ptr<FakeBrowserState>> gStates;

tavix::BrowserFactory Doubles() {
  return [](HWND host, const RECT& bounds, tavix::BrowserEvents& events) {
    auto state = std::make_shared<FakeBrowserState>();
    gStates.push_back(state);
    return tavix::testing::FakeBrowserFactory(state)(host, bounds, events);
  };
}

// Before the host makes any sprite; nothing here reaches beyond the library.
const bool gInstalled = (tavix::TTavixHTMLSprite::Browsers() = Doubles(), true);

}  // namespace

// Beside the five exports, for the tests alone: the double of the index-th sprite, null when
// there is none. It lives while the plug-in is loaded.
extern "C" __declspec(dllexport) FakeBrowserState* __cdecl BrowserProbeState(int index) {
  if (!gInstalled || index < 0 || index >= static_cast<int>(gStates.size())) return nullptr;
  return gStates[static_cast<size_t>(index)].get();
}
