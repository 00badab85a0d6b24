// The movie wrapper against the stand-in movie: frames and labels, handler calls and sprite
// messages, casts and members by number and by name, and the cast operations of the movie.
#include <vector>

#include "MovieFixture.h"

using namespace testing_support;

namespace {

using MovieWrapperTest = MovieTest;

TEST_F(MovieWrapperTest, NoMovieWithoutAnActiveMovieOrAPlayer) {
  EXPECT_EQ(Movie(), 0) << "the player has no active movie";
  EXPECT_EQ(probe_->MovieCache(), 0);
  OpenMovie();
  host_->Withhold(dx::IID_IHostPlayer);
  EXPECT_EQ(Movie(), 0) << "a host without a player";
}

TEST_F(MovieWrapperTest, EachGetMovieIsANewWrapperOverTheActiveMovie) {
  host::HostMovie& movie = OpenMovie();
  const int32_t first = Movie();
  const int32_t second = Movie();
  ASSERT_NE(first, 0);
  EXPECT_FALSE(probe_->SameObject(first, second));
  EXPECT_TRUE(probe_->SameObject(probe_->MovieCache(), second)) << "the cache holds the last one";
  EXPECT_EQ(movie.RefCount(), 3) << "each wrapper holds the host movie once";
  // A cast from one wrapper and a member from the other serve the same owner alike.
  const int32_t cast = probe_->GetCast(first, 2);
  const int32_t member = probe_->GetCastMember(second, 2, 3);
  EXPECT_EQ(probe_->CastIndex(cast), 2);
  EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->MemberName(member, t, n); }), "N");
  probe_->DropAll();
  probe_->GetMovie();  // refreshes the cache, dropping the last wrapper
  probe_->DropAll();
  EXPECT_EQ(movie.RefCount(), 2) << "only the cache's wrapper is left";
}

TEST_F(MovieWrapperTest, FrameIsThePlayhead) {
  host::HostMovie& movie = OpenMovie();
  const int32_t m = Movie();
  movie.SetFrame(12);
  EXPECT_EQ(probe_->Frame(m), 12);
  probe_->SetFrame(m, 3);
  EXPECT_EQ(movie.Frame(), 3);
  EXPECT_EQ(probe_->Frame(m), 3);
}

TEST_F(MovieWrapperTest, LabelsAndFramesFindEachOther) {
  host::HostMovie& movie = OpenMovie();
  movie.SetLabel(5, "Intro");
  const int32_t m = Movie();
  EXPECT_EQ(probe_->FrameOfLabel(m, "intro"), 5);
  EXPECT_EQ(probe_->FrameOfLabel(m, "Credits"), 0) << "the host writes nothing for an unknown label";
  EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->LabelOfFrame(m, 5, t, n); }), "Intro");
  EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->LabelOfFrame(m, 6, t, n); }), "");
}

TEST_F(MovieWrapperTest, LabelOfFrameIsReadOnlyWithinItsBuffer) {
  // A host that fills all 64 bytes writes no terminator.
  struct Case {
    size_t length;
    size_t expected;
  } cases[] = {{62, 62}, {63, 63}, {64, 63}, {100, 63}};
  host::HostMovie& movie = OpenMovie();
  const int32_t m = Movie();
  for (const Case& c : cases) {
    movie.SetLabel(9, std::string(c.length, 'L'));
    char text[256] = {};
    EXPECT_EQ(probe_->LabelOfFrame(m, 9, text, sizeof text), static_cast<int32_t>(c.expected)) << c.length;
    EXPECT_EQ(std::string(text), std::string(c.expected, 'L'));
  }
}

TEST_F(MovieWrapperTest, CallHandlerPassesTheArgumentsAndGivesTheResult) {
  host::HostMovie& movie = OpenMovie();
  movie.SetHandler("twice", [&](const dx::HostValue* args, int32_t count, dx::HostValue* result) {
    return Values().IntegerToValue(count > 0 ? Values().IntegerOf(args[0]) * 2 : -1, result);
  });
  host::OwnedValue args[] = {{Values(), Lingo("21")}, {Values(), Lingo("\"x\"")}};
  dx::HostValue list[] = {*args[0], *args[1]};
  host::OwnedValue result(Values());
  ASSERT_TRUE(probe_->CallHandler(Movie(), "Twice", list, 2, result.Get()));
  EXPECT_EQ(Print(*result), "42");
  ASSERT_EQ(movie.Calls().size(), 1u);
  EXPECT_EQ(movie.Calls()[0].handler, "twice");
  EXPECT_EQ(movie.Calls()[0].count, 2);
  EXPECT_EQ(movie.Calls()[0].args, (std::vector<std::string>{"21", "\"x\""}));
}

