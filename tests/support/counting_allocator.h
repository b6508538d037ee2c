// Counts the heap allocations made on the calling thread, in the programs that link this library:
// a test or a benchmark can then say how often, and how much, an operation allocates. It counts
// at malloc, so operator new and the libraries that allocate by themselves (Bullet) both show.
// Other threads (the analytics worker) keep their own counts, so a frame's figures do not
// depend on their timing.
#pragma once

#include <cstddef>

namespace sw::testing {

struct Allocations {
  std::size_t count = 0;
  std::size_t bytes = 0;

  Allocations operator-(const Allocations& earlier) const {
    return {count - earlier.count, bytes - earlier.bytes};
  }
};

// Everything allocated on this thread so far.
Allocations AllocatedSoFar();

}  // namespace sw::testing
