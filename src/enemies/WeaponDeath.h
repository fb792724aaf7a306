#pragma once
// The death animation that answers the hero's last weapon and attack variant (the markers his
// attack leaves in UtilsMain). Empty when the variant has no matching death: nothing is played.
#include <string>

namespace kb {

class WeaponDeath {
 public:
  enum class Table {
    Melee,      // a hammer of any other variant falls back to the first, any knuckle is the one
    Boss,       // every weapon row listed strictly
    BossChild,  // no hammer or knuckle deaths: those fall to the hand row
  };
  static std::string Animation(Table table);
  static std::string Animation(Table table, const std::string& equipUsing, int atkBlade, int atkSword,
                               int atkHammer, int atkKnuckle, int atkHand);
};

}  // namespace kb
