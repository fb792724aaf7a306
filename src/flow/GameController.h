#pragma once
// Runs the game scene: loads the level of the player's counter through the level bridge,
// installs it under the level root, keeps the game state the hero and the enemies consult, reacts
// to the hero's win and loss, shows the end popups, and moves on to the next level, replays or
// goes home. Owns the screen's fade overlay, the widgets that slide out at a level's end, the
// banner's visibility, the x4 power button and the level's analytics.
//
// The code is split by concern: GameController.cpp (scene, frame, touch, fades, camera, widgets),
// GameControllerLoad.cpp (loading and starting a level, hard-level checks), GameControllerEnd.cpp
// (win, loss and every way out of a level).
#include <functional>
#include <memory>
#include <vector>

#include "enemies/IKrakenHost.h"
#include "flow/LevelTemplate.h"
#include "hero/EGameState.h"
#include "hero/PlayerHost.h"
#include "level/HeroStranding.h"
#include "level/LevelHost.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "record/Constants.h"
#include "record/Singleton.h"
#include "ui/PopupHost.h"

namespace kb {

class Camera;
class DataBridge;
class Image;
class ItemLock;
class Label;
class LevelMap;
class LevelRoot;
class MoveOutAnimation;
class Player;
class Princess;

class GameController : public Singleton<GameController>, public LevelHost, public PlayerHost, public PopupHost,
                       public IKrakenHost {
 public:
  // Scene settings.
  Ref<Camera> UICamera;
  Ref<Camera> mainCamera;
  Ref<LevelRoot> root;
  float zoomCameraDuration = 0.6f, zoomOrthoSize = 6.0f;
  Vec2 zoomOffset{0, 1};
  Ref<Node> firePaper;
  float delayWinLose = 2;
  Ref<Node> slicer;
  Ref<Image> overlay;
  std::vector<Ref<Node>> backgroundsNormal;
  std::vector<Ref<MoveOutAnimation>> moveOutAnimations;
  Ref<Node> fighterOverlay;
  Ref<Node> rescuePartyButton;
  Ref<Node> eventCounters;  // the rescue-party button and the token counter
  Ref<Label> levelText;
  Ref<Node> x4;

  // Run-time state.
  const std::vector<int> listHardlevel{10, 12, 19, 25, 31, 33, 43, 59};
  const std::vector<int> listSuperHardlevel{14, 22, 39};
  bool isOnboarding = false;
  bool isSlice = false;
  bool isZoomIn = false;
  float zoomOrthoSizeOrigin = 0;
  bool isBackHome = false;
  Vec2 positionCameraOrigin{};
  float orthoSizeOrigin = 0;  // the camera's size for every level (the boss approach draws it back)
  std::vector<Ref<Node>> Kraken0s;

  // PlayerHost
  EGameState GameState() const override { return _gameState; }
  void SetGameState(EGameState state) { _gameState = state; }
  bool IsOnboarding() const override { return isOnboarding; }
  void OnWinLevel() override;
  void OnLoseLevel() override;
  void SetSlicerActive(bool active) override;
  // Told on to the level's onboarding (defined in OnboardingHooks.cpp).
  void OnHeroDragTurnStarted() override;
  void OnHeroMovedToSlot() override;

  // LevelHost (SetEnableTouch serves PopupHost too)
  void SetEnableTouch(bool on) override;
  bool IsEnableTouch() const override;
  Vec2 PositionCameraOrigin() const override { return positionCameraOrigin; }
  RoomTower* CreateRoomFromTemplate(Node* tower) override;
  bool IsHeroDragTurn() const override;
  bool IsHeroHeld() const override;
  bool IsPlaying() const override { return _gameState == EGameState::Playing; }

  // IKrakenHost
  void SetKraken0s(std::vector<Ref<Node>> kraken0s) override { Kraken0s = std::move(kraken0s); }
  void RemoveKraken0() override;

  // The level.
  void LoadLevel(int fakeIndex);
  LevelRoot* Root() const { return root.Get(); }
  LevelMap* Map() const;
  // The hero and the lock item are looked up once per level, the princess at every call.
  Player* GetPlayer() const override;
  Princess* GetPrincess() const;
  ItemLock* GetItemLock() const;
  Node* Boss() const;

  // The ways out of a level (PopupHost).
  void OnNextLevel() override;
  void OnReplayLevel() override;
  void OnReplayWin() override;
  void OnSkipLevel(std::function<void()> onAdCompleted);
  void OnSkipLevel();
  // A skipped level, paid with a rewarded ad: the counter moves on and the next level loads.
  void SkipToNextLevel() override;
  void OnBackToHome() override;
  void GoToHome() override;
  void ShowPopupWin() override;
  void ShowRatePopup();

  // Presentation.
  void MoveOutAnim();
  void MoveInAnim();
  void FadeIn(std::function<void()> action);
  void FadeOut(std::function<void()> action);
  void ZoomInCamera();
  void ZoomOutCamera();
  // Stops the hero's pending steps and every tween and timer of the tweening library.
  void KillSequence();
  void OnClickX4();
  // The game screen's skin and settings buttons (GameControllerButtons.cpp).
  void OnClickSkinButton();
  void OnClickSettingButton();
  // The fight announcement over the level (OnboardingHooks.cpp).
  void ShowFighterOverlay();

  // The counter after a win: one up, and back to the first level after the sixtieth.
  static int NextCounter(int counter);
  static constexpr int kWrapLevel = Constants::LEVEL_COUNTER_WRAP;
  static constexpr int kPiggyBankPerWin = 50;
  static constexpr float kHardLevelCheckSeconds = 5;
  static constexpr float kGoHomeSeconds = 0.8f;
  // Attempts at loading a level before the first level is played instead.
  static constexpr int kMaxLoadAttempts = 3;
  static constexpr float kLoadProblemSeconds = 8;
  // A stranded hero (nothing left can end the level) idles this long before the level is lost.
  static constexpr float kStrandedIdleSeconds = 1.5f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Loading (GameControllerLoad.cpp).
  void RequestLevel(int fakeIndex, int attempt, int serial);
  void FallBackToFirstLevel(int fakeIndex, int serial, int failedAsset);
  // Not even the first level loads: the player is told which file and goes home; no retry.
  void GiveUpLoading(int assetIndex);
  void PreloadNext(int fakeIndex);
  void StartLevel(int fakeIndex, const LevelTemplatePtr& level);
  void CheckHardLevel();
  void CheckSuperHardLevel();
  void LogLoadingTime() const;
  // Ending (GameControllerEnd.cpp).
  void AdvanceRecord();
  void ShowLoseSequence();
  void LeaveLevel(bool replay, std::function<void()> beforeLoad);
  void LogLevelEnd(bool success) const;
  void LogSelect(const char* contentId) const;

  void CorrectAspect();
  // The rules model follows the player's drops; a hero it calls stranded loses after his idle.
  void FollowDrop();
  void WatchStranding();

  EGameState _gameState = EGameState::None;
  bool _isReplay = false;
  bool _levelEnded = false;  // the win or loss of the installed level was reported
  int _loadSerial = 0;
  mutable Ref<Player> _player;
  mutable Ref<ItemLock> _itemLock;
  std::unique_ptr<HeroStranding> _stranding;
};

}  // namespace kb
