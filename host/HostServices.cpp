#include "HostServices.h"

#include "HostGC.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace host {

void* HostAppInfo::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IHostAppInfo))
    return static_cast<dx::IHostAppInfo*>(this);
  return nullptr;
}

void HostAppInfo::SetText(int index, std::string text) {
  if (index >= 0 && index < static_cast<int>(texts_.size())) texts_[index] = std::move(text);
}

HRESULT __stdcall HostAppInfo::GetInfoText(int32_t index, char* buffer, int32_t size) {
  reads_.push_back(index);
  if (!buffer || size <= 0) return E_INVALIDARG;
  if (index < 0 || index >= static_cast<int32_t>(texts_.size())) return E_INVALIDARG;
  const std::string& t = texts_[index];
  // Like the host, fills the whole buffer when the text is as long: no terminator then.
  const size_t n = std::min(t.size(), static_cast<size_t>(size));
  std::memcpy(buffer, t.data(), n);
  if (n < static_cast<size_t>(size)) buffer[n] = 0;
  return S_OK;
}

HostUtilities::HostUtilities() = default;

void* HostUtilities::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IHostUtilities))
    return static_cast<dx::IHostUtilities*>(this);
  if (dx::SameGuid(iid, dx::IID_IHostUtilities2)) return static_cast<dx::IHostUtilities2*>(this);
  return nullptr;
}

HRESULT __stdcall HostUtilities::PrintMessage(const char* text) {
  if (!text) return E_INVALIDARG;
  messages_ += text;
  messages_ += '\n';
  if (onPrint_) onPrint_(text);
  return S_OK;
}

uint32_t HostUtilities::PaletteColor(int index) const {
  // A fixed palette that tells its entries apart: red = index, green = 255 - index, blue = 7 * index.
  const uint32_t i = static_cast<uint32_t>(index) & 0xFF;
  return i | ((255 - i) << 8) | (((i * 7) & 0xFF) << 16);
}

HRESULT __stdcall HostUtilities::PaletteIndexToColor(int32_t index, uint8_t* rgb3) {
  if (!rgb3) return E_INVALIDARG;
  const uint32_t c = PaletteColor(index);
  rgb3[0] = c & 0xFF;
  rgb3[1] = (c >> 8) & 0xFF;
  rgb3[2] = (c >> 16) & 0xFF;
  return S_OK;
}

HRESULT __stdcall HostUtilities::NewDibGC(const dx::DibDescription* dib, dx::IMoaMmGC** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ++dibGCRequests_;
  if (refusesDibGC_ || !dib || dib->kind != dx::kDibDescriptionKind || !dib->header || !dib->bits) return E_FAIL;
  HostGC* gc = HostGC::OverDib(dib->header, dib->bits);
  gc->AddRef();
  *out = gc;
  return S_OK;
}

HRESULT __stdcall HostUtilities::GetWindows(HWND* outStage, HWND* outHostWindow) {
  if (outStage) *outStage = stage_;
  if (outHostWindow) *outHostWindow = hostWindow_;
  return S_OK;
}

HRESULT __stdcall HostUtilities::EnterContext(int32_t* outState) {
  if (!outState) return E_INVALIDARG;
  *outState = nextContext_++;
  contexts_.push_back(*outState);
  ++entered_;
  return S_OK;
}

HRESULT __stdcall HostUtilities::LeaveContext(int32_t state) {
  if (contexts_.empty() || contexts_.back() != state) {
    char text[64];
    std::snprintf(text, sizeof text, "leave of context %d that is not the innermost", static_cast<int>(state));
    contextErrors_.push_back(text);
    return E_FAIL;
  }
  contexts_.pop_back();
  return S_OK;
}

}  // namespace host
