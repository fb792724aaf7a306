/*
 * Replays the player's drops on a LevelPuzzle and tests whether some drop can still change it; a
 * walk over the reachable states with the same test counts the orders that end stranded. In play,
 * the first OnDrop has Bind pair the scene's rooms with the model's indices, and later drops use
 * that pairing. Once following stops it stays off.
 */
#include "level/HeroStranding.h"

#include <limits>
#include <string>
#include <unordered_map>

#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/VisitTower.h"
#include "platform/core/Log.h"

namespace kb {

HeroStranding::HeroStranding(const LevelData& level) : _puzzle(level) {}

bool HeroStranding::IsStranded(const LevelPuzzle& state) {
  if (state.Outcome() != PuzzleOutcome::Playing) return false;
  const LevelPuzzle::Key key = state.StateKey();
  // Each drop is tried on a copy; one that ends the level or alters the key proves the hero can
  // still act. With no valid drop at all he is stranded too.
  for (PuzzleDrop drop : state.ValidDrops()) {
    LevelPuzzle next = state;
    next.Drop(drop);
    if (next.Outcome() != PuzzleOutcome::Playing || !(next.StateKey() == key)) return false;
  }
  return true;
}

namespace {

uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

// Orders from a state, counted once per state: the drops that change nothing are left out, as
// the solver leaves them out of its plans.
uint64_t CountFrom(const LevelPuzzle& state,
                   std::unordered_map<LevelPuzzle::Key, uint64_t, LevelPuzzleKeyHash>& memo) {
  const LevelPuzzle::Key key = state.StateKey();
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  uint64_t count = 0;
  bool moved = false;
  for (PuzzleDrop drop : state.ValidDrops()) {
    LevelPuzzle next = state;
    next.Drop(drop);
    if (next.Outcome() != PuzzleOutcome::Playing) {
      // A finished level adds no stranding order, but it shows that this state is not stuck.
      moved = true;
      continue;
    }
    if (next.StateKey() == key) continue;
    moved = true;
    count = SaturatingAdd(count, CountFrom(next, memo));
  }
  // Nothing moved, so this state is itself one stranded ending. With two useful drops, one ending
  // the level and one leading to such a state, the count is 0 + 1 = 1.
  if (!moved) count = 1;
  memo.emplace(key, count);
  return count;
}

}  // namespace

uint64_t HeroStranding::CountStrandingOrders(const LevelData& level) {
  LevelPuzzle start(level);
  if (start.Outcome() != PuzzleOutcome::Playing) return 0;
  std::unordered_map<LevelPuzzle::Key, uint64_t, LevelPuzzleKeyHash> memo;
  return CountFrom(start, memo);
}

bool HeroStranding::Bind(const LevelMap& map) {
  // Set before the checks, so the pairing is tried only once, even when it fails.
  _bound = true;
  if (static_cast<int>(map.visitTowers.size()) != _puzzle.VisitTowerCount()) return false;
  _rooms.assign(map.visitTowers.size(), {});
  for (size_t t = 0; t < map.visitTowers.size(); ++t) {
    const VisitTower* tower = map.visitTowers[t];
    if (!tower || static_cast<int>(tower->slots.size()) != _puzzle.RoomCount(static_cast<int>(t))) return false;
    for (RoomTower* room : tower->slots) _rooms[t].emplace_back(room);
  }
  return true;
}

void HeroStranding::OnDrop(const LevelMap& map, const RoomTower* room) {
  if (!_following) return;
  if (!_bound && !Bind(map)) {
    Log::Warn("The rooms of the level do not match its file; a stranded hero will not be noticed");
    _following = false;
    return;
  }
  for (size_t t = 0; t < _rooms.size(); ++t)
    for (size_t r = 0; r < _rooms[t].size(); ++r)
      if (_rooms[t][r].Get() == room) {
        if (!_puzzle.Drop({static_cast<int>(t), static_cast<int>(r)}).accepted) {
          Log::Warn("The rules refuse the drop into room ", r + 1, " of visit tower ", t + 1);
          _following = false;
        }
        return;
      }
  _following = false;  // a room outside the visit towers' file rooms
}

}  // namespace kb
