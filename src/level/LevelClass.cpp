/*
 * Holds the fixed table that ties a class name in a level file to a unit type and a group. Find
 * gives the row for a name, and Fields turns that row's group into the list of keys the class may
 * carry. The group is the finer of the two sorts: EnemyMelee and EnemyBossChild share the type
 * Enemy with EnemyGhost, yet each of the three has a different field list.
 */
#include "level/LevelClass.h"

namespace kb {
namespace {

using Group = LevelClass::Group;

// One more enemy of an existing group needs just a row here. A new group also needs a case in
// Fields and one in the level parser's switch over groups. Names must stay unique, since the
// search stops at the first match.
constexpr LevelClass kClasses[] = {
    {"Player", EUnitType::Hero, Group::Hero},
    {"Princess", EUnitType::Princess, Group::Princess},
    {"EnemyBear", EUnitType::Enemy, Group::Enemy},
    {"EnemyBunyip", EUnitType::Enemy, Group::Enemy},
    {"EnemyDemon", EUnitType::Enemy, Group::Enemy},
    {"EnemyDragon", EUnitType::Enemy, Group::Enemy},
    {"EnemyDragonGold", EUnitType::Enemy, Group::Enemy},
    {"EnemyFire", EUnitType::Enemy, Group::Enemy},
    {"EnemyGhost", EUnitType::Enemy, Group::Enemy},
    {"EnemyGoblin", EUnitType::Enemy, Group::Enemy},
    {"EnemyHorn", EUnitType::Enemy, Group::Enemy},
    {"EnemyJung", EUnitType::Enemy, Group::Enemy},
    {"EnemyKappa", EUnitType::Enemy, Group::Enemy},
    {"EnemyKraken", EUnitType::Enemy, Group::Enemy},
    {"EnemyKraken1", EUnitType::Enemy, Group::Enemy},
    {"EnemyKraken2", EUnitType::Enemy, Group::Enemy},
    {"EnemyKraken3", EUnitType::Enemy, Group::Enemy},
    {"EnemyKraken4", EUnitType::Enemy, Group::Enemy},
    {"EnemyKraken5", EUnitType::Enemy, Group::Enemy},
    {"EnemyKraken6", EUnitType::Enemy, Group::Enemy},
    {"EnemyMelee", EUnitType::Enemy, Group::Melee},
    {"EnemyPoliceStick", EUnitType::Enemy, Group::Enemy},
    {"EnemyRange", EUnitType::Enemy, Group::Enemy},
    {"EnemySpider", EUnitType::Enemy, Group::Enemy},
    {"EnemySpider2", EUnitType::Enemy, Group::Enemy},
    {"EnemyWolf", EUnitType::Enemy, Group::Enemy},
    {"EnemyWolfGhost", EUnitType::Enemy, Group::Enemy},
    {"EnemyYeti", EUnitType::Enemy, Group::Enemy},
    {"EnemyBossChild", EUnitType::Enemy, Group::BossChild},
    {"EnemyBoss", EUnitType::Boss, Group::Boss},
    {"EnemyDragonHead", EUnitType::Boss, Group::TapBoss},
    {"EnemyIceDragon", EUnitType::Boss, Group::TapBoss},
    {"EnemyPoisonSnake", EUnitType::Boss, Group::TapBoss},
    {"EnemyUmibozu", EUnitType::Boss, Group::TapBoss},
    {"EnemyWendigo", EUnitType::Boss, Group::TapBoss},
    {"ItemMultiOrDivi", EUnitType::Item, Group::MultiOrDivi},
    {"ItemEquip", EUnitType::Item, Group::Equip},
    {"ItemChest", EUnitType::Item, Group::Chest},
    {"ItemLock", EUnitType::Item, Group::Lock},
    {"ItemTeleport", EUnitType::Item, Group::Teleport},
    {"ItemTrap", EUnitType::Item, Group::Trap},
    {"GemHandles", EUnitType::Gem, Group::Gems},
};

}  // namespace

// Compares the whole name, case included, so "enemybear" finds nothing. The pointer leads into the
// static table: it stays valid for the whole run and must not be deleted.
const LevelClass* LevelClass::Find(std::string_view name) {
  for (const auto& c : kClasses)
    if (c.name == name) return &c;
  return nullptr;
}

// The views point at string literals, so the list may outlive this object. "class" and "id" are
// left for the caller to add. ItemTrap, for instance, gives damage and EquipType, while a chest or
// a lock gives an empty list.
std::vector<std::string_view> LevelClass::Fields() const {
  switch (group) {
    case Group::Hero: return {"damage", "hasKey", "EquipType", "skinHammer", "skinKnuckle", "skinHand"};
    case Group::Princess: return {"lockObj", "lockObj2"};
    case Group::Enemy: return {"damage", "ColorBlood", "turkey"};
    case Group::Melee:
      return {"damage", "ColorBlood", "IsAttackSword", "IsAttackBlade", "IsAttackHand", "IsAttackLeg",
              "itemSwordSkin", "itemBladeSkin", "itemHandLegSkin", "currentSkin", "turkey"};
    case Group::BossChild: return {"damage", "ColorBlood", "nameBoss", "currentSkin", "currentHead", "turkey"};
    case Group::Boss: return {"damage", "ColorBlood", "nameBoss", "currentSkin", "currentHead"};
    case Group::TapBoss: return {"damage", "ColorBlood"};
    case Group::MultiOrDivi: return {"damage", "EquipType", "multi"};
    case Group::Equip: return {"damage", "EquipType", "itemSwordSkin"};
    case Group::Chest:
    case Group::Lock: return {};
    case Group::Teleport: return {"itemTeleport"};
    case Group::Trap: return {"damage", "EquipType"};
    case Group::Gems: return {"gems", "duration", "durationIncreasePerGem"};
  }
  return {};
}

}  // namespace kb
