// Counts the bytes that operator new hands out in this program, so a benchmark can report what
// an operation allocates.
#pragma once

#include <cstddef>

namespace sw::bench {

std::size_t AllocatedBytes();

}  // namespace sw::bench
