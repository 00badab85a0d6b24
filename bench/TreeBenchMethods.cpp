// The loops a movie script writes most, each three ways: on the tree model alone; through the
// host's real call path (the stand-in host's values and the sprite's CallFunction on the stage,
// as Lingo reaches the plug-in); and as the raw control doing the same messages in this process.
// Then what clearing 100,000 items costs the control each way it allows.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "StageSession.h"
#include "StandInHost.h"
#include "Tree.h"
#include "TreeBenchShapes.h"

namespace tavix::bench {
namespace {

// The sorted model loops hand this to SetCompare. RawSorted::Less goes by the same lstrcmpiA, so
// the model and the raw control sort one set of texts alike, without regard to case.
int CompareSystem(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()); }

// The seed fixes the texts, so the three ways of a loop, and its repeated runs, work on the same
// strings in the same order. Two texts may be equal; the sorted containers here have to allow for
// that.
std::vector<std::string> RandomTexts(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(count));
  char text[16];
  for (int i = 0; i < count; ++i) {
    // The generator gives 32 bits, which is at most eight hex digits: with the "t" and the closing
    // zero that is 10 bytes of the 16.
    std::snprintf(text, sizeof text, "t%08x", static_cast<unsigned>(random()));
    texts.push_back(text);
  }
  return texts;
}

// The text form BuildFromText reads, one closed block per node, so that all are top-level
// siblings: "a" and "b" give "{\nText = a\n}\n{\nText = b\n}\n".
std::string FlatText(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += "{\nText = " + t + "\n}\n";
  return out;
}

// Blocks are opened one inside another and closed together at the end, so each node is the only
// child of the one before. There is no indentation, so the text grows with the number of levels
// and not with its square.
std::string ChainText(int levels) {
  std::string out;
  for (int i = 0; i < levels; ++i) out += "{\nText = n\n";
  for (int i = 0; i < levels; ++i) out += "}\n";
  return out;
}

// The tree-view sprite on a stand-in stage, called the way Lingo calls it: fresh host values
// for every call's arguments, the sprite's CallFunction, the result released.
class StageSprite {
 public:
  // Any failure prints its reason and leaves session_ null, which is what Ready reports. The other
  // methods, Serve apart, use the session or the sprite in channel 1 and may be called only when
  // Ready is true.
  StageSprite() {
    std::string error;
    if (!host_.Load(::bench::BuiltPlugin("TavixTreeView.x32"), &error)) {
      std::printf("no plug-in: %s\n", error.c_str());
      return;
    }
    host::StageSession::Options options;
    options.width = 400;
    options.height = 400;
    session_ = std::make_unique<host::StageSession>(host_, options);
    if (!session_->Ready() || !session_->NewMember("tree", "TavixTreeView", &error) ||
        !session_->PutSprite(1, "tree", dx::HostRect{10, 10, 390, 390}, &error)) {
      std::printf("no sprite: %s\n", error.c_str());
      // The session exists by now but has no usable sprite; dropping it makes Ready answer false.
      session_.reset();
      return;
    }
    session_->Play();
    session_->Frame(2);
    session_->Event(1, dx::seBeginSprite);
    session_->Frame();
  }
  // The session was built over host_, so it ends here, before any member is destroyed.
  ~StageSprite() { session_.reset(); }
  bool Ready() const { return session_ != nullptr; }

  // An argument made for each call: an integer or a string.
  struct Arg {
    // Chooses which of the other two fields counts: the number when false, the text when true. The
    // text is borrowed, so the string must live until Call returns.
    bool isText;
    int32_t number;
    const std::string* text;
  };
  // Making and releasing the host values happens in here, so the loops' figures include that cost,
  // as a script's call would.
  void Call(const char* function, std::initializer_list<Arg> args) {
    host::HostValues& values = host_.Values();
    std::vector<dx::HostValue> list;
    // The function finds its sprite in the first place of the list; the Lingo arguments follow it,
    // so the count passed is one more than the script's.
    list.push_back(values.NewSpriteRef(1));
    for (const Arg& a : args) list.push_back(a.isText ? values.NewString(*a.text) : values.NewInteger(a.number));
    dx::HostValue result{0, 0};
    session_->Actor(1)->CallFunction(Symbol(function), static_cast<int32_t>(list.size()), list.data(), &result);
    // The result and every argument are released after each call; without that, a loop of 100,000
    // calls would pile up values in the host.
    values.ValueRelease(&result);
    for (dx::HostValue& v : list) values.ValueRelease(&v);
  }
  // The session takes property values as text, so 1 goes in as "1".
  void Set(const char* property, int32_t value) { session_->Set(1, property, std::to_string(value)); }
  // What a loop leaves is served as the stage serves its messages between frames.
  void Serve() { ::bench::ServeWaitingMessages(); }

