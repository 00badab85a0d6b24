// The Lingo loop over GetNodeTextAt(i) through the sprite's dispatcher, a fresh argument list
// and result value each call as the framework makes them, against one walk of the core.
#include <windows.h>

#include <cstdio>

#include "DXArgList.h"
#include "DXValue.h"
#include "TreeBenchShapes.h"
#include "TreeMethods.h"
#include "TreeText.h"

namespace tavix::bench {

void PrintMethodsTable() {
  HWND window = CreateWindowExA(0, "STATIC", "tree bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 600,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  {
    TBTreeView view(window, RECT{0, 0, 380, 560});
    TreeMethodContext context{view, nullptr};
    std::printf("\nsprite methods, milliseconds        %22s %10s %7s\n", "core walk", "Lingo loop", "ratio");
    const ShapeSize shapes[] = {{Shape::Wide, 100000, "100 x 1,000"}, {Shape::Flat, 100000, "flat 100,000"}};
    for (const auto& size : shapes) {
      ReadTreeText(view.Nodes(), ShapeText(size.shape, size.nodes));
      size_t walked = 0, called = 0;
      const double walk = Milliseconds([&] {
        for (const Node* n = view.Nodes().First(); n; n = Tree::Next(n)) walked += std::string(n->Text()).size();
      });
      const int method = FindTreeMethod("GetNodeTextAt");
      const double loop = Milliseconds([&] {
        const int32_t count = view.Nodes().Count();
        for (int32_t i = 0; i < count; ++i) {
          const dx::ComPtr<dx::IDXArgList> args = dx::TDXArgList::New();
          args->AddInteger(i);
          const dx::ComPtr<dx::IDXValue> result = dx::TDXValue::New();
          if (CallTreeMethod(context, method, args.Get(), result.Get())) called += result->GetString().size();
        }
      });
      // The dispatcher alone: one argument list and one result for every call.
      size_t reused = 0;
      const double dispatch = Milliseconds([&] {
        const int32_t count = view.Nodes().Count();
        const dx::ComPtr<dx::IDXArgList> args = dx::TDXArgList::New();
        const dx::ComPtr<dx::IDXValue> result = dx::TDXValue::New();
        for (int32_t i = 0; i < count; ++i) {
          args->Clear();
          args->AddInteger(i);
          if (CallTreeMethod(context, method, args.Get(), result.Get())) reused += result->GetString().size();
        }
      });
      // What the framework's values cost without the dispatcher: the same lists and results, the
      // node read straight from the core.
      size_t direct = 0;
      const double values = Milliseconds([&] {
        const int32_t count = view.Nodes().Count();
        for (int32_t i = 0; i < count; ++i) {
          const dx::ComPtr<dx::IDXArgList> args = dx::TDXArgList::New();
          args->AddInteger(i);
          const dx::ComPtr<dx::IDXValue> result = dx::TDXValue::New();
          result->SetString(view.Nodes().NodeByIndex(args->Item(0)->GetInteger())->Text());
          direct += result->GetString().size();
        }
      });
      if (walked != called || walked != reused || walked != direct)
        std::printf("the loops read other texts: %zu, %zu and %zu against %zu bytes\n", called, reused, direct, walked);
      PrintRow(size.name, "GetNodeTextAt(i), every node", walk, loop);
      PrintRow(size.name, "the same, one list and value", walk, dispatch);
      PrintRow(size.name, "the values alone, no dispatch", walk, values);
      view.Nodes().Clear();
    }
  }
  DestroyWindow(window);
}

}  // namespace tavix::bench
