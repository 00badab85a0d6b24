// A stand-in host with the movie probe plug-in loaded, one probe instance, and a movie whose
// casts and members the wrapper tests look up; the leak check at the end finds every movie
// object, memory handle, image block and host value the framework did not give back.
#pragma once

#include <string>

#include "DXComPtr.h"
#include "LingoLiterals.h"
#include "MovieProbe.h"
#include "TestSupport.h"

namespace testing_support {

class MovieTest : public ProbeTest<movieprobe::IMovieProbe> {
 protected:
  MovieTest() : ProbeTest(movieprobe::CLSID_MovieProbe, movieprobe::IID_IMovieProbe) {}
  std::string PluginFile() const override { return TestPluginPath("MoviePlugin.x32"); }

  // The active movie: cast 1 "Internal" with 1 "M" (text "hello"), 2 "Pic" (bitmap, no image)
  // and 5 "Notes" (field); cast 2 "Extra" with 3 "N" (text).
  host::HostMovie& OpenMovie() {
    host::HostMovie& movie = host_->Player().OpenMovie();
    host::HostCast& internal = movie.AppendCast("Internal");
    internal.AddMember(1, "M", "text")->SetText("hello");
    internal.AddMember(2, "Pic", "bitmap");
    internal.AddMember(5, "Notes", "field");
    movie.AppendCast("Extra").AddMember(3, "N", "text");
    return movie;
  }
  host::HostMember& HostMemberAt(int32_t cast, int32_t number) {
    return *host_->Player().Movie()->Cast(cast)->Member(number);
  }

  // The probe's slot of a new movie wrapper, of a cast and of a member's media.
  int32_t Movie() { return probe_->GetMovie(); }
  int32_t Cast(int32_t number) { return probe_->GetCast(Movie(), number); }
  int32_t Media(int32_t cast, int32_t member) { return probe_->Media(probe_->GetCastMember(Movie(), cast, member)); }
};

// The text a probe operation writes into a buffer of 256 bytes.
template <class F>
std::string TextOf(F&& read) {
  char text[256] = {};
  read(text, static_cast<int32_t>(sizeof text));
  return text;
}

}  // namespace testing_support
