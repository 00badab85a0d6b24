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

class ValuesTest : public ProbeTest<valuesprobe::IValuesProbe> {
 protected:
  ValuesTest() : ProbeTest(valuesprobe::CLSID_ValuesProbe, valuesprobe::IID_IValuesProbe) {}
  std::string PluginFile() const override { return TestPluginPath("ValuesPlugin.x32"); }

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
};

}  // namespace testing_support
