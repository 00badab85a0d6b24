// The stored encoding, byte by byte, over a memory source and sink: what each primitive stores,
// the counting pass, failures and reads past the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DXStreamCodec.h"
#include "StreamFailure.h"

namespace {

using testing_support::StreamFailureText;

using Bytes = std::vector<uint8_t>;

// Takes everything until the refuse-th call (counted from 1), then nothing.
class MemorySink final : public dx::DXByteSink {
 public:
  explicit MemorySink(int refuseFrom = 0) : refuseFrom_(refuseFrom) {}
  bool WriteBytes(const void* source, int32_t count) override {
    if (refuseFrom_ > 0 && ++calls_ >= refuseFrom_) return false;
    const auto* p = static_cast<const uint8_t*>(source);
    bytes.insert(bytes.end(), p, p + count);
    return true;
  }
  Bytes bytes;

 private:
  int refuseFrom_;
  int calls_ = 0;
};

// Hands out its bytes; a read of more than is left fails.
class MemorySource final : public dx::DXByteSource {
 public:
  explicit MemorySource(Bytes data) : data_(std::move(data)) {}
  bool ReadBytes(void* dest, int32_t count) override {
    counts.push_back(count);
    if (static_cast<size_t>(count) > data_.size() - position_) return false;
    if (count > 0) std::memcpy(dest, data_.data() + position_, static_cast<size_t>(count));
    position_ += static_cast<size_t>(count);
    return true;
  }
  std::vector<int32_t> counts;