TEST_F(MovieWrapperTest, CallHandlerResults) {
  host::HostMovie& movie = OpenMovie();
  movie.SetHandler("quiet", [](const dx::HostValue*, int32_t, dx::HostValue*) { return S_OK; });
  movie.SetHandler("refused", [](const dx::HostValue*, int32_t, dx::HostValue*) { return E_FAIL; });
  struct Case {
    const char* handler;
    int32_t count;
    BOOL answered;
    int calls;
  } cases[] = {
      {"quiet", 0, TRUE, 1},     // no result is a void value
      {"refused", 0, FALSE, 1},  // a handler the host does not run gives none
      {"missing", 0, FALSE, 1},
      {"quiet", movieprobe::kNoArgList, FALSE, 0},  // no list: the host is not called
  };
  const int32_t m = Movie();
  for (const Case& c : cases) {
    const size_t before = movie.Calls().size();
    host::OwnedValue result(Values());
    EXPECT_EQ(probe_->CallHandler(m, c.handler, nullptr, c.count, result.Get()), c.answered) << c.handler;
    EXPECT_EQ(Print(*result), "<Void>");
    ASSERT_EQ(movie.Calls().size() - before, static_cast<size_t>(c.calls)) << c.handler;
    if (c.calls) {
      EXPECT_EQ(movie.Calls().back().count, 0) << "an empty list passes no values";
    }
  }
}

TEST_F(MovieWrapperTest, SpriteMessageLeadsWithAVoidValue) {
  host::HostMovie& movie = OpenMovie();
  host::OwnedValue args[] = {{Values(), Lingo("7")}, {Values(), Lingo("\"go\"")}};
  dx::HostValue list[] = {*args[0], *args[1]};
  const int32_t m = Movie();
  host::OwnedValue none(Values());
  ASSERT_TRUE(probe_->SendSpriteMessage(m, 4, 5, list, 2, none.Get())) << "a void result when the host writes none";
  EXPECT_EQ(Print(*none), "<Void>");
  ASSERT_EQ(movie.Calls().size(), 1u);
  const host::HostMovie::Call& call = movie.Calls()[0];
  EXPECT_EQ(call.count, 3);
  EXPECT_EQ(call.args, (std::vector<std::string>{"<Void>", "7", "\"go\""}));
  EXPECT_EQ(call.a, 4);
  EXPECT_EQ(call.b, 5);

  movie.SetSpriteMessageResult("\"done\"");
  host::OwnedValue result(Values());
  ASSERT_TRUE(probe_->SendSpriteMessage(m, 0, 0, nullptr, 0, result.Get()));
  EXPECT_EQ(Print(*result), "\"done\"");
  EXPECT_EQ(movie.Calls().back().count, 1);
  EXPECT_FALSE(probe_->SendSpriteMessage(m, 0, 0, nullptr, movieprobe::kNoArgList, result.Get()));
  EXPECT_EQ(movie.Calls().size(), 2u);
}

TEST_F(MovieWrapperTest, CastsByNumberAndByName) {
  OpenMovie();
  const int32_t m = Movie();
  EXPECT_EQ(probe_->CastCount(m), 2);
  struct ByNumber {
    int32_t number;
    const char* name;  // null: no cast
  } numbers[] = {{1, "Internal"}, {2, "Extra"}, {3, nullptr}, {0, nullptr}, {-1, nullptr}};
  for (const ByNumber& c : numbers) {
    const int32_t cast = probe_->GetCast(m, c.number);
    EXPECT_EQ(cast != 0, c.name != nullptr) << c.number;
    if (!cast) continue;
    EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->CastName(cast, t, n); }), c.name);
  }
  struct ByName {
    const char* name;
    int32_t number;  // 0: no cast
  } names[] = {{"Extra", 2}, {"internal", 1}, {"Missing", 0}, {"", 0}};
  for (const ByName& c : names) {
    const int32_t cast = probe_->GetCastByName(m, c.name);
    EXPECT_EQ(cast != 0, c.number != 0) << c.name;
    if (!cast) continue;
    EXPECT_EQ(probe_->CastIndex(cast), c.number) << c.name;
  }
}

