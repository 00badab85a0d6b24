// The stand-in host's values and their Lingo literals: parsing and printing every form, refusing
// what is not one literal, and the reference counts that let the suites find leaks.
#include <cmath>
#include <string>

#include "LingoLiterals.h"
#include "StandInHost.h"
#include "TestSupport.h"

namespace {

class LingoLiteralsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& leak : host_.LeakReport()) ADD_FAILURE() << leak;
  }
  host::HostValues& Values() { return host_.Values(); }
  bool Parse(const std::string& text, dx::HostValue* out, std::string* error = nullptr) {
    return host::ParseLingo(Values(), text, out, error);
  }

  host::StandInHost host_;
};

TEST_F(LingoLiteralsTest, EachFormParsesToItsHostTypeAndPrintsAsLingoWritesIt) {
  const struct {
    const char* text;
    int32_t type;
    const char* printed;
  } rows[] = {
      {"5", dx::hvInteger, "5"},
      {"-12", dx::hvInteger, "-12"},
      {"2147483647", dx::hvInteger, "2147483647"},
      {"-2147483648", dx::hvInteger, "-2147483648"},
      {"TRUE", dx::hvInteger, "1"},
      {"false", dx::hvInteger, "0"},
      {"2.5", dx::hvFloat, "2.5"},
      {"3.0", dx::hvFloat, "3.0"},
      {"-0.5", dx::hvFloat, "-0.5"},
      {"1e3", dx::hvFloat, "1000.0"},
      {"0.1", dx::hvFloat, "0.1"},
      {"\"text\"", dx::hvString, "\"text\""},
      {"\"\"", dx::hvString, "\"\""},
      {"\"a, [b]: #c\"", dx::hvString, "\"a, [b]: #c\""},
      {"#sym", dx::hvSymbol, "#sym"},
      {"#Sym_2", dx::hvSymbol, "#sym_2"},  // one symbol per name, spelt as first written
      {"[1, \"a\"]", dx::hvList, "[1, \"a\"]"},
      {"[]", dx::hvList, "[]"},
      {"[[], [[1]]]", dx::hvList, "[[], [[1]]]"},
      {"[#a: 1]", dx::hvPropList, "[#a: 1]"},
      {"[:]", dx::hvPropList, "[:]"},
      {"[#a: [1, 2], \"b\": [:], 3: #c]", dx::hvPropList, "[#a: [1, 2], \"b\": [:], 3: #c]"},
      {"rect(1, 2, 3, 4)", dx::hvRect, "rect(1, 2, 3, 4)"},
      {"RECT(-1,-2,3,4)", dx::hvRect, "rect(-1, -2, 3, 4)"},
      {"point(10, 20)", dx::hvPoint, "point(10, 20)"},
      {"rgb(255, 0, 128)", dx::hvColor, "rgb(255, 0, 128)"},
      {"paletteIndex(5)", dx::hvColor, "paletteIndex(5)"},
      {"(member 9 of castLib 3)", dx::hvMemberRef, "(member 9 of castLib 3)"},
      {"( Member 1 Of CastLib 2 )", dx::hvMemberRef, "(member 1 of castLib 2)"},
      {"(sprite 4)", host::hvSpriteRef, "(sprite 4)"},
      {"<Void>", dx::hvVoid, "<Void>"},
      {"VOID", dx::hvVoid, "<Void>"},
      {"  [ 1 ,2 ]  ", dx::hvList, "[1, 2]"},
  };
  Values().Symbol("sym_2");  // first written in lower case
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    dx::HostValue v{};
    std::string error;
    ASSERT_TRUE(Parse(row.text, &v, &error)) << error;
    host::OwnedValue owned(Values(), v);
    EXPECT_EQ(Values().TypeOf(v), row.type);
    EXPECT_EQ(host::PrintLingo(Values(), v), row.printed);
  }
}

