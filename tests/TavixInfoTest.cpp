// TavixInfo's dispatcher as Lingo reaches it.
#include "ScriptSession.h"
#include "TestSupport.h"

using namespace testing_support;

namespace {

class TavixInfoTest : public HostTest {
 protected:
  std::string PluginFile() const override { return PluginPath("TavixInfo.x32"); }
};

TEST_F(TavixInfoTest, SelectorsPastTheTableGiveNoValue) {
  host::ScriptSession session(*host_);
  ASSERT_TRUE(session.Ready()) << session.Error();
  EXPECT_EQ(session.Selector("FileExists"), 0);
  EXPECT_EQ(session.Selector("CopyDirContent"), 68);
  EXPECT_EQ(session.Methods().size(), 69u);
  for (int32_t selector : {69, -1, 1000, static_cast<int32_t>(0x80000000)}) {
    const auto r = session.CallSelector(selector, {"\"x\""});
    EXPECT_EQ(r.status, dx::dxrOK);
    EXPECT_EQ(r.value, "<Void>") << selector;
  }
}

TEST_F(TavixInfoTest, TheTextSymbolIsMadeAtTheFirstInstance) {
  host::ScriptSession session(*host_);
  ASSERT_TRUE(session.Ready());
  // Symbols are numbered as they are made: one the plug-in made comes before this probe's.
  const int32_t after = host_->Values().Symbol("probe-after");
  EXPECT_LT(host_->Values().Symbol("text"), after);
}

}  // namespace
