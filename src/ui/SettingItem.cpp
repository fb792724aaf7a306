/*
 * Ties one settings switch to its stored flag. The item keeps no copy of the state: Toggle flips
 * the value in Data, and Refresh reads it back to choose between the two pictures.
 */
#include "ui/SettingItem.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "services/MusicController.h"

namespace kb {

bool SettingItem::IsOn() const {
  switch (settingType) {
    case SettingType::Sound: return Data::SoundState();
    case SettingType::Music: return Data::MusicState();
    case SettingType::Vibration: return Data::VibrateState();
  }
  return false;
}

void SettingItem::Toggle() {
  switch (settingType) {
    case SettingType::Sound:
      Data::SetSoundState(!Data::SoundState());
      break;
    case SettingType::Music:
      Data::SetMusicState(!Data::MusicState());
      // This runs after the new state is stored, for off as well as on. The active scene decides
      // which tune is asked for.
      if (MusicController* music = MusicController::Instance()) {
        if (GetEngine().ActiveSceneName() == Constants::HOME_SCENE)
          music->PlayHome();
        else
          music->PlayGame();
      }
      break;
    case SettingType::Vibration:
      Data::SetVibrateState(!Data::VibrateState());
      break;
  }
  Refresh();
}

void SettingItem::Refresh() {
  const bool on = IsOn();
  // The two pictures get opposite states, so exactly one shows when both are set.
  if (Node* n = _activeIcon.Get()) n->SetActive(on);
  if (Node* n = _unActiveIcon.Get()) n->SetActive(!on);
}

}  // namespace kb
