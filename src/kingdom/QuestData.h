#pragma once
// What one kind of level asks of the player: the quest's term and its pictures.
#include <string>

#include "level/ELevelCondition.h"

namespace kb {

struct QuestData {
  ELevelCondition Condition = ELevelCondition::KillAll;
  std::string Quest;         // a term of the term tables
  std::string Sprite;        // pictures under assets/ (none shipped yet)
  std::string SpriteSquare;
};

}  // namespace kb
