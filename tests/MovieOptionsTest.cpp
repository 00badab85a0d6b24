// dxhost's movie options: the movie they set up before a call and what they print after it.
#include <gtest/gtest.h>

#include "MovieOptions.h"

namespace {

using Args = std::vector<std::string>;

TEST(MovieOptionsTest, MemberOptionsBuildTheMovieAndLeaveTheOtherArguments) {
  host::StandInHost h;
  host::MovieOptions options;
  Args args = {"LoadTextFile", "--member", "2:Notes:text", "C:\\a.txt", "--frame", "4", "--member", "1:Logo:bitmap"};
  std::string error;
  ASSERT_TRUE(options.Take(args, &error)) << error;
  EXPECT_EQ(args, (Args{"LoadTextFile", "C:\\a.txt"}));
  EXPECT_EQ(h.Player().Movie(), nullptr) << "nothing before Apply";
  options.Apply(h);
  const host::HostMovie* movie = h.Player().Movie();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->Frame(), 4);
  ASSERT_EQ(movie->CastCount(), 2);
  EXPECT_EQ(movie->Cast(1)->Name(), "Internal");
  EXPECT_EQ(movie->Cast(2)->Member(1)->Name(), "Notes");
  EXPECT_EQ(movie->Cast(2)->Member(1)->Type(), "text");
  EXPECT_EQ(movie->Cast(1)->Member(1)->Type(), "bitmap");
}

TEST(MovieOptionsTest, ReportPrintsTextsAndImageSizes) {
  host::StandInHost h;
  host::MovieOptions options;
  Args args = {"--member", "1:M:text", "--member", "1:P:bitmap", "--text", "1:m", "--image", "1:P",
               "--image", "1:M", "--text", "2:Q"};
  ASSERT_TRUE(options.Take(args, nullptr));
  options.Apply(h);
  host::HostCast& cast = *h.Player().Movie()->Cast(1);
  cast.Member(cast.NumberOfName("M"))->SetText("line");
  BITMAPINFOHEADER header = {40, 16, -8, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const auto* bytes = reinterpret_cast<const uint8_t*>(&header);
  cast.Member(cast.NumberOfName("P"))->SetImage(std::vector<uint8_t>(bytes, bytes + sizeof header));
  EXPECT_EQ(options.Report(h),
            "member 1:m text \"line\"\n"
            "member 1:P image 16x8x24\n"
            "member 1:M image none\n"
            "member 2:Q missing\n");
}

TEST(MovieOptionsTest, MalformedOptionsAreRefused) {
  const Args cases[] = {{"--member"}, {"--member", "1:M"}, {"--member", "0:M:text"}, {"--member", "x:M:text"},
                        {"--member", "1::text"}, {"--member", "1:M:"}, {"--text", "1"}, {"--frame", "-1"},
                        {"--frame", "3x"}};
  for (Args args : cases) {
    host::MovieOptions options;
    std::string error;
    EXPECT_FALSE(options.Take(args, &error)) << args.back();
    EXPECT_FALSE(error.empty());
  }
}

TEST(MovieOptionsTest, NoMovieWithoutMovieOptions) {
  host::StandInHost h;
  host::MovieOptions options;
  Args args = {"FileExists", "--text", "1:M"};
  ASSERT_TRUE(options.Take(args, nullptr));
  options.Apply(h);
  EXPECT_EQ(h.Player().Movie(), nullptr);
  EXPECT_EQ(options.Report(h), "member 1:M missing\n");
}

}  // namespace
