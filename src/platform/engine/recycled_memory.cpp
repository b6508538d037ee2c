#include "platform/engine/recycled_memory.h"

#include <array>
#include <new>

namespace sw::recycled {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define SW_ADDRESS_SANITISER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_ADDRESS_SANITISER 1
#endif
#endif

#ifdef SW_ADDRESS_SANITISER
// Under the address sanitiser every block comes from the heap and goes back to it, so a use
// after destruction is still reported.
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kSmallest = 16;
constexpr int kClasses = 10;  // 16 bytes to 8 KB, doubling, so unlike sizes share blocks too

struct FreeBlock {
  FreeBlock* next;
};

// Trivial and constant-initialised: reachable while the program ends, in any thread.
thread_local std::array<FreeBlock*, kClasses> freeLists{};

// The size class of `bytes`, or kClasses when it is larger than the biggest class.
int ClassOf(std::size_t bytes) {
  if (!kRecycle) return kClasses;
  int c = 0;
  for (std::size_t room = kSmallest; room < bytes; room *= 2)
    if (++c == kClasses) return kClasses;
  return c;
}

}  // namespace

void* Take(std::size_t bytes) {
  int c = ClassOf(bytes);
  if (c == kClasses) return ::operator new(bytes);
  if (FreeBlock* block = freeLists[c]) {
    freeLists[c] = block->next;
    return block;
  }
  return ::operator new(kSmallest << c);
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  int c = ClassOf(bytes);
  if (c == kClasses) {
    ::operator delete(block);
    return;
  }
  freeLists[c] = new (block) FreeBlock{freeLists[c]};
}

}  // namespace sw::recycled
