#pragma once
// The calendar fields of a moment in the device's time zone. The C library's thread-safe form of
// this differs per system, so it lives here.
#include <ctime>

namespace kb {

class LocalTime {
 public:
  // False when the moment cannot be represented (out then holds zeros).
  static bool Split(std::time_t secs, std::tm* out);
};

}  // namespace kb
