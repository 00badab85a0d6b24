// What a Lingo call costs on the framework's path, against a direct entry that makes only the
// value calls the work needs and does the work itself (the tree's node lookup in the plug-in's
// own tree model, the member's property row): a TavixInfo method, a tree sprite method and a
// browser member property, each through the real host entry (the scripting Call, the sprite actor's
// CallFunction, the member's GetProp) with host values as the host makes them. The value service
// is a cheap one (integers in the value, strings in reused slots) so that the framework's own
// cost shows; every call into it counts, and the plug-ins' heap allocations are counted at their
// imports.
//   call_path_bench [CALLS]   by default 200000 calls each; a display is needed for the sprite
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "HostObject.h"
#include "ImportPatch.h"
#include "ScriptSession.h"
#include "StandInHost.h"
#include "Tree.h"

namespace {

using dx::HostValue;

// Host calls and plug-in heap allocations so far.
long gServiceCalls = 0;
long gAllocations = 0;

// The value service: a value is its type and its payload, an integer itself or a string slot;
// symbols are the stand-in host's, so that the plug-ins' own symbol tables agree.
class CheapValues final : public host::HostObject<dx::IMoaMmValue> {
 public:
  explicit CheapValues(host::HostValues& symbols) : symbols_(symbols) { AddRef(); }

  HostValue NewString(const std::string& text) {
    HostValue v{};
    StringToValue(text.c_str(), &v);
    return v;
  }
  std::string TextOf(const HostValue& v) const { return v.word0 == dx::hvString ? slots_[v.word1 % kSlots] : ""; }

  HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
    ++gServiceCalls;
    return HostObject::QueryInterface(iid, out);
  }
  ULONG __stdcall AddRef() override {
    ++gServiceCalls;
    return HostObject::AddRef();
  }
  ULONG __stdcall Release() override {
    ++gServiceCalls;
    return HostObject::Release();
  }
  HRESULT __stdcall StringToSymbol(const char* name, int32_t* out) override {
    ++gServiceCalls;
    return symbols_.StringToSymbol(name, out);
  }
  HRESULT __stdcall SymbolToString(int32_t symbol, char* buffer, int32_t size) override {
    ++gServiceCalls;
    return symbols_.SymbolToString(symbol, buffer, size);
  }
  HRESULT __stdcall ValueAddRef(HostValue*) override { return Counted(); }
  HRESULT __stdcall ValueType(const HostValue* v, int32_t* out) override {
    *out = static_cast<int32_t>(v->word0);
    return Counted();
  }
  HRESULT __stdcall ValueRelease(HostValue*) override { return Counted(); }
  HRESULT __stdcall IntegerToValue(int32_t n, HostValue* out) override {
    *out = HostValue{dx::hvInteger, static_cast<uint32_t>(n)};
    return Counted();
  }
  HRESULT __stdcall ValueToInteger(const HostValue* v, int32_t* out) override {
    *out = static_cast<int32_t>(v->word1);
    return Counted();
  }
  HRESULT __stdcall SymbolToValue(int32_t symbol, HostValue* out) override {
    *out = HostValue{dx::hvSymbol, static_cast<uint32_t>(symbol)};
    return Counted();
  }
  HRESULT __stdcall ValueToSymbol(const HostValue* v, int32_t* out) override {
    *out = static_cast<int32_t>(v->word1);
    return Counted();
  }
  HRESULT __stdcall StringToValue(const char* text, HostValue* out) override {
    const uint32_t slot = next_++ % kSlots;
    slots_[slot].assign(text);
    *out = HostValue{dx::hvString, slot};
    return Counted();
  }
  HRESULT __stdcall ValueStringLength(const HostValue* v, int32_t* out) override {
    *out = static_cast<int32_t>(TextOf(*v).size());
    return Counted();
  }
  HRESULT __stdcall ValueToString(const HostValue* v, char* buffer, int32_t size) override {
    const std::string& text = slots_[v->word1 % kSlots];
    const size_t n = text.size() < static_cast<size_t>(size) ? text.size() : static_cast<size_t>(size) - 1;
    text.copy(buffer, n);
    buffer[n] = 0;
    return Counted();
  }
  HRESULT __stdcall FloatToValue(double, HostValue*) override { return Counted(); }
  HRESULT __stdcall ValueToFloat(const HostValue*, double*) override { return Counted(); }
  HRESULT __stdcall PointToValue(const dx::HostPoint*, HostValue*) override { return Counted(); }
  HRESULT __stdcall ValueToPoint(const HostValue*, dx::HostPoint*) override { return Counted(); }
  HRESULT __stdcall RectToValue(const dx::HostRect*, HostValue*) override { return Counted(); }
  HRESULT __stdcall ValueToRect(const HostValue*, dx::HostRect*) override { return Counted(); }

