#include "DXStreamCodec.h"

#include <cstring>
#include <limits>

namespace dx {

namespace {

// Byte by byte, so that the stored order does not depend on the machine.
template <size_t N>
void ToLittleEndian(uint64_t bits, uint8_t (&bytes)[N]) {
  for (size_t i = 0; i < N; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}

template <size_t N>
uint64_t FromLittleEndian(const uint8_t (&bytes)[N]) {
  uint64_t bits = 0;
  for (size_t i = 0; i < N; ++i) bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return bits;
}

}  // namespace

bool DXStreamDecoder::ReadBuffer(void* dest, int32_t count) {
  if (count < 0 || !source_ || !source_->ReadBytes(dest, count)) throw EDXStreamException(kStreamReadFailed);
  return true;
}

uint8_t DXStreamDecoder::ReadByte() {
  uint8_t bytes[1];
  ReadBuffer(bytes, sizeof bytes);
  return bytes[0];
}

uint16_t DXStreamDecoder::ReadWord() {
  uint8_t bytes[2];
  ReadBuffer(bytes, sizeof bytes);
  return static_cast<uint16_t>(FromLittleEndian(bytes));
}

int32_t DXStreamDecoder::ReadInteger() {
  uint8_t bytes[4];
  ReadBuffer(bytes, sizeof bytes);
  return static_cast<int32_t>(static_cast<uint32_t>(FromLittleEndian(bytes)));
}

double DXStreamDecoder::ReadDouble() {
  uint8_t bytes[8];
  ReadBuffer(bytes, sizeof bytes);
  const uint64_t bits = FromLittleEndian(bytes);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string DXStreamDecoder::ReadString() {
  std::string value(ReadWord(), '\0');
  // An empty string still asks the source for its zero bytes.
  ReadBuffer(value.data(), static_cast<int32_t>(value.size()));
  return value;
}

bool DXStreamEncoder::WriteBuffer(const void* source, int32_t count) {
  const bool fits = count >= 0 && count <= std::numeric_limits<int32_t>::max() - size_;
  if (!fits || (!countOnly_ && !(sink_ && sink_->WriteBytes(source, count))))
    throw EDXStreamException(kStreamWriteFailed);
  size_ += count;
  return true;
}

bool DXStreamEncoder::WriteByte(uint8_t value) { return WriteBuffer(&value, 1); }

bool DXStreamEncoder::WriteWord(uint16_t value) {
  uint8_t bytes[2];
  ToLittleEndian(value, bytes);
  return WriteBuffer(bytes, sizeof bytes);
}

bool DXStreamEncoder::WriteInteger(int32_t value) {
  uint8_t bytes[4];
  ToLittleEndian(static_cast<uint32_t>(value), bytes);
  return WriteBuffer(bytes, sizeof bytes);
}

bool DXStreamEncoder::WriteDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  uint8_t bytes[8];
  ToLittleEndian(bits, bytes);
  return WriteBuffer(bytes, sizeof bytes);
}

bool DXStreamEncoder::WriteString(const std::string& value) {
  const size_t length = value.size() < kMaxStreamString ? value.size() : kMaxStreamString;
  WriteWord(static_cast<uint16_t>(length));
  return WriteBuffer(value.data(), static_cast<int32_t>(length));
}

}  // namespace dx
