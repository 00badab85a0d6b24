#include "RegistryTranscript.h"

#include <cstdio>
#include <cstring>

#include "StandInHost.h"

namespace host {

std::string QuotedText(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

namespace {

std::string ValueText(const DictEntry& e) {
  int32_t n = 0;
  switch (e.type) {
    case dx::dtString: {
      // The stored text ends with its terminator.
      std::string text(e.data.begin(), e.data.end());
      if (!text.empty() && text.back() == '\0') text.pop_back();
      return QuotedText(text);
    }
    case dx::dtInteger:
    case dx::dtBoolean:
      std::memcpy(&n, e.data.data(), std::min(e.data.size(), sizeof n));
      return std::to_string(n);
    default: {
      std::string hex = std::to_string(e.data.size()) + " bytes ";
      char byte[4];
      for (uint8_t b : e.data) {
        std::snprintf(byte, sizeof byte, "%02X", b);
        hex += byte;
      }
      return hex;
    }
  }
}

}  // namespace

std::string RegistryTranscript(const HostRegistryCache& cache) {
  std::string out;
  for (const auto& entry : cache.Entries()) {
    out += GuidText(entry.classID) + " " + InterfaceName(entry.iid) + "\n";
    for (const auto& e : entry.dict->Entries())
      out += "  " + e.key + " type " + std::to_string(e.type) + " size " + std::to_string(e.size) + ": " +
             ValueText(e) + "\n";
  }
  return out;
}

}  // namespace host
