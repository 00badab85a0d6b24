// What reaches the tree control from the system: its frame's notifications, the control's own
// messages (the check click, the put-off redraw, what the user ticks), custom draw.
#include "TreeControl.h"
#include "TreePaint.h"

namespace tavix {

LRESULT CALLBACK TBTreeView::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TBTreeView*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NOTIFYFORMAT) return NFR_ANSI;
  if (self && !self->destroying_) {
    if (message == WM_NOTIFY) {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header && header->hwndFrom == self->tree_) return self->OnNotify(header);
    } else if (message == WM_SIZE && self->tree_) {
      MoveWindow(self->tree_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TBTreeView::TreeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TBTreeView*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return self->OnTreeMessage(message, wParam, lParam);
}

LRESULT TBTreeView::OnTreeMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC inherited = treeProc_;
  if (message == WM_TREE_REDRAW) {
    FlushRedraw();
    return 0;
  }
  // The background is painted off the screen with the items: erased on the screen alone, the
  // tree would show blank until the items follow.
  if (message == WM_ERASEBKGND) return 1;
  // A picture of the tree, on the screen or for a capture, shows the items laid out.
  if (message == WM_PAINT || message == WM_PRINTCLIENT) FlushRedraw();
  if (message == WM_PAINT && wParam == 0) {
    PaintBuffered(tree_, inherited);
    return 0;
  }
  if (message == WM_TREE_CHECKCLICK) {
    if (destroying_) return 0;
    Node* node = NodeFromItem(reinterpret_cast<HTREEITEM>(lParam));
    if (!node) return 0;
    Select(node);
    // The handler above may have deleted it.
    if (NodeFromItem(reinterpret_cast<HTREEITEM>(lParam)) != node) return 0;
    SyncState(node);
    if (events.checkChange) events.checkChange(node);
    return 0;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(tree_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(inherited));
    return CallWindowProcA(inherited, tree_, message, wParam, lParam);
  }
  const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  const bool mouse = press || message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP ||
                     message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
  const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  if (mouse && !destroying_ && events.mouse) events.mouse(message, x, y);
  const LRESULT result = CallWindowProcA(inherited, tree_, message, wParam, lParam);
  if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) && !destroying_ && events.mouse) {
    const int button = message == WM_LBUTTONDOWN ? VK_LBUTTON : VK_RBUTTON;
    // Up in the thread's own key state: the control's loop took the release from the queue.
    if (GetKeyState(button) >= 0) events.mouse(message == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP, x, y);
  }
  // The control ticks a box itself, on a click or the space bar: the model follows.
  if (!destroying_ && model_.CheckBoxMode()) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
      UINT flags = 0;
      if (Node* node = NodeAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), &flags))
        if (flags & TVHT_ONITEMSTATEICON) SyncState(node);
    } else if ((message == WM_KEYDOWN || message == WM_KEYUP) && wParam == VK_SPACE) {
      auto caret = reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
      if (Node* node = caret ? NodeFromItem(caret) : nullptr) SyncState(node);
    }
  }
  return result;
}

