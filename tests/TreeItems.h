// A real tree control's items read back by messages, the way the user sees them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace tree_testing {

// The control's text of an item.
inline std::string ItemText(HWND tree, HTREEITEM handle) {
  char text[256] = {};
  TVITEMA item = {};
  item.mask = TVIF_TEXT;
  item.hItem = handle;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return text;
}

// The control's items as "a(b,c),d".
inline std::string ControlOutline(HWND tree) {
  auto next = [tree](HTREEITEM item, UINT how) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
  };
  std::string out;
  std::vector<HTREEITEM> stack;
  HTREEITEM item = next(nullptr, TVGN_ROOT);
  while (item) {
    out += ItemText(tree, item);
    if (HTREEITEM child = next(item, TVGN_CHILD)) {
      out += '(';
      stack.push_back(item);
      item = child;
      continue;
    }
    while (item && !next(item, TVGN_NEXT)) {
      item = stack.empty() ? nullptr : stack.back();
      if (!stack.empty()) {
        stack.pop_back();
        out += ')';
      }
    }
    if (item) {
      out += ',';
      item = next(item, TVGN_NEXT);
    }
  }
  return out;
}

}  // namespace tree_testing