 protected:
  void* Find(const GUID& iid) override {
    return dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaMmValue) ? this : nullptr;
  }

 private:
  static constexpr uint32_t kSlots = 16;
  static HRESULT Counted() {
    ++gServiceCalls;
    return 0;
  }
  host::HostValues& symbols_;
  std::string slots_[kSlots];
  uint32_t next_ = 0;
};

// The instances' way to the host: the cheap value service, the stand-in host for the rest.
// Actors made through it take it as their callback too.
class BenchCallback final : public host::HostObject<dx::IHostCallback> {
 public:
  BenchCallback(host::StandInHost& host, CheapValues& values) : host_(host), values_(values) { AddRef(); }

  // A new instance of classID, its record turned to this callback before it serves any call.
  std::unique_ptr<host::Instance> Adopted(const GUID& classID) {
    std::unique_ptr<host::Instance> instance = host_.NewInstance(classID);
    if (instance) {
      originals_.emplace_back(instance->Record(), instance->Record()->Callback);
      instance->Record()->Callback = this;
    }
    return instance;
  }
  // Gives each record its own callback back, before the instances end.
  void RestoreRecords() {
    for (auto& [record, callback] : originals_) record->Callback = callback;
    originals_.clear();
    actors_.clear();
  }

  HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
    ++gServiceCalls;
    if (dx::SameGuid(iid, dx::IID_IMoaMmValue)) return values_.QueryInterface(iid, out);
    return host_.Callback()->QueryInterface(iid, out);
  }
  HRESULT __stdcall CreateInstance(const GUID* classID, const GUID* iid, void** out) override {
    std::unique_ptr<host::Instance> instance = Adopted(*classID);
    if (!instance) return dx::dxrUnknownClass;
    const HRESULT status = instance->GetInterface(*iid, out);
    actors_.push_back(std::move(instance));
    return status;
  }
  HRESULT __stdcall GetRegistryCache(dx::IHostRegistryCache** out) override {
    return host_.Callback()->GetRegistryCache(out);
  }

 protected:
  void* Find(const GUID&) override { return nullptr; }

 private:
  host::StandInHost& host_;
  CheapValues& values_;
  std::vector<std::pair<dx::HostInstanceRecord*, dx::IHostCallback*>> originals_;
  std::vector<std::unique_ptr<host::Instance>> actors_;
};

// The plug-in's heap, at its imports of the C runtime.
void* __cdecl CountedMalloc(size_t n) {
  ++gAllocations;
  return std::malloc(n);
}
void* __cdecl CountedCalloc(size_t n, size_t size) {
  ++gAllocations;
  return std::calloc(n, size);
}
void* __cdecl CountedRealloc(void* p, size_t n) {
  ++gAllocations;
  return std::realloc(p, n);
}

class HeapCount {
 public:
  explicit HeapCount(HMODULE module)
      : malloc_(module, "msvcrt.dll", "malloc", reinterpret_cast<void*>(&CountedMalloc)),
        calloc_(module, "msvcrt.dll", "calloc", reinterpret_cast<void*>(&CountedCalloc)),
        realloc_(module, "msvcrt.dll", "realloc", reinterpret_cast<void*>(&CountedRealloc)) {}
  bool Applied() const { return malloc_.Applied(); }

 private:
  testing_support::ImportPatch malloc_, calloc_, realloc_;
};

