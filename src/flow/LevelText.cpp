#include "flow/LevelText.h"

#include <string>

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

void LevelText::ChangeLevel() { Show(Data::CurrentLevel() + 1); }

void LevelText::ChangeLevelMinusOne() { Show(Data::CurrentLevel()); }

void LevelText::Show(int shownLevel) {
  _shown = shownLevel;
  if (Label* l = level.Get()) l->SetText(Text(shownLevel));
}

}  // namespace kb
