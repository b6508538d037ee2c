// Memory that keeps what was freed: a freed block goes to the free list of its size class and is
// handed out again before the heap is asked. Objects, routine frames and the lists that come and
// go with them take it, so making and dropping them during play stops calling the heap once the
// lists hold the level's peak (they keep it for the run, slabs and all). Each thread has lists
// of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace sw::recycled {

// A block of at least `bytes`, aligned as the heap aligns. Blocks larger than the biggest size
// class come from the heap and go back to it.
[[nodiscard]] void* Take(std::size_t bytes);
// Gives back a block of Take(bytes); `bytes` must be the size it was taken with.
void Give(void* block, std::size_t bytes) noexcept;

// Sets one more block for `bytes` aside on its free list, taken from the heap now, so one more
// Take(bytes) in play does not call the heap (small blocks: a free one waits, from a slab).
void SetAside(std::size_t bytes);

// For standard containers whose room should be recycled too.
template <class T>
struct Allocator {
  using value_type = T;
  static_assert(alignof(T) <= alignof(std::max_align_t), "recycled blocks are heap-aligned");

  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}  // NOLINT: rebinding is implicit by design

  [[nodiscard]] T* allocate(std::size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { Give(p, n * sizeof(T)); }

  friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

// A list in recycled memory: a component cloned in play copies its template's lists into it.
template <class T>
using Vector = std::vector<T, Allocator<T>>;
// A map whose nodes and buckets are recycled: records added and removed in play.
template <class K, class V>
using UnorderedMap =
    std::unordered_map<K, V, std::hash<K>, std::equal_to<K>, Allocator<std::pair<const K, V>>>;

}  // namespace sw::recycled
