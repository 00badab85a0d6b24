// The tree-view member's stored settings block: what each stored version holds, what is written
// today, and where short data is refused.
#include <gtest/gtest.h>

#include <vector>

#include "TreeViewSettings.h"

namespace {

using tavix::TreeViewSettings;

// Memory that serves as both ends of a stream: writes append at the end, while reads advance a
// position of their own from the start.
class Bytes final : public dx::DXByteSource, public dx::DXByteSink {
 public:
  explicit Bytes(std::vector<uint8_t> data = {}) : data_(std::move(data)) {}
  bool ReadBytes(void* dest, int32_t count) override {
    // A read is all or nothing: when too few bytes are left, it fails without moving the position.
    // The negative check comes first because the cast would turn such a count into a huge one. The
    // subtraction can't wrap, as the position never passes the size.
    if (count < 0 || data_.size() - at_ < static_cast<size_t>(count)) return false;
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(at_), count, static_cast<uint8_t*>(dest));
    at_ += static_cast<size_t>(count);
    return true;
  }
  bool WriteBytes(const void* source, int32_t count) override {
    const auto* p = static_cast<const uint8_t*>(source);
    data_.insert(data_.end(), p, p + count);
    return true;
  }
  const std::vector<uint8_t>& Data() const { return data_; }
  size_t Left() const { return data_.size() - at_; }

 private:
  std::vector<uint8_t> data_;
  size_t at_ = 0;
};

// Gives the bytes the settings are stored as. They are copied out on return, since the sink ends
// with the function.
std::vector<uint8_t> Written(const TreeViewSettings& s) {
  Bytes sink;
  dx::DXStreamEncoder out(&sink, false);
  tavix::WriteSettingsBlock(out, s);
  return sink.Data();
}

// A block of a version that holds what it holds, every value the opposite of the default (and
// the colour 0x00123456), with extra bytes after it.
std::vector<uint8_t> BlockOfVersion(bool withVersion, int32_t version, size_t fieldBytes, size_t extra = 0) {
  // The eight leading flags that every version holds, each the opposite of its default.
  std::vector<uint8_t> b = {0, 1, 1, 1, 1, 0, 0, 0};
  if (withVersion)
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(version) >> (8 * i)));
  // The colour with its low byte first, then eight flags of one byte each. A version takes a
  // prefix: 6 bytes are the colour, Ctl3D and WithBorder. No more than 12 may be asked for.
  const std::vector<uint8_t> fields = {0x56, 0x34, 0x12, 0x00, 0, 0, 1, 1, 1, 1, 1, 1};
  b.insert(b.end(), fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(fieldBytes));
  b.insert(b.end(), extra, 0xEE);
  return b;
}

// The 24 bytes are eight flags, the version in four, the colour in four (5, 0, 0, 0x80 is
// 0x80000005) and eight more flags.
TEST(TreeViewSettingsTest, TheDefaultsAreWrittenAsVersion8In24Bytes) {
  EXPECT_EQ(Written(TreeViewSettings{}), (std::vector<uint8_t>{1, 0, 0, 0, 0, 1, 1, 1, 8, 0, 0, 0, 5, 0, 0, 0x80, 1, 1,
                                                               0, 0, 0, 0, 0, 0}));
  // Without a sink, the encoder only counts; the count must agree with the published block size.
  dx::DXStreamEncoder counter(nullptr, true);
  tavix::WriteSettingsBlock(counter, TreeViewSettings{});
  EXPECT_EQ(counter.Size(), tavix::kSettingsBlockSize);
}

