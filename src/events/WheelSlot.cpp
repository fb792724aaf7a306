/*
 * Checks that a wheel's slots divide the draws 0..99 with no gap or overlap, and finds the slot a
 * draw lands on; after a passed check exactly one slot holds each draw, so taking the first match
 * is enough.
 */
#include "events/WheelSlot.h"

#include <array>

#include "platform/core/Node.h"
#include "platform/core/Log.h"

namespace kb {

std::string WheelSlot::CheckRanges(const std::vector<WheelSlot>& slots) {
  if (slots.size() != kSlots)
    return "a wheel has " + std::to_string(kSlots) + " slots, not " + std::to_string(slots.size());
  // Slot 0 is a real owner, so -1 marks a draw not yet taken.
  std::array<int, kDraws> owner{};
  owner.fill(-1);
  for (size_t i = 0; i < slots.size(); ++i) {
    const WheelSlot& s = slots[i];
    // Checked before the loop below, which uses the range to index owner.
    if (s.low < 0 || s.high >= kDraws || s.low > s.high)
      return "slot " + std::to_string(i) + ": range " + std::to_string(s.low) + ".." + std::to_string(s.high) +
             " is not within 0..99";
    for (int r = s.low; r <= s.high; ++r) {
      if (owner[static_cast<size_t>(r)] >= 0)
        return "slot " + std::to_string(i) + ": draw " + std::to_string(r) + " is already slot " +
               std::to_string(owner[static_cast<size_t>(r)]) + "'s";
      owner[static_cast<size_t>(r)] = static_cast<int>(i);
    }
  }
  for (int r = 0; r < kDraws; ++r)
    if (owner[static_cast<size_t>(r)] < 0) return "draw " + std::to_string(r) + " lands on no slot";
  return {};
}

int WheelSlot::IndexFor(const std::vector<WheelSlot>& slots, int r) {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].Holds(r)) return static_cast<int>(i);
  Log::Warn("Wheel: no slot holds the draw ", r, "; paying slot 0");
  return 0;
}

}  // namespace kb
