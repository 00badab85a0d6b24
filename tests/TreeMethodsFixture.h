// The sprite's methods called as the framework calls them: an argument list of framework values,
// the result read back as Lingo text.
#pragma once

#include <string>
#include <vector>

#include "TreeControlFixture.h"
#include "TreeMethods.h"

namespace tree_testing {

// One Lingo argument.
struct Arg {
  Arg(int32_t value) : kind(dx::vkInteger), integer(value) {}
  Arg(const char* value) : kind(dx::vkString), text(value) {}
  Arg(const std::string& value) : kind(dx::vkString), text(value) {}
  static Arg Color(uint32_t rgb) {
    Arg a(0);
    a.kind = dx::vkColor;
    a.color = rgb;
    return a;
  }
  static Arg Float(double value) {
    Arg a(0);
    a.kind = dx::vkFloat;
    a.real = value;
    return a;
  }
  dx::TDXValueKind kind;
  int32_t integer = 0;
  std::string text;
  uint32_t color = 0;
  double real = 0;
};

// What a call gave: "not handled", or the result as Lingo shows it (<Void>, 5, "text").
inline constexpr char kNotHandled[] = "not handled";

class TreeMethodsTest : public TreeControlTest {
 protected:
  void SetUp() override;
  std::string Call(const char* method, const std::vector<Arg>& args = {});
  // The zoo: Animals(Cats(Tiger,Lion),Dogs),Fruit, indexes 0 to 5 in that order.
  void LoadZoo();

  tavix::TreeImageSource* images_ = nullptr;
  std::unique_ptr<tavix::TreeMethodContext> context_;
};

// The framework's argument list of these values.
dx::ComPtr<dx::IDXArgList> MakeArgs(const std::vector<Arg>& args);
std::string LingoText(dx::IDXValue* value);

}  // namespace tree_testing
