// Bullet's memory from free lists that keep what was freed. A collider that leaves and re-enters
// the world (a pulsing pickup every step, a brick shown again) or a body added for a moment takes
// the broad-phase entry, tree nodes and shapes that went before, so play in steady state makes no
// heap calls for Bullet; the lists keep their peak for the run. What a scene may come to hold at
// once is set aside in slabs as its objects are added (ReserveBlocks), so a collider switched on
// or a pair met for the first time in play finds its blocks ready.
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <new>

#include "platform/physics/bullet_scene.h"

namespace sw::bullet {
namespace {

// Each block starts with its size class; the 16 bytes keep what follows as aligned as malloc's.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kSmallest = 16;
constexpr int kClasses = 10;         // 16 bytes to 8 KB, doubling
constexpr int kUnpooled = kClasses;  // larger blocks (arrays that grew) go back to the heap

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::mutex lock;
  std::array<FreeBlock*, kClasses> free{};
  std::array<int, kClasses> promised{};  // blocks the live scenes have set aside
  std::array<int, kClasses> backed{};    // blocks made for promises, never fewer than promised
};

// Never destroyed: Bullet objects of static lifetime may free blocks while the program ends.
Pools& ThePools() {
  static Pools* pools = new Pools;
  return *pools;
}

int ClassOf(std::size_t size) {
  int c = 0;
  for (std::size_t bytes = kSmallest; bytes < size; bytes *= 2)
    if (++c == kClasses) return kUnpooled;
  return c;
}

// Puts `count` new blocks of class `c` on its free list, carved from one slab (never freed).
void Carve(Pools& pools, int c, int count) {
  std::size_t stride = (kSmallest << c) + kHeader;
  auto* slab = static_cast<unsigned char*>(std::malloc(stride * std::size_t(count)));
  if (!slab) throw std::bad_alloc();
  for (int i = 0; i < count; ++i) {
    unsigned char* raw = slab + stride * std::size_t(i);
    *reinterpret_cast<int*>(raw) = c;
    pools.free[c] = new (raw + kHeader) FreeBlock{pools.free[c]};
  }
}

void* Take(std::size_t size) {
  int c = ClassOf(size);
  if (c != kUnpooled) {
    Pools& pools = ThePools();
    std::lock_guard hold(pools.lock);
    if (FreeBlock* block = pools.free[c]) {
      pools.free[c] = block->next;
      return block;
    }
    size = kSmallest << c;
  }
  auto* raw = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!raw) return nullptr;
  *reinterpret_cast<int*>(raw) = c;
  return raw + kHeader;
}

void Give(void* block) {
  if (!block) return;
  unsigned char* raw = static_cast<unsigned char*>(block) - kHeader;
  int c = *reinterpret_cast<int*>(raw);
  if (c == kUnpooled) {
    std::free(raw);
    return;
  }
  Pools& pools = ThePools();
  std::lock_guard hold(pools.lock);
  pools.free[c] = new (block) FreeBlock{pools.free[c]};
}

}  // namespace

void ReserveBlocks(std::size_t bytes, int count) {
  // Bullet's aligned allocation asks for room to align to 16 and to keep the block's start.
  int c = ClassOf(bytes + sizeof(void*) + 15);
  if (c == kUnpooled || count == 0) return;
  Pools& pools = ThePools();
  std::lock_guard hold(pools.lock);
  pools.promised[c] += count;
  if (pools.promised[c] > pools.backed[c]) {
    // A quarter over, so a scene that grows in play (objects made as it goes) rarely carves.
    int more = std::max(pools.promised[c] - pools.backed[c], pools.backed[c] / 4);
    Carve(pools, c, more);
    pools.backed[c] += more;
  }
}

RecycledMemory::RecycledMemory() {
  // Once, before the first Bullet object: a block must go back to the allocator it came from.
  static const bool installed = [] {
    btAlignedAllocSetCustom(Take, Give);
    return true;
  }();
  (void)installed;
}

}  // namespace sw::bullet
