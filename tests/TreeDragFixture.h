// Two real tree controls side by side in one window, each a drag site whose sprite is a recorder:
// every event it raises goes into one shared record, as the movie's handlers would see them.
// Drags are driven with mouse messages: the press and first move go to the control, which
// detects the drag itself; the rest goes to whatever window holds the capture.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TreeDrag.h"

namespace tree_testing {

class DragRecorder : public tavix::TreeDragSink {
 public:
  DragRecorder(const std::string& name, std::vector<std::string>& record) : name_(name), record_(record) {}
  void Connect(tavix::TBTreeView& view);

  bool EditMode() override { return editMode; }
  dx::ComPtr<dx::IDXValue> Raise(tavix::TreeDragEvent event, dx::IDXArgList* args) override;
  void StartDrag() override;
  void EndDrag() override;

  bool editMode = false;
  // Runs inside the DragOver handler, as a movie's script would.
  std::function<void()> onDragOver;
  bool refuseExpanding = false;

 private:
  void Add(const std::string& event, const std::vector<std::string>& args);
  std::string name_;
  std::vector<std::string>& record_;
  tavix::TBTreeView* view_ = nullptr;
};

class TreeDragTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  struct Side {
    std::unique_ptr<tavix::TBTreeView> view;
    std::unique_ptr<DragRecorder> recorder;
    std::unique_ptr<tavix::TreeDragSite> site;
  };
  // Fills tree N (0 or 1) from an outline "a(b,c),d"; the tree drags on its own and takes drops
  // as TypeDragDrop says.
  void Fill(int n, const std::string& outline, uint8_t typeDragDrop = 1);
  tavix::TBTreeView& View(int n) { return *sides_[n].view; }
  tavix::TreeDragSite& Site(int n) { return *sides_[n].site; }
  DragRecorder& Recorder(int n) { return *sides_[n].recorder; }
  std::string Outline(int n);
  // A point on the node's label, in its control's client area.
  POINT PointOf(int n, const std::string& path);
  // Below the last node of tree N.
  POINT EmptyPoint(int n);
  // Presses the left button on the node and moves a little: the control starts the drag.
  void PressAndPull(int n, const std::string& path);
  // Moves the dragged node to a point of tree N's client area, and releases it there.
  void MoveTo(int n, POINT at);
  void Release();
  static void Pump();

  static HWND window_;
  Side sides_[2];
  std::vector<std::string> record_;
  POINT last_ = {};  // the last move, in screen coordinates
};

}  // namespace tree_testing
