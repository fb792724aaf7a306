// The bot and the live events: it spins every free wheel and claims every reward it can, printing
//   spin: won 300 coins        rescue: claimed King
#include "events/LuckySpinConstants.h"
#include "events/LuckySpinDatas.h"
#include "events/LuckySpinPopup.h"
#include "events/RescuePartyItem.h"
#include "events/RescuePartyPopup.h"
#include "flow/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "ui/PopupController.h"

namespace kb {

namespace {

constexpr float kEventTapGap = 0.4f;

bool ActiveNamed(Engine& engine, const char* name) {
  Node* n = engine.FindNode(name);
  return n && n->ActiveInHierarchy();
}

// A rescue-party reward the medals already pay for and the player does not own yet.
bool RescueClaimable() {
  ResourcesController::GetSkinRescueParty();
  for (const auto& s : ResourcesController::SkinRescuePartys)
    if (s && s->RescuePartyType != RescuePartyType::Top100 && !s->IsUnlocked() &&
        Data::TotalGoldMedal() >= s->NumberMedalTarget)
      return true;
  return false;
}

}  // namespace

bool AutoPlayer::HandleEventPopup(Popup* top) {
  auto* wheel = dynamic_cast<LuckySpinPopup*>(top);
  auto* party = dynamic_cast<RescuePartyPopup*>(top);
  if (!wheel && !party) return false;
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
  if (wheel && TapButton(top->GetNode(), "SpinNowButton")) return true;
  if (party)
    for (const auto& row : party->rescuePartyItems)
      if (row && row->claimActiveButton && row->claimActiveButton->ActiveInHierarchy())
        return TapButton(row->GetNode(), "ClaimButton");
  TapButton(top->GetNode(), "CloseButton");
  return true;
}

bool AutoPlayer::OpenLiveEvent() {
  Engine& engine = GetEngine();
  if (ActiveNamed(engine, "LuckySpinButton") &&
      LuckySpinDatas::SecondsRemaining(LuckySpinConstants::kCooldownSeconds) == 0)
    return TapButton(engine.FindNode("LuckySpinButton")->Parent(), "LuckySpinButton");
  if (ActiveNamed(engine, "RescuePartyButton") && RescueClaimable())
    return TapButton(engine.FindNode("RescuePartyButton")->Parent(), "RescuePartyButton");
  return false;
}

}  // namespace kb
