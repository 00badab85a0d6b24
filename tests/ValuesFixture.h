// A stand-in host with the values probe plug-in loaded and one probe instance: the framework's
// values and lists are made in the plug-in and talk to the host's value service, and the
// fixture's leak check finds every host value left unreleased.
#pragma once

#include <string>

#include "DXComPtr.h"
#include "LingoLiterals.h"
#include "TestSupport.h"
#include "ValuesProbe.h"

namespace testing_support {

class ValuesTest : public HostTest {
 protected:
  std::string PluginFile() const override { return "ValuesPlugin.x32"; }

  void SetUp() override {
    HostTest::SetUp();
    instance_ = host_->NewInstance(valuesprobe::CLSID_ValuesProbe);
    ASSERT_TRUE(instance_);
    probe_ = instance_->Get<valuesprobe::IValuesProbe>(valuesprobe::IID_IValuesProbe);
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

  dx::ComPtr<dx::IDXValue> NewValue() { return dx::ComPtr<dx::IDXValue>::Adopt(probe_->NewValue()); }
  dx::ComPtr<dx::IDXArgList> NewArgList() { return dx::ComPtr<dx::IDXArgList>::Adopt(probe_->NewArgList()); }

  // A framework value loaded from a host value; the host value itself is released again.
  dx::ComPtr<dx::IDXValue> Loaded(const dx::HostValue& hostValue) {
    dx::ComPtr<dx::IDXValue> value = NewValue();
    probe_->Load(value.Get(), &hostValue);
    return value;
  }
  dx::ComPtr<dx::IDXValue> Loaded(const std::string& lingo) {
    host::OwnedValue h(Values(), Lingo(lingo));
    return Loaded(*h);
  }

  // What the value stores into a void host value, in Lingo; the host value is released again.
  std::string Stored(dx::IDXValue* value) {
    host::OwnedValue h(Values());
    probe_->Store(value, h.Get());
    return host::PrintLingo(Values(), *h);
  }

  std::unique_ptr<host::Instance> instance_;
  dx::ComPtr<valuesprobe::IValuesProbe> probe_;
};

}  // namespace testing_support
