// The tree-view sprite's Lingo methods: a table of the 48 names and one dispatcher over what the
// sprite hands in. Arguments are read by position with the getter of the kind each method
// expects (no conversion between kinds); a node argument is an absolute index when it is an
// integer, a path when it is a string, and names no node otherwise. A call that leaves out a
// required argument, or that a method refuses, is not handled.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "DXInterfaces.h"
#include "TreeControl.h"

namespace tavix {

// The images of the movie's cast members, for SetImages.
class TreeImageSource {
 public:
  enum class Found { kNoMember, kNoImage, kImage };
  // Finds the member (a number or a name) in the cast (a number or a name) and runs Use on its
  // image while it is held: a device context with the image selected, its width and height.
  // kImage also when Use answered false; Used tells what Use answered.
  virtual Found WithMemberImage(dx::IDXValue* member, dx::IDXValue* castLib,
                                const std::function<bool(HDC dc, int width, int height)>& use, bool& used) = 0;

 protected:
  ~TreeImageSource() = default;
};

// What the methods work on: the sprite's control (with its model) and the movie's images.
struct TreeMethodContext {
  TBTreeView& view;
  TreeImageSource* images = nullptr;  // none: SetImages finds no member
};

inline constexpr int kTreeMethodCount = 48;
// The method names as Lingo spells them, numbered in the order of their symbols; "" past the end.
const char* TreeMethodName(int method);

// The method of that name, letter case ignored as Lingo symbols do; -1 for none.
int FindTreeMethod(std::string_view name);
// Runs method number Method (from FindTreeMethod) with Args (the Lingo arguments after the
// sprite, may be null) and sets Result; false when the call is not handled.
bool CallTreeMethod(TreeMethodContext& context, int method, dx::IDXArgList* args, dx::IDXValue* result);
// The same by name; a name that is none of the 48 is not handled.
bool CallTreeMethod(TreeMethodContext& context, std::string_view name, dx::IDXArgList* args, dx::IDXValue* result);

}  // namespace tavix
