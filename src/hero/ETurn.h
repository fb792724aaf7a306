#pragma once
// The hero's turn: what his per-frame logic is doing now.
#include <array>
#include <cstdint>
#include <string_view>

namespace kb {

enum class ETurn : int32_t {
  None = 0,            // waiting: dropped and not landed, flashing, or dead through an item
  Drag = 1,            // the only turn in which the player may pick him up
  Searching = 2,       // the per-frame target search runs
  Attacking = 3,
  UsingItem = 4,
  MoveToItem = 5,      // walking to an item, or to an enemy standing too far away
  SavingPrincess = 6,
  Lost = 7,            // lost the comparison; waits for the enemy's blow
  FightingBoss = 8,    // the tap-driven boss fight
  MoveToEnemy = 9,     // the run-up of the tap fight
  Win = 10,            // never entered
};

inline constexpr std::array<std::string_view, 11> kTurnNames = {
    "None", "Drag", "Searching", "Attacking", "UsingItem", "MoveToItem",
    "SavingPrincess", "Lost", "FightingBoss", "MoveToEnemy", "Win"};

inline std::string_view ToString(ETurn t) {
  auto i = static_cast<size_t>(t);
  return i < kTurnNames.size() ? kTurnNames[i] : std::string_view("?");
}

}  // namespace kb
