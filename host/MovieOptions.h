// dxhost's movie options: a movie set up for a call, and what is printed of it afterwards.
//   --member CAST:NAME:TYPE   a member NAME of TYPE ("text", "bitmap", ...) in cast CAST; the movie
//                             and the casts up to CAST are made as needed (cast 1 is "Internal")
//   --frame N                 the movie's frame
//   --text CAST:NAME          afterwards prints the member's text
//   --image CAST:NAME         afterwards prints the member's image size, width x height x bits
// Without --member or --frame the host has no active movie.
#pragma once

#include <string>
#include <vector>

#include "StandInHost.h"

namespace host {

class MovieOptions {
 public:
  // Takes the movie options out of args and leaves the rest; false with the reason for a
  // malformed one.
  bool Take(std::vector<std::string>& args, std::string* error);
  // Opens the movie the options describe, if any.
  void Apply(StandInHost& host) const;
  // One line for each print option, in their order.
  std::string Report(StandInHost& host) const;

  static const char* Usage();
  // One of the options above, each of which takes a value.
  static bool Known(const std::string& word);

 private:
  struct MemberName {
    int32_t cast = 0;
    std::string name;
    std::string type;  // --member only
  };
  struct Print {
    bool image = false;
    MemberName member;
  };

  bool movie_ = false;
  int32_t frame_ = 1;
  std::vector<MemberName> members_;
  std::vector<Print> prints_;
};

}  // namespace host
