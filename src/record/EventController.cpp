/*
 * Disconnects every listener of the game-wide notifications; a signal added to the class must be
 * added here too, or its listeners outlive the reset.
 */
#include "record/EventController.h"

namespace kb {

void EventController::Reset() {
  for (Signal<>* s : {&CoinTotalChanged, &CurrentSkinHeroChanged, &CurrentSkinPrincessChanged, &SkinPopupReseted,
                      &MedalTotalChanged, &TurkeyTotalChanged, &TurkeyTotalTextChanged, &LuckySpinChanged,
                      &LoginLeaderBoard, &DailyEventClaim, &AdsRewardLoaded, &AdsRewardRequested,
                      &CurrentLevelChanged, &CastleReseted})
    s->DisconnectAll();
  // Its signal type differs, so the loop's pointer cannot hold it.
  CastleBuilded.DisconnectAll();
}

}  // namespace kb
