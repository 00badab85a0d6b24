// The typed streams over the stand-in host's stream: what reaches the host stream, failures with
// their texts and the size they leave, reads past the end, and the reference they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DXStream.h"
#include "HostStream.h"
#include "native/StreamFailure.h"

namespace {

using testing_support::StreamFailureText;

using Bytes = std::vector<uint8_t>;
using Call = host::HostStream::Call;

class StreamTest : public ::testing::Test {
 protected:
  // The stream as the asset base hands it over: opened in the transfer's direction.
  host::HostStream& Opened(int32_t mode, Bytes data = {}) {
    stream_ = dx::ComPtr<host::HostStream>(new host::HostStream(std::move(data)));
    EXPECT_EQ(stream_->Open(mode, 0), dx::dxrOK);
    return *stream_.Get();
  }

  void TearDown() override {
    if (stream_) {
      EXPECT_EQ(stream_->RefCount(), 1) << "a stream kept its reference to the host stream";
    }
  }

  dx::ComPtr<host::HostStream> stream_;
};

TEST_F(StreamTest, WriteStreamPutsEachPrimitiveIntoTheHostStreamInOneCall) {
  host::HostStream& host = Opened(dx::smWrite);
  {
    auto stream = dx::TDXWriteStream::New(&host, false);
    EXPECT_TRUE(stream->WriteInteger(-2));
    EXPECT_TRUE(stream->WriteWord(258));
    EXPECT_TRUE(stream->WriteDouble(1.0));
    EXPECT_TRUE(stream->WriteString("abc"));
    EXPECT_TRUE(stream->WriteByte(1));
    EXPECT_TRUE(stream->WriteBuffer("\x09\x08", 2));
    EXPECT_EQ(stream->Size(), 22);
  }
  EXPECT_EQ(host.Data(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 3, 0, 'a', 'b', 'c', 1, 9, 8}));
  EXPECT_EQ(host.Calls(), (std::vector<Call>{{'w', 4}, {'w', 2}, {'w', 8}, {'w', 2}, {'w', 3}, {'w', 1}, {'w', 2}}));
  EXPECT_FALSE(host.AskedForCount());
  EXPECT_EQ(host.Opens().size(), 1u) << "the caller opens the host stream; the stream itself does not";
}

TEST_F(StreamTest, ReadStreamReadsBackWhatWasStored) {
  host::HostStream& host =
      Opened(dx::smRead, {0xFE, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 3, 0, 'a', 'b', 'c', 0, 0, 7, 9, 8});
  auto stream = dx::TDXReadStream::New(&host);
  EXPECT_EQ(stream->ReadInteger(), -2);
  EXPECT_EQ(stream->ReadWord(), 258);
  EXPECT_EQ(stream->ReadDouble(), 1.0);
  EXPECT_EQ(stream->ReadString(), "abc");
  EXPECT_EQ(stream->ReadString(), "");
  EXPECT_EQ(stream->ReadByte(), 7);
  uint8_t buffer[2] = {};
  EXPECT_TRUE(stream->ReadBuffer(buffer, 2));
  EXPECT_EQ(buffer[0], 9);
  EXPECT_EQ(buffer[1], 8);
  // The empty string still asks the host for its zero bytes.
  EXPECT_EQ(host.Calls(),
            (std::vector<Call>{{'r', 4}, {'r', 2}, {'r', 8}, {'r', 2}, {'r', 3}, {'r', 2}, {'r', 0}, {'r', 1}, {'r', 2}}));
  EXPECT_FALSE(host.AskedForCount());
}

TEST_F(StreamTest, RefusingHostStreamRaisesAtTheFirstPrimitiveAndTheSizeStaysZero) {
  host::HostStream& host = Opened(dx::smWrite);
  host.RefuseFrom(1);
  auto stream = dx::TDXWriteStream::New(&host, false);
  EXPECT_EQ(StreamFailureText([&] { stream->WriteInteger(7); }), "Could not write to stream");
  EXPECT_EQ(StreamFailureText([&] { stream->WriteString("abc"); }), "Could not write to stream");
  EXPECT_EQ(stream->Size(), 0);
}

TEST_F(StreamTest, FailedWriteLeavesTheSizeOfWhatWasWrittenBefore) {
  struct Case {
    const char* what;
    int refuseFrom;
    size_t limit;
    int32_t size;
  };
  // Each writes an integer, then the string "abc".
  const Case cases[] = {
      {"the string's characters refused", 3, SIZE_MAX, 6},
      {"the string's length word refused", 2, SIZE_MAX, 4},
      {"the host stream full after five bytes", 0, 5, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host::HostStream& host = Opened(dx::smWrite);
    host.RefuseFrom(c.refuseFrom);
    host.Limit(c.limit);
    auto stream = dx::TDXWriteStream::New(&host, false);
    stream->WriteInteger(1);
    EXPECT_EQ(StreamFailureText([&] { stream->WriteString("abc"); }), "Could not write to stream");
    EXPECT_EQ(stream->Size(), c.size);
  }
}

TEST_F(StreamTest, ReadingPastTheEndOfTheHostStreamRaises) {
  host::HostStream& host = Opened(dx::smRead, {1, 2});
  auto stream = dx::TDXReadStream::New(&host);
  EXPECT_EQ(StreamFailureText([&] { stream->ReadInteger(); }), "Could not read from stream");

  host::HostStream& stored = Opened(dx::smRead, {9, 0, 'a', 'b'});
  auto strings = dx::TDXReadStream::New(&stored);
  EXPECT_EQ(StreamFailureText([&] { strings->ReadString(); }), "Could not read from stream");
}

TEST_F(StreamTest, HostStreamNotOpenedForTheDirectionFailsTheTransfer) {
  host::HostStream& writing = Opened(dx::smWrite);
  EXPECT_EQ(StreamFailureText([&] { dx::TDXReadStream::New(&writing)->ReadByte(); }), "Could not read from stream");
  host::HostStream& reading = Opened(dx::smRead, {1});
  EXPECT_EQ(StreamFailureText([&] { dx::TDXWriteStream::New(&reading, false)->WriteByte(1); }), "Could not write to stream");
}

TEST_F(StreamTest, CountingStreamNeverTouchesTheHostStream) {
  host::HostStream& host = Opened(dx::smWrite);
  for (dx::IMoaStream* given : {static_cast<dx::IMoaStream*>(&host), static_cast<dx::IMoaStream*>(nullptr)}) {
    auto stream = dx::TDXWriteStream::New(given, true);
    stream->WriteByte(1);
    stream->WriteInteger(2);
    stream->WriteDouble(3);
    stream->WriteString("four");
    EXPECT_EQ(stream->Size(), 19);
  }
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(StreamTest, StreamsWithoutHostStreamRaiseUnlessCounting) {
  EXPECT_EQ(StreamFailureText([] { dx::TDXReadStream::New(nullptr)->ReadByte(); }), "Could not read from stream");
  auto stream = dx::TDXWriteStream::New(nullptr, false);
  EXPECT_EQ(StreamFailureText([&] { stream->WriteByte(1); }), "Could not write to stream");
  EXPECT_EQ(stream->Size(), 0);
}

TEST_F(StreamTest, StreamHoldsOneReferenceToTheHostStreamWhileItLives) {
  host::HostStream& host = Opened(dx::smRead, {1});
  auto reader = dx::TDXReadStream::New(&host);
  auto writer = dx::TDXWriteStream::New(&host, false);
  EXPECT_EQ(host.RefCount(), 3);
  reader.Reset();
  writer.Reset();
  EXPECT_EQ(host.RefCount(), 1);
}

}  // namespace
