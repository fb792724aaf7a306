/*
 * Maps the hero's weapon name and that weapon's variant number to a death animation name. The
 * one-argument form reads the markers from UtilsMain and passes them to the other, which depends
 * on its arguments alone.
 */
#include "enemies/WeaponDeath.h"

#include "record/UtilsMain.h"

namespace kb {
namespace {

// Variant 1, 2, 3 (or the given first variant onward) to a name, else empty.
std::string Pick(int variant, int first, std::initializer_list<const char*> names) {
  int i = variant - first;
  if (i < 0 || i >= int(names.size())) return {};
  return *(names.begin() + i);
}

}  // namespace

std::string WeaponDeath::Animation(Table table) {
  return Animation(table, UtilsMain::equipUsing, UtilsMain::atkBlade, UtilsMain::atkSword, UtilsMain::atkHammer,
                   UtilsMain::atkKnuckle, UtilsMain::atkHand);
}

std::string WeaponDeath::Animation(Table table, const std::string& equipUsing, int atkBlade, int atkSword,
                                   int atkHammer, int atkKnuckle, int atkHand) {
  if (equipUsing == "blade") return Pick(atkBlade, 1, {"DIE_blade1", "DIE_blade2", "DIE_blade3"});
  if (equipUsing == "sword") return Pick(atkSword, 1, {"DIE_sword1", "DIE_sword2", "DIE_sword3"});
  // Leg attacks share the hand counter: 3 gives "DIE_hand&leg", 4 "DIE_leg1", 5 "DIE_leg2".
  if (equipUsing == "leg") return Pick(atkHand, 3, {"DIE_hand&leg", "DIE_leg1", "DIE_leg2"});
  if (table != Table::BossChild) {
    if (equipUsing == "hammer") {
      if (atkHammer == 2) return "DIE_hammer2";
      // With variant 3, Melee gets "DIE_hammer1" and Boss an empty name.
      return table == Table::Melee || atkHammer == 1 ? "DIE_hammer1" : "";
    }
    if (equipUsing == "knuckle") return table == Table::Melee || atkKnuckle == 1 ? "DIE_knuckle1" : "";
  }
  // Unlisted weapon names also end here.
  return Pick(atkHand, 1, {"DIE_hand1", "DIE_hand2", "DIE_hand&leg"});
}

}  // namespace kb
