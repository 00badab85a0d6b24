// The stand-in host's leak report, checked itself: every suite relies on it to find a service
// reference that a plug-in did not give back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "StandInHost.h"

namespace {

// One more reference on a service, taken the way a plug-in takes it.
using Take = std::function<IUnknown*(host::StandInHost&)>;

Take Queried(const GUID& iid) {
  return [&iid](host::StandInHost& h) {
    void* out = nullptr;
    h.Callback()->QueryInterface(iid, &out);
    return static_cast<IUnknown*>(out);
  };
}

TEST(LeakReport, NamesEveryServiceReferenceStillHeld) {
  const struct {
    const char* name;
    Take take;
  } cases[] = {
      {"IHostCallback", Queried(IID_IUnknown)},
      {"IMoaMmValue", Queried(dx::IID_IMoaMmValue)},
      {"IHostAppInfo", Queried(dx::IID_IHostAppInfo)},
      {"IHostUtilities", Queried(dx::IID_IHostUtilities)},
      {"IHostUtilities", Queried(dx::IID_IHostUtilities2)},
      {"IHostPlayer", Queried(dx::IID_IHostPlayer)},
      {"IHostHandles", Queried(dx::IID_IHostHandles)},
      {"IHostRegistryCache",
       [](host::StandInHost& h) {
         dx::IHostRegistryCache* cache = nullptr;
         h.Callback()->GetRegistryCache(&cache);
         return static_cast<IUnknown*>(cache);
       }},
      {"IHostAllocator",
       [](host::StandInHost& h) {
         h.Allocator().AddRef();
         return static_cast<IUnknown*>(&h.Allocator());
       }},
      {"IMoaDict (plug-in)",
       [](host::StandInHost& h) {
         h.XtraDict().AddRef();
         return static_cast<IUnknown*>(&h.XtraDict());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::StandInHost h;
    ASSERT_TRUE(h.LeakReport().empty());
    IUnknown* held = c.take(h);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(h.LeakReport(), std::vector<std::string>{std::string(c.name) + " held 1 more times"});
    held->Release();
    EXPECT_TRUE(h.LeakReport().empty());
  }
}

}  // namespace
