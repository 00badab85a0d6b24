// The cast and cast-member wrappers against the stand-in movie: names, members by number and by
// name, the member-slot queries, new, deleted and copied members, and member properties.
#include "MovieFixture.h"

using namespace testing_support;

namespace {

using CastWrapperTest = MovieTest;

TEST_F(CastWrapperTest, CastNameReadsAndWritesTheHostsName) {
  host::HostMovie& movie = OpenMovie();
  const int32_t cast = Cast(2);
  EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->CastName(cast, t, n); }), "Extra");
  probe_->SetCastName(cast, "Renamed");
  EXPECT_EQ(movie.Cast(2)->Name(), "Renamed");
  EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->CastName(cast, t, n); }), "Renamed");
}

TEST_F(CastWrapperTest, CastIndexIsTheNumberInTheActiveMovie) {
  OpenMovie();
  const int32_t cast = Cast(2);
  EXPECT_EQ(probe_->CastIndex(cast), 2);
  host_->Player().OpenMovie();
  EXPECT_EQ(probe_->CastIndex(cast), 0) << "a cast of a movie no longer active";
  EXPECT_EQ(probe_->Member(cast, 3), 0);
  host_->Player().CloseMovie();
  EXPECT_EQ(probe_->CastIndex(cast), 0) << "no active movie";
}

TEST_F(CastWrapperTest, MembersOfTheCastByNumberAndByName) {
  OpenMovie();
  struct Case {
    int32_t cast;
    int32_t number;    // by number when name is null
    const char* name;  // by name
    int32_t found;     // the member number found, 0 for none
  } cases[] = {
      {1, 1, nullptr, 1}, {1, 5, nullptr, 5}, {1, 3, nullptr, 0}, {1, 0, nullptr, 0}, {2, 3, nullptr, 3},
      {1, 0, "pic", 2},   {2, 0, "N", 3},     {1, 0, "N", 0},     {1, 0, "", 0},      {2, 0, "Nobody", 0},
  };
  for (const Case& c : cases) {
    const int32_t cast = Cast(c.cast);
    const int32_t member = c.name ? probe_->MemberByName(cast, c.name) : probe_->Member(cast, c.number);
    const std::string what = std::to_string(c.cast) + ":" + (c.name ? c.name : std::to_string(c.number));
    EXPECT_EQ(member != 0, c.found != 0) << what;
    if (!member) continue;
    EXPECT_EQ(probe_->MemberRefOf(member).cast, c.cast) << what;
    EXPECT_EQ(probe_->MemberRefOf(member).member, c.found) << what;
  }
}

TEST_F(CastWrapperTest, MemberIndexByNameIsZeroWhenTheHostWritesNone) {
  OpenMovie();
  const int32_t cast = Cast(1);
  EXPECT_EQ(probe_->MemberIndexByName(cast, "NOTES"), 5);
  EXPECT_EQ(probe_->MemberIndexByName(cast, "Nobody"), 0);
}

TEST_F(CastWrapperTest, UsedAndFreeSlotQueries) {
  OpenMovie();  // cast 1 uses slots 1, 2 and 5
  const int32_t cast = Cast(1);
  struct Case {
    bool used;
    int32_t n;
    int32_t expected;
  } cases[] = {
      {true, 0, 1},  {true, 1, 2},  {true, 2, 5},  {true, 5, 0},   {true, -1, 5},
      {false, 0, 3}, {false, 3, 4}, {false, 4, 6}, {false, -1, 1000},
  };
  for (const Case& c : cases) {
    const int32_t got = c.used ? probe_->UsedMemberIndex(cast, c.n) : probe_->FreeMemberIndex(cast, c.n);
    EXPECT_EQ(got, c.expected) << (c.used ? "used " : "free ") << c.n;
  }
}

TEST_F(CastWrapperTest, NewMemberIsMadeInAnEmptySlotOnly) {
  host::HostMovie& movie = OpenMovie();
  const int32_t cast = Cast(1);
  const int32_t member = probe_->NewMember(cast, 7, "bitmap");
  ASSERT_NE(member, 0);
  EXPECT_EQ(probe_->MemberRefOf(member).member, 7);
  EXPECT_EQ(movie.Cast(1)->Member(7)->Type(), "bitmap");
  EXPECT_EQ(probe_->NewMember(cast, 1, "text"), 0) << "slot 1 is taken";
  EXPECT_EQ(probe_->NewMember(cast, 1001, "text"), 0);
}

