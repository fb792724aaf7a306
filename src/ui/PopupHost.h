#pragma once
// What the popups ask of the game controller, which implements this next to LevelHost and
// PlayerHost: the ways on from a level's end (next level, replay, skip, home), the win popup
// after the rate popup, the touch switch while a popup is open, and the hero a reward equips.
// With no host in the scene (a popup shown on its own) the buttons only close their popup.
namespace kb {

class Player;

class PopupHost {
 public:
  virtual ~PopupHost() = default;

  virtual void OnNextLevel() = 0;
  virtual void OnReplayLevel() = 0;
  virtual void OnReplayWin() = 0;
  // A skipped level, paid with a rewarded ad: the counter moves on and the next level loads.
  virtual void SkipToNextLevel() = 0;
  virtual void OnBackToHome() = 0;
  // Straight to the home screen, for an end popup whose own home press has had its interstitial.
  virtual void GoToHome() = 0;
  virtual void ShowPopupWin() = 0;
  // Touch input of the level (off while a popup is open).
  virtual void SetEnableTouch(bool on) = 0;
  // The level's hero, or null.
  virtual Player* GetPlayer() const = 0;

  // The running engine's host, or null.
  static PopupHost* Current();
};

}  // namespace kb
