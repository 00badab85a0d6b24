// TDXValue: the setters and their clearing, the getters that never convert, and both conversions
// against the stand-in host's value service.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "ValuesFixture.h"

using namespace testing_support;
using dx::IDXValue;

namespace {

// Every field a value shows through its getters.
struct Fields {
  dx::TDXValueKind kind = dx::vkVoid;
  int32_t integer = 0;
  double number = 0;
  bool boolean = false;
  std::string text;
  dx::DXPoint point{};
  dx::DXRect rect{};
  uint32_t color = 0;
  int32_t symbol = 0;
  dx::MemberRef member{};
  bool hasList = false;
  bool hasPropList = false;
};

Fields Read(IDXValue* v) {
  return {v->GetKind(),     v->GetInteger(), v->GetFloat(), v->GetBoolean(),       v->GetString(),
          v->GetPoint(),    v->GetRect(),    v->GetColor(), v->GetSymbol(),        v->GetMemberRef(),
          !!v->GetList(),   !!v->GetPropList()};
}

void ExpectFields(const Fields& want, const Fields& got) {
  EXPECT_EQ(want.kind, got.kind);
  EXPECT_EQ(want.integer, got.integer);
  if (std::isnan(want.number)) EXPECT_TRUE(std::isnan(got.number));
  else EXPECT_EQ(want.number, got.number);
  EXPECT_EQ(want.boolean, got.boolean);
  EXPECT_EQ(want.text, got.text);
  EXPECT_EQ(want.point.x, got.point.x);
  EXPECT_EQ(want.point.y, got.point.y);
  EXPECT_EQ(want.rect.left, got.rect.left);
  EXPECT_EQ(want.rect.top, got.rect.top);
  EXPECT_EQ(want.rect.right, got.rect.right);
  EXPECT_EQ(want.rect.bottom, got.rect.bottom);
  EXPECT_EQ(want.color, got.color);
  EXPECT_EQ(want.symbol, got.symbol);
  EXPECT_EQ(want.member.cast, got.member.cast);
  EXPECT_EQ(want.member.member, got.member.member);
  EXPECT_EQ(want.hasList, got.hasList);
  EXPECT_EQ(want.hasPropList, got.hasPropList);
}

Fields Kind(dx::TDXValueKind kind) {
  Fields f;
  f.kind = kind;
  return f;
}
Fields Number(dx::TDXValueKind kind, int32_t integer, double number) {
  Fields f = Kind(kind);
  f.integer = integer;
  f.number = number;
  f.boolean = integer != 0;
  return f;
}
template <class F>
Fields With(Fields f, F&& change) {
  change(f);
  return f;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class TDXValueTest : public ValuesTest {
 protected:
  // A value with every field set: loads do not clear, and the colour comes before the number.
  dx::ComPtr<IDXValue> Filled() {
    dx::ComPtr<IDXValue> v = NewValue();
    v->SetString("old");
    for (const char* lingo : {"rgb(1, 2, 3)", "#old", "point(7, 8)", "rect(5, 6, 7, 8)", "(member 2 of castLib 1)",
                              "[1]", "[#a: 1]"}) {
      host::OwnedValue h(Values(), Lingo(lingo));
      probe_->Load(v.Get(), h.Get());
    }
    return v;
  }

  // Clearing leaves the member reference of Filled(): only its setter and its load write it.
  static Fields KeepingMemberRef(Fields f) {
    if (f.kind != dx::vkMemberRef) f.member = {1, 2};
    return f;
  }
};

TEST_F(TDXValueTest, ANewValueIsVoidWithEveryFieldEmpty) { ExpectFields(Kind(dx::vkVoid), Read(NewValue().Get())); }

TEST_F(TDXValueTest, EachSetterClearsEveryFieldThenWritesOnlyItsOwn) {
  struct Row {
    const char* name;
    std::function<void(IDXValue*)> set;
    Fields want;
  };
  const Row rows[] = {
      {"SetBoolean(true)", [](IDXValue* v) { v->SetBoolean(true); }, Number(dx::vkInteger, 1, 1.0)},
      {"SetBoolean(false)", [](IDXValue* v) { v->SetBoolean(false); }, Number(dx::vkInteger, 0, 0.0)},
      {"SetInteger(5)", [](IDXValue* v) { v->SetInteger(5); }, Number(dx::vkInteger, 5, 5.0)},
      {"SetInteger(-7)", [](IDXValue* v) { v->SetInteger(-7); }, Number(dx::vkInteger, -7, -7.0)},
      {"SetFloat(2.7)", [](IDXValue* v) { v->SetFloat(2.7); }, Number(dx::vkFloat, 2, 2.7)},
      {"SetFloat(-2.7)", [](IDXValue* v) { v->SetFloat(-2.7); }, Number(dx::vkFloat, -2, -2.7)},
      {"SetFloat(0.5)", [](IDXValue* v) { v->SetFloat(0.5); }, Number(dx::vkFloat, 0, 0.5)},
      {"SetFloat(-2147483648.9)", [](IDXValue* v) { v->SetFloat(-2147483648.9); },
       Number(dx::vkFloat, std::numeric_limits<int32_t>::min(), -2147483648.9)},
      {"SetFloat(2147483647.5)", [](IDXValue* v) { v->SetFloat(2147483647.5); },
       Number(dx::vkFloat, std::numeric_limits<int32_t>::max(), 2147483647.5)},
      // Floats with no 32-bit integer view read as 0.
      {"SetFloat(2147483648.0)", [](IDXValue* v) { v->SetFloat(2147483648.0); }, Number(dx::vkFloat, 0, 2147483648.0)},
      {"SetFloat(-3e9)", [](IDXValue* v) { v->SetFloat(-3e9); }, Number(dx::vkFloat, 0, -3e9)},
      {"SetFloat(1e300)", [](IDXValue* v) { v->SetFloat(1e300); }, Number(dx::vkFloat, 0, 1e300)},
      {"SetFloat(inf)", [](IDXValue* v) { v->SetFloat(kInf); }, Number(dx::vkFloat, 0, kInf)},
      {"SetFloat(-inf)", [](IDXValue* v) { v->SetFloat(-kInf); }, Number(dx::vkFloat, 0, -kInf)},
      {"SetFloat(NaN)", [](IDXValue* v) { v->SetFloat(kNaN); }, Number(dx::vkFloat, 0, kNaN)},
      {"SetString('12')", [](IDXValue* v) { v->SetString("12"); },
       With(Kind(dx::vkString), [](Fields& f) { f.text = "12"; })},
      {"SetPoint(10, 20)", [](IDXValue* v) { v->SetPoint({10, 20}); },
       With(Kind(dx::vkPoint), [](Fields& f) { f.point = {10, 20}; })},
      {"SetRect(1, 2, 3, 4)", [](IDXValue* v) { v->SetRect({1, 2, 3, 4}); },
       With(Kind(dx::vkRect), [](Fields& f) { f.rect = {1, 2, 3, 4}; })},
      {"SetColor keeps all 32 bits", [](IDXValue* v) { v->SetColor(0x80000008); },
       With(Kind(dx::vkColor), [](Fields& f) { f.color = 0x80000008; })},
      {"SetSymbol(7)", [](IDXValue* v) { v->SetSymbol(7); }, With(Kind(dx::vkSymbol), [](Fields& f) { f.symbol = 7; })},
      {"SetMemberRef(3, 9)", [](IDXValue* v) { v->SetMemberRef({3, 9}); },
       With(Kind(dx::vkMemberRef), [](Fields& f) { f.member = {3, 9}; })},
      {"SetList(none)", [](IDXValue* v) { v->SetList(nullptr); }, Kind(dx::vkList)},
      {"SetPropList(none)", [](IDXValue* v) { v->SetPropList(nullptr); }, Kind(dx::vkPropList)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    dx::ComPtr<IDXValue> v = Filled();
    row.set(v.Get());
    ExpectFields(KeepingMemberRef(row.want), Read(v.Get()));
  }
}

TEST_F(TDXValueTest, ClearEmptiesTheFieldsAndDropsTheLists) {
  dx::ComPtr<IDXValue> v = Filled();
  probe_->Clear(v.Get());
  ExpectFields(KeepingMemberRef(Kind(dx::vkVoid)), Read(v.Get()));
}

// A value loaded straight from the host, with no setter before, is cleared as fully as any.
TEST_F(TDXValueTest, ClearEmptiesWhatALoadAloneWrote) {
  for (const char* lingo :
       {"7", "#width", "\"hello\"", "2.7", "point(10, 20)", "rect(1, 2, 3, 4)", "rgb(1, 2, 3)", "[1, 2]", "[#a: 1]"}) {
    SCOPED_TRACE(lingo);
    dx::ComPtr<IDXValue> v = Loaded(lingo);
    probe_->Clear(v.Get());
    ExpectFields(Kind(dx::vkVoid), Read(v.Get()));
  }
}

TEST_F(TDXValueTest, SettingAValueFromItsOwnListKeepsTheList) {
  dx::ComPtr<IDXValue> v = Loaded("[1, 2]");
  v->SetList(v->GetList().Get());
  ASSERT_TRUE(v->GetList());
  EXPECT_EQ(v->GetList()->Count(), 2);
  EXPECT_EQ(Stored(v.Get()), "[1, 2]");

  dx::ComPtr<IDXValue> p = Loaded("[#a: 1]");
  p->SetPropList(p->GetPropList().Get());
  ASSERT_TRUE(p->GetPropList());
  EXPECT_EQ(Stored(p.Get()), "[#a: 1]");
}

TEST_F(TDXValueTest, LoadingSetsTheKindAndTheFieldsOfEachHostType) {
  const int32_t width = Values().Symbol("width");
  const uint32_t palette5 = host_->Utilities().PaletteColor(5);
  const uint32_t palette255 = host_->Utilities().PaletteColor(255);
  struct Row {
    std::string lingo;
    Fields want;
  };
  const Row rows[] = {
      {"<Void>", Kind(dx::vkVoid)},
      {"7", Number(dx::vkInteger, 7, 7.0)},
      {"0", Number(dx::vkInteger, 0, 0.0)},
      // A host symbol arrives as an integer holding the symbol number.
      {"#width", With(Number(dx::vkInteger, width, width), [&](Fields& f) { f.symbol = width; })},
      {"\"hello\"", With(Kind(dx::vkString), [](Fields& f) { f.text = "hello"; })},
      {"\"\"", Kind(dx::vkString)},
      {"2.7", Number(dx::vkFloat, 2, 2.7)},
      {"-2.7", Number(dx::vkFloat, -2, -2.7)},
      {"0.5", Number(dx::vkFloat, 0, 0.5)},
      {"1e10", Number(dx::vkFloat, 0, 1e10)},
      {"point(10, 20)", With(Kind(dx::vkPoint), [](Fields& f) { f.point = {10, 20}; })},
      {"rect(1, 2, 3, 4)", With(Kind(dx::vkRect), [](Fields& f) { f.rect = {1, 2, 3, 4}; })},
      // Towards the Xtras a colour is RGB with the top byte cleared; a palette index its entry's RGB.
      {"rgb(0, 255, 0)", With(Kind(dx::vkColor), [](Fields& f) { f.color = 0x00FF00; })},
      {"rgb(1, 2, 3)", With(Kind(dx::vkColor), [](Fields& f) { f.color = 0x030201; })},
      {"paletteIndex(5)", With(Kind(dx::vkColor), [&](Fields& f) { f.color = palette5; })},
      // The last index is still an index: as a colour number it would be pure red.
      {"paletteIndex(255)", With(Kind(dx::vkColor), [&](Fields& f) { f.color = palette255; })},
      {"(member 9 of castLib 3)", With(Kind(dx::vkMemberRef), [](Fields& f) { f.member = {3, 9}; })},
      {"[1, 2]", With(Kind(dx::vkList), [](Fields& f) { f.hasList = true; })},
      {"[]", With(Kind(dx::vkList), [](Fields& f) { f.hasList = true; })},
      {"[#a: 1]", With(Kind(dx::vkPropList), [](Fields& f) { f.hasPropList = true; })},
      {"[:]", With(Kind(dx::vkPropList), [](Fields& f) { f.hasPropList = true; })},
      {"(sprite 4)", Kind(dx::vkOther)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lingo);
    ExpectFields(row.want, Read(Loaded(row.lingo).Get()));
  }
}

TEST_F(TDXValueTest, AnEmptyHostStringLoadsWithoutACopyCall) {
  const int before = Values().StringCopies();
  EXPECT_EQ(Loaded("\"\"")->GetKind(), dx::vkString);
  EXPECT_EQ(Values().StringCopies(), before);
  EXPECT_EQ(Loaded("\"x\"")->GetString(), "x");
  EXPECT_EQ(Values().StringCopies(), before + 1);
}

TEST_F(TDXValueTest, LoadingLeavesTheFieldsOtherHostTypesWrite) {
  dx::ComPtr<IDXValue> v = NewValue();
  v->SetString("abc");
  host::OwnedValue seven(Values(), Lingo("7"));
  probe_->Load(v.Get(), seven.Get());
  ExpectFields(With(Number(dx::vkInteger, 7, 7.0), [](Fields& f) { f.text = "abc"; }), Read(v.Get()));

  // A colour is the one load that also clears the number views.
  host::OwnedValue green(Values(), Lingo("rgb(0, 255, 0)"));
  probe_->Load(v.Get(), green.Get());
  ExpectFields(With(Kind(dx::vkColor), [](Fields& f) {
                 f.text = "abc";
                 f.color = 0x00FF00;
               }),
               Read(v.Get()));
}

TEST_F(TDXValueTest, HostTypesTheFrameworkDoesNotConvertLoadAsOtherWithNoFieldChanged) {
  for (int32_t type : {4, 5, 12, 13, 14, 15, 16, 17, 19, 200}) {
    SCOPED_TRACE(type);
    dx::ComPtr<IDXValue> v = NewValue();
    v->SetInteger(5);
    host::OwnedValue h(Values(), Values().NewOfType(type));
    probe_->Load(v.Get(), h.Get());
    ExpectFields(Number(dx::vkOther, 5, 5.0), Read(v.Get()));
  }
}

TEST_F(TDXValueTest, StoringWritesTheHostFormOfEachKind) {
  const int32_t width = Values().Symbol("width");
  struct Row {
    const char* name;
    std::function<dx::ComPtr<IDXValue>()> make;
    std::string lingo;
  };
  auto set = [this](std::function<void(IDXValue*)> setter) {
    return [this, setter] {
      dx::ComPtr<IDXValue> v = NewValue();
      setter(v.Get());
      return v;
    };
  };
  auto load = [this](const char* lingo) { return [this, lingo] { return Loaded(std::string(lingo)); }; };
  const Row rows[] = {
      {"a boolean goes as 1", set([](IDXValue* v) { v->SetBoolean(true); }), "1"},
      {"integer", set([](IDXValue* v) { v->SetInteger(-3); }), "-3"},
      {"float", set([](IDXValue* v) { v->SetFloat(2.5); }), "2.5"},
      {"string", set([](IDXValue* v) { v->SetString("a b"); }), "\"a b\""},
      {"empty string", set([](IDXValue* v) { v->SetString(""); }), "\"\""},
      {"rect", set([](IDXValue* v) { v->SetRect({1, 2, 3, 4}); }), "rect(1, 2, 3, 4)"},
      {"point", set([](IDXValue* v) { v->SetPoint({10, 20}); }), "point(10, 20)"},
      {"symbol", set([width](IDXValue* v) { v->SetSymbol(width); }), "#width"},
      {"member reference", set([](IDXValue* v) { v->SetMemberRef({3, 9}); }), "(member 9 of castLib 3)"},
      {"colour", set([](IDXValue* v) { v->SetColor(0x00FF0000); }), "rgb(0, 0, 255)"},
      {"a loaded symbol goes back as an integer", load("#width"), std::to_string(width)},
      {"a loaded palette colour goes back as its RGB", load("paletteIndex(0)"), "rgb(0, 255, 0)"},
      {"a loaded list goes back as itself", load("[1, \"a\", [2]]"), "[1, \"a\", [2]]"},
      {"a loaded property list goes back as itself", load("[#a: 1]"), "[#a: 1]"},
      {"void writes nothing", set([](IDXValue*) {}), "<Void>"},
      {"other writes nothing", load("(sprite 4)"), "<Void>"},
      {"a list that is none writes nothing", set([](IDXValue* v) { v->SetList(nullptr); }), "<Void>"},
      {"a property list that is none writes nothing", set([](IDXValue* v) { v->SetPropList(nullptr); }),
       "<Void>"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Stored(row.make().Get()), row.lingo);
  }
}

TEST_F(TDXValueTest, ColoursGoToTheHostAsRgbWithOneInTheTopByteNeverAsAPaletteIndex) {
  const struct {
    uint32_t set;
    uint32_t host;
  } rows[] = {{0x80000008, 0x01000008}, {5, 0x01000005}, {0, 0x01000000}, {0xFFFFFFFF, 0x01FFFFFF}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.set);
    dx::ComPtr<IDXValue> v = NewValue();
    v->SetColor(row.set);
    host::OwnedValue h(Values());
    probe_->Store(v.Get(), h.Get());
    EXPECT_EQ(Values().TypeOf(*h), dx::hvColor);
    EXPECT_EQ(static_cast<uint32_t>(Values().IntegerOf(*h)), row.host);
  }
}

TEST_F(TDXValueTest, RectanglesAndPointsGoToTheHostVerticalFirst) {
  dx::ComPtr<IDXValue> v = NewValue();
  v->SetRect({1, 2, 3, 4});
  host::OwnedValue rect(Values());
  probe_->Store(v.Get(), rect.Get());
  const dx::HostRect r = Values().RectOf(*rect);
  int32_t words[4];
  std::memcpy(words, &r, sizeof words);
  EXPECT_EQ(std::vector<int32_t>(words, words + 4), (std::vector<int32_t>{2, 1, 4, 3}));

  v->SetPoint({10, 20});
  host::OwnedValue point(Values());
  probe_->Store(v.Get(), point.Get());
  const dx::HostPoint p = Values().PointOf(*point);
  std::memcpy(words, &p, sizeof p);
  EXPECT_EQ(std::vector<int32_t>(words, words + 2), (std::vector<int32_t>{20, 10}));
}

TEST_F(TDXValueTest, VoidAndOtherValuesLeaveAPreparedHostValueAsItWas) {
  host::OwnedValue slot(Values(), Lingo("42"));
  const dx::HostValue before = *slot;
  dx::ComPtr<IDXValue> none = NewValue();
  dx::ComPtr<IDXValue> other = Loaded("(sprite 4)");
  for (IDXValue* v : {none.Get(), other.Get()}) {
    probe_->Store(v, slot.Get());
    EXPECT_EQ(std::memcmp(&before, slot.Get(), sizeof before), 0);
  }
}

TEST_F(TDXValueTest, AStoredListIsTheSameHostListWithAReferenceOfItsOwn) {
  host::OwnedValue list(Values(), Lingo("[1, 2]"));
  dx::ComPtr<IDXValue> v = Loaded(*list);
  EXPECT_EQ(Values().References(*list), 2) << "the view holds one";
  host::OwnedValue stored(Values());
  probe_->Store(v.Get(), stored.Get());
  EXPECT_EQ(std::memcmp(stored.Get(), list.Get(), sizeof(dx::HostValue)), 0);
  EXPECT_EQ(Values().References(*list), 3);
  v.Reset();
  EXPECT_EQ(Values().References(*list), 2) << "the view's reference goes with it";
}

TEST_F(TDXValueTest, AHostWithoutColourOrMemberServiceLeavesZerosAndWritesNothing) {
  Values().Withhold(dx::IID_IHostColorValue);
  Values().Withhold(dx::IID_IHostDirectorValue);
  ExpectFields(Kind(dx::vkColor), Read(Loaded("rgb(1, 2, 3)").Get()));
  ExpectFields(Kind(dx::vkMemberRef), Read(Loaded("(member 9 of castLib 3)").Get()));

  dx::ComPtr<IDXValue> v = NewValue();
  v->SetColor(0x123456);
  EXPECT_EQ(Stored(v.Get()), "<Void>");
  v->SetMemberRef({3, 9});
  EXPECT_EQ(Stored(v.Get()), "<Void>");
}

}  // namespace
