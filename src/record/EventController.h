#pragma once
// The game-wide change notifications. Listeners connect when they are created and disconnect
// in their destroyed hook; raising a notification with no listener does nothing.
#include <string>

#include "platform/core/Signal.h"

namespace kb {

class EventController {
 public:
  static inline Signal<> CoinTotalChanged;
  static inline Signal<> CurrentSkinHeroChanged;
  static inline Signal<> CurrentSkinPrincessChanged;
  static inline Signal<> SkinPopupReseted;
  static inline Signal<> MedalTotalChanged;
  static inline Signal<> TurkeyTotalChanged;
  static inline Signal<> TurkeyTotalTextChanged;
  static inline Signal<> LuckySpinChanged;
  static inline Signal<> LoginLeaderBoard;
  static inline Signal<> DailyEventClaim;
  static inline Signal<> AdsRewardLoaded;
  static inline Signal<> AdsRewardRequested;
  // Has a single listener: the level text replaces whatever was connected before.
  static inline Signal<> CurrentLevelChanged;
  // Carries the Id of the castle that was built.
  static inline Signal<const std::string&> CastleBuilded;
  static inline Signal<> CastleReseted;

  // Drops every listener (between tests, and when the game shuts down).
  static void Reset();
};

}  // namespace kb
