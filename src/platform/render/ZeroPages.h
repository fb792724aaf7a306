#pragma once
// A block of zeroed memory straight from the kernel, for the frame's pixels: fresh pages need no
// clearing, and where the system allows it (transparent huge pages on request) the block is made
// of 2 MB pages, so the first frame that writes the 8 MB faults four pages in, not 2,000.
#include <cstddef>

namespace kb {

class ZeroPages {
 public:
  explicit ZeroPages(size_t bytes);
  ZeroPages(const ZeroPages&) = delete;
  ZeroPages& operator=(const ZeroPages&) = delete;
  ~ZeroPages();

  void* Data() const { return _data; }  // null when the memory could not be had
  size_t Size() const { return _size; }

 private:
  void* _map = nullptr;  // what was mapped: the block with room to align it
  size_t _mapSize = 0;
  void* _data = nullptr;
  size_t _size = 0;
};

}  // namespace kb
