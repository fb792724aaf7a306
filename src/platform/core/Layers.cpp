/*
 * Translates layer names to indexes 0..31 and back through one process-wide table, with both
 * lookups under the same mutex. Asking for an unknown name also stores it.
 */
#include "platform/core/Layers.h"

#include <array>
#include <mutex>

namespace kb {
namespace {
std::mutex g_mutex;
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
  std::lock_guard lock(g_mutex);
  auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[i] == name) return i;
  // New names are stored from slot 8 up, so 3, 6 and 7 stay unnamed.
  for (int i = 8; i < 32; ++i)
    if (names[i].empty()) {
      names[i] = name;
      return i;
    }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  std::lock_guard lock(g_mutex);
  if (layer < 0 || layer >= 32) return {};
  return Names()[layer];
}

}  // namespace kb
