#include "flow/LevelText.h"

#include <string>

#include "flow/GameController.h"
#include "hero/Player.h"
#include "kingdom/QuestResources.h"
#include "kingdom/TermLabel.h"
#include "level/LevelMap.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "record/EventController.h"

namespace kb {

std::string LevelText::Text(int shownLevel) {
  return Localization::Term("Level", {{"VALUE", std::to_string(shownLevel)}});
}

void LevelText::Start() {
  // The label is handed over after the component is added, so the creation steps run here.
  ChangeLevel();
  EventController::CurrentLevelChanged.Disconnect(s_levelChangedHandle);
  s_levelChangedHandle = _levelChangedHandle = EventController::CurrentLevelChanged.Connect([this] { ChangeLevel(); });
  _languageHandle = Localization::LanguageChanged().Connect([this](const std::string&) { Show(_shown); });
}

void LevelText::OnDestroy() {
  // Only while it is still the listener: a newer label may have taken over.
  if (_levelChangedHandle != 0 && s_levelChangedHandle == _levelChangedHandle) {
    EventController::CurrentLevelChanged.Disconnect(_levelChangedHandle);
    s_levelChangedHandle = 0;
  }
  Localization::LanguageChanged().Disconnect(_languageHandle);
}

void LevelText::ChangeLevel() {
  Show(Data::CurrentLevel() + 1);
  ShowQuest();
}

void LevelText::ShowQuest() {
  Label* label = quest.Get();
  if (!label) return;
  GameController* game = GameController::Instance();
  LevelMap* map = game ? game->Map() : nullptr;
  const QuestData* found = map ? QuestResources::Instance()->GetQuestByCondition(map->condition) : nullptr;
  Tweens::Kill(label);
  _questShown = false;
  label->GetNode()->SetActive(found != nullptr);
  if (!found) return;
  TermLabel::Bind(label, found->Quest);
  Color c = label->Color();
  c.a = 1;
  label->SetColor(c);
  _questShown = true;
}

void LevelText::Update() {
  if (!_questShown) return;
  GameController* game = GameController::Instance();
  Player* hero = game ? game->GetPlayer() : nullptr;
  Label* label = quest.Get();
  // Tall towers reach up under the label: the quest stays until the hero's first move, then
  // gives way to the rooms.
  if (!label || !hero || hero->Turn() == ETurn::Drag || hero->Turn() == ETurn::None) return;
  _questShown = false;
  Ref<Label> ref(label);
  Tweens::FadeColor(label, [label] { return label->Color(); }, [label](kb::Color col) { label->SetColor(col); }, 0, 0.5f)
      .SetTarget(label)
      .OnComplete([ref] {
        if (Label* done = ref.Get()) done->GetNode()->SetActive(false);
      });
}

void LevelText::ChangeLevelMinusOne() { Show(Data::CurrentLevel()); }

void LevelText::Show(int shownLevel) {
  _shown = shownLevel;
  if (Label* l = level.Get()) l->SetText(Text(shownLevel));
}

}  // namespace kb
