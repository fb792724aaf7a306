/*
 * Measures memory from two unrelated sources: the kernel's page counts in /proc/self/statm and the
 * allocator's own totals. The build decides whether the second comes from glibc or
 * AddressSanitizer.
 */
#include "platform/core/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define KB_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KB_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef KB_ADDRESS_SANITIZER
// From the sanitizer runtime's allocator interface (GCC ships the runtime without the header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kb {

size_t ProcessMemory::ResidentBytes() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long total = 0, resident = 0;
  const bool ok = std::fscanf(f, "%lu %lu", &total, &resident) == 2;
  std::fclose(f);
  const long page = sysconf(_SC_PAGESIZE);
  // statm counts pages, so 2560 resident pages of 4096 bytes give 10485760.
  return ok && page > 0 ? static_cast<size_t>(resident) * static_cast<size_t>(page) : 0;
}

size_t ProcessMemory::HeapInUseBytes() {
#ifdef KB_ADDRESS_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  // Blocks large enough for their own mmap are counted in hblkhd, not in uordblks.
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace kb
