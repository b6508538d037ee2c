// Two ways in: under the address sanitizer its allocator reports every allocation to a hook;
// otherwise this program's malloc family stands in for the C library's and passes each call on
// to it (glibc names its own entry points __libc_*).
#include "support/counting_allocator.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Constant-initialised, so reaching it from malloc never allocates.
thread_local sw::testing::Allocations counted;

void Count(std::size_t size) {
  ++counted.count;
  counted.bytes += size;
}

}  // namespace

sw::testing::Allocations sw::testing::AllocatedSoFar() {
  return counted;
}

#if defined(__SANITIZE_ADDRESS__)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC's libasan exports the hook but GCC ships no header declaring it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

void OnMalloc(const volatile void*, std::size_t size) {
  Count(size);
}
void OnFree(const volatile void*) {}

[[maybe_unused]] const int installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);

}  // namespace

#else

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t align, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
  Count(size);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  Count(count * size);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  Count(size);
  return __libc_realloc(p, size);
}
void* memalign(std::size_t align, std::size_t size) noexcept {
  Count(size);
  return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) noexcept {
  return memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) noexcept {
  void* p = memalign(align, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) noexcept {
  __libc_free(p);
}
}

#endif