TEST_F(MovieWrapperTest, MembersByReferenceAndByName) {
  OpenMovie();
  const int32_t m = Movie();
  struct ByRef {
    int32_t cast, member;
    const char* name;  // null: no member
  } refs[] = {{1, 1, "M"}, {1, 5, "Notes"}, {2, 3, "N"}, {1, 3, nullptr}, {3, 1, nullptr}, {0, 0, nullptr}};
  for (const ByRef& c : refs) {
    const int32_t member = probe_->GetCastMember(m, c.cast, c.member);
    EXPECT_EQ(member != 0, c.name != nullptr) << c.cast << ":" << c.member;
    if (!member) continue;
    EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->MemberName(member, t, n); }), c.name);
    const dx::MemberRef ref = probe_->MemberRefOf(member);
    EXPECT_EQ(ref.cast, c.cast);
    EXPECT_EQ(ref.member, c.member);
  }
  struct ByName {
    const char* name;
    int32_t cast, member;  // 0: no member
  } names[] = {{"n", 2, 3}, {"Pic", 1, 2}, {"Nobody", 0, 0}, {"", 0, 0}};
  for (const ByName& c : names) {
    const int32_t member = probe_->GetCastMemberByName(m, c.name);
    EXPECT_EQ(member != 0, c.member != 0) << c.name;
    if (!member) continue;
    const dx::MemberRef ref = probe_->MemberRefOf(member);
    EXPECT_EQ(ref.cast, c.cast) << c.name;
    EXPECT_EQ(ref.member, c.member) << c.name;
  }
}

TEST_F(MovieWrapperTest, Movie2RequestAnswersWhetherTheHostTookIt) {
  host::HostMovie& movie = OpenMovie();
  const int32_t m = Movie();
  EXPECT_TRUE(probe_->Movie2Request(m, 8, 9));
  ASSERT_EQ(movie.Movie2Requests().size(), 1u);
  EXPECT_EQ(movie.Movie2Requests()[0], std::make_pair(8, 9));
  movie.SetMovie2Status(E_FAIL);
  EXPECT_FALSE(probe_->Movie2Request(m, 1, 2));
  movie.SetMovie2Status(S_OK);
  movie.SetOffersMovie2(false);
  EXPECT_FALSE(probe_->Movie2Request(m, 1, 2)) << "a movie without the second interface";
  EXPECT_EQ(movie.Movie2Requests().size(), 2u);
}

TEST_F(MovieWrapperTest, NewAndAddedCastsComeBackAndRemovedOnesGo) {
  host::HostMovie& movie = OpenMovie();
  const int32_t m = Movie();
  const int32_t fresh = probe_->NewCast(m, "Fresh", TRUE);
  ASSERT_NE(fresh, 0);
  EXPECT_EQ(probe_->CastIndex(fresh), 3);
  EXPECT_NE(probe_->NewCast(m, "Plain", FALSE), 0);
  EXPECT_EQ(movie.NewCastFlags(), (std::vector<int32_t>{-1, 0})) << "Booleans go to the host as -1 and 0";
  EXPECT_EQ(probe_->NewCast(m, "", TRUE), 0) << "the host refuses";

  const int32_t shared = probe_->AddCast(m, "Shared", "C:\\casts\\shared.cst");
  ASSERT_NE(shared, 0);
  EXPECT_EQ(probe_->CastIndex(shared), 5);
  EXPECT_EQ(movie.Cast(5)->Path(), "C:\\casts\\shared.cst");
  EXPECT_EQ(probe_->AddCast(m, "NoFile", ""), 0);

  EXPECT_TRUE(probe_->RemoveCast(m, 3));
  EXPECT_EQ(probe_->CastCount(m), 4);
  EXPECT_FALSE(probe_->RemoveCast(m, 9));
}

}  // namespace