 private:
  // The host is asked for a name's symbol once, and later calls find it in this short list. A loop
  // that calls one function 100,000 times therefore doesn't time the host's symbol table.
  int32_t Symbol(const char* name) {
    for (auto& known : symbols_)
      if (known.first == name) return known.second;
    symbols_.emplace_back(name, host_.Values().Symbol(name));
    return symbols_.back().second;
  }
  // Declared ahead of session_, which refers to it, so it is also destroyed after it.
  host::StandInHost host_;
  std::unique_ptr<host::StageSession> session_;
  std::vector<std::pair<std::string, int32_t>> symbols_;
};

// A raw tree-view control of its own, with redraw off and out of sight while a loop runs, as
// ours is.
class RawControl {
 public:
  RawControl() {
    window_ = CreateWindowExA(0, "STATIC", "raw tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 420, 0, 400, 400, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    Make();
  }
  // Destroying the parent window destroys the tree control, its child, as well.
  ~RawControl() { DestroyWindow(window_); }
  HWND Window() const { return tree_; }
  // Pairs with On, which undoes the two steps in the opposite order. The pair doesn't nest: a
  // single On ends the quiet state however many times Off was called.
  void Off() {
    SendMessageA(tree_, WM_SETREDRAW, FALSE, 0);
    SetWindowLongA(tree_, GWL_STYLE, GetWindowLongA(tree_, GWL_STYLE) & ~WS_VISIBLE);
  }
  void On() {
    SetWindowLongA(tree_, GWL_STYLE, GetWindowLongA(tree_, GWL_STYLE) | WS_VISIBLE);
    SendMessageA(tree_, WM_SETREDRAW, TRUE, 0);
  }
  // The place is given by after: TVI_LAST, TVI_FIRST or the handle of a sibling under the same
  // parent. The result is null if the control refuses the item.
  HTREEITEM Insert(HTREEITEM parent, HTREEITEM after, const std::string& text) {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    // The field isn't const because the structure also serves for reading items; an insert copies
    // the text and doesn't write to it.
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = -1;
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
  }
  // The how argument is a TVGN_ code. For TVGN_ROOT and TVGN_CARET the control ignores the item,
  // so callers pass null.
  HTREEITEM Next(HTREEITEM item, UINT how) const {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
  }
  // An item goes together with everything below it, and TVI_ROOT empties the control. Handles to
  // the removed items must not be used afterwards.
  void Delete(HTREEITEM item) { SendMessageA(tree_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)); }
  // It ends with On, so it belongs outside a stretch that Off has begun: called inside one, it
  // would turn drawing back on for the rest.
  void Clear() {
    Off();
    Delete(TVI_ROOT);
    On();
  }
  // A new window in place of the old one, with the same styles.
  void Remake() {
    // Every item handle of the old control is void after this, and so is a window handle taken
    // from Window earlier. The new control starts visible and with redraw on, even when this is
    // called between Off and On.
    DestroyWindow(tree_);
    Make();
  }

