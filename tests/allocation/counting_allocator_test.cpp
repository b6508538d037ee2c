// The counting allocator that the allocation figures rest on: it sees operator new and plain
// malloc alike, and only the calling thread's.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "support/counting_allocator.h"

namespace sw::testing {
namespace {

TEST(CountingAllocatorTest, CountsOperatorNewAndMallocOnThisThreadOnly) {
  Allocations before = AllocatedSoFar();
  auto number = std::make_unique<long>(7);
  void* volatile block = std::malloc(100);  // kept, so the pair is not optimised away
  Allocations made = AllocatedSoFar() - before;
  std::free(block);
  EXPECT_EQ(made.count, 2u);
  EXPECT_EQ(made.bytes, sizeof(long) + 100);

  std::atomic<bool> go = false;
  std::thread other([&go] {
    while (!go)
      std::this_thread::yield();
    auto elsewhere = std::make_unique<long>(8);
  });
  before = AllocatedSoFar();  // after the thread's start, which allocates here
  go = true;
  other.join();
  EXPECT_EQ((AllocatedSoFar() - before).count, 0u) << "the other thread's allocation";
}

}  // namespace
}  // namespace sw::testing
