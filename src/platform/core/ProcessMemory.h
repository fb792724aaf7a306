#pragma once
// How much memory this process holds, for the bot's report and the soak test.
#include <cstddef>

namespace kb {

class ProcessMemory {
 public:
  // Resident set size in bytes; 0 where the system does not say.
  static size_t ResidentBytes();
  // Bytes of live heap allocations. Under AddressSanitizer this is its own count, which leaves
  // out the freed memory it holds back to catch use after free (that inflates the resident size).
  static size_t HeapInUseBytes();
};

}  // namespace kb
