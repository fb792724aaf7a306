#pragma once
// Shared set-up of the fuzz targets: the engine's log stays quiet (every bad input is logged by
// design), and inputs are seen as text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"

namespace kb::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// At the start of every input: a quiet log, and the "once per value" warnings forgotten, so each
// input runs the same code however many came before it.
inline void BeginInput() {
  static const bool quiet = [] {
    Log::SetStderr(false);
    Log::SetMinLevel(LogLevel::Error);
    return true;
  }();
  (void)quiet;
  Log::Reset();
}

}  // namespace kb::fuzz
