// TDXArgList: loading the host's argument array with First 0 and 1, the Add operations, reading
// past the end, and storing items into a host array.
#include <cstring>
#include <vector>

#include "ValuesFixture.h"

using namespace testing_support;
using dx::IDXArgList;
using dx::IDXValue;

namespace {

class ArgListTest : public ValuesTest {
 protected:
  void TearDown() override {
    owned_.clear();  // before the host's leak check
    ValuesTest::TearDown();
  }

  // Host argument values from Lingo texts, released at the end of the test.
  std::vector<dx::HostValue>& Args(std::initializer_list<const char*> lingo) {
    for (const char* text : lingo) {
      owned_.push_back(std::make_unique<host::OwnedValue>(Values(), Lingo(text)));
      args_.push_back(**owned_.back());
    }
    return args_;
  }

  // What StoreArgsToHost wrote into a host array of n slots, in Lingo.
  std::vector<std::string> StoredArgs(IDXArgList* list, size_t n, int32_t start, int32_t count) {
    std::vector<dx::HostValue> slots(n);
    probe_->StoreArgs(list, slots.data(), start, count);
    std::vector<std::string> printed;
    for (auto& slot : slots) {
      printed.push_back(host::PrintLingo(Values(), slot));
      Values().ValueRelease(&slot);
    }
    return printed;
  }

  std::vector<std::unique_ptr<host::OwnedValue>> owned_;
  std::vector<dx::HostValue> args_;
};

TEST_F(ArgListTest, LoadingTakesTheArgumentsFromFirstOn) {
  // A script call passes First 0 (item 0 is the instance); member and sprite calls pass First 1.
  auto& args = Args({"(sprite 1)", "5", "\"a\""});
  const struct {
    int32_t count, first;
    std::vector<dx::TDXValueKind> kinds;
  } rows[] = {
      {3, 0, {dx::vkOther, dx::vkInteger, dx::vkString}},
      {3, 1, {dx::vkInteger, dx::vkString}},
      {3, 3, {}},
      // A first index past the count (a host passing no arguments to a member function) is empty.
      {0, 1, {}},
      {2, 5, {}},
      {3, -1, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "count " << row.count << ", first " << row.first);
    dx::ComPtr<IDXArgList> list = NewArgList();
    list->AddInteger(99);  // loading clears first
    probe_->LoadArgs(list.Get(), args.data(), row.count, row.first);
    ASSERT_EQ(list->Count(), static_cast<int32_t>(row.kinds.size()));
    for (size_t i = 0; i < row.kinds.size(); ++i)
      EXPECT_EQ(list->Item(static_cast<int32_t>(i))->GetKind(), row.kinds[i]) << i;
  }
  dx::ComPtr<IDXArgList> list = NewArgList();
  probe_->LoadArgs(list.Get(), args.data(), 3, 1);
  EXPECT_EQ(list->Item(0)->GetInteger(), 5);
  EXPECT_EQ(list->Item(1)->GetString(), "a");
}

TEST_F(ArgListTest, AnIndexOutsideTheListGivesAFreshVoidValue) {
  dx::ComPtr<IDXArgList> list = NewArgList();
  list->AddInteger(7);
  for (int32_t index : {-1, 1, 2, 1000000}) {
    SCOPED_TRACE(index);
    dx::ComPtr<IDXValue> v = list->Item(index);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetKind(), dx::vkVoid);
    v->SetInteger(3);  // a caller's write lands in its own value, not in the list
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Item(index)->GetKind(), dx::vkVoid);
  }
  EXPECT_EQ(list->Item(0)->GetInteger(), 7);
}

TEST_F(ArgListTest, ItemsAreTheListsOwnValues) {
  dx::ComPtr<IDXArgList> list = NewArgList();
  list->AddFloat(1.5);
  EXPECT_EQ(list->Item(0)->GetInteger(), 1);
  EXPECT_EQ(list->Item(0).Get(), list->Item(0).Get());
  list->Item(0)->SetString("changed");
  EXPECT_EQ(list->Item(0)->GetString(), "changed");

  // Clearing drops the list's references; an item still held lives on.
  dx::ComPtr<IDXValue> kept = list->Item(0);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(kept->GetString(), "changed");
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(ArgListTest, AddOperationsAppendValuesSetByTheirSetters) {
  dx::ComPtr<IDXValue> list = Loaded("[1]");
  dx::ComPtr<IDXValue> props = Loaded("[#p: 2]");
  const int32_t sym = Values().Symbol("sym");
  dx::ComPtr<IDXArgList> args = NewArgList();
  args->AddInteger(5);
  args->AddFloat(-2.5);
  args->AddString("s");
  args->AddPoint({1, 2});
  args->AddRect({1, 2, 3, 4});
  args->AddColor(0xFF0000);
  args->AddSymbol(sym);
  args->AddMemberRef({3, 9});
  args->AddList(list->GetList().Get());
  args->AddPropList(props->GetPropList().Get());
  EXPECT_EQ(args->Count(), 10);
  const std::vector<dx::TDXValueKind> kinds = {dx::vkInteger, dx::vkFloat,  dx::vkString,    dx::vkPoint,
                                               dx::vkRect,    dx::vkColor,  dx::vkSymbol,    dx::vkMemberRef,
                                               dx::vkList,    dx::vkPropList};
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(args->Item(static_cast<int32_t>(i))->GetKind(), kinds[i]) << i;
  const std::vector<std::string> host = {"5", "-2.5", "\"s\"", "point(1, 2)", "rect(1, 2, 3, 4)", "rgb(0, 0, 255)",
                                         "#sym", "(member 9 of castLib 3)", "[1]", "[#p: 2]"};
  EXPECT_EQ(StoredArgs(args.Get(), 10, 0, 10), host);
}

TEST_F(ArgListTest, StoringWritesFromStartAndLeavesVoidItemsAsPrepared) {
  auto& args = Args({"5", "<Void>", "\"x\""});
  dx::ComPtr<IDXArgList> list = NewArgList();
  probe_->LoadArgs(list.Get(), args.data(), 3, 0);
  // Start 1 when the array begins with a value of the caller's own.
  EXPECT_EQ(StoredArgs(list.Get(), 4, 1, 3), (std::vector<std::string>{"<Void>", "5", "<Void>", "\"x\""}));
  // A count beyond the list's is cut to it: nothing is written past the items.
  EXPECT_EQ(StoredArgs(list.Get(), 5, 0, 50), (std::vector<std::string>{"5", "<Void>", "\"x\"", "<Void>", "<Void>"}));
  EXPECT_EQ(StoredArgs(list.Get(), 3, 0, 0), (std::vector<std::string>{"<Void>", "<Void>", "<Void>"}));
}

}  // namespace
