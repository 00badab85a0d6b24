// Nodes come from chunks in the order they are made, so that walking a tree that was read or
// built in display order runs through memory in order. Freed nodes are reused; when the whole
// tree goes, the chunks start again from the beginning.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "TreeNode.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TAVIX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TAVIX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TAVIX_POISON(p, n) ((void)(p), (void)(n))
#define TAVIX_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace tavix {

class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool() {
    for (auto& chunk : chunks_) TAVIX_UNPOISON(chunk.get(), sizeof(Slot) * kChunk);
  }

  Node* New() {
    void* slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      if (used_ == kChunk * chunks_.size()) {
        chunks_.push_back(std::make_unique<Slot[]>(kChunk));
        TAVIX_POISON(chunks_.back().get(), sizeof(Slot) * kChunk);
      }
      slot = &chunks_[used_ / kChunk][used_ % kChunk];
      ++used_;
    }
    TAVIX_UNPOISON(slot, sizeof(Slot));
    return new (slot) Node;
  }

  void Delete(Node* node) {
    node->~Node();
    TAVIX_POISON(node, sizeof(Slot));
    free_.push_back(node);
  }

  // Every node has been deleted.
  void Restart() {
    free_.clear();
    used_ = 0;
  }

 private:
  static constexpr size_t kChunk = 1024;
  struct Slot {
    alignas(Node) unsigned char bytes[sizeof(Node)];
  };
  std::vector<std::unique_ptr<Slot[]>> chunks_;
  size_t used_ = 0;
  std::vector<void*> free_;
};

}  // namespace tavix
