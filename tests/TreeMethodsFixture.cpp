/*
 * Loads a known tree into the control and runs one tree method by name, giving its outcome back as
 * text. SetUp builds the context that Call dispatches through, so it must run first. Call packs
 * the C++ arguments into an argument list, lets the dispatcher fill a fresh result value and
 * renders that value with LingoText.
 */
#include "TreeMethodsFixture.h"

#include "DXArgList.h"
#include "DXValue.h"
#include "TreeText.h"

namespace tree_testing {

// Only Animals has a NAME line.
const char kZooText[] =
    "{\nText = Animals\nNAME = a1\n{\nText = Cats\n{\nText = Tiger\n}\n{\nText = Lion\n}\n}\n{\nText = Dogs\n}\n}\n"
    "{\nText = Fruit\n}\n";

void TreeMethodsTest::SetUp() {
  TreeControlTest::SetUp();
  context_ = std::make_unique<tavix::TreeMethodContext>(tavix::TreeMethodContext{*view_, images_});
}

void TreeMethodsTest::LoadZoo() { ASSERT_TRUE(tavix::ReadTreeText(view_->Nodes(), kZooText).ok); }

dx::ComPtr<dx::IDXArgList> MakeArgs(const std::vector<Arg>& args) {
  dx::ComPtr<dx::IDXArgList> list = dx::TDXArgList::New();
  for (const Arg& a : args) {
    switch (a.kind) {
      case dx::vkInteger: list->AddInteger(a.integer); break;
      case dx::vkString: list->AddString(a.text); break;
      case dx::vkColor: list->AddColor(a.color); break;
      default: list->AddFloat(a.real); break;
    }
  }
  return list;
}

std::string LingoText(dx::IDXValue* value) {
  switch (value->GetKind()) {
    case dx::vkVoid: return "<Void>";
    case dx::vkInteger: return std::to_string(value->GetInteger());
    case dx::vkString: return "\"" + value->GetString() + "\"";
    default: return "kind " + std::to_string(value->GetKind());
  }
}

std::string TreeMethodsTest::Call(const char* method, const std::vector<Arg>& args) {
  // Copied again at each call because a test may set images_ after SetUp built the context.
  context_->images = images_;
  const dx::ComPtr<dx::IDXValue> result = dx::TDXValue::New();
  const dx::ComPtr<dx::IDXArgList> list = MakeArgs(args);
  if (!tavix::CallTreeMethod(*context_, method, list.Get(), result.Get())) return kNotHandled;
  return LingoText(result.Get());
}

}  // namespace tree_testing