// The first class of the plug-in answering iid.
GUID FirstClassAnswering(host::StandInHost& h, const GUID& iid) {
  std::vector<dx::ClassInterfaceEntry> entries;
  h.ClassInfo(&entries);
  for (const auto& e : entries)
    if (dx::SameGuid(e.interfaceID, iid)) return e.classID;
  return GUID{};
}

struct Figures {
  double ns = 0;
  double allocations = 0;
  double serviceCalls = 0;
};

// Rounds of each measure: the best is taken, so that a machine shared with other work reads steady.
constexpr int kRounds = 5;

// Nanoseconds, allocations and service calls per run of body: the best time of kRounds rounds.
template <class Body>
Figures Measure(int count, Body body) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  Figures best;
  for (int round = 0; round < kRounds; ++round) {
    const long calls = gServiceCalls, allocations = gAllocations;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < count; ++i) body();
    QueryPerformanceCounter(&end);
    const double ns = 1e9 * static_cast<double>(end.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart) / count;
    if (round == 0 || ns < best.ns) best.ns = ns;
    best.allocations = static_cast<double>(gAllocations - allocations) / count;
    best.serviceCalls = static_cast<double>(gServiceCalls - calls) / count;
  }
  return best;
}

void PrintRow(const char* what, const Figures& f, double floor) {
  std::printf("%-44s %9.1f %8.2f %9.2f %7.2f\n", what, f.ns, f.allocations, f.serviceCalls,
              floor > 0 ? f.ns / floor : 1.0);
}

// The floor: an entry the host calls through an interface, as it calls the plug-ins', that makes
// only the value calls its work needs and does that work. It reaches the value service through an
// interface pointer, as a plug-in must (the service is the host's, in another module), so that
// no value call is resolved or inlined at compile time.
struct DirectEntry {
  virtual HRESULT __stdcall Call(int32_t argCount, HostValue* args, HostValue* result) = 0;
};
template <class Work>
class DirectEntryOf final : public DirectEntry {
 public:
  DirectEntryOf(dx::IMoaMmValue* values, Work work) : values_(values), work_(work) {}
  HRESULT __stdcall Call(int32_t argCount, HostValue* args, HostValue* result) override {
    return work_(*values_, argCount, args, result);
  }

 private:
  dx::IMoaMmValue* volatile values_;
  Work work_;
};

// Figures of the direct entry run with args and result, called through the interface.
template <class Work>
Figures MeasureDirect(int count, dx::IMoaMmValue* values, std::vector<HostValue>& args, HostValue* result,
                      Work work) {
  DirectEntryOf<Work> entry(values, work);
  DirectEntry* volatile through = &entry;  // not resolved at compile time: a real call each time
  return Measure(count, [&] {
    *result = HostValue{};
    through->Call(static_cast<int32_t>(args.size()), args.data(), result);
  });
}

// One plug-in loaded into its own stand-in host, with the cheap services and its heap counted.
struct Loaded {
  explicit Loaded(const char* file) {
    std::string error;
    ok = h.Load(bench::BuiltPlugin(file), &error);
    if (!ok) std::fprintf(stderr, "call_path_bench: %s: %s\n", file, error.c_str());
  }
  ~Loaded() { callback.RestoreRecords(); }
  host::StandInHost h;
  bool ok = false;
  CheapValues values{h.Values()};
  BenchCallback callback{h, values};
};

