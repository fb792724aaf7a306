#include "platform/render/ZeroPages.h"

#include <sys/mman.h>

namespace kb {

ZeroPages::ZeroPages(size_t bytes, bool faultInAhead) {
  if (bytes == 0) return;
  void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) return;
  _data = map;
  _size = bytes;
#ifdef MADV_POPULATE_WRITE
  // The kernel makes the pages writable without writing a byte, so the frame's own writes may
  // come at any time (the caller writes them without waiting; a page not in yet it faults in
  // itself). A kernel without it (before Linux 5.14) refuses and nothing is done ahead.
  if (faultInAhead) _faultIn = std::thread([map, bytes] { madvise(map, bytes, MADV_POPULATE_WRITE); });
#else
  (void)faultInAhead;
#endif
}

ZeroPages::~ZeroPages() {
  if (_faultIn.joinable()) _faultIn.join();
  if (_data) munmap(_data, _size);
}

}  // namespace kb
