/*
 * Wraps two local-time calls that differ in argument order and success value.
 */
#include "platform/core/LocalTime.h"

namespace kb {

bool LocalTime::Split(std::time_t secs, std::tm* out) {
  *out = std::tm{};
#ifdef _WIN32
  return localtime_s(out, &secs) == 0;
#else
  return localtime_r(&secs, out) != nullptr;
#endif
}

}  // namespace kb
