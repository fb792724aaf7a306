#include "platform/render/ZeroPages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace kb {
namespace {
constexpr size_t kHugePage = size_t(2) << 20;
}

ZeroPages::ZeroPages(size_t bytes) {
  if (bytes == 0) return;
#ifdef MADV_HUGEPAGE
  // Room to start on a huge page's boundary; the pages past the block are never touched, so they
  // cost nothing.
  _mapSize = (bytes + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
  void* map = mmap(nullptr, _mapSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map != MAP_FAILED) {
    _map = map;
    const uintptr_t start = (reinterpret_cast<uintptr_t>(map) + kHugePage - 1) & ~(uintptr_t(kHugePage) - 1);
    _data = reinterpret_cast<void*>(start);
    _size = bytes;
    madvise(_data, (bytes + kHugePage - 1) / kHugePage * kHugePage, MADV_HUGEPAGE);  // a wish: may be refused
    return;
  }
  _mapSize = 0;
#endif
  _data = std::calloc(bytes, 1);
  if (_data) _size = bytes;
}

ZeroPages::~ZeroPages() {
  if (_map)
    munmap(_map, _mapSize);
  else
    std::free(_data);
}

}  // namespace kb
