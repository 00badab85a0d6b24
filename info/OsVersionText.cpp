#include "OsVersionText.h"

namespace tavix {

namespace {

constexpr uint32_t kPlatform95 = 1;
constexpr uint32_t kPlatformNT = 2;

std::string OsName(const OsVersion& v) {
  if (v.platform == kPlatform95) return "Windows 95";
  if (v.platform == kPlatformNT) return v.major < 5 ? "Windows NT" : "Windows XP";
  return "";
}

}  // namespace

std::string OsVersionText(const OsVersion& v) {
  return "[" + OsName(v) + "," + std::to_string(v.major) + "," + std::to_string(v.minor) + "," +
         std::to_string(v.build) + "," + v.servicePack + "]";
}

bool CanAskDiskFreeSpace(const OsVersion& v) { return !(v.platform == kPlatform95 && v.build <= 1000); }

}  // namespace tavix
