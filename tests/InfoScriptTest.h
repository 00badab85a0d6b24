// A fixture for TavixInfo's methods, called as a movie calls them: one instance in a stand-in
// host, a fresh temporary folder, and the current folder put back at the end.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptSession.h"
#include "TestSupport.h"

namespace testing_support {

// A Lingo string literal of text (which holds no double quote: Lingo strings have no escapes).
inline std::string Lit(const std::string& text) { return "\"" + text + "\""; }

inline const std::string kVoid = "<Void>";

class InfoScriptTest : public HostTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixInfo.x32"); }

  void SetUp() override {
    char cwd[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof cwd, cwd);
    cwd_ = cwd;
    HostTest::SetUp();
    session_ = std::make_unique<host::ScriptSession>(*host_);
  }
  void TearDown() override {
    session_.reset();
    HostTest::TearDown();
    SetCurrentDirectoryA(cwd_.c_str());
  }

  // The method's result as a Lingo literal; every script call answers status 0.
  std::string Call(const std::string& method, const std::vector<std::string>& args = {}) {
    const auto answer = session_->Call(method, args);
    EXPECT_EQ(answer.status, dx::dxrOK) << method;
    return answer.value;
  }
  // Call with the arguments as strings.
  std::string CallS(const std::string& method, const std::vector<std::string>& texts) {
    std::vector<std::string> args;
    for (const auto& t : texts) args.push_back(Lit(t));
    return Call(method, args);
  }

  std::string In(const std::string& name) const { return temp_.File(name); }
  void MakeFolder(const std::string& name) { ASSERT_TRUE(CreateDirectoryA(In(name).c_str(), nullptr)) << name; }

  TempFolder temp_;
  std::string cwd_;
  std::unique_ptr<host::ScriptSession> session_;
};

}  // namespace testing_support
