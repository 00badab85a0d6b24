// Shared pieces of the Wine suites: where the built plug-ins are, and a fixture that owns a
// stand-in host with one plug-in loaded and checks, at the end, that nothing leaked.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LingoLiterals.h"
#include "StandInHost.h"

namespace testing_support {

// The full path of a built deliverable plug-in (beside the test programs' folder).
std::string PluginPath(const std::string& fileName);
// The full path of a plug-in built only for the tests.
std::string TestPluginPath(const std::string& fileName);

// What a probe plug-in exports for the tests alone: the result of its __cdecl function name().
template <class T>
T& ProbeExport(const char* module, const char* name) {
  using Fn = T* (__cdecl*)();
  auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(module), name)));
  return *fn();
}

// Calls operation slot (counted from 1, QueryInterface is 1) of iface with argCount zero 32-bit
// arguments and gives the bytes the operation took off the stack. Under __stdcall that is 4 for
// the interface pointer and 4 for each argument it declares; any other figure unbalances the
// host's stack.
int StackBytesTakenBySlot(void* iface, int slot, int argCount);

// The same with the argument count of the function-pointer type Fn, written from the interface's
// documentation rather than from the shared header: gives the bytes taken minus those Fn says.
template <class R, class... Args>
int StackImbalance(void* iface, int slot, R(__stdcall*)(void*, Args...)) {
  const int expected = 4 * static_cast<int>(1 + sizeof...(Args));
  return StackBytesTakenBySlot(iface, slot, static_cast<int>(sizeof...(Args)) + 2) - expected;
}

// The recorded text of a golden file of the tests, as it is stored.
std::string GoldenText(const std::string& fileName);

// The Unix name of a file under Wine; "" elsewhere.
std::string UnixName(const std::string& name);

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
  // The full path of the plug-in file the fixture loads.
  virtual std::string PluginFile() const = 0;

  void SetUp() override;
  void TearDown() override;

  // Loads the plug-in again: fresh process-wide framework state. The host before is checked
  // for leaks as at the end of a test.
  void Reload();
  void EndHost();

  std::unique_ptr<host::StandInHost> host_;
};

// A host test with one instance of a probe class and its probe interface, and Lingo text for
// host values.
template <class Probe>
class ProbeTest : public HostTest {
 protected:
  ProbeTest(const GUID& classID, const GUID& probeID) : classID_(classID), probeID_(probeID) {}

  void SetUp() override {
    HostTest::SetUp();
    if (HasFatalFailure()) return;
    instance_ = host_->NewInstance(classID_);
    ASSERT_TRUE(instance_);
    probe_ = instance_->Get<Probe>(probeID_);
    ASSERT_TRUE(probe_);
  }
  void TearDown() override {
    probe_.Reset();
    instance_.reset();
    HostTest::TearDown();
  }

  host::HostValues& Values() { return host_->Values(); }
  // A host value from Lingo text; the caller releases it (host::OwnedValue).
  dx::HostValue Lingo(const std::string& text) {
    dx::HostValue v{};
    std::string error;
    EXPECT_TRUE(host::ParseLingo(Values(), text, &v, &error)) << text << ": " << error;
    return v;
  }
  std::string Print(const dx::HostValue& value) { return host::PrintLingo(Values(), value); }

  std::unique_ptr<host::Instance> instance_;
  dx::ComPtr<Probe> probe_;

 private:
  GUID classID_;
  GUID probeID_;
};

}  // namespace testing_support
