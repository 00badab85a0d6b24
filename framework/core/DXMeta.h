// Class references: what the framework knows of a class without an object of it (its parent, its
// kind, how to construct it in host memory, and its class operations, which a class redefines by
// declaring a static function of the same name).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace dx {

class TDXClass;
class TDXAsset;
struct DXClassTableEntry;
class DXRegistryWriter;
struct IDXArgList;
struct IDXValue;
struct TDXInitializeClassInfo;
struct TDXScriptInfo;
struct TDXAssetInfo;
struct TDXPropertyPageInfo;
struct TDXToolInfo;
struct TDXTransitionInfo;
using TDXSpriteOptions = uint8_t;

// The return type of a kind base's abstract class operation: a class registered under that kind
// must declare its own (checked by DXRegisterClass).
struct DXRequiredClassOp {};

// The framework kind a class belongs to: the most specific of the framework's base classes it
// descends from.
enum class DXKind {
  None,
  Register,
  Initializer,
  Script,
  Tool,
  PropertyPage,
  TransitionAsset,
  Transition,
  Asset,
  Sprite,
};

// A method a class publishes under a Lingo name: functions get (Args, Result, Handled), property
// methods "get_"/"set_" get (null, Value, Handled). Handled comes in True.
struct DXPublishedMethod {
  const char* name;
  void (*invoke)(TDXClass* self, IDXArgList* args, IDXValue* value, bool& handled);
};
struct DXPublishedTable {
  const DXPublishedMethod* methods = nullptr;
  std::size_t count = 0;
};

struct DXClassDescriptor {
  const char* name;
  const DXClassDescriptor* parent;
  DXKind kind;
  std::size_t instanceSize;
  TDXClass* (*construct)(void* memory);  // null for classes that are never instantiated
  // Class operations.
  void (*initializeClass)(TDXInitializeClassInfo& info);
  void (*getScriptInfo)(TDXScriptInfo& info);
  // The methods the class itself publishes (its ancestors' are searched through parent).
  DXPublishedTable (*publishedMethods)();
  // Writes the class's registry entries, as its kind says.
  long (*registerEntries)(DXRegistryWriter& writer, const DXClassTableEntry& entry);
  // The class information of the member, property-page, tool, transition and sprite kinds.
  void (*getAssetInfo)(TDXAssetInfo& info);
  void (*getPropertyPageInfo)(TDXPropertyPageInfo& info);
  void (*getToolInfo)(TDXToolInfo& info);
  void (*getTransitionInfo)(TDXTransitionInfo& info);
  void (*getSpriteOptions)(TDXSpriteOptions& options);
  // A member's set-up from its class information, run on the new member before the constructors
  // of its own class; the most derived class's version runs.
  void (*initFromAssetInfo)(TDXAsset& member);

  // True for the class itself and its descendants.
  bool InheritsFrom(const DXClassDescriptor* other) const {
    for (const DXClassDescriptor* c = this; c; c = c->parent)
      if (c == other) return true;
    return false;
  }
};

using TDXClassRef = const DXClassDescriptor*;

template <class T>
TDXClass* DXConstruct(void* memory) {
  return new (memory) T();
}

// A class operation as the descriptor calls it; an abstract one (DXRequiredClassOp) does nothing.
template <class Info, auto Op>
void DXCallClassOp(Info& info) {
  if constexpr (std::is_void_v<decltype(Op(info))>) Op(info);
}

template <auto Op, class Info>
constexpr bool DXGivesClassOp() {
  return !std::is_same_v<decltype(Op(std::declval<Info&>())), DXRequiredClassOp>;
}

// A class's kind is its kind base's, and it derives from that base: a class cannot claim a kind
// whose framework class it does not have.
template <class T>
constexpr bool DXKindMatchesBase() {
  using Base = typename T::KindBase;
  return std::is_base_of_v<Base, T> && Base::Kind == T::Kind;
}

template <class T>
struct DXClassDescriptorOf {
  static_assert(DXKindMatchesBase<T>(), "a class's Kind comes from the framework base of that kind");
  static constexpr const DXClassDescriptor* Parent() {
    if constexpr (std::is_void_v<typename T::Parent>)
      return nullptr;
    else
      return &DXClassDescriptorOf<typename T::Parent>::value;
  }
  static constexpr DXClassDescriptor value = {
      T::ClassName,
      Parent(),
      T::Kind,
      sizeof(T),
      std::is_abstract_v<T> ? nullptr : &DXConstruct<T>,
      &T::InitializeClass,
      &T::GetScriptInfo,
      &T::PublishedMethods,
      &T::RegisterEntries,
      &DXCallClassOp<TDXAssetInfo, &T::GetAssetInfo>,
      &DXCallClassOp<TDXPropertyPageInfo, &T::GetPropertyPageInfo>,
      &DXCallClassOp<TDXToolInfo, &T::GetToolInfo>,
      &DXCallClassOp<TDXTransitionInfo, &T::GetTransitionInfo>,
      &DXCallClassOp<TDXSpriteOptions, &T::GetSpriteOptions>,
      &T::InitFromAssetInfo,
  };
};

template <class T>
constexpr TDXClassRef DXClassOf() {
  return &DXClassDescriptorOf<T>::value;
}

}  // namespace dx

// The published method of a class for the table its PublishedMethods gives.
#define DX_PUBLISH(Class, Method)                                                               \
  ::dx::DXPublishedMethod {                                                                      \
    #Method, [](::dx::TDXClass* self, ::dx::IDXArgList* args, ::dx::IDXValue* value, bool& handled) { \
      static_cast<Class*>(self)->Method(args, value, handled);                                   \
    }                                                                                            \
  }

// Names a class and its parent for the framework; the first line of every framework class.
#define DX_CLASS(Name, ParentName) \
 public:                           \
  using Parent = ParentName;       \
  static constexpr const char* ClassName = #Name;

// The first line of a framework kind's base class instead of DX_CLASS: its descendants are of
// that kind.
#define DX_KIND_BASE(Name, ParentName, KindValue)  \
  DX_CLASS(Name, ParentName)                       \
  static constexpr ::dx::DXKind Kind = KindValue;  \
  using KindBase = Name;
