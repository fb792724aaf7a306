#pragma once
// Named layers 0..31, as physics masks and camera culling use them.
#include <cstdint>
#include <string>

namespace kb {

class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;
  // The layer of a name, registering it on first use; -1 when all 32 are taken.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
  static uint32_t MaskOf(const std::string& name) { return Mask(NameToLayer(name)); }
  static constexpr uint32_t kAll = 0xffffffffu;
};

}  // namespace kb
