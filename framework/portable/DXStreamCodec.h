// The encoding of stored member data: little-endian primitives over a byte source or sink, with
// nothing added (no header, length, padding or checksum). The host stream adapters in DXStream.h
// put these over the host's stream; no Windows header here, so the encoding is tested natively.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "DXError.h"

namespace dx {

// The only exception the streams raise; its text says the direction.
class EDXStreamException : public EDXError {
 public:
  using EDXError::EDXError;
};

inline constexpr char kStreamReadFailed[] = "Could not read from stream";
inline constexpr char kStreamWriteFailed[] = "Could not write to stream";

// A string's length is stored as a word, so no more characters than this are stored.
inline constexpr size_t kMaxStreamString = 65535;

// Where the bytes come from and go to: each call moves all count bytes or fails.
class DXByteSource {
 public:
  virtual bool ReadBytes(void* dest, int32_t count) = 0;

 protected:
  ~DXByteSource() = default;
};

class DXByteSink {
 public:
  virtual bool WriteBytes(const void* source, int32_t count) = 0;

 protected:
  ~DXByteSink() = default;
};

class DXStreamDecoder {
 public:
  // The source must outlive the decoder; null reads fail.
  explicit DXStreamDecoder(DXByteSource* source) : source_(source) {}

  uint8_t ReadByte();
  // True; fails by raising, as every read does.
  bool ReadBuffer(void* dest, int32_t count);
  double ReadDouble();
  int32_t ReadInteger();
  std::string ReadString();
  uint16_t ReadWord();

 private:
  DXByteSource* source_;
};

class DXStreamEncoder {
 public:
  // With countOnly nothing reaches the sink (which may then be null): bytes are only counted.
  DXStreamEncoder(DXByteSink* sink, bool countOnly) : sink_(sink), countOnly_(countOnly) {}

  // Bytes written (or counted) so far; a failed write is not counted.
  int32_t Size() const { return size_; }

  // Every write answers true; a write that fails, or would take the size past 2^31 - 1, raises.
  bool WriteByte(uint8_t value);
  bool WriteBuffer(const void* source, int32_t count);
  bool WriteDouble(double value);
  bool WriteInteger(int32_t value);
  // The length word, then the characters; a longer string is cut to its first 65535 characters
  // so that the length word never wraps.
  bool WriteString(const std::string& value);
  bool WriteWord(uint16_t value);

 private:
  DXByteSink* sink_;
  bool countOnly_;
  int32_t size_ = 0;
};

}  // namespace dx
