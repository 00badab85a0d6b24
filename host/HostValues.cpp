#include "HostValues.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {
std::string Folded(const char* name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
}  // namespace

void* HostValues::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaMmValue))
    return static_cast<dx::IMoaMmValue*>(this);
  return nullptr;
}

int32_t HostValues::Symbol(const std::string& name) {
  auto [it, added] = symbols_.emplace(Folded(name.c_str()), 0);
  if (added) {
    names_.push_back(name);
    it->second = static_cast<int32_t>(names_.size());
  }
  return it->second;
}

std::string HostValues::SymbolName(int32_t symbol) const {
  if (symbol < 1 || symbol > static_cast<int32_t>(names_.size())) return std::string();
  return names_[symbol - 1];
}

HRESULT __stdcall HostValues::StringToSymbol(const char* name, int32_t* outSymbol) {
  if (!name || !outSymbol) return E_INVALIDARG;
  *outSymbol = Symbol(name);
  return S_OK;
}

HRESULT __stdcall HostValues::SymbolToString(int32_t symbol, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return E_INVALIDARG;
  if (symbol < 1 || symbol > static_cast<int32_t>(names_.size())) return E_INVALIDARG;
  const std::string& name = names_[symbol - 1];
  const size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, name.data(), n);
  buffer[n] = 0;
  return S_OK;
}

// The value store comes with the value model.
HRESULT __stdcall HostValues::ValueAddRef(dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueType(const dx::HostValue*, int32_t*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueRelease(dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::IntegerToValue(int32_t, dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueToInteger(const dx::HostValue*, int32_t*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::SymbolToValue(int32_t, dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueToSymbol(const dx::HostValue*, int32_t*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::StringToValue(const char*, dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueStringLength(const dx::HostValue*, int32_t*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueToString(const dx::HostValue*, char*, int32_t) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::FloatToValue(double, dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueToFloat(const dx::HostValue*, double*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::PointToValue(const dx::HostPoint*, dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueToPoint(const dx::HostValue*, dx::HostPoint*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::RectToValue(const dx::HostRect*, dx::HostValue*) { return E_NOTIMPL; }
HRESULT __stdcall HostValues::ValueToRect(const dx::HostValue*, dx::HostRect*) { return E_NOTIMPL; }

}  // namespace host
