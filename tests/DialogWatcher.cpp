#include "DialogWatcher.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <utility>

namespace testing_support {

namespace {

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

bool IsDialogOfThisProcess(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  return process == GetCurrentProcessId() && IsWindowVisible(window) && std::string(name) == "#32770";
}

BOOL CALLBACK CollectDialog(HWND window, LPARAM list) {
  if (IsDialogOfThisProcess(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

BOOL CALLBACK CollectText(HWND window, LPARAM list) {
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<std::string>*>(list)->push_back(WindowText(window));
  return TRUE;
}

constexpr int kAnyID = -1;

struct ControlSearch {
  int id;
  const char* className;
  HWND found;
};

BOOL CALLBACK FindControl(HWND window, LPARAM searchAddress) {
  auto& search = *reinterpret_cast<ControlSearch*>(searchAddress);
  char name[32] = {};
  GetClassNameA(window, name, sizeof name);
  const bool idMatches = search.id == kAnyID || GetDlgCtrlID(window) == search.id ||
                         GetDlgCtrlID(GetParent(window)) == search.id;
  if (idMatches && lstrcmpiA(name, search.className) == 0) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

HWND Control(HWND dialog, int id, const char* className) {
  ControlSearch search{id, className, nullptr};
  EnumChildWindows(dialog, FindControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of the tree's selected item.
std::string SelectedText(HWND tree) {
  char text[MAX_PATH] = {};
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  item.pszText = text;
  item.cchTextMax = sizeof text;
  if (!item.hItem || !SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return "";
  return text;
}

constexpr DWORD kPollMs = 50;
constexpr DWORD kCloseAfterMs = 8000;

}  // namespace

std::string DialogWatcher::Seen::Joined() const {
  std::string all;
  for (const auto& t : texts) all += t + "\n";
  return all;
}

DialogWatcher::DialogWatcher() {
  stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, &ThreadMain, this, 0, nullptr);
}

DialogWatcher::~DialogWatcher() {
  SetEvent(stop_);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  CloseHandle(stop_);
}

void DialogWatcher::Expect(Answer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_.push_back(std::move(answer));
}

std::vector<DialogWatcher::Seen> DialogWatcher::TakeAnswered() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(answered_, {});
}

std::vector<DialogWatcher::Seen> DialogWatcher::TakeUnexpected() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(unexpected_, {});
}

size_t DialogWatcher::Pending() {
  std::lock_guard<std::mutex> lock(mutex_);
  return answers_.size();
}

DWORD WINAPI DialogWatcher::ThreadMain(void* self) {
  static_cast<DialogWatcher*>(self)->Watch();
  return 0;
}

void DialogWatcher::Watch() {
  while (WaitForSingleObject(stop_, kPollMs) == WAIT_TIMEOUT) {
    std::vector<HWND> dialogs;
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    // Forget windows that are gone, so that a new window with an old handle counts as new.
    handled_.erase(std::remove_if(handled_.begin(), handled_.end(), [](HWND w) { return !IsWindow(w); }),
                   handled_.end());
    for (HWND dialog : dialogs) {
      if (std::find(handled_.begin(), handled_.end(), dialog) != handled_.end()) continue;
      handled_.push_back(dialog);
      Handle(dialog);
    }
  }
}

void DialogWatcher::Handle(HWND dialog) {
  // Let the dialog finish filling itself in.
  Sleep(200);
  Seen seen;
  seen.caption = WindowText(dialog);
  EnumChildWindows(dialog, CollectText, reinterpret_cast<LPARAM>(&seen.texts));
  Answer answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!answers_.empty()) {
      answer = std::move(answers_.front());
      answers_.pop_front();
      answered_.push_back(seen);
    } else {
      unexpected_.push_back(seen);
    }
  }
  if (answer) answer(dialog);
  else PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  for (DWORD waited = 0; IsWindow(dialog) && IsWindowVisible(dialog); waited += kPollMs) {
    if (waited >= kCloseAfterMs) {
      std::lock_guard<std::mutex> lock(mutex_);
      unexpected_.push_back({"(still open after its answer) " + seen.caption, seen.texts});
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      PostMessageA(dialog, WM_CLOSE, 0, 0);
      waited = 0;
    }
    if (WaitForSingleObject(stop_, kPollMs) != WAIT_TIMEOUT) return;
  }
}

DialogWatcher::Answer DialogWatcher::Press(int buttonID) {
  return [buttonID](HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonID, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonID)));
  };
}

DialogWatcher::Answer DialogWatcher::TypeAndPress(int editID, const std::string& text, int buttonID) {
  return [editID, text, buttonID](HWND dialog) {
    if (HWND edit = Control(dialog, editID, "Edit")) SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Press(buttonID)(dialog);
  };
}

DialogWatcher::Answer DialogWatcher::ReadComboThen(int comboID, std::vector<std::string>* items, Answer then) {
  return [comboID, items, then](HWND dialog) {
    if (HWND combo = Control(dialog, comboID, "ComboBox")) {
      const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
      for (LRESULT i = 0; i < count; ++i) {
        char text[256] = {};
        if (SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
          SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items->push_back(text);
      }
    }
    then(dialog);
  };
}

DialogWatcher::Answer DialogWatcher::SelectFolderAndOK(const std::string& folder) {
  return [folder](HWND dialog) {
    // The browser may still be filling its tree and select its own start: ask until it shows ours.
    const std::string leaf = folder.substr(folder.find_last_of('\\') + 1);
    const HWND tree = Control(dialog, kAnyID, "SysTreeView32");
    for (int tries = 0; tries < 50; ++tries) {
      SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
      Sleep(100);
      if (lstrcmpiA(SelectedText(tree).c_str(), leaf.c_str()) == 0) break;
    }
    Press(IDOK)(dialog);
  };
}

}  // namespace testing_support
