#pragma once
// The bot behind --autoplay: it plays as a player does, through injected pointer events only.
// From the home screen it presses start; in each level it drags the hero along the solver's plan
// (found on a worker thread while the level opens; with no winning plan, each drop that takes in
// turn), presses continue on the win popup or
// retry on the lose popup, closes any other popup, and prints one line per level:
//   level 3: won, 7.42 s, power 48, heap 9.8 MB, resident 25.1 MB
// (the outcome is won, lost, or stuck when the level did not end in the time limit).
// After every fifth level won it goes home instead, opens the collection book, taps the newest
// boss there and prints what the card shows, then goes home and on:
//   book: saw Widow Queen (level 5)
// When it can afford a coin skin it opens the shop from the game screen, buys the cheapest and
// wears it: "shop: bought Knight for 500 coins" (AutoPlayerShop.cpp).
// After a won level, when a castle stage or a furniture level is affordable (the shop's savings
// kept: at most kBuildsPerSkin builds, then savings until the shop has bought), it goes home, opens the kingdom or the
// factory and builds the cheapest: "kingdom: built castle_earth_keep_1 for 60 coins",
// "factory: upgraded furniture_receptionist_desk_1 for 40 coins" (AutoPlayerKingdom.cpp).
// On a run of at least kDetourLevels levels it also plays as a curious player does
// (AutoPlayerAnalytics.cpp): it takes the rewarded more coins on some wins, and loses two levels
// on purpose by dropping into a room it cannot beat, retrying the first from the lose popup and
// going home from the second; each such loss prints an extra "level N: lost" line before the win.
// Once per run, too, it opens and closes the settings at home and in a level, goes to the shop
// from home with the shop button and unlocks an ad skin there with a rewarded ad, and replays a
// won level from the win popup (its second win prints "replay N: won, ..." and is not counted):
//   settings: opened at home and closed    settings: opened in a level and closed
//   shop: unlocked Samurai for an ad
// Each of these gives up after a few tries with a log line; none costs a level.
// After the levels asked for it quits; progress is saved as a player's is.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "level/LevelPuzzle.h"
#include "level/LevelSolver.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "record/Singleton.h"

namespace kb {

class Button;
class LevelMap;
class Popup;

class AutoPlayer : public Singleton<AutoPlayer> {
 public:
  struct Result {
    int level = 0;  // as the player sees it
    bool won = false;
    double seconds = 0;
    int32_t power = 0;
    bool stuck = false;  // nothing happened for too long
    double heapMb = 0, residentMb = 0;  // the process's memory as the level ended
    bool replay = false;  // a won level played again from its win popup
  };

  // A bot on a node that survives scene changes; `levels` absent plays every level once.
  static AutoPlayer* Create(Engine& engine, std::optional<int> levels, std::ostream* out = nullptr);

  std::optional<int> levels;
  std::ostream* out = nullptr;
  // Give up on a level after this much game time.
  float levelTimeLimit = 240;
  // Pointer moves of one drag, one per frame.
  int dragMoves = 8;

  const std::vector<Result>& Results() const { return _results; }
  bool Done() const { return _done; }
  // 0 when every level asked for was played to its end.
  int ExitCode() const { return _exitCode; }
  static std::string Line(const Result& r);

 protected:
  void Update() override;

 private:
  void InHome();
  void InGame();
  void InBook();
  bool HandlePopups();
  // The live events (AutoPlayerEvents.cpp): answers their popups, and opens a free wheel or a
  // claimable reward from the screen; true while it is busy with them.
  bool HandleEventPopup(Popup* top);
  bool OpenLiveEvent();
  void EventLinesAfterLevel(bool won);
  bool CloseHouseAd();
  void BeginLevel(LevelMap* map);
  void EndLevel(bool won, bool stuck);
  void StartDrag();
  void StepDrag();
  void VerifyDrop();
  // Takes the plan once the worker has found it; false while it still searches.
  bool PlanReady();
  bool TapButton(Node* scope, const std::string& name);
  // The shop: true while it has the screen.
  bool GoShopping();
  bool ShopInPopup(Popup* top);
  // The kingdom and the factory: GoBuilding leaves the level for the home screen when something
  // is worth building; BuildInHome opens the place, BuildInPopup builds there.
  bool GoBuilding();
  bool BuildInHome();
  bool BuildInPopup(Popup* top);
  // The detours of a long run: which end-popup button it presses, the drop that loses on
  // purpose, and waiting for a rewarded ad to pay before closing it.
  bool DetoursWanted() const;
  const char* WinButton(bool toBook);
  const char* LoseButton() const;
  std::optional<PuzzleDrop> LosingDropOnPurpose();
  bool RewardStillRunning();
  bool PressedPopupStalled();
  // The one-off detours: a tap that should bring a popup, made again on a later chance when the
  // popup did not come, and given up after kDetourTries.
  struct Detour {
    const char* what = "";
    bool done = false;
    bool tapped = false;  // waiting for its popup
    int tries = 0;
    float wait = 0;
  };
  bool RunDetour(Detour& d, Node* scope, const char* button);
  void GiveUpDetour(Detour& d, const char* why);
  bool HomeDetours(Node* screen);
  bool GameDetours();
  // Notes that a detour's popup has come (it is then closed like any other).
  void NoteDetourPopup(Popup* top);
  bool WantsReplay() const;
  // The shop opened from home: the ad skin unlocked with a rewarded ad (AutoPlayerShop.cpp).
  static std::string AdSkinToUnlock();
  bool AdSkinInPopup(Popup* top);
  void Tap(Vec2 screen);
  void Finish(int code);
  int LevelsWanted() const;

