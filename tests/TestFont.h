// A TrueType font made by the tests: one family of its own name with one glyph ("A", a block),
// so that adding and removing it touches no font the system already has.
#pragma once

#include <string>

#include "TestSupport.h"

namespace testing_support {

// The bytes of a font file whose family is named family (ASCII).
std::string MakeTestFont(const std::string& family);

// A font file of a family of its own (the name given, then this process's number) in the
// folder, taken out of the system at the end whatever the test did.
class TestFontFile {
 public:
  explicit TestFontFile(const TempFolder& folder, const std::string& familyStart = "TavixTest");
  ~TestFontFile();
  TestFontFile(const TestFontFile&) = delete;
  TestFontFile& operator=(const TestFontFile&) = delete;
  const std::string& Family() const { return family_; }
  const std::string& Path() const { return path_; }
  // Adds the font for this process alone: no other program sees it, and nobody is told.
  bool AddPrivately();
  // Whether the screen lists the family, as the system names it.
  bool Listed() const;

 private:
  std::string family_;
  std::string path_;
};

}  // namespace testing_support
