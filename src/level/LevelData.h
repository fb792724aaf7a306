#pragma once
// A level as read from assets/levels/LevelN.json and checked (LevelFormat): plain records that the
// scene builder turns into towers, rooms and units, and that the rules model (LevelPuzzle) plays.
// Only a level that passed every check is ever handed out as a LevelData.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/ELevelCondition.h"
#include "level/EUnitType.h"
#include "level/ItemType.h"
#include "level/NameBoss.h"
#include "platform/json/Json.h"

namespace kb {

// Where something stands: tower -1 is the home tower, 0.. the visit towers in file order.
struct LevelPlace {
  int tower = -1;
  int room = -1;
  int unit = -1;
  bool operator==(const LevelPlace&) const = default;
};

// One unit or item standing in a room. Fields that a class does not use keep their defaults.
struct LevelUnit {
  std::string className;  // "Player", "Princess", "EnemyMelee", "ItemMultiOrDivi", ...
  EUnitType type = EUnitType::Enemy;
  std::string id;         // optional name, unique in the level (teleport partners refer to it)
  std::string place;      // "visitTowers[0].rooms[1].units[2]", for messages and node names

  int32_t damage = 0;     // the power; a weapon's bonus; a trap's cost
  float factor = 0;       // ItemMultiOrDivi: its `damage`, the factor (> 0)
  bool multi = true;      // ItemMultiOrDivi: the label's sign (x or ÷)
  ItemType EquipType = ItemType::None;  // items: what they do; Player: the weapon he starts with

  // Player
  bool hasKey = false;
  std::string skinHammer, skinKnuckle, skinHand;
  // Princess: a present lock makes her caged
  bool lockObj = false;
  bool lockObj2 = false;
  // EnemyMelee
  bool IsAttackSword = false, IsAttackBlade = false, IsAttackHand = true, IsAttackLeg = false;
  std::string itemSwordSkin;  // also ItemEquip's weapon attachment
  std::string itemBladeSkin, itemHandLegSkin;
  // EnemyMelee, EnemyBoss, EnemyBossChild
  std::string currentSkin, currentHead;
  NameBoss nameBoss = NameBoss::Mommy;
  // every enemy and boss
  std::optional<std::array<float, 4>> ColorBlood;
  // enemies in rooms: carries a seasonal-event token while that event runs
  bool turkey = false;
  // ItemTeleport: the partner's id and where it stands
  std::string itemTeleport;
  LevelPlace teleportPartner;
  // GemHandles
  int gems = 0;
  float duration = 0;
  float durationIncreasePerGem = 0;
};

struct LevelRoom {
  std::vector<LevelUnit> units;  // in the order the hero meets them, left to right
};

struct LevelTower {
  std::vector<LevelRoom> rooms;  // from top to bottom
};

struct LevelBoss {
  LevelUnit unit;                    // EnemyBoss or a tap-fight boss kind
  bool tapFight = false;             // the tap-driven fight instead of the power comparison
  std::optional<LevelUnit> princess; // stands beyond the boss; the tap fight ends with her rescue
};

struct LevelData {
  std::string file;  // where it was read from
  ELevelCondition condition = ELevelCondition::KillAll;
  float DurationMoveCamera = 0;
  int indexVisitTower = 0;
  LevelTower homeTower;
  std::vector<LevelTower> visitTowers;
  std::optional<LevelBoss> boss;
  Json tutorial;      // the onboarding block, carried as written (null when absent)
  LevelPlace hero;    // where the Player stands (always in the home tower)

  const LevelUnit& Hero() const { return homeTower.rooms[hero.room].units[hero.unit]; }
  const LevelUnit* At(const LevelPlace& p) const;
};

inline const LevelUnit* LevelData::At(const LevelPlace& p) const {
  const LevelTower* tower = p.tower < 0 ? &homeTower
                            : static_cast<size_t>(p.tower) < visitTowers.size() ? &visitTowers[p.tower]
                                                                                : nullptr;
  if (!tower || p.room < 0 || static_cast<size_t>(p.room) >= tower->rooms.size()) return nullptr;
  const auto& units = tower->rooms[p.room].units;
  if (p.unit < 0 || static_cast<size_t>(p.unit) >= units.size()) return nullptr;
  return &units[p.unit];
}

}  // namespace kb
