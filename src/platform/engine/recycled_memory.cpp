#include "platform/engine/recycled_memory.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SW_ADDRESS_SANITISER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_ADDRESS_SANITISER 1
#endif
#endif

#ifdef SW_ADDRESS_SANITISER
#include <sanitizer/asan_interface.h>
// A block on a free list is poisoned, so the sanitiser still reports a use after destruction.
#define SW_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define SW_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define SW_POISON(block, bytes) ((void)(block), (void)(bytes))
#define SW_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace sw::recycled {
namespace {

constexpr std::size_t kSmallest = 16;
constexpr int kClasses = 12;  // 16 bytes to 32 KB, doubling, so unlike sizes share blocks too
// An empty list takes this much from the heap at once, cut into blocks of its class: the first
// objects of a size made in play find the room that those made at load left.
constexpr std::size_t kSlab = 16 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Each slab starts with a link to the one taken before, so every slab stays reachable from
// its thread (leak checkers do not look inside poisoned free blocks); 16 bytes keep the
// blocks after it as aligned as the heap's.
struct SlabHeader {
  SlabHeader* previous;
};
constexpr std::size_t kSlabHeader = 16;

// Trivial and constant-initialised: reachable while the program ends, in any thread.
thread_local std::array<FreeBlock*, kClasses> freeLists{};
thread_local SlabHeader* lastSlab = nullptr;

// The size class of `bytes`, or kClasses when it is larger than the biggest class.
int ClassOf(std::size_t bytes) {
  int c = 0;
  for (std::size_t room = kSmallest; room < bytes; room *= 2)
    if (++c == kClasses) return kClasses;
  return c;
}

void Push(int c, void* block) {
  freeLists[c] = new (block) FreeBlock{freeLists[c]};
  SW_POISON(block, kSmallest << c);
}

void Refill(int c) {
  const std::size_t block = kSmallest << c;
  const std::size_t count = block < kSlab ? kSlab / block : 1;
  auto* slab = static_cast<unsigned char*>(::operator new(kSlabHeader + block * count));
  lastSlab = new (slab) SlabHeader{lastSlab};
  for (std::size_t i = count; i-- > 0;)
    Push(c, slab + kSlabHeader + i * block);
}

}  // namespace

void* Take(std::size_t bytes) {
  int c = ClassOf(bytes);
  if (c == kClasses) return ::operator new(bytes);
  if (!freeLists[c]) Refill(c);
  FreeBlock* block = freeLists[c];
  SW_UNPOISON(block, kSmallest << c);
  freeLists[c] = block->next;
  return block;
}

void SetAside(std::size_t bytes) {
  int c = ClassOf(bytes);
  if (c == kClasses) return;
  if ((kSmallest << c) >= kSlab || !freeLists[c]) Refill(c);
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  int c = ClassOf(bytes);
  if (c == kClasses) {
    ::operator delete(block);
    return;
  }
  Push(c, block);
}

}  // namespace sw::recycled
