// TDXList and TDXPropertyList: live views of host lists, read and written at host position
// index + 1, seen by every holder of the list.
#include <string>

#include "ValuesFixture.h"

using namespace testing_support;
using dx::IDXValue;

namespace {

class ListsTest : public ValuesTest {
 protected:
  dx::ComPtr<IDXValue> Integer(int32_t n) {
    dx::ComPtr<IDXValue> v = NewValue();
    v->SetInteger(n);
    return v;
  }
  std::string Print(const host::OwnedValue& v) { return host::PrintLingo(Values(), *v); }
};

TEST_F(ListsTest, ItemReadsHostPositionIndexPlusOneAndGivesNoValueWhereTheHostRefuses) {
  host::OwnedValue h(Values(), Lingo("[10, \"b\", [30]]"));
  dx::ComPtr<dx::IDXList> list = Loaded(*h)->GetList();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Item(0)->GetInteger(), 10);
  EXPECT_EQ(list->Item(1)->GetString(), "b");
  dx::ComPtr<dx::IDXList> inner = list->Item(2)->GetList();
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Item(0)->GetInteger(), 30);
  for (int32_t index : {3, -1, 2147483647}) EXPECT_FALSE(list->Item(index)) << index;
}

TEST_F(ListsTest, SetItemReplacesInPlaceAndAddAppends) {
  host::OwnedValue h(Values(), Lingo("[10, 20, 30]"));
  dx::ComPtr<dx::IDXList> list = Loaded(*h)->GetList();
  dx::ComPtr<IDXValue> text = NewValue();
  text->SetString("x");
  list->SetItem(1, text.Get());
  dx::ComPtr<IDXValue> point = NewValue();
  point->SetPoint({1, 2});
  list->Add(point.Get());
  list->Add(NewValue().Get());  // a void value reaches the host as void
  EXPECT_EQ(Print(h), "[10, \"x\", 30, point(1, 2), <Void>]");
  // A write the host refuses is lost without a word.
  list->SetItem(9, text.Get());
  list->SetItem(-1, text.Get());
  EXPECT_EQ(Print(h), "[10, \"x\", 30, point(1, 2), <Void>]");
  list->Reserved();
}

TEST_F(ListsTest, ViewsOfOneHostListSeeEachOthersChanges) {
  host::OwnedValue h(Values(), Lingo("[1]"));
  dx::ComPtr<dx::IDXList> first = Loaded(*h)->GetList();
  dx::ComPtr<dx::IDXList> second = Loaded(*h)->GetList();
  first->Add(Integer(2).Get());
  EXPECT_EQ(second->Count(), 2);
  second->SetItem(0, Integer(5).Get());
  EXPECT_EQ(first->Item(0)->GetInteger(), 5);
  EXPECT_EQ(Print(h), "[5, 2]");

  // A list stored back into the host and loaded again is still the same list.
  dx::ComPtr<IDXValue> holder = NewValue();
  holder->SetList(first.Get());
  host::OwnedValue stored(Values());
  probe_->Store(holder.Get(), stored.Get());
  Loaded(*stored)->GetList()->Add(Integer(3).Get());
  EXPECT_EQ(Print(h), "[5, 2, 3]");
}

TEST_F(ListsTest, PropertiesReadAndWriteByNameAndSymbol) {
  host::OwnedValue h(Values(), Lingo("[#a: 1, #b: \"two\"]"));
  dx::ComPtr<dx::IDXPropertyList> props = Loaded(*h)->GetPropList();
  ASSERT_TRUE(props);
  EXPECT_EQ(props->Count(), 2);
  EXPECT_EQ(props->Item(1)->GetString(), "two") << "Item gives the value, not the name";
  EXPECT_EQ(props->GetProp(Values().Symbol("a"))->GetInteger(), 1);
  EXPECT_EQ(props->GetPropByName("B")->GetString(), "two") << "names meet their symbols in any letter case";
  EXPECT_FALSE(props->GetProp(Values().Symbol("missing")));
  EXPECT_FALSE(props->GetPropByName("missing"));
  EXPECT_EQ(props->PropName(0), "a");
  EXPECT_EQ(props->PropName(1), "b");
  EXPECT_EQ(props->PropName(2), "");
  EXPECT_EQ(props->PropName(-1), "");
}

TEST_F(ListsTest, SetPropReplacesAPropertyInPlaceAndAddsOneTheListLacks) {
  host::OwnedValue h(Values(), Lingo("[#a: 1, #b: 2]"));
  dx::ComPtr<dx::IDXPropertyList> props = Loaded(*h)->GetPropList();
  props->SetProp(Values().Symbol("a"), Integer(10).Get());
  props->SetProp(Values().Symbol("c"), Integer(3).Get());
  props->SetPropByName("B", Integer(20).Get());
  props->SetPropByName("d", NewValue().Get());
  props->SetItem(2, Integer(30).Get());
  EXPECT_EQ(Print(h), "[#a: 10, #b: 20, #c: 30, #d: <Void>]");
}

TEST_F(ListsTest, ALongPropNameIsCutToTheBufferOf255) {
  const std::string name(300, 'n');
  host::OwnedValue h(Values(), Lingo("[#" + name + ": 1]"));
  dx::ComPtr<dx::IDXPropertyList> props = Loaded(*h)->GetPropList();
  // This host copies size - 1 characters and a terminator.
  EXPECT_EQ(props->PropName(0), name.substr(0, 254));
}

TEST_F(ListsTest, AViewHoldsTheHostListUntilItGoes) {
  host::OwnedValue h(Values(), Lingo("[[1], [#a: 2]]"));
  const dx::HostValue inner = Values().Items(*h)[0];
  {
    dx::ComPtr<IDXValue> v = Loaded(*h);
    dx::ComPtr<IDXValue> element = v->GetList()->Item(0);
    EXPECT_EQ(Values().References(*h), 2);
    EXPECT_EQ(Values().References(inner), 2);
  }
  EXPECT_EQ(Values().References(*h), 1);
  EXPECT_EQ(Values().References(inner), 1);
}

}  // namespace
