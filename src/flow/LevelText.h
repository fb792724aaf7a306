#pragma once
// The level label of the game screen: "Level {0}" with the level counter shown from 1, and under
// it the quest of the installed level's condition. The one listener of
// EventController::CurrentLevelChanged (a newer label takes over from an older one).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class Label;

class LevelText : public Component {
 public:
  Ref<Label> level;
  Ref<Label> quest;

  // The level about to be played (counter + 1).
  void ChangeLevel();
  // The level just won, once the win has moved the counter on.
  void ChangeLevelMinusOne();

  // The label's text for a level number shown to the player.
  static std::string Text(int shownLevel);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(int shownLevel);
  void ShowQuest();

  int _shown = 0;
  bool _questShown = false;
  SignalHandle _languageHandle = 0;
  SignalHandle _levelChangedHandle = 0;
  static inline SignalHandle s_levelChangedHandle = 0;
};

}  // namespace kb
