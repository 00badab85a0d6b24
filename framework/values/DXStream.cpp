#include "DXStream.h"

namespace dx {

ComPtr<IDXReadStream> TDXReadStream::New(IMoaStream* stream) {
  return ComPtr<IDXReadStream>(new TDXReadStream(stream));
}

void* TDXReadStream::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXReadStream*>(this) : nullptr;
}

// The host is not asked how many bytes it moved: any status but 0 is a failure.
bool TDXReadStream::ReadBytes(void* dest, int32_t count) {
  return stream_ && stream_->Read(dest, count, nullptr) == dxrOK;
}

ComPtr<IDXWriteStream> TDXWriteStream::New(IMoaStream* stream, bool countOnly) {
  return ComPtr<IDXWriteStream>(new TDXWriteStream(stream, countOnly));
}

void* TDXWriteStream::FindInterface(const GUID& iid) {
  return SameGuid(iid, IID_IInterface) ? static_cast<IDXWriteStream*>(this) : nullptr;
}

bool TDXWriteStream::WriteBytes(const void* source, int32_t count) {
  return stream_ && stream_->Write(source, count, nullptr) == dxrOK;
}

}  // namespace dx