TEST(TreeViewSettingsTest, AllowDragIsStoredLastAndTypeDragDropNever) {
  TreeViewSettings s;
  s.AllowDrag = true;
  s.TypeDragDrop = 2;
  const auto bytes = Written(s);
  ASSERT_EQ(bytes.size(), 24u);
  EXPECT_EQ(bytes[23], 1);
  Bytes source(bytes);
  dx::DXStreamDecoder in(&source);
  TreeViewSettings read;
  tavix::ReadSettingsBlock(in, read);
  EXPECT_TRUE(read.AllowDrag);
  // The 2 set above was not written, so the fresh settings keep their default of 0, and writing
  // them again gives the same bytes.
  EXPECT_EQ(read.TypeDragDrop, 0);
  EXPECT_EQ(Written(read), bytes);
}

// The colour is one field of four bytes, so fields read are stored bytes less three: 10 bytes in
// version 6 give 7. Version 9 stops after the 12 bytes it shares with 8 and leaves the 5 extra.
// Version -3 must be compared as signed, or it would count as a very high one.
TEST(TreeViewSettingsTest, EachStoredVersionReadsWhatItHoldsAndKeepsTheRest) {
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    int fieldsRead;  // of colour, Ctl3D, WithBorder, AllowDrop, MultiSelect, CheckBoxMode, Sorted, RCS, AllowDrag
    size_t left;     // bytes not read
  };
  const Case cases[] = {
      {"oldest: no version", BlockOfVersion(false, 0, 0), 0, 0},
      {"version 1", BlockOfVersion(true, 1, 0), 0, 0},
      {"version 2", BlockOfVersion(true, 2, 0), 0, 0},
      {"version 3", BlockOfVersion(true, 3, 6), 3, 0},
      {"version 4", BlockOfVersion(true, 4, 7), 4, 0},
      {"version 5", BlockOfVersion(true, 5, 8), 5, 0},
      {"version 6", BlockOfVersion(true, 6, 10), 7, 0},
      {"version 7", BlockOfVersion(true, 7, 11), 8, 0},
      {"version 8", BlockOfVersion(true, 8, 12), 9, 0},
      {"version 9 reads as 8", BlockOfVersion(true, 9, 12, 5), 9, 5},
      {"a negative version is below every other", BlockOfVersion(true, -3, 12), 0, 12},
  };
  for (const Case& c : cases) {
    Bytes source(c.data);
    dx::DXStreamDecoder in(&source);
    TreeViewSettings s;
    ASSERT_NO_THROW(tavix::ReadSettingsBlock(in, s)) << c.name;
    // These eight flags precede the version, so they are read in every case, even for the oldest
    // form.
    EXPECT_FALSE(s.ReadOnly) << c.name;
    EXPECT_TRUE(s.HideSelection && s.HotTrack && s.WithPictures && s.AutoExpand) << c.name;
    EXPECT_FALSE(s.ShowButtons || s.ShowLines || s.ShowRoot) << c.name;
    // Each entry is true when the field has taken the block's value. A field the version lacks
    // keeps its default and gives false, so the true entries must be exactly the first fieldsRead.
    const bool read[] = {s.Color == 0x00123456u, !s.Ctl3D,       !s.WithBorder,     s.AllowDrop, s.MultiSelect,
                         s.CheckBoxMode,         s.Sorted,       s.RightClickSelect, s.AllowDrag};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(read[i], i < c.fieldsRead) << c.name << ", field " << i;
    EXPECT_EQ(source.Left(), c.left) << c.name;
  }
}

// Eight bytes are a complete block of the oldest form, so a cut there can't be told from one.
// Lengths 9 to 11 break off inside the version, and 12 to 23 lack fields that version 8 promises.
TEST(TreeViewSettingsTest, DataCutAnywhereButBeforeTheVersionIsRefused) {
  const auto full = Written(TreeViewSettings{});
  for (size_t length = 0; length < full.size(); ++length) {
    Bytes source(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length)));
    dx::DXStreamDecoder in(&source);
    TreeViewSettings s;
    if (length == 8)
      EXPECT_NO_THROW(tavix::ReadSettingsBlock(in, s)) << "the oldest form";
    else
      EXPECT_THROW(tavix::ReadSettingsBlock(in, s), dx::EDXStreamException) << length << " bytes";
  }
}

}  // namespace
