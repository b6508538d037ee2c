/*
 * Replaces the program's global operator new and delete to keep a running total of the bytes
 * requested. The new forms here all go through one helper that counts and allocates, while the
 * deletes only free, so the total never goes down by a release and a caller measures an operation
 * by subtracting two readings.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allocated = 0;

void* Allocate(std::size_t size, std::size_t align) {
  allocated += size;
  // malloc(0) may return null, which would look like a failure below, so an empty request gets one
  // byte but counts as 0.
  size = size == 0 ? 1 : size;
  // aligned_alloc is given a multiple of the alignment: 100 bytes at 64 become 128, though 100 are
  // counted.
  void* p = align > alignof(std::max_align_t)
                ? std::aligned_alloc(align, (size + align - 1) / align * align)
                : std::malloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

std::size_t sw::bench::AllocatedBytes() {
  return allocated;
}

void* operator new(std::size_t size) {
  return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
  return Allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return Allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
