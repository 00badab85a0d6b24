// The host's script call: selectors to published methods or CallFunction, the arguments it
// gets, and what reaches the host's result.
#include "ScriptProbe.h"
#include "ScriptSession.h"
#include "TestSupport.h"

using namespace testing_support;
using scriptprobe::CallsSelector;

namespace {

class ScriptCallTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("ScriptPlugin.x32"); }
  void SetUp() override {
    HostTest::SetUp();
    session_ = std::make_unique<host::ScriptSession>(*host_, scriptprobe::CLSID_Calls);
    ASSERT_TRUE(session_->Ready()) << session_->Error();
  }
  void TearDown() override {
    session_.reset();
    HostTest::TearDown();
  }
  scriptprobe::State& State() { return ProbeExport<scriptprobe::State>("ScriptPlugin.x32", "ScriptProbeState"); }
  std::unique_ptr<host::ScriptSession> session_;
};

TEST_F(ScriptCallTest, SelectorsCountFromTheLineAfterTheXtraLine) {
  EXPECT_EQ(session_->Selector("new"), scriptprobe::kNew);
  EXPECT_EQ(session_->Selector("forget"), scriptprobe::kForget);
  EXPECT_EQ(session_->Selector("KEEP"), scriptprobe::kKeep);
  EXPECT_EQ(session_->Selector("echo"), scriptprobe::kEcho);
}

TEST_F(ScriptCallTest, APublishedMethodThatKeepsHandledEndsTheCall) {
  const auto r = session_->Call("keep", {});
  EXPECT_EQ(r.status, dx::dxrOK);
  EXPECT_EQ(r.value, "\"kept\"");
  EXPECT_EQ(State().publishedCalls, 1) << "found whatever the letter case of the table's name";
  EXPECT_EQ(State().callFunctionCalls, 0);
}

TEST_F(ScriptCallTest, APublishedMethodThatHandsOnAlsoReachesCallFunction) {
  const auto r = session_->Call("pass", {});
  EXPECT_EQ(r.value, "\"passed on\"");
  EXPECT_EQ(State().publishedCalls, 1);
  EXPECT_EQ(State().callFunctionCalls, 1);
  EXPECT_EQ(State().lastSelector, scriptprobe::kPass);
}

TEST_F(ScriptCallTest, ARaisingMethodGivesStatusZeroAndNoResult) {
  const auto r = session_->Call("boom", {});
  EXPECT_EQ(r.status, dx::dxrOK);
  EXPECT_EQ(r.value, "<Void>");
  EXPECT_EQ(session_->Call("keep", {}).value, "\"kept\"") << "the object goes on answering";
}

TEST_F(ScriptCallTest, ArgumentsArriveAfterTheInstance) {
  const struct {
    std::vector<std::string> args;
    const char* result;
  } cases[] = {
      {{"5", "\"a\""}, "\"a\""},
      {{"1", "42"}, "42"},
      {{"1"}, "<Void>"},  // too few: the missing argument reads as void
  };
  for (const auto& c : cases) {
    const auto r = session_->Call("echo", c.args);
    EXPECT_EQ(r.value, c.result);
    EXPECT_EQ(State().lastArgCount, static_cast<int32_t>(c.args.size() + 1));
  }
}

TEST_F(ScriptCallTest, SelectorsOutsideTheTableReachCallFunctionUnchanged) {
  for (int32_t selector : {-1, 6, 1000, static_cast<int>(scriptprobe::kNew), static_cast<int>(scriptprobe::kForget)}) {
    const int before = State().publishedCalls;
    const auto r = session_->CallSelector(selector, {});
    EXPECT_EQ(r.status, dx::dxrOK);
    EXPECT_EQ(r.value, "<Void>");
    EXPECT_EQ(State().lastSelector, selector);
    EXPECT_EQ(State().publishedCalls, before);
  }
}

TEST_F(ScriptCallTest, PublishedMethodsAreFoundUpTheClassChain) {
  host::ScriptSession child(*host_, scriptprobe::CLSID_CallsChild);
  ASSERT_TRUE(child.Ready());
  EXPECT_EQ(child.Call("keep", {}).value, "\"kept\"");
}

TEST_F(ScriptCallTest, OptionalInterfaceTakesNoOptions) {
  auto instance = host_->NewInstance(scriptprobe::CLSID_Calls);
  auto optional = instance->Get<dx::IXtraOptional>(dx::IID_IXtraOptional);
  ASSERT_TRUE(optional);
  int32_t options = 7;
  EXPECT_EQ(optional->GetOptions(&options), dx::dxrOK);
  EXPECT_EQ(options, 0);
  EXPECT_EQ(optional->SetOptionA(5), dx::dxrOK);
  EXPECT_EQ(optional->SetOptionB(5), dx::dxrOK);
}

}  // namespace