TEST_F(CastWrapperTest, DeleteMemberGivesTheHostsStatus) {
  host::HostMovie& movie = OpenMovie();
  const int32_t cast = Cast(1);
  EXPECT_EQ(probe_->DeleteMember(cast, 5), dx::dxrOK) << "0, not True, for a deleted member";
  EXPECT_EQ(movie.Cast(1)->Member(5), nullptr);
  EXPECT_NE(probe_->DeleteMember(cast, 5), dx::dxrOK);
}

TEST_F(CastWrapperTest, CopyMemberGivesTheCopyInTheOtherCast) {
  host::HostMovie& movie = OpenMovie();
  const int32_t from = Cast(1);
  const int32_t to = Cast(2);
  const int32_t copy = probe_->CopyMember(from, 1, to, 10);
  ASSERT_NE(copy, 0);
  EXPECT_EQ(probe_->MemberRefOf(copy).cast, 2);
  EXPECT_EQ(probe_->MemberRefOf(copy).member, 10);
  EXPECT_EQ(movie.Cast(2)->Member(10)->Text(), "hello");
  EXPECT_EQ(probe_->CopyMember(from, 1, 0, 11), 0) << "no cast to copy into";
  EXPECT_EQ(movie.Cast(2)->Member(11), nullptr);
}

TEST_F(CastWrapperTest, RequestPassesItsTextToTheCast) {
  host::HostMovie& movie = OpenMovie();
  EXPECT_TRUE(probe_->CastRequest(Cast(2), "save"));
  EXPECT_EQ(movie.Cast(2)->Requests(), std::vector<std::string>{"save"});
}

TEST_F(CastWrapperTest, MemberNameReadsAndWritesTheHostsName) {
  OpenMovie();
  const int32_t member = probe_->GetCastMember(Movie(), 1, 2);
  EXPECT_EQ(TextOf([&](char* t, int32_t n) { probe_->MemberName(member, t, n); }), "Pic");
  probe_->SetMemberName(member, "Logo");
  EXPECT_EQ(HostMemberAt(1, 2).Name(), "Logo");
  EXPECT_NE(probe_->GetCastMemberByName(Movie(), "logo"), 0);
}

TEST_F(CastWrapperTest, MemberPropertiesRoundTrip) {
  OpenMovie();
  const int32_t member = probe_->GetCastMember(Movie(), 1, 1);
  // Symbols reach the framework as integers and go back as such, so none is among these.
  const char* values[] = {"5", "-2.5", "\"two words\"", "[1, \"a\", [2]]", "[#a: 1, #b: \"x\"]",
                          "rect(1, 2, 3, 4)", "point(-5, 6)", "(member 3 of castLib 2)"};
  for (const char* lingo : values) {
    host::OwnedValue in(Values(), Lingo(lingo));
    ASSERT_TRUE(probe_->SetProp(member, "Tag", in.Get())) << lingo;
    EXPECT_EQ(HostMemberAt(1, 1).Props().Text("tag"), lingo);
    host::OwnedValue out(Values());
    ASSERT_TRUE(probe_->GetProp(member, "TAG", out.Get())) << "letter case folded";
    EXPECT_EQ(Print(*out), lingo);
  }
}

TEST_F(CastWrapperTest, MemberPropertiesTheHostAnswersItself) {
  OpenMovie();
  const int32_t member = probe_->GetCastMember(Movie(), 1, 1);
  // The type is a symbol, which reaches the framework as its number.
  const std::string type = std::to_string(Values().Symbol("text"));
  struct Case {
    const char* prop;
    const char* value;  // null: the read gives no value
  } reads[] = {{"name", "\"M\""}, {"type", type.c_str()}, {"text", "\"hello\""}, {"unknown", nullptr}};
  for (const Case& c : reads) {
    host::OwnedValue out(Values());
    EXPECT_EQ(probe_->GetProp(member, c.prop, out.Get()), c.value != nullptr) << c.prop;
    EXPECT_EQ(Print(*out), c.value ? c.value : "<Void>") << c.prop;
  }
  host::OwnedValue text(Values(), Lingo("\"line 1\""));
  EXPECT_TRUE(probe_->SetProp(member, "Text", text.Get()));
  EXPECT_EQ(HostMemberAt(1, 1).Text(), "line 1");
  host::OwnedValue bitmapType(Values(), Lingo("#bitmap"));
  EXPECT_FALSE(probe_->SetProp(member, "type", bitmapType.Get())) << "the host refuses";
  EXPECT_FALSE(probe_->SetProp(member, "Tag", nullptr)) << "no value of the framework's own";
  EXPECT_EQ(HostMemberAt(1, 1).Props().Text("Tag"), "");
}

}  // namespace
