// Shared pieces of the Wine suites: where the built plug-ins are, and a fixture that owns a
// stand-in host with one plug-in loaded and checks, at the end, that nothing leaked.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StandInHost.h"

namespace testing_support {

// The full path of a built plug-in (beside the test programs' folder).
std::string PluginPath(const std::string& fileName);

// What a probe plug-in exports for the tests alone: the result of its __cdecl function name().
template <class T>
T& ProbeExport(const char* module, const char* name) {
  using Fn = T* (__cdecl*)();
  auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(module), name)));
  return *fn();
}

// The recorded text of a golden file of the tests, as it is stored.
std::string GoldenText(const std::string& fileName);

// A fresh temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

class HostTest : public ::testing::Test {
 protected:
  // The plug-in file the fixture loads.
  virtual std::string PluginFile() const = 0;

  void SetUp() override;
  void TearDown() override;

  // Loads the plug-in again: fresh process-wide framework state.
  void Reload();

  std::unique_ptr<host::StandInHost> host_;
};

}  // namespace testing_support
