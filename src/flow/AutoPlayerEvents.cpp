// The bot and the live events: it spins every free wheel and claims every reward it can, printing
//   spin: won 300 coins    rescue: claimed King    event: claimed coins    tokens: 12
#include "events/LuckySpinConstants.h"
#include "events/LuckySpinDatas.h"
#include "events/LuckySpinPopup.h"
#include "events/RescuePartyItem.h"
#include "events/RescuePartyPopup.h"
#include "events/TGConstants.h"
#include "events/TGDatas.h"
#include "events/TGItem.h"
#include "events/TGLuckySpinPopup.h"
#include "events/TGPopup.h"
#include "flow/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "ui/PopupController.h"

namespace kb {

namespace {

// Seconds of unscaled time between two taps in an event popup, about 24 frames at 60 a second.
constexpr float kEventTapGap = 0.4f;

bool ActiveNamed(Engine& engine, const char* name) {
  Node* n = engine.FindNode(name);
  return n && n->ActiveInHierarchy();
}

// A rescue-party reward the medals already pay for and the player does not own yet.
bool RescueClaimable() {
  ResourcesController::GetSkinRescueParty();
  // Top100 rewards are passed over even when the medals reach their target, so they never bring
  // the bot to the popup.
  for (const auto& s : ResourcesController::SkinRescuePartys)
    if (s && s->RescuePartyType != RescuePartyType::Top100 && !s->IsUnlocked() &&
        Data::TotalGoldMedal() >= s->NumberMedalTarget)
      return true;
  return false;
}

// A seasonal reward the tokens already pay for and not yet taken.
bool EventClaimable() {
  const int tokens = TGDatas::TotalTurkey();
  // The gold reward keeps its own claimed flag, while the hero skins below count as taken once
  // they are unlocked. A token total equal to the target is already enough.
  if (!TGDatas::IsClaimedGoldEventThanksGiving() && tokens >= TGConstants::kGoldTarget) return true;
  ResourcesController::GetSkinsTG();
  for (const auto& s : ResourcesController::SkinsTG)
    if (s && s->TGType == TGType::Hero && !s->IsUnlocked() && tokens >= s->NumberTurkeyTarget) return true;
  return false;
}

}  // namespace

void AutoPlayer::EventLinesAfterLevel(bool won) {
  if (won && out && TGDatas::IsInTG()) *out << "tokens: " << TGDatas::TotalTurkey() << std::endl;
}

// False means the popup on top is not one of the four event popups. Otherwise each result is
// printed as soon as a popup's paid or claimed counter passes the last one seen, which gives one
// line per change and not one per frame. With one spin seen, a counter of 2 prints the last prize
// and is stored, so the next frame is silent.
bool AutoPlayer::HandleEventPopup(Popup* top) {
  auto* wheel = dynamic_cast<LuckySpinPopup*>(top);
  auto* party = dynamic_cast<RescuePartyPopup*>(top);
  auto* tgWheel = dynamic_cast<TGLuckySpinPopup*>(top);
  auto* tg = dynamic_cast<TGPopup*>(top);
  if (!wheel && !party && !tgWheel && !tg) return false;
  if (tgWheel && tgWheel->SpinsPaid() > _tgSpinsSeen) {
    _tgSpinsSeen = tgWheel->SpinsPaid();
    if (out) *out << "spin: won " << tgWheel->LastPrize() << std::endl;
  }
  if (tg && tg->claims > _tgClaimsSeen) {
    _tgClaimsSeen = tg->claims;
    if (out) *out << "event: claimed " << tg->lastClaimed << std::endl;
  }
  // A turning wheel returns before the wait is advanced, so nothing is tapped, the close button
  // included, until it stops.
  if (tgWheel && tgWheel->IsSpinning()) return true;
  if (wheel && wheel->SpinsPaid() > _spinsSeen) {
    _spinsSeen = wheel->SpinsPaid();
    if (out) *out << "spin: won " << wheel->LastPrize() << std::endl;
  }
  if (party && party->claims > _claimsSeen) {
    _claimsSeen = party->claims;
    if (out) *out << "rescue: claimed " << party->lastClaimed << std::endl;
  }
  if (wheel && wheel->IsSpinning()) return true;
  _eventWait += Time().UnscaledDeltaTime();
  if (_eventWait < kEventTapGap) return true;
  _eventWait = 0;
  // A spin button that cannot be tapped falls through to the close button at the end.
  if ((wheel || tgWheel) && TapButton(top->GetNode(), "SpinNowButton")) return true;
  // At most one claim is tapped per pass; the next row gets its turn after another full gap.
  if (tg)
    for (const auto& row : tg->tgItems)
      if (row && row->claimActiveButton && row->claimActiveButton->ActiveInHierarchy())
        return TapButton(row->GetNode(), "ClaimButton");
  if (party)
    for (const auto& row : party->rescuePartyItems)
      if (row && row->claimActiveButton && row->claimActiveButton->ActiveInHierarchy())
        return TapButton(row->GetNode(), "ClaimButton");
  TapButton(top->GetNode(), "CloseButton");
  return true;
}

// Opens at most one event per call: the two wheels first, then the token rewards, then the medals.
// Each is opened only when something can be taken, so the bot does not keep opening popups just to
// close them.
bool AutoPlayer::OpenLiveEvent() {
  Engine& engine = GetEngine();
  if (ActiveNamed(engine, "LuckySpinButton") &&
      LuckySpinDatas::SecondsRemaining(LuckySpinConstants::kCooldownSeconds) == 0)
    return TapButton(engine.FindNode("LuckySpinButton")->Parent(), "LuckySpinButton");
  if (ActiveNamed(engine, "TGLuckySpinButton") &&
      LuckySpinDatas::SecondsRemaining(TGConstants::kSpinPeriodSeconds) == 0)
    return TapButton(engine.FindNode("TGLuckySpinButton")->Parent(), "TGLuckySpinButton");
  if (ActiveNamed(engine, "TGButton") && EventClaimable())
    return TapButton(engine.FindNode("TGButton")->Parent(), "TGButton");
  if (ActiveNamed(engine, "RescuePartyButton") && RescueClaimable())
    return TapButton(engine.FindNode("RescuePartyButton")->Parent(), "RescuePartyButton");
  return false;
}

}  // namespace kb