int RunInfo(int count) {
  Loaded info("TavixInfo.x32");
  if (!info.ok) return 1;
  int32_t selector = -1;
  {
    host::ScriptSession session(info.h);
    selector = session.Selector("ExtractFileName");
  }
  auto instance = info.callback.Adopted(FirstClassAnswering(info.h, dx::IID_IXtraScripting));
  auto scripting = instance ? instance->Get<dx::IXtraScripting>(dx::IID_IXtraScripting) : nullptr;
  if (!scripting || selector < 0) {
    std::fprintf(stderr, "call_path_bench: no TavixInfo script instance\n");
    return 1;
  }
  HeapCount heap(GetModuleHandleA("TavixInfo.x32"));
  HostValue args[2] = {HostValue{}, info.values.NewString("C:\\dir\\name.txt")};
  dx::ScriptCallRecord call{};
  std::string answer;
  const Figures framework = Measure(count, [&] {
    call.selector = selector;
    call.result = HostValue{};
    call.argCount = 2;
    call.args = args;
    scripting->Call(&call);
  });
  answer = info.values.TextOf(call.result);
  // The method's own work as it does it: the text read, cut after the last delimiter.
  std::vector<HostValue> directArgs(args, args + 2);
  const Figures direct = MeasureDirect(count, &info.values, directArgs, &call.result,
                                      [&](dx::IMoaMmValue& v, int32_t n, HostValue* a, HostValue* out) -> HRESULT {
    int32_t type = 0, length = 0;
    if (n < 2) return dx::dxrFuncNotHandled;
    v.ValueType(&a[1], &type);
    v.ValueStringLength(&a[1], &length);
    std::string path(static_cast<size_t>(length), '\0');
    v.ValueToString(&a[1], &path[0], length + 1);
    const size_t cut = path.find_last_of("\\:");
    const std::string name = path.substr(cut == std::string::npos ? 0 : cut + 1);
    v.StringToValue(name.c_str(), out);
    return 0;
  });
  PrintRow(("ExtractFileName = \"" + answer + "\", typed").c_str(), framework, direct.ns);
  PrintRow("ExtractFileName, direct entry", direct, direct.ns);
  return heap.Applied() ? 0 : 1;
}

// The sprite's call: args[0] is the sprite, then the Lingo arguments.
struct SpriteCall {
  dx::IXtraSpriteActor* actor;
  int32_t symbol;
  std::vector<HostValue> args;
  HostValue result{};
  HRESULT Run() {
    result = HostValue{};
    return actor->CallFunction(symbol, static_cast<int32_t>(args.size()), args.data(), &result);
  }
};

// The node a direct entry's first Lingo argument names by index in model, the tree model the
// plug-in keeps (the same display-order index): null for none.
tavix::Node* NodeArgument(dx::IMoaMmValue& v, int32_t argCount, const HostValue* args, tavix::Tree& model) {
  int32_t type = 0, index = 0;
  if (argCount < 2) return nullptr;
  v.ValueType(&args[1], &type);
  if (type != dx::hvInteger) return nullptr;
  v.ValueToInteger(&args[1], &index);
  return model.NodeByIndex(index);
}

