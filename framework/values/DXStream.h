// Typed streams over the host's stream, for a member's stored data: TDXReadStream for loading,
// TDXWriteStream for saving, or in counting mode for telling the host the size beforehand.
// Failures raise EDXStreamException (DXStreamCodec.h); the asset base catches them.
#pragma once

#include <cstdint>
#include <string>

#include "DXComPtr.h"
#include "DXInt.h"
#include "DXRefCounted.h"
#include "DXStreamCodec.h"

namespace dx {

struct IDXReadStream : IUnknown {
  virtual uint8_t __stdcall ReadByte() = 0;
  virtual bool __stdcall ReadBuffer(void* buffer, int32_t count) = 0;
  virtual double __stdcall ReadDouble() = 0;
  virtual int32_t __stdcall ReadInteger() = 0;
  virtual std::string __stdcall ReadString() = 0;
  virtual uint16_t __stdcall ReadWord() = 0;
};

// Every write answers true; a write that fails raises instead.
struct IDXWriteStream : IUnknown {
  virtual int32_t __stdcall Size() = 0;
  virtual bool __stdcall WriteByte(uint8_t value) = 0;
  virtual bool __stdcall WriteBuffer(const void* buffer, int32_t count) = 0;
  virtual bool __stdcall WriteDouble(double value) = 0;
  virtual bool __stdcall WriteInteger(int32_t value) = 0;
  virtual bool __stdcall WriteString(const std::string& value) = 0;
  virtual bool __stdcall WriteWord(uint16_t value) = 0;
};

// Reads from a host stream the caller opened for reading; never opens, closes or seeks it.
class TDXReadStream final : public DXRefCounted<IDXReadStream>, private DXByteSource {
 public:
  explicit TDXReadStream(IMoaStream* stream) : stream_(stream) {}
  static ComPtr<IDXReadStream> New(IMoaStream* stream);

  uint8_t __stdcall ReadByte() override { return decoder_.ReadByte(); }
  bool __stdcall ReadBuffer(void* buffer, int32_t count) override { return decoder_.ReadBuffer(buffer, count); }
  double __stdcall ReadDouble() override { return decoder_.ReadDouble(); }
  int32_t __stdcall ReadInteger() override { return decoder_.ReadInteger(); }
  std::string __stdcall ReadString() override { return decoder_.ReadString(); }
  uint16_t __stdcall ReadWord() override { return decoder_.ReadWord(); }

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  bool ReadBytes(void* dest, int32_t count) override;

  ComPtr<IMoaStream> stream_;
  DXStreamDecoder decoder_{this};
};

// Writes to a host stream the caller opened for writing, or with countOnly only counts (the
// stream may then be null and is never touched).
class TDXWriteStream final : public DXRefCounted<IDXWriteStream>, private DXByteSink {
 public:
  TDXWriteStream(IMoaStream* stream, bool countOnly) : stream_(stream), encoder_(this, countOnly) {}
  static ComPtr<IDXWriteStream> New(IMoaStream* stream, bool countOnly);

  int32_t __stdcall Size() override { return encoder_.Size(); }
  bool __stdcall WriteByte(uint8_t value) override { return encoder_.WriteByte(value); }
  bool __stdcall WriteBuffer(const void* buffer, int32_t count) override { return encoder_.WriteBuffer(buffer, count); }
  bool __stdcall WriteDouble(double value) override { return encoder_.WriteDouble(value); }
  bool __stdcall WriteInteger(int32_t value) override { return encoder_.WriteInteger(value); }
  bool __stdcall WriteString(const std::string& value) override { return encoder_.WriteString(value); }
  bool __stdcall WriteWord(uint16_t value) override { return encoder_.WriteWord(value); }

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  bool WriteBytes(const void* source, int32_t count) override;

  ComPtr<IMoaStream> stream_;
  DXStreamEncoder encoder_;
};

}  // namespace dx
