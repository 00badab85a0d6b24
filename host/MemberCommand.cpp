#include "MemberCommand.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "ClosestNames.h"
#include "DXText.h"
#include "HeldAtExit.h"
#include "PageCommand.h"
#include "StatusText.h"
#include "UnknownName.h"
#include "XtraMember.h"

namespace host {

const char* const kMemberCommandUsage =
    "member PLUGIN [CLASS] [--env AUTHOR|PLAYER] [--load FILE] [--set PROP VALUE]... [--call FUNCTION ARG...]...\n"
    "                              [--get PROP]... [--save FILE] [--thumbnail FILE.bmp]\n"
    "                              a member of the plug-in's member class (its symbol or class ID): its\n"
    "                              stored bytes loaded or saved, properties set, functions called, the\n"
    "                              thumbnail drawn; then its properties as a Lingo property list";

namespace {

using Args = std::vector<std::string>;

struct Step {
  enum Kind { kSet, kCall, kGet } kind;
  std::string name;
  Args values;
};

struct Options {
  std::string memberClass;
  std::string environment;
  std::string load, save, thumbnail;
  std::vector<Step> steps;
};

bool ParseOptions(const Args& args, Options* o, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = a + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    if (a == "--env") {
      if (!value(&o->environment)) return false;
      if (!StandInHost::KnownEnvironment(o->environment)) {
        *error = "--env takes AUTHOR or PLAYER, not " + o->environment;
        return false;
      }
    } else if (a == "--load") {
      if (!value(&o->load)) return false;
    } else if (a == "--save") {
      if (!value(&o->save)) return false;
    } else if (a == "--thumbnail") {
      if (!value(&o->thumbnail)) return false;
    } else if (a == "--set") {
      if (i + 2 >= args.size()) {
        *error = "--set needs a property and a value";
        return false;
      }
      o->steps.push_back({Step::kSet, args[i + 1], {args[i + 2]}});
      i += 2;
    } else if (a == "--get") {
      Step step{Step::kGet, "", {}};
      if (!value(&step.name)) return false;
      o->steps.push_back(step);
    } else if (a == "--call") {
      Step step{Step::kCall, "", {}};
      if (!value(&step.name)) return false;
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) step.values.push_back(args[++i]);
      o->steps.push_back(step);
    } else if (i == 0 && a.rfind("--", 0) != 0) {
      o->memberClass = a;
    } else {
      *error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A failed step; a name the plug-in does not handle and does not know gets the closest it knows.
void ReportStatus(StandInHost& host, const char* what, const std::string& name, HRESULT status) {
  std::string unknown;
  if (status == dx::dxrFuncNotHandled || status == dx::dxrPropNotHandled) unknown = UnknownName(host.Values(), name);
  std::fprintf(stderr, "dxhost: %s %s returned %s%s\n", what, name.c_str(), StatusText(status).c_str(),
               unknown.empty() ? "" : (": " + unknown).c_str());
}

std::string MemberSymbol(StandInHost& host, const GUID& classID) {
  for (const auto& e : host.Registry().Entries())
    if (dx::SameGuid(e.classID, classID) && dx::SameGuid(e.iid, dx::IID_IXtraAsset))
      if (const DictEntry* symbol = e.dict->FindEntry("symbolString"))
        if (!symbol->data.empty()) return std::string(symbol->data.begin(), symbol->data.end() - 1);
  return "";
}

}  // namespace

MemberClassFound FindMemberClass(StandInHost& host, const std::string& wanted, GUID* out, std::string* error) {
  if (host.Registry().Entries().empty())
    if (HRESULT status = host.Register()) {
      *error = "registration failed: " + StatusText(status);
      return MemberClassFound::kNone;
    }
  GUID byId{};
  const bool isId = ParseGuid(wanted, &byId);
  std::vector<std::string> names;
  for (const auto& e : host.Registry().Entries()) {
    if (!dx::SameGuid(e.iid, dx::IID_IXtraAsset)) continue;
    const DictEntry* symbol = e.dict->FindEntry("symbolString");
    const std::string name = symbol && !symbol->data.empty() ? std::string(symbol->data.begin(), symbol->data.end() - 1) : "";
    if (wanted.empty() || (isId && dx::SameGuid(e.classID, byId)) || dx::SameTextAscii(name, wanted)) {
      *out = e.classID;
      return MemberClassFound::kFound;
    }
    names.push_back(name);
  }
  if (names.empty()) {
    *error = "the plug-in registers no member class";
    return MemberClassFound::kNone;
  }
  const std::string closest = ClosestNames(names, wanted);
  std::string all;
  for (const auto& n : names) all += (all.empty() ? "" : ", ") + n;
  *error = "no member class " + wanted + (closest.empty() ? " (the plug-in's: " + all + ")" : " (closest: " + closest + ")");
  return MemberClassFound::kMisnamed;
}

namespace {

// The member's steps, in the order the command's usage gives; the exit code.
int UseMember(StandInHost& host, const Options& o, const GUID& classID, const StoredMember* stored) {
  XtraMember member(host, classID);
  if (!member.Ready()) {
    std::fprintf(stderr, "dxhost: %s\n", member.Error().c_str());
    return 1;
  }
  int exitCode = 0;
  if (stored) {
    if (HRESULT status = member.Load(*stored)) {
      ReportStatus(host, "load", o.load, status);
      return 1;
    }
  }
  // The properties printed at the end, in the order first named: those of the class's property
  // page, if it has one, then those the command names.
  Args shown;
  auto show = [&](const std::string& name) {
    for (const auto& s : shown)
      if (dx::SameTextAscii(s, name)) return;
    shown.push_back(name);
  };
  GUID pageClass{};
  std::string symbol, description, error;
  if (FindPageClass(host, MemberSymbol(host, classID), &pageClass, &symbol, &error) &&
      PageDescription(host, pageClass, &description) == dx::dxrOK)
    for (const auto& name : PagePropertyNames(description)) show(name);
  for (const Step& step : o.steps) {
    if (step.kind == Step::kSet) {
      if (HRESULT status = member.SetProp(step.name, step.values[0])) {
        ReportStatus(host, "set", step.name, status);
        exitCode = 1;
      }
      show(step.name);
    } else if (step.kind == Step::kGet) {
      show(step.name);
    } else {
      std::string result;
      const HRESULT status = member.Call(step.name, step.values, &result);
      std::printf("%s\n", result.c_str());
      if (status) {
        ReportStatus(host, "call", step.name, status);
        exitCode = 1;
      }
    }
  }
  if (!o.save.empty()) {
    StoredMember saved;
    if (HRESULT status = member.Save(&saved, &error)) {
      std::fprintf(stderr, "dxhost: save: %s (%s)\n", error.c_str(), StatusText(status).c_str());
      return 1;
    }
    if (!WriteFile(o.save, PackStoredMember(saved))) {
      std::fprintf(stderr, "dxhost: cannot write %s\n", o.save.c_str());
      return 1;
    }
  }
  if (!o.thumbnail.empty()) {
    HostBitmap bitmap(kThumbnailWidth, kThumbnailHeight);
    if (HRESULT status = member.DrawThumbnail(bitmap)) {
      ReportStatus(host, "thumbnail", o.thumbnail, status);
      exitCode = 1;
    } else if (!bitmap.Save(o.thumbnail)) {
      std::fprintf(stderr, "dxhost: cannot write %s\n", o.thumbnail.c_str());
      return 1;
    }
  }
  std::string list;
  for (const auto& name : shown) {
    std::string value;
    if (HRESULT status = member.GetProp(name, &value)) {
      ReportStatus(host, "get", name, status);
      exitCode = 1;
      continue;
    }
    list += (list.empty() ? "" : ", ") + ("#" + name + ": " + value);
  }
  std::printf("[%s]\n", list.empty() ? ":" : list.c_str());
  std::fputs(host.Utilities().MessageWindow().c_str(), stdout);
  return exitCode;
}

}  // namespace

int MemberCommand(StandInHost& host, const Args& args) {
  Options o;
  std::string error;
  if (!ParseOptions(args, &o, &error)) {
    std::fprintf(stderr, "dxhost: %s\n", error.c_str());
    return 2;
  }
  // The stored member is read before anything is made: a missing or foreign file is a mistake
  // in the command.
  StoredMember stored;
  if (!o.load.empty()) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(o.load, &bytes)) {
      std::fprintf(stderr, "dxhost: no such file: %s\n", o.load.c_str());
      return 2;
    }
    if (!UnpackStoredMember(bytes, &stored)) {
      std::fprintf(stderr, "dxhost: %s is not a stored member (one starts with DXMB)\n", o.load.c_str());
      return 2;
    }
  }
  if (!o.environment.empty()) host.SetEnvironment(o.environment);
  GUID classID{};
  if (const auto found = FindMemberClass(host, o.memberClass, &classID, &error); found != MemberClassFound::kFound) {
    std::fprintf(stderr, "dxhost: %s\n", error.c_str());
    return found == MemberClassFound::kMisnamed ? 2 : 1;
  }
  int exitCode = UseMember(host, o, classID, o.load.empty() ? nullptr : &stored);
  std::fflush(stdout);
  if (!ReportHeldAtExit(host)) exitCode = 1;
  return exitCode;
}

}  // namespace host
