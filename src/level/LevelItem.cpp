/*
 * The label is written once at start, while a click reads the sibling place anew: reordering the
 * buttons later changes the level opened but not the number shown.
 */
#include "level/LevelItem.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "record/Constants.h"
#include "record/Data.h"

namespace kb {

int LevelItem::LevelIndex() const { return GetNode()->SiblingIndex(); }

void LevelItem::Start() {
  if (Label* l = level.Get()) l->SetText(std::to_string(LevelIndex() + 1));
}

void LevelItem::OnClickLevelItem() {
  // Stored before the game scene is requested.
  Data::SetCurrentLevel(LevelIndex());
  Log::Debug("Level counter set to ", Data::CurrentLevel());
  GetEngine().LoadScene(Constants::GAME_SCENE);
}

}  // namespace kb
