// A visible top-level window holding one tree control, and the control's items read back by
// messages, the way the user sees them.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TreeControl.h"

namespace tree_testing {

class TreeControlTest : public ::testing::Test {
 protected:
  // One window for the whole suite: Wine waits for the X server on every top-level window.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Items of the real control as "a(b,c),d".
  std::string ControlOutline() const;
  // The control's text of a node's item.
  std::string ItemText(const tavix::Node* node) const;
  int ItemCount() const;
  // Runs the window messages waiting now.
  static void Pump();

  static HWND window_;
  std::unique_ptr<tavix::TBTreeView> view_;
};

// The model's structure in the same form.
std::string ModelOutline(const tavix::Tree& tree);
// Runs the thread's window messages waiting now.
void PumpWaiting();

}  // namespace tree_testing