 private:
  Bytes data_;
  size_t position_ = 0;
};

using Writer = std::function<void(dx::DXStreamEncoder&)>;

struct EncodingCase {
  const char* what;
  Writer write;
  Bytes expected;
};

const EncodingCase kEncodings[] = {
    {"integer -2", [](dx::DXStreamEncoder& s) { s.WriteInteger(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
    {"integer 0x12345678", [](dx::DXStreamEncoder& s) { s.WriteInteger(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
    {"lowest integer", [](dx::DXStreamEncoder& s) { s.WriteInteger(std::numeric_limits<int32_t>::min()); }, {0, 0, 0, 0x80}},
    {"word 258", [](dx::DXStreamEncoder& s) { s.WriteWord(258); }, {0x02, 0x01}},
    {"word 65535", [](dx::DXStreamEncoder& s) { s.WriteWord(65535); }, {0xFF, 0xFF}},
    {"byte 1", [](dx::DXStreamEncoder& s) { s.WriteByte(1); }, {0x01}},
    {"byte 255", [](dx::DXStreamEncoder& s) { s.WriteByte(255); }, {0xFF}},
    {"double 1.0", [](dx::DXStreamEncoder& s) { s.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
    {"double -2.5", [](dx::DXStreamEncoder& s) { s.WriteDouble(-2.5); }, {0, 0, 0, 0, 0, 0, 0x04, 0xC0}},
    {"empty string", [](dx::DXStreamEncoder& s) { s.WriteString(""); }, {0, 0}},
    {"string abc", [](dx::DXStreamEncoder& s) { s.WriteString("abc"); }, {3, 0, 'a', 'b', 'c'}},
    {"string with a zero and a high byte", [](dx::DXStreamEncoder& s) { s.WriteString(std::string("a\0\xFF", 3)); },
     {3, 0, 'a', 0, 0xFF}},
    {"buffer", [](dx::DXStreamEncoder& s) { s.WriteBuffer("\x01\x02\x03", 3); }, {1, 2, 3}},
};

TEST(StreamEncoding, EachPrimitiveStoresItsLittleEndianBytesAndNothingElse) {
  for (const auto& c : kEncodings) {
    SCOPED_TRACE(c.what);
    MemorySink sink;
    dx::DXStreamEncoder writer(&sink, false);
    c.write(writer);
    EXPECT_EQ(sink.bytes, c.expected);
    EXPECT_EQ(writer.Size(), static_cast<int32_t>(c.expected.size()));

    dx::DXStreamEncoder counter(nullptr, true);
    c.write(counter);
    EXPECT_EQ(counter.Size(), writer.Size()) << "the counting pass must agree with the writing pass";
  }
}

TEST(StreamEncoding, ReadsBackWhatWasWritten) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  const std::string text("x\0\x80\xFFy", 5);
  MemorySink sink;
  dx::DXStreamEncoder writer(&sink, false);
  writer.WriteByte(0xAB);
  writer.WriteWord(0xFFFE);
  writer.WriteInteger(std::numeric_limits<int32_t>::min());
  writer.WriteDouble(-0.0);
  writer.WriteDouble(tiny);
  writer.WriteString(text);
  writer.WriteString("");
  writer.WriteBuffer("\x7F\x00", 2);

  MemorySource source(sink.bytes);
  dx::DXStreamDecoder reader(&source);
  EXPECT_EQ(reader.ReadByte(), 0xAB);
  EXPECT_EQ(reader.ReadWord(), 0xFFFE);
  EXPECT_EQ(reader.ReadInteger(), std::numeric_limits<int32_t>::min());
  const double negativeZero = reader.ReadDouble();
  EXPECT_TRUE(negativeZero == 0 && std::signbit(negativeZero));
  EXPECT_EQ(reader.ReadDouble(), tiny);
  EXPECT_EQ(reader.ReadString(), text);
  EXPECT_EQ(reader.ReadString(), "");
  uint8_t buffer[2] = {};
  EXPECT_TRUE(reader.ReadBuffer(buffer, 2));
  EXPECT_EQ(buffer[0], 0x7F);
  EXPECT_EQ(buffer[1], 0x00);
}

TEST(StreamEncoding, EmptyStringStillAsksTheSourceForItsZeroBytes) {
  MemorySource source({0, 0});
  dx::DXStreamDecoder reader(&source);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_EQ(source.counts, (std::vector<int32_t>{2, 0}));
}

TEST(StreamEncoding, CountingPassAddsUpSizesWithoutTouchingTheSink) {
  MemorySink sink;
  dx::DXStreamEncoder counter(&sink, true);
  counter.WriteByte(1);
  counter.WriteInteger(2);
  counter.WriteDouble(3);
  counter.WriteString("four");
  EXPECT_EQ(counter.Size(), 19);
  EXPECT_TRUE(sink.bytes.empty());
}

// A length word that wrapped would leave the stored characters out of step with it.
TEST(StreamEncoding, StringBeyond65535CharactersStoresItsFirst65535InBothPasses) {
  struct Case {
    size_t length;
    size_t stored;
  };
  for (const Case c : {Case{65535, 65535}, Case{65536, 65535}, Case{70000, 65535}}) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
    MemorySink sink;
    dx::DXStreamEncoder writer(&sink, false);
    dx::DXStreamEncoder counter(nullptr, true);
    writer.WriteString(text);
    counter.WriteString(text);
    ASSERT_EQ(sink.bytes.size(), 2 + c.stored);
    EXPECT_EQ(counter.Size(), writer.Size());
    EXPECT_EQ(writer.Size(), static_cast<int32_t>(2 + c.stored));

    MemorySource source(sink.bytes);
    EXPECT_EQ(dx::DXStreamDecoder(&source).ReadString(), text.substr(0, c.stored));
  }
}

TEST(StreamEncoding, RefusedWriteRaisesAndIsNotCounted) {
  for (const auto& c : kEncodings) {
    SCOPED_TRACE(c.what);
    MemorySink sink(1);
    dx::DXStreamEncoder writer(&sink, false);
    EXPECT_EQ(StreamFailureText([&] { c.write(writer); }), "Could not write to stream");
    EXPECT_EQ(writer.Size(), 0);
  }
}

TEST(StreamEncoding, StringWhoseCharactersAreRefusedRaisesAfterItsLengthWord) {
  MemorySink sink(2);
  dx::DXStreamEncoder writer(&sink, false);
  EXPECT_EQ(StreamFailureText([&] { writer.WriteString("abc"); }), "Could not write to stream");
  EXPECT_EQ(writer.Size(), 2);
  EXPECT_EQ(sink.bytes, (Bytes{3, 0}));
}

TEST(StreamEncoding, WriterWithoutSinkRaisesUnlessItOnlyCounts) {
  dx::DXStreamEncoder writer(nullptr, false);
  EXPECT_EQ(StreamFailureText([&] { writer.WriteByte(1); }), "Could not write to stream");
  EXPECT_EQ(writer.Size(), 0);
}

TEST(StreamEncoding, NegativeCountsRaiseWithoutReachingSourceOrSink) {
  MemorySink sink;
  dx::DXStreamEncoder writer(&sink, false);
  EXPECT_EQ(StreamFailureText([&] { writer.WriteBuffer("x", -1); }), "Could not write to stream");
  MemorySource source({1, 2, 3});
  dx::DXStreamDecoder reader(&source);
  uint8_t buffer[4];
  EXPECT_EQ(StreamFailureText([&] { reader.ReadBuffer(buffer, -1); }), "Could not read from stream");
  EXPECT_TRUE(sink.bytes.empty());
  EXPECT_TRUE(source.counts.empty());
}

// A size past 2^31 - 1 would reach the host as a negative number.
TEST(StreamEncoding, CountedSizeNeverWrapsPast32Bits) {
  dx::DXStreamEncoder counter(nullptr, true);
  counter.WriteBuffer(nullptr, std::numeric_limits<int32_t>::max() - 1);
  counter.WriteByte(1);
  EXPECT_EQ(StreamFailureText([&] { counter.WriteByte(1); }), "Could not write to stream");
  EXPECT_EQ(counter.Size(), std::numeric_limits<int32_t>::max());
}

TEST(StreamEncoding, ReadingPastTheEndRaises) {
  struct Case {
    const char* what;
    Bytes data;
    std::function<void(dx::DXStreamDecoder&)> read;
  };
  const Case cases[] = {
      {"integer with two bytes left", {1, 2}, [](dx::DXStreamDecoder& s) { s.ReadInteger(); }},
      {"byte from nothing", {}, [](dx::DXStreamDecoder& s) { s.ReadByte(); }},
      {"word with one byte left", {1}, [](dx::DXStreamDecoder& s) { s.ReadWord(); }},
      {"double with seven bytes left", {1, 2, 3, 4, 5, 6, 7}, [](dx::DXStreamDecoder& s) { s.ReadDouble(); }},
      {"string longer than what is left", {5, 0, 'a', 'b', 'c'}, [](dx::DXStreamDecoder& s) { s.ReadString(); }},
      {"string without its length word", {5}, [](dx::DXStreamDecoder& s) { s.ReadString(); }},
      {"buffer with one byte short", {1, 2}, [](dx::DXStreamDecoder& s) {
         uint8_t b[3];
         s.ReadBuffer(b, 3);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySource source(c.data);
    dx::DXStreamDecoder reader(&source);
    EXPECT_EQ(StreamFailureText([&] { c.read(reader); }), "Could not read from stream");
  }
  dx::DXStreamDecoder noSource(nullptr);
  EXPECT_EQ(StreamFailureText([&] { noSource.ReadByte(); }), "Could not read from stream");
}

}  // namespace
