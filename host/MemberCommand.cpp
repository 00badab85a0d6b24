#include "MemberCommand.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "DXText.h"
#include "PageCommand.h"
#include "XtraMember.h"

namespace host {

const char* const kMemberCommandUsage =
    "member PLUGIN [CLASS] [--env TEXT] [--load FILE] [--set PROP VALUE]... [--call FUNCTION ARG...]...\n"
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

void ReportStatus(const char* what, const std::string& name, HRESULT status) {
  std::fprintf(stderr, "dxhost: %s %s returned 0x%08lX\n", what, name.c_str(), static_cast<unsigned long>(status));
}

std::string MemberSymbol(StandInHost& host, const GUID& classID) {
  for (const auto& e : host.Registry().Entries())
    if (dx::SameGuid(e.classID, classID) && dx::SameGuid(e.iid, dx::IID_IXtraAsset))
      if (const DictEntry* symbol = e.dict->FindEntry("symbolString"))
        if (!symbol->data.empty()) return std::string(symbol->data.begin(), symbol->data.end() - 1);
  return "";
}

}  // namespace

bool FindMemberClass(StandInHost& host, const std::string& wanted, GUID* out, std::string* error) {
  if (host.Registry().Entries().empty())
    if (HRESULT status = host.Register()) {
      *error = "registration failed: " + std::to_string(status);
      return false;
    }
  GUID byId{};
  const bool isId = ParseGuid(wanted, &byId);
  for (const auto& e : host.Registry().Entries()) {
    if (!dx::SameGuid(e.iid, dx::IID_IXtraAsset)) continue;
    const DictEntry* symbol = e.dict->FindEntry("symbolString");
    const std::string name = symbol && !symbol->data.empty() ? std::string(symbol->data.begin(), symbol->data.end() - 1) : "";
    if (wanted.empty() || (isId && dx::SameGuid(e.classID, byId)) || dx::SameTextAscii(name, wanted)) {
      *out = e.classID;
      return true;
    }
  }
  *error = wanted.empty() ? "the plug-in registers no member class" : "no member class " + wanted;
  return false;
}

int MemberCommand(StandInHost& host, const Args& args) {
  Options o;
  std::string error;
  if (!ParseOptions(args, &o, &error)) {
    std::fprintf(stderr, "dxhost: %s\n", error.c_str());
    return 2;
  }
  if (!o.environment.empty()) host.SetEnvironment(o.environment);
  GUID classID{};
  if (!FindMemberClass(host, o.memberClass, &classID, &error)) {
    std::fprintf(stderr, "dxhost: %s\n", error.c_str());
    return 1;
  }
  XtraMember member(host, classID);
  if (!member.Ready()) {
    std::fprintf(stderr, "dxhost: %s\n", member.Error().c_str());
    return 1;
  }
  int exitCode = 0;
  if (!o.load.empty()) {
    std::vector<uint8_t> bytes;
    StoredMember stored;
    if (!ReadFile(o.load, &bytes) || !UnpackStoredMember(bytes, &stored)) {
      std::fprintf(stderr, "dxhost: %s is not a stored member\n", o.load.c_str());
      return 1;
    }
    if (HRESULT status = member.Load(stored)) {
      ReportStatus("load", o.load, status);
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
  std::string symbol, description;
  if (FindPageClass(host, MemberSymbol(host, classID), &pageClass, &symbol, &error) &&
      PageDescription(host, pageClass, &description) == dx::dxrOK)
    for (const auto& name : PagePropertyNames(description)) show(name);
  for (const Step& step : o.steps) {
    if (step.kind == Step::kSet) {
      if (HRESULT status = member.SetProp(step.name, step.values[0])) {
        ReportStatus("set", step.name, status);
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
        ReportStatus("call", step.name, status);
        exitCode = 1;
      }
    }
  }
  if (!o.save.empty()) {
    StoredMember stored;
    if (HRESULT status = member.Save(&stored, &error)) {
      std::fprintf(stderr, "dxhost: save: %s (0x%08lX)\n", error.c_str(), static_cast<unsigned long>(status));
      return 1;
    }
    if (!WriteFile(o.save, PackStoredMember(stored))) {
      std::fprintf(stderr, "dxhost: cannot write %s\n", o.save.c_str());
      return 1;
    }
  }
  if (!o.thumbnail.empty()) {
    HostBitmap bitmap(kThumbnailWidth, kThumbnailHeight);
    if (HRESULT status = member.DrawThumbnail(bitmap)) {
      ReportStatus("thumbnail", o.thumbnail, status);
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
      ReportStatus("get", name, status);
      exitCode = 1;
      continue;
    }
    list += (list.empty() ? "" : ", ") + ("#" + name + ": " + value);
  }
  std::printf("[%s]\n", list.empty() ? ":" : list.c_str());
  std::fputs(host.Utilities().MessageWindow().c_str(), stdout);
  return exitCode;
}

}  // namespace host
