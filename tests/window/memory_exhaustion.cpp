/*
 * Makes allocation really fail by capping the address space and then filling whatever the cap
 * leaves.
 */
#include "tests/window/memory_exhaustion.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace console::testing {
namespace {

// The room left above current use: enough to fill, small enough to fill quickly.
constexpr rlim_t headroom_bytes = 16 << 20;

// The blocks kept, each holding the one before: kept for good, so memory stays exhausted.
void* kept_blocks = nullptr;

// Each block's first word links to the block before it, so every size must hold a pointer. The
// loop stops at the first null from the nothrow new.
void keep_all(std::size_t size) {
  while (void* block = ::operator new(size, std::nothrow)) {
    *static_cast<void**>(block) = kept_blocks;
    kept_blocks = block;
  }
}

// The first field of statm is the whole virtual size in pages.
rlim_t address_space_in_use() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (!statm || std::fscanf(statm, "%lu", &pages) != 1) std::abort();
  std::fclose(statm);
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

void exhaust_memory() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0) std::abort();
  limit.rlim_cur = std::min(limit.rlim_max, address_space_in_use() + headroom_bytes);
  if (setrlimit(RLIMIT_AS, &limit) != 0) std::abort();
  for (std::size_t size = 1 << 20; size > 1024; size /= 2) keep_all(size);
  for (std::size_t size = 1024; size >= sizeof(void*); size -= sizeof(void*)) keep_all(size);
}

}  // namespace console::testing
