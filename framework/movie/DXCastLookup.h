// A cast or cast member as Lingo names it: by number or by name; null for any other value.
#pragma once

#include "DXMovieInterfaces.h"

namespace dx {

inline ComPtr<IDXCast> FindCast(IDXMovie& movie, IDXValue* cast) {
  if (cast->GetKind() == vkInteger) return movie.GetCast(cast->GetInteger());
  if (cast->GetKind() == vkString) return movie.GetCastByName(cast->GetString());
  return {};
}

inline ComPtr<IDXCastMember> FindMember(IDXCast& cast, IDXValue* member) {
  if (member->GetKind() == vkInteger) return cast.GetMember(member->GetInteger());
  if (member->GetKind() == vkString) return cast.GetMemberByName(member->GetString());
  return {};
}

}  // namespace dx
