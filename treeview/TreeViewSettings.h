// The settings a tree-view member keeps for its sprites' trees, with their defaults, and their
// stored block (after the font block). No Windows header: the encoding is tested natively.
#pragma once

#include <cstdint>

#include "DXStreamCodec.h"

namespace tavix {

// A colour with the top bit set names a system colour: this one is the window background.
inline constexpr uint32_t kColorWindow = 0x80000005;

// The version the block is written with; older ones are still read.
inline constexpr int32_t kSettingsVersion = 8;
// Bytes of the block as written today.
inline constexpr int32_t kSettingsBlockSize = 24;

struct TreeViewSettings {
  bool ReadOnly = true;
  bool HideSelection = false;
  bool HotTrack = false;
  bool WithPictures = false;
  bool AutoExpand = false;
  bool ShowButtons = true;
  bool ShowLines = true;
  bool ShowRoot = true;
  uint32_t Color = kColorWindow;
  bool Ctl3D = true;
  bool WithBorder = true;
  bool AllowDrop = false;
  uint8_t TypeDragDrop = 0;  // never stored
  bool AllowDrag = false;
  bool MultiSelect = false;
  bool CheckBoxMode = false;
  bool Sorted = false;
  bool RightClickSelect = false;
};

// The leading eight flags, in their stored order.
inline constexpr bool TreeViewSettings::*kLeadingFlags[] = {
    &TreeViewSettings::ReadOnly,   &TreeViewSettings::HideSelection, &TreeViewSettings::HotTrack,
    &TreeViewSettings::WithPictures, &TreeViewSettings::AutoExpand,  &TreeViewSettings::ShowButtons,
    &TreeViewSettings::ShowLines,  &TreeViewSettings::ShowRoot,
};

// The flags after the colour, each with the first version that stores it, in their stored order
// (which is not the order of the fields: AllowDrag came last).
struct VersionedFlag {
  bool TreeViewSettings::*field;
  int32_t since;
};
inline constexpr VersionedFlag kVersionedFlags[] = {
    {&TreeViewSettings::Ctl3D, 3},        {&TreeViewSettings::WithBorder, 3},
    {&TreeViewSettings::AllowDrop, 4},    {&TreeViewSettings::MultiSelect, 5},
    {&TreeViewSettings::CheckBoxMode, 6}, {&TreeViewSettings::Sorted, 6},
    {&TreeViewSettings::RightClickSelect, 7}, {&TreeViewSettings::AllowDrag, 8},
};
inline constexpr int32_t kColorSince = 3;

template <class Writer>
void WriteSettingsBlock(Writer& out, const TreeViewSettings& s) {
  for (auto flag : kLeadingFlags) out.WriteByte(s.*flag ? 1 : 0);
  out.WriteInteger(kSettingsVersion);
  out.WriteInteger(static_cast<int32_t>(s.Color));
  for (const VersionedFlag& f : kVersionedFlags) out.WriteByte(s.*f.field ? 1 : 0);
}

// Reads what the data's version holds into s; fields it does not hold keep their values. Data
// that ends where the version would begin is of the oldest form; any other short read (a version
// cut short included) raises EDXStreamException with s part-way changed, so the caller keeps a
// copy to go back to.
template <class Reader>
void ReadSettingsBlock(Reader& in, TreeViewSettings& s) {
  for (auto flag : kLeadingFlags) s.*flag = in.ReadByte() != 0;
  uint32_t version = 0;
  try {
    version = in.ReadByte();
  } catch (const dx::EDXStreamException&) {
    return;
  }
  for (int shift = 8; shift < 32; shift += 8) version |= static_cast<uint32_t>(in.ReadByte()) << shift;
  const auto signedVersion = static_cast<int32_t>(version);
  if (signedVersion >= kColorSince) s.Color = static_cast<uint32_t>(in.ReadInteger());
  for (const VersionedFlag& f : kVersionedFlags)
    if (signedVersion >= f.since) s.*f.field = in.ReadByte() != 0;
}

}  // namespace tavix