  // Around the levels, on the home screen (AutoPlayerRewards.cpp): claim a waiting daily reward
  // and break a full piggy bank, printing what each paid.
  //   daily: claimed day 2 (+150 coins)      daily: claimed day 7 (skin Santa)
  //   piggy: broken (+1000 coins)
  bool InHomeRewards();
  bool HandleDailyPopup(Popup* top);
  bool HandlePiggyPopup(Popup* top);
  // A won level with the bank full goes home, where the bank breaks, instead of on.
  bool GoHomeForPiggyBank() const;

  std::vector<Result> _results;
  bool _done = false;
  int _exitCode = 0;
  float _sceneTime = 0;
  std::string _scene;

  // The level being played.
  Ref<LevelMap> _map;
  std::unique_ptr<LevelPuzzle> _puzzle;
  std::vector<PuzzleDrop> _plan;
  // The solver runs on a worker thread while the level opens, never inside a frame.
  std::future<SolverResult> _solving;
  std::string _levelFile;
  size_t _step = 0;
  size_t _fallbackDrops = 0;  // drops made without a plan this level
  double _levelStart = 0;
  int _levelNumber = 0;
  bool _levelOver = false;
  bool _quitAfterNextStart = false;
  std::string _shopSkin;  // the skin being bought
  int _shopPrice = 0;
  struct BuildPlan {
    bool factory = false;
    int place = 0;        // the world type or the room type
    int slot = 0;         // the castle or the piece
    std::string id;       // the stage or level bought
    int cost = 0;
    int taps = 0;  // taps made in the popup; a tab scrolled out of reach is given up
  };
  static constexpr int kMaxBuildTaps = 8;
  std::optional<BuildPlan> _build;
  size_t _buildCheckedAt = 0;  // results count when the last check was made
  int _buildsSinceSkin = 0, _coinsSeen = -1;
  float _buildWait = 0;
  static constexpr int kBuildsPerSkin = 2;

  // The drag under way: from the hero to a room, one pointer event per frame.
  bool _dragging = false;
  int _dragFrame = 0;
  Vec2 _dragFrom{}, _dragTo{};
  PuzzleDrop _dragDrop{};
  int _verifyFrames = 0;  // frames left to see the drop take
  static constexpr int kVerifyFrames = 20;

  // The boss level just won whose boss the bot looks up in the book (0: none), and whether the
  // card has been read.
  int _bookLevel = 0;
  bool _bookSeen = false;
  // The home visit the reward steps belong to, and how far they got.
  Ref<Component> _rewardsHome;
  bool _dailyTried = false, _piggyTried = false, _piggyDone = false;
  int _dailyDay = -1, _dailyCoins = 0;  // a claim tapped, not yet seen in the record
  std::string _dailySkin;
  bool _piggyPending = false;
  int _piggyCoins = 0;
  float _piggyWait = 0;

  int _spinsSeen = 0, _claimsSeen = 0, _tgSpinsSeen = 0, _tgClaimsSeen = 0;
  float _eventWait = 0;

  // The detours: losses made on purpose (and the one under way), whether the lose popup has sent
  // it home once, and the win popup whose more-coins offer was taken.
  static constexpr int kDetourLevels = 10;
  int _lossesOnPurpose = 0;
  bool _losingOnPurpose = false;
  bool _wentHomeFromLose = false;
  Ref<Popup> _moreCoinPopup;
  float _pressedWait = 0;  // since the press on _pressedPopup
  static constexpr int kDetourTries = 3;
  Detour _homeSettings{"the settings at home"}, _gameSettings{"the settings in a level"},
      _homeShop{"the shop from home"}, _winReplay{"the win popup's replay"};
  bool _replayPending = false, _replaying = false;  // pressed; being played
  int _replays = 0;
  std::string _adSkin;  // the ad skin being unlocked
  bool _adSkinTapped = false;
  float _adSkinWait = 0;

  Ref<Popup> _pressedPopup;  // the end popup already answered this showing
  float _popupWait = 0;
  float _adWait = 0;

  // The factory's tab strip dragged to bring a tab in view, one pointer event a frame (-1: no
  // drag), and the builds given up as out of reach, not tried again this run
  // (AutoPlayerKingdom.cpp).
  int _stripDragFrame = -1;
  Vec2 _stripDragFrom{}, _stripDragTo{};
  std::vector<std::string> _unreachableBuilds;
};

}  // namespace kb
