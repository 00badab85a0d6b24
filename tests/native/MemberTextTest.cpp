// The texts a member class hands the authoring environment, as golden strings: property entries,
// whole pages, the quoted item lists and the event lines.
#include <gtest/gtest.h>

#include <string>

#include "DXMemberText.h"

namespace {

using dx::PropertyEntry;

TEST(PropertyPageText, TheWebBrowserPageIsOneLine) {
  const std::string entries = PropertyEntry("Address", "#string", "First page when you run", "", false) + ", " +
                              PropertyEntry("AddressBarVisible", "#boolean", "Show / Hide the address bar", "", false) +
                              ", " +
                              PropertyEntry("StatusBarVisible", "#boolean", "Show / Hide the status bar", "", false) +
                              ", " + PropertyEntry("ToolBarVisible", "#boolean", "Show / Hide the tool bar", "", false);
  EXPECT_EQ(dx::PropertyPageText("TavixWebBrowser", "TavixWebBrowser", entries, ""),
            "[ #TavixWebBrowserPropPage: [ #comment: \"TavixWebBrowser\", #propertyDescriptionList: [ #Address: [ "
            "#format: #string, #comment: \"First page when you run\" ], #AddressBarVisible: [ #format: #boolean, "
            "#comment: \"Show / Hide the address bar\" ], #StatusBarVisible: [ #format: #boolean, #comment: \"Show / "
            "Hide the status bar\" ], #ToolBarVisible: [ #format: #boolean, #comment: \"Show / Hide the tool bar\" ] "
            "], #itemDescriptionList: [  ] ] ]");
}

TEST(PropertyPageText, EntriesWithRangesReadOnlyAndEmptyPages) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {PropertyEntry("FontStyle", "#integer", "Style of the font", dx::IntegerRangeExtra(0, 15, 1), false),
       "#FontStyle: [ #format: #integer, #comment: \"Style of the font\", #range: [#min:0,#max:15,#granularity:1] ]"},
      {PropertyEntry("Level", "#integer", "Depth", dx::IntegerRangeExtra(-1, -20, 3), true),
       "#Level: [ #format: #integer, #comment: \"Depth\", #editable: false, "
       "#range: [#min:-1,#max:-20,#granularity:3] ]"},
      {PropertyEntry("Align", "#string", "Say \"where\"", dx::StringListExtra("left, right,center"), false),
       "#Align: [ #format: #string, #comment: \"Say \"where\"\", #range: [\"left\",\"right\",\"center\"] ]"},
      {PropertyEntry("Color", "#color", "", "", true), "#Color: [ #format: #color, #comment: \"\", #editable: false ]"},
      {dx::StringListExtra("  "), "#range: []"},
      {dx::PropertyPageText("X", "Y", "", ""),
       "[ #XPropPage: [ #comment: \"Y\", #propertyDescriptionList: [  ], #itemDescriptionList: [  ] ] ]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(QuoteCommaList, ItemsAreSeparatedByCommasOrBlanks) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"left, right,center", "\"left\",\"right\",\"center\""},
      {"", ""},
      {" \t ", ""},
      {",a", "\"\",\"a\""},
      {"a,", "\"a\",\"\""},
      {"a,,b", "\"a\",\"\",\"b\""},
      {"a, ", "\"a\""},  // the comma is not the last character
      {"a b", "\"a\",\"b\""},
      {"\"a b\"", "\"a b\""},
      {"\"say \"\"hi\"\"\",x", "\"say \"hi\"\",\"x\""},  // one quote each, not doubled again
      {"\"open", "\"open\""},
      {"\xE9t\xE9 hiver", "\"\xE9t\xE9\",\"hiver\""},
  };
  for (const auto& c : cases) EXPECT_EQ(dx::QuoteCommaList(c.in), c.out) << c.in;
}

TEST(QuoteCommaList, ATwoByteCharacterCountsAsOne) {
  // A lead byte followed by a comma byte: the pair is one character, not a separator.
  auto lead = [](unsigned char c) { return c == 0x81; };
  EXPECT_EQ(dx::QuoteCommaList("a\x81,b", lead), "\"a\x81,b\"");
  EXPECT_EQ(dx::QuoteCommaList("a\x81,b"), "\"a\x81\",\"b\"");
}

TEST(EventText, LinesNameTheirArgumentsAndComment) {
  std::string args;
  dx::AppendArgument(args, "Value", 2, false);
  EXPECT_EQ(dx::EventLine("Changed", args, "Value changed"), "Changed integer Value -- Value changed\n");
  std::string words;
  for (int32_t kind = 0; kind <= 12; ++kind) dx::AppendArgument(words, "a", kind, false);
  EXPECT_EQ(words, "  a,  a, integer a, string a, float a, rect a, point a, color a, symbol a,  a, list a, list a,  a")
      << "kind 1 has no word in an event line";
  std::string script;
  dx::AppendArgument(script, "me", 1, true);
  EXPECT_EQ(script, " object me");
  EXPECT_EQ(dx::EventLine("Go", "", ""), "Go\n");
}

}  // namespace
