// A stand-in host with a deliverable plug-in loaded and one of its cast members made, ready.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "XtraMember.h"

namespace testing_support {

class MemberTest : public HostTest {
 protected:
  MemberTest(std::string pluginFileName, const GUID& memberClass)
      : pluginFileName_(std::move(pluginFileName)), memberClass_(memberClass) {}

  std::string PluginFile() const override { return PluginPath(pluginFileName_); }
  void SetUp() override {
    HostTest::SetUp();
    if (HasFatalFailure()) return;
    member_ = NewMember();
    ASSERT_TRUE(member_->Ready()) << member_->Error();
  }
  void TearDown() override {
    member_.reset();
    HostTest::TearDown();
  }

  std::unique_ptr<host::XtraMember> NewMember(dx::MemberRef ref = {1, 1}) {
    return std::make_unique<host::XtraMember>(*host_, memberClass_, ref);
  }
  // The member's stored properties; these members keep no media.
  static std::vector<uint8_t> SavedProps(host::XtraMember& m) {
    host::StoredMember stored;
    std::string error;
    EXPECT_EQ(m.Save(&stored, &error), dx::dxrOK) << error;
    EXPECT_TRUE(stored.media.empty()) << "the member has no media";
    return stored.props;
  }

  std::unique_ptr<host::XtraMember> member_;

 private:
  std::string pluginFileName_;
  GUID memberClass_;
};

}  // namespace testing_support
