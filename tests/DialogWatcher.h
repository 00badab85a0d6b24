// Answers the dialogs that this process opens, in place of a person: a thread that finds each
// new dialog window (message boxes, the shell's questions, the choosers) and runs the next queued
// answer on it. A dialog nobody expected is recorded and closed; so is one that an answer leaves
// open, after a few seconds: a test that goes wrong fails instead of hanging.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

class DialogWatcher {
 public:
  // What was seen of a dialog when its answer ran.
  struct Seen {
    std::string caption;
    std::vector<std::string> texts;  // every child window's text, in window order
    std::string Joined() const;      // the texts one a line
  };
  // Runs on the watcher's thread with the dialog; closes it (or makes it close).
  using Answer = std::function<void(HWND dialog)>;

  DialogWatcher();
  ~DialogWatcher();
  DialogWatcher(const DialogWatcher&) = delete;
  DialogWatcher& operator=(const DialogWatcher&) = delete;

  // The answer to the next dialog.
  void Expect(Answer answer);

  // The dialogs answered by an expected answer, and the others, since the last call.
  std::vector<Seen> TakeAnswered();
  std::vector<Seen> TakeUnexpected();
  // Expected answers that no dialog used.
  size_t Pending();

  // Answers.
  static Answer Press(int buttonID);
  // Types text into the first edit control whose id or whose parent's id is editID, then presses.
  static Answer TypeAndPress(int editID, const std::string& text, int buttonID);
  // Any answer, then the texts of the combo box's items are put into *items first.
  static Answer ReadComboThen(int comboID, std::vector<std::string>* items, Answer then);
  // The folder browser: selects the folder, then presses OK.
  static Answer SelectFolderAndOK(const std::string& folder);

 private:
  static DWORD WINAPI ThreadMain(void* self);
  void Watch();
  void Handle(HWND dialog);

  std::mutex mutex_;
  std::deque<Answer> answers_;
  std::vector<Seen> answered_, unexpected_;
  std::vector<HWND> handled_;
  HANDLE stop_ = nullptr;
  HANDLE thread_ = nullptr;
};

}  // namespace testing_support
