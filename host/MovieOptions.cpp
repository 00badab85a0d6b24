#include "MovieOptions.h"

#include <cstdlib>
#include <cstring>

namespace host {

namespace {

bool ParseNumber(const std::string& text, int32_t min, int32_t* out) {
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || n < min || n > 0x7FFFFFFF) return false;
  *out = static_cast<int32_t>(n);
  return true;
}

// CAST:NAME, or CAST:NAME:TYPE when withType.
bool ParseMember(const std::string& text, bool withType, int32_t* cast, std::string* name, std::string* type) {
  const size_t first = text.find(':');
  if (first == std::string::npos || !ParseNumber(text.substr(0, first), 1, cast)) return false;
  const size_t second = withType ? text.find(':', first + 1) : std::string::npos;
  if (withType && second == std::string::npos) return false;
  *name = text.substr(first + 1, withType ? second - first - 1 : std::string::npos);
  if (withType) *type = text.substr(second + 1);
  return !name->empty() && (!withType || !type->empty());
}

std::string Label(int32_t cast, const std::string& name) { return "member " + std::to_string(cast) + ":" + name; }

// width x height x bits of a packed DIB, or "none".
std::string ImageSize(const std::vector<uint8_t>& dib) {
  BITMAPINFOHEADER h;
  if (dib.size() < sizeof h) return "none";
  std::memcpy(&h, dib.data(), sizeof h);
  return std::to_string(h.biWidth) + "x" + std::to_string(h.biHeight < 0 ? -h.biHeight : h.biHeight) + "x" +
         std::to_string(h.biBitCount);
}

}  // namespace

const char* MovieOptions::Usage() {
  return "[--member CAST:NAME:TYPE]... [--frame N] [--text CAST:NAME]... [--image CAST:NAME]...";
}

bool MovieOptions::Known(const std::string& a) {
  return a == "--member" || a == "--frame" || a == "--text" || a == "--image";
}

bool MovieOptions::Take(std::vector<std::string>& args, std::string* error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (!Known(a)) {
      rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      if (error) *error = a + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    bool ok = true;
    if (a == "--frame") {
      ok = ParseNumber(value, 0, &frame_);
      movie_ = true;
    } else if (a == "--member") {
      MemberName m;
      ok = ParseMember(value, true, &m.cast, &m.name, &m.type);
      members_.push_back(m);
      movie_ = true;
    } else {
      Print p;
      p.image = a == "--image";
      ok = ParseMember(value, false, &p.member.cast, &p.member.name, nullptr);
      prints_.push_back(p);
    }
    if (!ok) {
      if (error) *error = "bad value for " + a + ": " + value;
      return false;
    }
  }
  args = rest;
  return true;
}

void MovieOptions::Apply(StandInHost& host) const {
  if (!movie_) return;
  HostMovie& movie = host.Player().OpenMovie();
  movie.SetFrame(frame_);
  for (const MemberName& m : members_) {
    while (movie.CastCount() < m.cast)
      movie.AppendCast(movie.CastCount() == 0 ? "Internal" : "Cast " + std::to_string(movie.CastCount() + 1));
    HostCast& cast = *movie.Cast(m.cast);
    cast.AddMember(cast.FirstFree(), m.name, m.type);
  }
}

std::string MovieOptions::Report(StandInHost& host) const {
  std::string report;
  const HostMovie* movie = host.Player().Movie();
  for (const Print& p : prints_) {
    const HostCast* cast = movie ? movie->Cast(p.member.cast) : nullptr;
    const int32_t number = cast ? cast->NumberOfName(p.member.name) : 0;
    const HostMember* member = number ? cast->Member(number) : nullptr;
    report += Label(p.member.cast, p.member.name) + " ";
    if (!member) report += "missing";
    else if (p.image) report += "image " + ImageSize(member->Image());
    else report += "text \"" + member->Text() + "\"";
    report += "\n";
  }
  return report;
}

}  // namespace host
