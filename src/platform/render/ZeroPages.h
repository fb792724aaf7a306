#pragma once
// A block of zeroed memory straight from the kernel, for the frame's pixels: fresh pages need no
// clearing. Faulting the 2,000 pages of a frame in costs milliseconds when the first frame first
// writes them, so a thread of its own can fault them in beforehand, beside the start-up.
#include <cstddef>
#include <thread>

namespace kb {

class ZeroPages {
 public:
  ZeroPages(size_t bytes, bool faultInAhead);
  ZeroPages(const ZeroPages&) = delete;
  ZeroPages& operator=(const ZeroPages&) = delete;
  ~ZeroPages();

  void* Data() const { return _data; }  // null when the memory could not be had

 private:
  void* _data = nullptr;
  size_t _size = 0;
  std::thread _faultIn;
};

}  // namespace kb