LRESULT TBTreeView::OnNotify(NMHDR* header) {
  switch (header->code) {
    case NM_CUSTOMDRAW:
      return OnCustomDraw(reinterpret_cast<NMTVCUSTOMDRAW*>(header));
    case TVN_SELCHANGEDA: {
      if (quiet_) return 0;
      auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
      Node* node = NodeFromItem(change->itemNew.hItem);
      if (!selecting_) {
        Node* previous = model_.Selected();
        const SelectHow how = GetKeyState(VK_CONTROL) < 0 ? SelectHow::kControl
                              : GetKeyState(VK_SHIFT) < 0 ? SelectHow::kShift
                                                          : SelectHow::kPlain;
        model_.NoteSelected(node, how);
        KeepCaretBits(previous);
      }
      if (node && events.selected) events.selected(node);
      return 0;
    }
    case TVN_ITEMEXPANDINGA: {
      auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
      Node* node = quiet_ ? nullptr : NodeFromItem(change->itemNew.hItem);
      const bool expand = (change->action & (TVE_EXPAND | TVE_COLLAPSE)) == TVE_EXPAND;
      const bool refused = node && events.expanding && events.expanding(node, expand);
      refusedItem_ = refused ? change->itemNew.hItem : nullptr;
      return refused ? TRUE : FALSE;
    }
    case TVN_ITEMEXPANDEDA: {
      auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
      // Our own change: the model has it already.
      Node* node = quiet_ && !refusedItem_ ? nullptr : NodeFromItem(change->itemNew.hItem);
      if (!node) return 0;
      if (change->itemNew.hItem == refusedItem_) {
        // The system control of some versions goes on with a collapse it was refused: undone.
        refusedItem_ = nullptr;
        ++quiet_;
        SendMessageA(tree_, TVM_EXPAND, node->Expanded() ? TVE_EXPAND : TVE_COLLAPSE,
                     reinterpret_cast<LPARAM>(change->itemNew.hItem));
        --quiet_;
        return 0;
      }
      const auto state = SendMessageA(tree_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(change->itemNew.hItem), TVIS_EXPANDED);
      model_.NoteExpanded(node, (state & TVIS_EXPANDED) != 0);
      if (!quiet_ && events.expanded) events.expanded(node, node->Expanded());
      return 0;
    }
    case TVN_BEGINDRAGA: {
      Node* node = NodeFromItem(reinterpret_cast<NMTREEVIEWA*>(header)->itemNew.hItem);
      if (node && dragHooks.begin) dragHooks.begin(node);
      return 0;
    }
    case TVN_BEGINLABELEDITA: {
      Node* node = NodeFromItem(reinterpret_cast<NMTVDISPINFOA*>(header)->item.hItem);
      if (!node) return TRUE;
      const bool refused = events.editing && !events.editing(node);
      editingItem_ = refused ? nullptr : reinterpret_cast<NMTVDISPINFOA*>(header)->item.hItem;
      if (!refused && events.editBox) events.editBox(reinterpret_cast<HWND>(SendMessageA(tree_, TVM_GETEDITCONTROL, 0, 0)));
      return refused ? TRUE : FALSE;
    }
    case TVN_ENDLABELEDITA: {
      auto* info = reinterpret_cast<NMTVDISPINFOA*>(header);
      // One end per edit: some versions of the system control tell it again as the box goes.
      if (info->item.hItem != editingItem_) return FALSE;
      editingItem_ = nullptr;
      Node* node = NodeFromItem(info->item.hItem);
      if (!node || !info->item.pszText) return FALSE;
      std::string text = info->item.pszText;
      if (events.edited) events.edited(node, text);
      // The handler may have deleted the node; the text is ours to set, not the control's.
      if (NodeFromItem(info->item.hItem) == node) {
        ++endingEdit_;  // the control goes on with the item after this
        model_.SetText(node, text);
        --endingEdit_;
      }
      return FALSE;
    }
    default:
      return 0;
  }
}

LRESULT TBTreeView::OnCustomDraw(NMTVCUSTOMDRAW* draw) {
  if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  Node* node = NodeFromItem(reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec));
  if (!node) return CDRF_DODEFAULT;
  LRESULT answer = CDRF_DODEFAULT;
  if (const NodeRecord* record = node->Record()) {
    if (HFONT font = fonts_.Get(record->font)) {
      SelectObject(draw->nmcd.hdc, font);
      answer = CDRF_NEWFONT;
    }
    draw->clrText = ResolveColor(record->font.color);
  }
  // The highlight's text colour only on the highlight: without the focus the control draws the
  // selection on the button face, where that colour can be unreadable.
  if ((draw->nmcd.uItemState & CDIS_SELECTED) && GetFocus() == tree_) draw->clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  return answer;
}

}  // namespace tavix
