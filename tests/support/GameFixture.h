#pragma once
// The whole game headless: the app's engine systems, the real scenes from "LoadingScene" on, the
// real store in a fresh data folder. Buttons are found by name and pressed with injected taps; the
// hero is dragged into rooms the way a player does, along the rules model's plan.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/FlowFixture.h"
#include "level/LevelPuzzle.h"

namespace kb {

class GameController;
class HouseAdScreen;
class InputInjector;
class Popup;

namespace test {

class GameFixture : public FlowFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void ResetStatics() override;

  // The engine systems the executable runs with, and the game's scenes.
  void StartEngine();
  void Boot() { engine->LoadSceneNow("LoadingScene"); }
  // A new run on the same data folder, booted.
  void RestartGame();
  // The live events' windows closed for this test: their wheels and tokens pay coins at random,
  // so a test of the bot's other coin flows runs without them, whatever today's date.
  static void CloseLiveEvents();

  // The local ad network fills every request, quickly, and a rewarded ad counts after 1 s.
  void FillAds();
  // The house ad on screen, if one is.
  HouseAdScreen* Ad() const;
  // Waits for the house ad's Close button and presses it.
  bool CloseAd(float seconds = 5);

  bool UntilScene(const std::string& scene, float seconds = 20);
  // Until the game scene plays a level and the player could drag the hero.
  bool UntilPlayable(float seconds = 20);
  // Home screen to a playable level, through the start button.
  void StartFromHome();
  GameController* Game() const;
  Popup* Top() const;
  template <class T>
  T* TopIs() const {
    return dynamic_cast<T*>(Top());
  }
  // Taps the active node of this name under `scope` (anywhere when null); false when none.
  bool Press(const std::string& name, Node* scope = nullptr);
  bool PressIn(Popup* popup, const std::string& name);
  // Waits until the button is shown and the popup takes touches, then presses it.
  bool PressWhenShown(Popup* popup, const std::string& name, float seconds = 6);

  // Drags the hero into a room of a visit tower, where the rules model puts it now.
  void Drop(PuzzleDrop drop);
  // A finger put down at `from` and moved to `to` in eight steps, a frame each; still down.
  void PressAndMove(InputInjector& input, Vec2 from, Vec2 to);
  // Plays the installed level by its winning plan (or `drops`), until it is won or lost.
  bool PlayLevel(std::vector<PuzzleDrop> drops = {}, float seconds = 60);
  // A first drop that loses the installed level, if there is one.
  std::optional<PuzzleDrop> LosingDrop() const;
  std::string InstalledFile() const;
  int LevelStarts() const;

  std::unique_ptr<LevelPuzzle> puzzle;
};

}  // namespace test
}  // namespace kb
