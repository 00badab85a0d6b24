// What the kinds probe plug-in shows the tests: an initializer, a tool and a transition member
// with its actor, each recording what the framework called, in one state the tests read.
#pragma once

#include <windows.h>

#include <cstdint>

namespace kindsprobe {

inline constexpr GUID CLSID_Initializer = {0x5E0D4001, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 1}};
inline constexpr GUID CLSID_Tool = {0x5E0D4002, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 2}};
inline constexpr GUID CLSID_TransitionMember = {0x5E0D4003, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 3}};
inline constexpr GUID CLSID_Transition = {0x5E0D4004, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 4}};
inline constexpr GUID CLSID_Register = {0x5E0D40FF, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 0xFF}};

struct State {
  // Initializer.
  int initializeCalls;
  int finalizeCalls;
  const void* lastInitialized;  // the object Initialize ran in
  bool initializeRaises;
  // Tool.
  bool toolDisabled;
  bool executeRaises;
  int executeCalls;
  int32_t executeContext;  // the object's host context state while Execute ran
  // Transition: Step copies a band of the source per step and is done at progress field 1 >= 4.
  bool defaultStep;
  bool stepRaises;
  int stepCalls;
  int32_t p4, p2, p1;
  RECT stepRect;
  int ropAtStep;
  HDC stepSnapshotDC;
  int startCalls;
  int32_t startWidth, startHeight;
  RECT startRect;
  HBITMAP startSnapshot;
  COLORREF snapshotTopLeft, snapshotBottomRight;
  int finishCalls;
  // Steering of the operations that may raise.
  bool finalizeRaises;
  bool enabledRaises;
  bool startRaises;
  bool finishRaises;
  bool transitionInfoRaises;
  // The last transition member made, and the member its actor was made for.
  const void* lastMember;
  const void* actorMember;
  // Every initializer object in the order made, and those Initialize and Finalize ran in, in
  // their order (the first kMaxObjects of each).
  static constexpr int kMaxObjects = 32;
  int initializersMade;
  const void* made[kMaxObjects];
  const void* initialized[kMaxObjects];
  const void* finalized[kMaxObjects];
  // The transition member's GetAssetInfo runs.
  int transitionAssetInfoCalls;
};

}  // namespace kindsprobe
