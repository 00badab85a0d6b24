// What a Lingo call to TavixInfo costs on top of the system call it makes: each method through
// the plug-in's scripting entry in this process (arguments made once, no parsing or printing),
// against the same system call on the same path, each in a loop.
//   info_call_bench [PLUGIN [CALLS]]   by default the build's TavixInfo.x32 and 20000 calls
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ScriptSession.h"
#include "StandInHost.h"

namespace {

// Microseconds per run of body, the best of three rounds of count runs.
template <class Body>
double MicrosecondsPerCall(int count, Body body) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  double best = 0;
  for (int round = 0; round < 3; ++round) {
    QueryPerformanceCounter(&start);
    for (int i = 0; i < count; ++i) body();
    QueryPerformanceCounter(&end);
    const double seconds =
        static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    const double us = 1e6 * seconds / count;
    if (round == 0 || us < best) best = us;
  }
  return best;
}

}  // namespace

// A method and the system call it comes down to.
struct Case {
  const char* method;
  const char* path;
  void (*direct)(const char* path);
};

const Case kCases[] = {
    {"DirectoryExists", "C:\\windows", [](const char* path) { GetFileAttributesA(path); }},
    {"FileExists", "C:\\windows\\win.ini",
     [](const char* path) {
       WIN32_FIND_DATAA data;
       const HANDLE find = FindFirstFileA(path, &data);
       if (find != INVALID_HANDLE_VALUE) FindClose(find);
     }},
};

int main(int argc, char** argv) {
  const std::string plugin = argc > 1 ? argv[1] : bench::BuiltPlugin("TavixInfo.x32");
  const int count = argc > 2 ? std::atoi(argv[2]) : 20000;
  if (count <= 0) {
    std::fprintf(stderr, "info_call_bench: CALLS must be a positive number\n");
    return 2;
  }
  host::StandInHost h;
  std::string error;
  if (!h.Load(plugin, &error)) {
    std::fprintf(stderr, "info_call_bench: %s\n", error.c_str());
    return 1;
  }
  int exitCode = 0;
  {
    host::ScriptSession session(h);
    if (!session.Ready()) {
      std::fprintf(stderr, "info_call_bench: %s\n", session.Error().c_str());
      return 1;
    }
    host::HostValues& values = h.Values();
    std::printf("%d calls each, best of 3 rounds; microseconds per call\n", count);
    std::printf("%-40s %12s %12s %8s\n", "call", "plug-in", "system", "ratio");
    for (const Case& c : kCases) {
      const int32_t selector = session.Selector(c.method);
      if (selector < 0) {
        std::fprintf(stderr, "info_call_bench: no method %s\n", c.method);
        return 1;
      }
      std::vector<dx::HostValue> args = {dx::HostValue{0, 0}, values.NewString(c.path)};
      int32_t answer = 0;
      const double viaPlugin = MicrosecondsPerCall(count, [&] {
        dx::HostValue result{0, 0};
        if (session.CallValues(selector, args, &result) != 0) exitCode = 1;
        answer = values.IntegerOf(result);
        values.ValueRelease(&result);
      });
      const double direct = MicrosecondsPerCall(count, [&] { c.direct(c.path); });
      values.ValueRelease(&args[1]);
      const std::string call = std::string(c.method) + "(\"" + c.path + "\") = " + std::to_string(answer);
      const double ratio = direct > 0 ? viaPlugin / direct : 0.0;
      std::printf("%-40s %12.3f %12.3f %8.2f\n", call.c_str(), viaPlugin, direct, ratio);
    }
  }
  return exitCode;
}
