// The system's version as TavixInfo names and writes it.
#include "OsVersionText.h"

#include <gtest/gtest.h>

namespace {

using tavix::OsVersion;

OsVersion Version(uint32_t major, uint32_t minor, uint32_t build, uint32_t platform, const char* servicePack = "") {
  OsVersion v;
  v.major = major;
  v.minor = minor;
  v.build = build;
  v.platform = platform;
  v.servicePack = servicePack;
  return v;
}

TEST(OsVersionText, NamesThePlatformAndWritesTheNumbersUnsigned) {
  struct Case {
    OsVersion version;
    const char* text;
  };
  const Case cases[] = {
      {Version(5, 1, 2600, 2, "Service Pack 2"), "[Windows XP,5,1,2600,Service Pack 2]"},
      {Version(4, 0, 1381, 2, "Service Pack 6a"), "[Windows NT,4,0,1381,Service Pack 6a]"},
      {Version(6, 1, 7601, 2, "Service Pack 1"), "[Windows XP,6,1,7601,Service Pack 1]"},  // every later NT too
      {Version(10, 0, 19045, 2), "[Windows XP,10,0,19045,]"},
      // The Windows 95 family keeps its version in the build number's upper half.
      {Version(4, 0, 0x040003B6, 1), "[Windows 95,4,0,67109814,]"},
      {Version(4, 10, 0xC40A08AE, 1, " A "), "[Windows 95,4,10,3288991918, A ]"},
      {Version(3, 10, 0, 0), "[,3,10,0,]"},  // Win32s
      {Version(3, 10, 0, 3, "x"), "[,3,10,0,x]"},
  };
  for (const auto& c : cases) EXPECT_EQ(tavix::OsVersionText(c.version), c.text);
}

TEST(OsVersionText, OnlyEarlyWindows95BuildsCannotAskForFreeSpace) {
  struct Case {
    OsVersion version;
    bool canAsk;
  };
  const Case cases[] = {
      {Version(4, 0, 950, 1), false},
      {Version(4, 0, 1000, 1), false},
      {Version(4, 0, 1001, 1), true},
      {Version(4, 0, 0x040003B6, 1), true},  // the whole field: the version in its upper half
      {Version(4, 0, 950, 2), true},
  };
  for (const auto& c : cases) EXPECT_EQ(tavix::CanAskDiskFreeSpace(c.version), c.canAsk) << c.version.build;
}

}  // namespace