 private:
  void Make() {
    tree_ = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT, 0, 0, 380, 360, window_, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  HWND window_ = nullptr;
  HWND tree_ = nullptr;
};

// Sorted siblings in the raw control, by the control's comparison.
struct RawSorted {
  // Compares the texts alone and ignores the handles, so items with equal texts count as
  // equivalent and a lookup needs no handle.
  struct Less {
    bool operator()(const std::pair<std::string, HTREEITEM>& a, const std::pair<std::string, HTREEITEM>& b) const {
      return lstrcmpiA(a.first.c_str(), b.first.c_str()) < 0;
    }
  };
  // A multiset because texts can repeat. Its iterators stay valid while other entries come and go,
  // which the rename loop relies on.
  std::multiset<std::pair<std::string, HTREEITEM>, Less> items;
  // The item a new one of Text goes after.
  HTREEITEM After(const std::string& text) const {
    // The first entry greater than the text is found and the one before it is the answer, so a new
    // item lands behind its equals. With "t1" and "t3" present, "t2" goes after "t1"; "t0", or any
    // text when the set is empty, gives TVI_FIRST.
    auto it = items.upper_bound({text, nullptr});
    return it == items.begin() ? TVI_FIRST : std::prev(it)->second;
  }
};

// One loop: its set-up and its timed part, three ways, at a size.
struct Loop {
  // Each function takes the size, does its own set-up and returns the milliseconds of its timed
  // part alone. The initialisers in Loops rely on this order: model, sprite, raw.
  const char* name;
  std::function<double(int)> model, sprite, raw;
};

// The whole function is run three times, set-up included, and the middle time is kept: 5, 3 and 9
// sort to 3, 5, 9 and give 5. One disturbed run therefore doesn't move the figure.
double Median(const std::function<double(int)>& run, int size) {
  double v[3];
  for (double& x : v) x = run(size);
  std::sort(v, v + 3);
  return v[1];
}

// Fixed while the sibling count grows, so this row shows what the number of siblings adds to one
// rename; in the other call loops the number of calls grows with N.
constexpr int kRenames = 1000;

// The functions keep references to sprite and raw, so both must outlive the returned vector.
std::vector<Loop> Loops(StageSprite& sprite, RawControl& raw) {
  using A = StageSprite::Arg;
  // Static because Arg holds only a pointer to its text and the functions run after Loops has
  // returned.
  static const std::string kX = "x", kRoot = "root";
  std::vector<Loop> loops;

  loops.push_back({"AddNode 0 \"x\" x N",
                   [](int n) {
                     Tree tree;
                     tree.AddChild(nullptr, "root");
                     return Milliseconds([&] {
                       // The parent is looked up by index on every turn, as the script's call has
                       // to do, so the lookup is part of the figure.
                       for (int i = 0; i < n; ++i) tree.AddChild(tree.NodeByIndex(0), "x");
                     });
                   },
                   [&](int n) {
                     sprite.Call("ClearTree", {});
                     // A parent of -1 puts the node at the top level; it then has index 0, which
                     // the timed calls name as their parent.
                     sprite.Call("AddNode", {A{false, -1, nullptr}, A{true, 0, &kRoot}});
                     // Messages left by the set-up are served before the clock starts and those of
                     // the loop after it has stopped, so neither enters the figure.
                     sprite.Serve();
                     const double ms = Milliseconds([&] {
                       for (int i = 0; i < n; ++i) sprite.Call("AddNode", {A{false, 0, nullptr}, A{true, 0, &kX}});
                     });
                     sprite.Serve();
                     return ms;
                   },
                   [&](int n) {
                     raw.Clear();
                     HTREEITEM root = raw.Insert(TVI_ROOT, TVI_LAST, "root");
                     const double ms = Milliseconds([&] {
                       // Switching drawing off and on again is inside the timed part, so the raw
                       // figure bears that cost too.
                       raw.Off();
                       for (int i = 0; i < n; ++i) raw.Insert(root, TVI_LAST, "x");
                       raw.On();
                     });
                     raw.Clear();
                     return ms;
                   }});

  loops.push_back({"DeleteNode 0 x N, flat",
                   [](int n) {
                     Tree tree;
                     for (int i = 0; i < n; ++i) tree.AddChild(nullptr, "x");
                     return Milliseconds([&] {
                       // The next sibling becomes index 0 after each deletion, so N turns empty
                       // the tree.
                       for (int i = 0; i < n; ++i) tree.Delete(tree.NodeByIndex(0));
                     });
                   },
                   [&](int n) {
                     const std::string text = FlatText(std::vector<std::string>(static_cast<size_t>(n), "x"));
                     sprite.Call("ClearTree", {});
                     sprite.Call("BuildFromText", {A{true, 0, &text}});
                     sprite.Serve();
                     const double ms = Milliseconds([&] {
                       for (int i = 0; i < n; ++i) sprite.Call("DeleteNode", {A{false, 0, nullptr}});
                     });
                     sprite.Serve();
                     return ms;
                   },
                   [&](int n) {
                     raw.Clear();
                     raw.Off();
                     for (int i = 0; i < n; ++i) raw.Insert(TVI_ROOT, TVI_LAST, "x");
                     raw.On();
                     return Milliseconds([&] {
                       raw.Off();
                       for (int i = 0; i < n; ++i) {
                         // The answer is dropped: the query is here for the cost of its message.
                         raw.Next(nullptr, TVGN_CARET);
                         // TVGN_ROOT gives the first top-level item, the raw counterpart of index
                         // 0.
                         raw.Delete(raw.Next(nullptr, TVGN_ROOT));
                       }
                       raw.On();
                     });
                   }});

  loops.push_back({"sorted AddNode -1 random x N",
                   [](int n) {
                     const auto texts = RandomTexts(n, 1);
                     Tree tree;
                     tree.SetCompare(CompareSystem);
                     tree.SetSortedMode(true);
                     return Milliseconds([&] {
                       for (const auto& t : texts) tree.AddChild(nullptr, t);
                     });
                   },
                   [&](int n) {
                     const auto texts = RandomTexts(n, 1);
                     sprite.Call("ClearTree", {});
                     // Switched on while the tree is empty and off again after the timing, because
                     // the later loops share this sprite and expect unsorted siblings.
                     sprite.Set("Sorted", 1);
                     sprite.Serve();
                     const double ms = Milliseconds([&] {
                       for (const auto& t : texts) sprite.Call("AddNode", {A{false, -1, nullptr}, A{true, 0, &t}});
                     });
                     sprite.Serve();
                     sprite.Set("Sorted", 0);
                     return ms;
                   },
                   [&](int n) {
                     const auto texts = RandomTexts(n, 1);
                     raw.Clear();
                     RawSorted sorted;
                     const double ms = Milliseconds([&] {
                       raw.Off();
                       // The insert runs before emplace adds the entry, so After sees only the
                       // items already in the control. Keeping the set up to date is timed as
                       // well.
                       for (const auto& t : texts) sorted.items.emplace(t, raw.Insert(TVI_ROOT, sorted.After(t), t));
                       raw.On();
                     });
                     raw.Clear();
                     return ms;
                   }});

  loops.push_back({"sorted RenameNode x 1,000, N siblings",
                   [](int n) {
                     // Separate seeds give the first texts, the new names and, below, the picks,
                     // so each way gets the same names and draws the same numbers.
                     const auto texts = RandomTexts(n, 2), names = RandomTexts(kRenames, 3);
                     Tree tree;
                     tree.SetCompare(CompareSystem);
                     tree.SetSortedMode(true);
                     for (const auto& t : texts) tree.AddChild(nullptr, t);
                     std::mt19937 random(4);
                     return Milliseconds([&] {
                       for (const auto& name : names) tree.SetText(tree.NodeByIndex(static_cast<int32_t>(random() % n)), name);
                     });
                   },
                   [&](int n) {
                     const auto texts = RandomTexts(n, 2), names = RandomTexts(kRenames, 3);
                     const std::string text = FlatText(texts);
                     sprite.Call("ClearTree", {});
                     sprite.Set("Sorted", 1);
                     sprite.Call("BuildFromText", {A{true, 0, &text}});
                     sprite.Serve();
                     std::mt19937 random(4);
                     const double ms = Milliseconds([&] {
                       for (const auto& name : names)
                         sprite.Call("RenameNode", {A{false, static_cast<int32_t>(random() % n), nullptr}, A{true, 0, &name}});
                     });
                     sprite.Serve();
                     sprite.Set("Sorted", 0);
                     return ms;
                   },
                   [&](int n) {
                     // The same messages: the text set, then the item out and in again at its place.
                     const auto texts = RandomTexts(n, 2), names = RandomTexts(kRenames, 3);
                     raw.Clear();
                     RawSorted sorted;
                     raw.Off();
                     for (const auto& t : texts) sorted.items.emplace(t, raw.Insert(TVI_ROOT, sorted.After(t), t));
                     raw.On();
                     // Entry i is the i-th item in sorted order at set-up. It lets the loop pick
                     // an item by number without walking the set, and an entry follows its item
                     // when a rename moves it.
                     std::vector<decltype(sorted.items)::iterator> byNumber;
                     for (auto it = sorted.items.begin(); it != sorted.items.end(); ++it) byNumber.push_back(it);
                     std::mt19937 random(4);
                     return Milliseconds([&] {
                       raw.Off();
                       for (const auto& name : names) {
                         // A reference, so that the assignment at the end of the turn puts the new
                         // iterator into the vector.
                         auto& slot = byNumber[random() % n];
                         TVITEMA item = {};
                         item.mask = TVIF_TEXT;
                         item.hItem = slot->second;
                         item.pszText = const_cast<char*>(name.c_str());
                         SendMessageA(raw.Window(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
                         raw.Next(nullptr, TVGN_CARET);
                         raw.Delete(slot->second);
                         // Comes after the delete, which still reads the handle from this entry,
                         // and before After, which could otherwise answer with the handle of the
                         // item just deleted.
                         sorted.items.erase(slot);
                         slot = sorted.items.emplace(name, raw.Insert(TVI_ROOT, sorted.After(name), name));
                       }
                       raw.On();
                     });
                   }});

  loops.push_back({"FullExpand, chain of N",
                   [](int n) {
                     Tree tree;
                     Node* parent = nullptr;
                     // Null makes the first node top-level; each later one goes under the node
                     // just made.
                     for (int i = 0; i < n; ++i) parent = tree.AddChild(parent, "n");
                     return Milliseconds([&] { tree.ExpandAll(true); });
                   },
                   [&](int n) {
                     const std::string text = ChainText(n);
                     sprite.Call("ClearTree", {});
                     sprite.Call("BuildFromText", {A{true, 0, &text}});
                     sprite.Serve();
                     const double ms = Milliseconds([&] { sprite.Call("FullExpand", {}); });
                     sprite.Serve();
                     sprite.Call("ClearTree", {});
                     return ms;
                   },
                   [&](int n) {
                     // Deepest first, as ours: each item opens while its ancestors hide it.
                     raw.Clear();
                     std::vector<HTREEITEM> items;
                     raw.Off();
                     HTREEITEM parent = TVI_ROOT;
                     // Each new item is stored and becomes the next parent, so items[i] lies i
                     // levels below the top.
                     for (int i = 0; i < n; ++i) items.push_back(parent = raw.Insert(parent, TVI_LAST, "n"));
                     raw.On();
                     items.pop_back();  // the last has no children
                     const double ms = Milliseconds([&] {
                       raw.Off();
                       for (auto it = items.rbegin(); it != items.rend(); ++it)
                         SendMessageA(raw.Window(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(*it));
                       raw.On();
                     });
                     // A few hundred levels at a time: the control deletes an item's children recursively.
                     raw.Off();
                     // Cuts the chain from its deep end. For N = 10,000 the vector holds 9,999
                     // items, so the first cut is at 9,984 and takes the last 16 levels; each
                     // later cut takes 256. The first 256 levels are left for Clear.
                     for (size_t i = items.size() / 256 * 256; i > 0; i -= 256) raw.Delete(items[i]);
                     raw.On();
                     raw.Clear();
                     return ms;
                   }});
  return loops;
}

void PrintLoops(StageSprite& sprite, RawControl& raw) {
  std::printf("\nscript loops, milliseconds (median of 3)\n");
  std::printf("%-38s %9s %9s %6s | %9s %9s %6s | %9s %9s %6s\n", "loop", "model 10k", "100k", "ratio", "real 10k",
              "raw 10k", "ratio", "real 100k", "raw 100k", "ratio");
  for (const Loop& loop : Loops(sprite, raw)) {
    // Model, sprite and raw times; index 0 is for 10,000 and index 1 for 100,000.
    double m[2], s[2], r[2];
    const int sizes[2] = {10000, 100000};
    for (int i = 0; i < 2; ++i) {
      m[i] = Median(loop.model, sizes[i]);
      s[i] = Median(loop.sprite, sizes[i]);
      r[i] = Median(loop.raw, sizes[i]);
    }
    // Used in two senses: for the model, the large size over the small, where 2 ms and 20 ms give
    // 10; for the others, the sprite over the raw control at one size, where 1 means equal cost. A
    // zero divisor prints as 0.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("%-38s %9.1f %9.1f %6.1f | %9.1f %9.1f %6.2f | %9.1f %9.1f %6.2f\n", loop.name, m[0], m[1],
                ratio(m[1], m[0]), s[0], r[0], ratio(s[0], r[0]), s[1], r[1], ratio(s[1], r[1]));
    // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
    std::fflush(stdout);
  }
}

// Clearing 100,000 items of the raw control each way it allows.
void PrintClearing(StageSprite& sprite, RawControl& raw) {
  struct Way {
    // The clear function gets every item in creation order, parents ahead of their children, and
    // the top-level items by themselves; for the flat shape the two lists are the same.
    const char* name;
    std::function<void(const std::vector<HTREEITEM>& items, const std::vector<HTREEITEM>& tops)> clear;
  };
  const Way ways[] = {
      {"delete TVI_ROOT", [&](auto&, auto&) { raw.Delete(TVI_ROOT); }},
      {"delete each top-level item", [&](auto&, auto& tops) { for (HTREEITEM t : tops) raw.Delete(t); }},
      {"delete every item, creation order", [&](auto& items, auto&) { for (HTREEITEM t : items) raw.Delete(t); }},
      {"delete every item, reverse order",
       [&](auto& items, auto&) {
         // Children were created after their parents, so here they go first and each delete
         // removes a single item.
         for (auto it = items.rbegin(); it != items.rend(); ++it) raw.Delete(*it);
       }},
      {"destroy and make the window again", [&](auto&, auto&) { raw.Remake(); }},
  };
  std::printf("\nclearing 100,000 items, milliseconds (median of 3) %10s %10s\n", "flat", "100 x 1,000");
  for (const Way& way : ways) {
    double figures[2];
    for (int shape = 0; shape < 2; ++shape) {
      double v[3];
      // The way under test empties the control, so each of the three runs fills it again, outside
      // the timing.
      for (double& x : v) {
        std::vector<HTREEITEM> items, tops;
        raw.Off();
        if (shape == 0) {
          for (int i = 0; i < 100000; ++i) tops.push_back(raw.Insert(TVI_ROOT, TVI_LAST, "x"));
          items = tops;
        } else {
          // Breadth first, as ours fills the control.
          for (int p = 0; p < 100; ++p) tops.push_back(raw.Insert(TVI_ROOT, TVI_LAST, "p"));
          // The 100 parents count too: 100 + 100 x 999 = 100,000 items, as many as in the flat
          // shape.
          items = tops;
          for (HTREEITEM t : tops)
            for (int c = 0; c < 999; ++c) items.push_back(raw.Insert(t, TVI_LAST, "c"));
        }
        raw.On();
        x = Milliseconds([&] {
          raw.Off();
          // When the window is remade in here, the On that follows acts on the new control.
          way.clear(items, tops);
          raw.On();
        });
      }
      std::sort(v, v + 3);
      figures[shape] = v[1];
    }
    std::printf("%-50s %10.1f %10.1f\n", way.name, figures[0], figures[1]);
    std::fflush(stdout);
  }
  using A = StageSprite::Arg;
  const std::string flat = FlatText(std::vector<std::string>(100000, "x"));
  double v[3];
  for (double& x : v) {
    // The tree is empty at this point: the last script loop ends with ClearTree, and so does each
    // turn of this one. Building and serving stay outside the figure.
    sprite.Call("BuildFromText", {A{true, 0, &flat}});
    sprite.Serve();
    x = Milliseconds([&] { sprite.Call("ClearTree", {}); });
    sprite.Serve();
  }
  std::sort(v, v + 3);
  std::printf("%-50s %10.1f\n", "ClearTree through the sprite", v[1]);
}

}  // namespace

void PrintMethodsTable() {
  StageSprite sprite;
  // The constructor has already printed the reason. The raw control's figures are skipped as well.
  if (!sprite.Ready()) return;
  RawControl raw;
  // Goes first and leaves the sprite's tree and the raw control empty, which PrintClearing needs
  // for its count of 100,000 items to hold.
  PrintLoops(sprite, raw);
  PrintClearing(sprite, raw);
}

}  // namespace tavix::bench
