#pragma once
// One slot of a prize wheel as the catalogue gives it: what it pays (a LuckySpinType or a
// TGLuckySpinType, by wheel), how much, and the draws 0..99 that land on it (low <= r <= high).
#include <string>
#include <vector>

namespace kb {

struct WheelSlot {
  int kind = 0;
  int value = 0;
  int low = 0;
  int high = 0;

  bool Holds(int r) const { return low <= r && r <= high; }
  bool operator==(const WheelSlot&) const = default;

  static constexpr int kSlots = 8;      // a wheel has eight slots of 45 degrees
  static constexpr int kDraws = 100;    // draws are 0 .. 99

  // Empty when the slots are eight and their ranges cover 0..99 once each; else the first problem.
  static std::string CheckRanges(const std::vector<WheelSlot>& slots);
  // The first slot holding r; slot 0, with a log line, when none does.
  static int IndexFor(const std::vector<WheelSlot>& slots, int r);
};

}  // namespace kb
