// Host services the callback hands out: application information, the utilities (message window,
// palette, windows, the Xtra context).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "HostObject.h"

namespace host {

class HostAppInfo final : public HostObject<dx::IHostAppInfo> {
 public:
  HRESULT __stdcall GetInfoText(int32_t index, char* buffer, int32_t size) override;

  void SetText(int index, std::string text);
  // The indexes asked for, in order.
  const std::vector<int32_t>& Reads() const { return reads_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  std::array<std::string, 16> texts_{};
  std::vector<int32_t> reads_;
};

// IHostUtilities and IHostUtilities2 in one object, as the host gives them.
class HostUtilities final : public HostObject<dx::IHostUtilities, dx::IHostUtilities2> {
 public:
  HostUtilities();

  HRESULT __stdcall PrintMessage(const char* text) override;
  HRESULT __stdcall PaletteIndexToColor(int32_t index, uint8_t* rgb3) override;
  HRESULT __stdcall Reserved6() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved7() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved8() override { return E_NOTIMPL; }
  HRESULT __stdcall NewDibGC(const dx::DibDescription*, dx::IMoaMmGC** out) override;

  HRESULT __stdcall GetWindows(HWND* outStage, HWND* outHostWindow) override;
  HRESULT __stdcall EnterContext(int32_t* outState) override;
  HRESULT __stdcall LeaveContext(int32_t state) override;

  // Everything printed to the message window, each print ended by a line feed.
  const std::string& MessageWindow() const { return messages_; }
  void ClearMessages() { messages_.clear(); }
  // Run after each print, inside the plug-in's call: how a test makes the host call back in, as
  // a Lingo handler run from a message would.
  void OnPrint(std::function<void(const std::string&)> hook) { onPrint_ = std::move(hook); }
  void SetWindows(HWND stage, HWND hostWindow) {
    stage_ = stage;
    hostWindow_ = hostWindow;
  }
  // The palette's entry as a colour number, red lowest.
  uint32_t PaletteColor(int index) const;
  // Graphic contexts over DIBs: how many were asked for, and whether they are refused.
  int DibGCRequests() const { return dibGCRequests_; }
  void SetRefusesDibGC(bool refuses) { refusesDibGC_ = refuses; }
  int OpenContexts() const { return static_cast<int>(contexts_.size()); }
  int ContextsEntered() const { return entered_; }
  // Leaves without an enter, or out of order.
  const std::vector<std::string>& ContextErrors() const { return contextErrors_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  std::string messages_;
  std::function<void(const std::string&)> onPrint_;
  HWND stage_ = nullptr;
  HWND hostWindow_ = nullptr;
  std::vector<int32_t> contexts_;
  int32_t nextContext_ = 0x1000;
  int entered_ = 0;
  std::vector<std::string> contextErrors_;
  int dibGCRequests_ = 0;
  bool refusesDibGC_ = false;
};

}  // namespace host
