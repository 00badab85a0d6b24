// A plain pointer from one framework object to another that does not keep it alive (a sprite's
// member, a transition's member): the target keeps a list of the links to it and clears them when
// it ends first, so the holder finds null instead of a freed object.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace dx {

class DXLinkTarget;

class DXLinkBase {
 public:
  DXLinkBase() = default;
  DXLinkBase(const DXLinkBase&) = delete;
  DXLinkBase& operator=(const DXLinkBase&) = delete;

 protected:
  ~DXLinkBase() { Unlink(); }
  inline void Link(void* object, DXLinkTarget* target);
  inline void Unlink();
  void* object_ = nullptr;

 private:
  friend class DXLinkTarget;
  DXLinkTarget* target_ = nullptr;
};

// Kept by the object links point at; its destructor clears every link still pointing here.
class DXLinkTarget {
 public:
  DXLinkTarget() = default;
  DXLinkTarget(const DXLinkTarget&) = delete;
  DXLinkTarget& operator=(const DXLinkTarget&) = delete;
  ~DXLinkTarget() { Clear(); }

  std::size_t Count() const { return links_.size(); }
  // The objects holding the links, in the order they linked (for a member: its live sprites).
  template <class F>
  void ForEach(F&& f) const {
    const std::vector<DXLinkBase*> links = links_;  // f may unlink
    for (DXLinkBase* link : links) f(link);
  }
  void Clear() {
    for (DXLinkBase* link : links_) {
      link->object_ = nullptr;
      link->target_ = nullptr;
    }
    links_.clear();
  }

 private:
  friend class DXLinkBase;
  std::vector<DXLinkBase*> links_;
};

inline void DXLinkBase::Link(void* object, DXLinkTarget* target) {
  Unlink();
  if (!object || !target) return;
  target->links_.push_back(this);
  object_ = object;
  target_ = target;
}

inline void DXLinkBase::Unlink() {
  if (target_) {
    auto& links = target_->links_;
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
  }
  object_ = nullptr;
  target_ = nullptr;
}

// A link to a T, which gives its DXLinkTarget with LinkTarget().
template <class T>
class DXLink : public DXLinkBase {
 public:
  DXLink() = default;
  ~DXLink() = default;
  void Reset(T* object = nullptr) {
    if (object)
      Link(object, &object->LinkTarget());
    else
      Unlink();
  }
  DXLink& operator=(T* object) {
    Reset(object);
    return *this;
  }
  T* Get() const { return static_cast<T*>(object_); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return object_ != nullptr; }
};

}  // namespace dx
