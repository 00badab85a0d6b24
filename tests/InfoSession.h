// A stand-in host with TavixInfo loaded and one instance to call its Lingo methods on, as a
// movie calls them; results come back as Lingo literals.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ScriptSession.h"
#include "TestSupport.h"

namespace testing_support {

// A Lingo string literal of text (which holds no double quote: Lingo strings have no escapes).
inline std::string Lit(const std::string& text) { return "\"" + text + "\""; }

class InfoSessionTest : public HostTest {
 protected:
  std::string PluginFile() const override { return "TavixInfo.x32"; }

  void SetUp() override {
    HostTest::SetUp();
    if (HasFatalFailure()) return;
    session_ = std::make_unique<host::ScriptSession>(*host_);
    ASSERT_TRUE(session_->Ready()) << session_->Error();
  }
  void TearDown() override {
    session_.reset();
    HostTest::TearDown();
  }

  // Every script call answers the host with status 0.
  std::string Call(const std::string& method, const std::vector<std::string>& args = {}) {
    const auto answer = session_->Call(method, args);
    EXPECT_EQ(answer.status, 0) << method;
    return answer.value;
  }

  std::unique_ptr<host::ScriptSession> session_;
};

}  // namespace testing_support
