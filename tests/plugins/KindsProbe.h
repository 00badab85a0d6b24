// The kinds probe plug-in's classes (initializers, a tool, transition members and their actor)
// and what they record of the host's calls; the tests steer them through the same record.
#pragma once

#include <windows.h>

#include <cstdint>

namespace kindsprobe {

inline constexpr GUID CLSID_StartUp = {0x5A0C0001, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 1}};
inline constexpr GUID CLSID_NeverStarted = {0x5A0C0002, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 2}};
inline constexpr GUID CLSID_Tool = {0x5A0C0003, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 3}};
inline constexpr GUID CLSID_WipeMember = {0x5A0C0004, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 4}};
inline constexpr GUID CLSID_Wipe = {0x5A0C0005, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 5}};
// A transition member whose actor class is not registered.
inline constexpr GUID CLSID_OrphanMember = {0x5A0C0006, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 6}};
inline constexpr GUID CLSID_Register = {0x5A0C00FF, 0, 0, {0x4B, 0x49, 0x4E, 0x44, 0x53, 0, 0, 0xFF}};

// How the wipe actor steps.
enum StepMode : int32_t {
  smWipe,   // copies the left p4 percent of the area from the source; done at 100
  smBase,   // the framework's Step: done at once
  smRaise,  // raises
};

struct State {
  // Steering.
  BOOL raiseInInitialize, raiseInFinalize;
  BOOL toolDisabled, raiseInExecute, raiseInIsEnabled;
  int32_t stepMode;
  BOOL raiseInStart, raiseInFinish, raiseInTransitionInfo;

  // Initializers: each object gets a serial number from 1 when made.
  int32_t initializersMade, initializersEnded;
  int32_t initializeCalls, finalizeCalls;
  int32_t initializedSerial, finalizedSerial;  // the objects they last ran in

  // The tool.
  int32_t executeCalls;
  int32_t contextInExecute;  // the object's host context state while Execute ran

  // Transition members and actors.
  void* lastMember;           // the last member made
  void* actorMember;          // the member the last actor was made for (its Asset)
  int32_t actorsMade, actorsEnded;
  int32_t startCalls, stepCalls, finishCalls;
  int32_t startWidth, startHeight;
  int32_t startRect[4];  // left, top, right, bottom
  int32_t stepRect[4];
  int32_t stepP4, stepP2, stepP1;
  int32_t ropInStep;  // the destination's drawing mode as Step found it
  HBITMAP startSnapshot, stepSnapshot;
  HDC startSnapshotDC, stepSnapshotDC, stepSourceDC, stepDestDC;
};

}  // namespace kindsprobe
