#pragma once
// The rules of a level without the engine: what one drop of the hero into a room leads to, up to
// the next drag or the end of the level. The solver plays it to prove levels winnable, and the bot
// follows the plans it finds through the real game, so these rules must stay the game's own:
// a drop is taken in a room of the current visit tower that holds something not yet spent; the
// hero meets the room's contents in their listed order (the builder lays them out left to right
// and he enters on the left, so the nearest is always the next); he beats an enemy only with
// strictly more power and then adds its power (not a goblin's or a kappa's); items change his
// power, a chest needs his key, a teleport takes him away (a win), a princess is a win when she
// is free or he has the key; a cleared visit tower hands over to the next one and, after the last,
// the boss or the win.
//
// A copy is a cheap value (the level's layout is shared), so a search can branch by copying.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level/LevelData.h"

namespace kb {

// A drop into a room: the visit tower's index and the room's index in the file (from the top).
struct PuzzleDrop {
  int tower = 0;
  int room = 0;
  bool operator==(const PuzzleDrop&) const = default;
};

enum class PuzzleOutcome {
  Playing,  // the hero waits for the next drag
  Won,
  Lost,
  Stuck,    // the hero can never be dragged again (the rules no longer lead here)
};

class LevelPuzzle {
 public:
  explicit LevelPuzzle(const LevelData& level);

  int32_t Power() const { return _power; }
  bool HasKey() const;
  ELevelCondition Condition() const;
  int IndexVisitTower() const { return _index; }
  int VisitTowerCount() const;
  int RoomCount(int tower) const;  // rooms in the file, removed ones included
  PuzzleOutcome Outcome() const { return _outcome; }
  // The room the hero stands in; none while he is still in the home tower.
  std::optional<PuzzleDrop> HeroRoom() const;

  // The rooms that take a drop now, in tower and room order.
  std::vector<PuzzleDrop> ValidDrops() const;
  bool IsValidDrop(PuzzleDrop drop) const;

  struct DropReport {
    bool accepted = false;          // false for an invalid drop: nothing changed
    std::optional<int64_t> margin;  // the smallest power lead over an enemy, boss or trap met
  };
  DropReport Drop(PuzzleDrop drop);

  // Rooms shrink away and grow: where a room of the file now is among its tower's rooms (-1 once
  // it has shrunk away), and how many rooms a tower shows now (tower -1 is the home tower).
  bool IsRoomRemoved(PuzzleDrop room) const;
  int SlotIndex(PuzzleDrop room) const;
  int SlotCount(int tower) const;
  // Whether the thing at a place of the visit towers is spent (killed, used, opened).
  bool IsSpent(const LevelPlace& place) const;

  // Everything later drops depend on; two states with equal keys play out alike.
  struct Key {
    std::array<uint64_t, 2> spent{};
    int32_t power = 0;
    int32_t index = 0;
    bool bossFought = false;
    bool operator==(const Key&) const = default;
  };
  Key StateKey() const { return Key{_spent.words, _power, _index, _bossFought}; }
  // The same without the power, and without what is left in the towers behind the current one
  // (no later drop can reach them): two states with equal progress keys differ only in power.
  Key ProgressKey() const;

  // The power changes, saturating at the 32-bit limits. Products and quotients are taken in
  // single precision and rounded half to even (2.5 -> 2, 3.5 -> 4).
  static int32_t AddPower(int32_t power, int64_t delta);
  static int32_t MultiplyPower(int32_t power, float factor);
  static int32_t DividePower(int32_t power, float factor);

 private:
  struct Bits {
    std::array<uint64_t, 2> words{};
    bool Test(int i) const { return (words[i >> 6] >> (i & 63)) & 1u; }
    void Set(int i) { words[i >> 6] |= uint64_t(1) << (i & 63); }
  };
  struct Layout;

  int RoomId(PuzzleDrop drop) const;
  int RoomTowerOf(int room) const;
  int FirstNormal(int room) const;
  bool HasEnemy(int room) const;
  bool IsRemovable(int room) const;
  bool IsClearTower(int tower) const;
  void Search(DropReport& report);
  void AfterRoomDone(DropReport& report);
  void SearchOn();
  void Note(DropReport& report, int64_t margin) const;

  std::shared_ptr<const Layout> _layout;
  Bits _spent;    // things killed, used or opened (an ItemLock is spent from the start)
  Bits _removed;  // rooms that shrank away
  int32_t _power = 0;
  int _index = 0;
  int _heroRoom = -1;
  bool _bossFought = false;
  PuzzleOutcome _outcome = PuzzleOutcome::Playing;
};

struct LevelPuzzleKeyHash {
  size_t operator()(const LevelPuzzle::Key& k) const;
};

}  // namespace kb