int RunTree(int count) {
  Loaded tree("TavixTreeView.x32");
  if (!tree.ok) return 1;
  auto member = tree.callback.Adopted(FirstClassAnswering(tree.h, dx::IID_IXtraAsset));
  auto asset = member ? member->Get<dx::IXtraAsset>(dx::IID_IXtraAsset) : nullptr;
  void* made = nullptr;
  if (!asset || asset->NewXActor(&made) != 0 || !made) {
    std::fprintf(stderr, "call_path_bench: no tree sprite (is there a display?)\n");
    return 1;
  }
  auto actor = dx::ComPtr<dx::IXtraSpriteActor>::Adopt(static_cast<dx::IXtraSpriteActor*>(made));
  const HostValue self{host::hvSpriteRef, 1};
  // The sprite's nodes, and the same nodes in a model of the direct entries' own.
  tavix::Tree model;
  SpriteCall add{actor.Get(), tree.h.Values().Symbol("AddNode"), {self, HostValue{dx::hvInteger, 0xFFFFFFFF}, {}}};
  for (int i = 0; i < 10; ++i) {
    const std::string text = "Node " + std::to_string(i);
    add.args[2] = tree.values.NewString(text);
    add.Run();
    model.AddChild(nullptr, text);
  }
  HeapCount heap(GetModuleHandleA("TavixTreeView.x32"));
  SpriteCall get{actor.Get(), tree.h.Values().Symbol("GetNodeTextAt"), {self, HostValue{dx::hvInteger, 3}}};
  const Figures framework = Measure(count, [&] { get.Run(); });
  const std::string answer = tree.values.TextOf(get.result);
  const Figures direct = MeasureDirect(count, &tree.values, get.args, &get.result,
                                      [&](dx::IMoaMmValue& v, int32_t n, HostValue* a, HostValue* out) -> HRESULT {
    const tavix::Node* node = NodeArgument(v, n, a, model);
    if (!node) return dx::dxrFuncNotHandled;
    v.StringToValue(node->Text().c_str(), out);
    return 0;
  });
  PrintRow(("GetNodeTextAt(3) = \"" + answer + "\", typed").c_str(), framework, direct.ns);
  PrintRow("GetNodeTextAt, direct entry", direct, direct.ns);
  // A method of the same shape on the generic path (argument list and values): the level of a
  // root node, 0.
  SpriteCall level{actor.Get(), tree.h.Values().Symbol("GetNodeLevel"), {self, HostValue{dx::hvInteger, 3}}};
  const Figures generic = Measure(count, [&] { level.Run(); });
  const std::string levelText = std::to_string(static_cast<int32_t>(level.result.word1));
  const Figures levelDirect = MeasureDirect(count, &tree.values, level.args, &level.result,
                                           [&](dx::IMoaMmValue& v, int32_t n, HostValue* a, HostValue* out) -> HRESULT {
    const tavix::Node* node = NodeArgument(v, n, a, model);
    v.IntegerToValue(node ? model.Level(node) : -1, out);
    return 0;
  });
  PrintRow(("GetNodeLevel(3) = " + levelText + ", generic").c_str(), generic, levelDirect.ns);
  PrintRow("GetNodeLevel, direct entry", levelDirect, levelDirect.ns);
  actor.Reset();
  asset.Reset();
  return heap.Applied() ? 0 : 1;
}

int RunBrowser(int count) {
  Loaded browser("TavixWebBrowser.x32");
  if (!browser.ok) return 1;
  auto member = browser.callback.Adopted(FirstClassAnswering(browser.h, dx::IID_IXtraAsset));
  auto asset = member ? member->Get<dx::IXtraAsset>(dx::IID_IXtraAsset) : nullptr;
  if (!asset) {
    std::fprintf(stderr, "call_path_bench: no browser member\n");
    return 1;
  }
  HeapCount heap(GetModuleHandleA("TavixWebBrowser.x32"));
  const int32_t symbol = browser.h.Values().Symbol("ToolBarVisible");
  HostValue out{};
  const Figures framework = Measure(count, [&] {
    out = HostValue{};
    asset->GetProp(symbol, &out);
  });
  const int32_t answer = static_cast<int32_t>(out.word1);
  // The member's work: the property's row found by its symbol, its flag read.
  struct Row {
    int32_t symbol;
    const bool* flag;
  };
  const bool visible = true, addressBar = true, statusBar = true;
  const Row rows[] = {{symbol, &visible},
                      {browser.h.Values().Symbol("AddressBarVisible"), &addressBar},
                      {browser.h.Values().Symbol("StatusBarVisible"), &statusBar}};
  std::vector<HostValue> none;
  const Figures direct = MeasureDirect(count, &browser.values, none, &out,
                                      [&](dx::IMoaMmValue& v, int32_t, HostValue*, HostValue* result) -> HRESULT {
    for (const Row& row : rows)
      if (row.symbol == symbol) return v.IntegerToValue(*row.flag ? 1 : 0, result);
    return dx::dxrPropNotHandled;
  });
  PrintRow(("member ToolBarVisible = " + std::to_string(answer) + ", generic").c_str(), framework, direct.ns);
  PrintRow("member ToolBarVisible, direct entry", direct, direct.ns);
  asset.Reset();
  return heap.Applied() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 200000;
  if (count <= 0) {
    std::fprintf(stderr, "call_path_bench: CALLS must be a positive number\n");
    return 2;
  }
  std::printf("%d calls each, best of %d rounds\n", count, kRounds);
  std::printf("%-44s %9s %8s %9s %7s\n", "call", "ns/call", "allocs", "services", "floor x");
  int status = RunInfo(count);
  status |= RunTree(count);
  status |= RunBrowser(count);
  return status;
}
