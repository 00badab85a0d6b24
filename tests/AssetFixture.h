// A stand-in host with the asset probe plug-in loaded and its records cleared.
#pragma once

#include <cstring>
#include <string>

#include "AssetProbe.h"
#include "TestSupport.h"

namespace testing_support {

class AssetPluginTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("AssetPlugin.x32"); }
  void SetUp() override {
    HostTest::SetUp();
    if (HasFatalFailure()) return;
    std::memset(&State(), 0, sizeof State());
  }
  assetprobe::State& State() { return ProbeExport<assetprobe::State>("AssetPlugin.x32", "AssetProbeState"); }
};

}  // namespace testing_support
