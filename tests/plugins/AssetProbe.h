// The asset probe plug-in's member classes, and what they record of the host's calls. The
// recording member overrides every virtual operation of the asset base; the tests steer it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace assetprobe {

// Member classes, in class-table order.
inline constexpr GUID CLSID_Recording = {0x5A0B0001, 0, 0, {0x41, 0x53, 0x53, 0x45, 0x54, 0, 0, 1}};
inline constexpr GUID CLSID_Fixed = {0x5A0B0002, 0, 0, {0x41, 0x53, 0x53, 0x45, 0x54, 0, 0, 2}};
inline constexpr GUID CLSID_Sprite = {0x5A0B0003, 0, 0, {0x41, 0x53, 0x53, 0x45, 0x54, 0, 0, 3}};
inline constexpr GUID CLSID_Font = {0x5A0B0004, 0, 0, {0x41, 0x53, 0x53, 0x45, 0x54, 0, 0, 4}};
// Property pages of the recording and the font member.
inline constexpr GUID CLSID_RecordingPage = {0x5A0B0005, 0, 0, {0x41, 0x53, 0x53, 0x45, 0x54, 0, 0, 5}};
inline constexpr GUID CLSID_FontPage = {0x5A0B0006, 0, 0, {0x41, 0x53, 0x53, 0x45, 0x54, 0, 0, 6}};
inline constexpr GUID CLSID_Register = {0x5A0B00FF, 0, 0, {0x41, 0x53, 0x53, 0x45, 0x54, 0, 0, 0xFF}};

// The recording member's virtual operations, as the steering fields name them.
enum Virtual {
  vNone,
  vInvoke,
  vStreamInMedia,
  vStreamOutMedia,
  vStreamInProps,
  vStreamOutProps,
  vQueryMediaValue,
  vQueryPropsValue,
  vFreeMedia,
  vFreeProps,
  vNotify,
  vGetProp,
  vSetProp,
  vCallFunction,
  vActionB,
  vActionA,
  vQueryB,
  vQueryA,
  vDrawThumbnail,
  vAdjustWidth,
  vAdjustHeight,
  vNewXActor,
  vCount,
};

// The code the recording member's Notify handles; others it leaves.
inline constexpr int32_t kHandledNotifyCode = 7;

struct State {
  // Steering: the operation that raises, the one that answers False.
  int throwIn;
  int failIn;
  int32_t adjustWidthBy;  // added by AdjustWidth
  int32_t mediaValue, propsValue;
  BOOL throwInClassInfo;  // the recording member's GetAssetInfo raises
  BOOL throwInPage;       // the recording page's DefineProperties raises
  // Records.
  int calls[vCount];
  BOOL lastFlag0, lastFlag1;
  BOOL inContext;              // the last QueryA / ActionA / ActionB / QueryB ran inside the host context
  int32_t lastNotifyCode, lastNotifyRefCon;
  int32_t lastFunctionArgCount;
  char lastFunctionName[64];
  RECT lastThumbnailRect;
  BOOL castMemberFound;
  int32_t castMemberNumber;
  // The recording member's own InitFromAssetInfo: its runs, and the member constructors that had
  // run by the last of them.
  int initFromAssetInfoCalls;
  int constructorCalls;
  int constructorsBeforeInit;
};

}  // namespace assetprobe