TEST_F(LingoLiteralsTest, ColoursAndPaletteIndexesKeepTheHostsColourNumbers) {
  const struct {
    const char* text;
    uint32_t number;
  } rows[] = {{"rgb(255, 0, 128)", 0x018000FF}, {"rgb(0, 0, 0)", 0x01000000}, {"paletteIndex(5)", 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    dx::HostValue v{};
    ASSERT_TRUE(Parse(row.text, &v));
    host::OwnedValue owned(Values(), v);
    EXPECT_EQ(static_cast<uint32_t>(Values().IntegerOf(v)), row.number);
  }
}

TEST_F(LingoLiteralsTest, FloatsPrintWithDigitsEnoughToReadBackTheSameNumber) {
  for (double x : {1.0 / 3, 1e-7, 123456789.125, -2.5e300, 0.1 + 0.2, 1.2345678901234567e-4, 999999999999999.9}) {
    SCOPED_TRACE(x);
    host::OwnedValue v(Values(), Values().NewFloat(x));
    const std::string text = host::PrintLingo(Values(), *v);
    dx::HostValue back{};
    ASSERT_TRUE(Parse(text, &back)) << text;
    host::OwnedValue owned(Values(), back);
    EXPECT_EQ(Values().FloatOf(back), x) << text;
  }
}

TEST_F(LingoLiteralsTest, TextThatIsNotOneLiteralIsRefusedWithAReasonAndLeavesNothing) {
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  for (const std::string text :
       {"", "   ", "[1, 2", "[1 2]", "\"abc", "#", "#1", "rect(1, 2, 3)", "rect(1, 2, 3, 4, 5)", "point(1.5, 2)",
        "rgb(256, 0, 0)", "rgb(-1, 0, 0)", "paletteIndex(300)", "5 6", "[#a: 1, 2]", "[1, #a: 2]", "[:", "foo",
        "(member 1 of 2)", "(member 1 of castLib)", "(sprite 40000)", "(cast 1)", "99999999999", "1e999", "-", "1e",
        "<Vod>", "<Void", deep.c_str()}) {
    SCOPED_TRACE(text);
    dx::HostValue v{1, 1};
    std::string error;
    EXPECT_FALSE(Parse(text, &v, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(v.word0 | v.word1, 0u) << "a refused text gives void";
    EXPECT_TRUE(Values().LiveValues().empty()) << "what was read before the fault is released";
  }
}

TEST_F(LingoLiteralsTest, AListHoldsOneReferenceOnEachElementAndReleasesThemWithItself) {
  dx::HostValue list{};
  ASSERT_TRUE(Parse("[\"a\", [#b: 1]]", &list));
  EXPECT_EQ(Values().LiveValues().size(), 5u);  // the list, "a", the property list, #b, 1
  for (const auto& element : Values().Items(list)) EXPECT_EQ(Values().References(element), 1);
  Values().ValueRelease(&list);
  EXPECT_TRUE(Values().LiveValues().empty());
}

TEST_F(LingoLiteralsTest, LeaksDoubleReleasesAndUseAfterReleaseAreReported) {
  dx::HostValue kept{};
  ASSERT_TRUE(Parse("\"kept\"", &kept));
  EXPECT_EQ(host_.LeakReport(), (std::vector<std::string>{"host value \"kept\" still held 1 times"}));

  dx::HostValue copy = kept;
  Values().ValueRelease(&kept);
  Values().ValueRelease(&copy);
  int32_t length = -5;
  EXPECT_NE(Values().ValueStringLength(&copy, &length), 0);
  EXPECT_EQ(length, -5);
  dx::HostValue unknown{dx::hvString, 999999};
  Values().ValueRelease(&unknown);
  const auto& errors = Values().Errors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("ValueRelease"), std::string::npos);
  EXPECT_NE(errors[0].find("already released"), std::string::npos);
  EXPECT_NE(errors[1].find("ValueStringLength"), std::string::npos);
  EXPECT_NE(errors[2].find("unknown"), std::string::npos);
  EXPECT_EQ(host_.LeakReport().size(), 3u);
  Values().ClearErrors();  // reported once is enough
}

}  // namespace
