/*
 * Builds the three panels of the community offer and moves the player through them by the step
 * stored in Data. Redraw() shows the panel of that step. The first button stores step 1 and opens
 * the page; the claim button stores step 2, then lets CoinGeneration animate the payment.
 * `_claimTarget` holds the total still owed, or -1 when nothing is, and FinishClaim() settles it
 * from whichever path comes first.
 */
#include "ui/CommunityPopup.h"

#include "platform/core/Node.h"
#include "platform/device/Browser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/UtilsMain.h"
#include "ui/CoinGeneration.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr Vec2 kCard{860, 900};

// Each panel has the size of the card and they lie on top of each other, so Redraw() must leave
// just one active.
Node* Panel(Node* card, const char* name, const char* term) {
  Node* panel = UiFactory::CreateRect(card, name, kCard)->GetNode();
  Label* text = UiStyle::CreateTermText(panel, "Text", term, 56, {720, 300}, Palette::Ink, {0, 170});
  text->SetBold(true);
  text->SetWrap(true);
  return panel;
}
}  // namespace

Popup* CommunityPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<CommunityPopup>(parent, "CommunityPopup", kCard, "Community");
  Node* card = PopupLayout::Card(popup);
  PopupLayout::CloseCorner(popup, kCard);

  Node* join = Panel(card, "Join", "CommunityJoinText");
  Button* open = UiStyle::CreateTermButton(join, "CommunityButton", "CommunityJoin", {480, 150}, Palette::Blue, {0, -230});
  open->onClick.Connect([popup] { popup->OnClickCommunityButton(); });

  Node* claim = Panel(card, "Claim", "CommunityClaimText");
  UiStyle::CreateCoinIcon(claim, 110, {-120, -20});
  UiStyle::CreateHeadline(claim, "Reward", "+" + std::to_string(kReward), 80, {240, 110}, {75, -20});
  Button* take = UiStyle::CreateTermButton(claim, "ClaimButton", "Claim", {440, 150}, Palette::Green, {0, -260});
  take->onClick.Connect([popup] { popup->OnClickClaimButton(); });
  popup->buttonClaim.Reset(take->GetNode());

  Node* thanks = Panel(card, "Thanks", "CommunityThanks");
  // The index in this list is the stored step, so the order must stay join, claim, thanks.
  popup->backgrounds = {Ref<Node>(join), Ref<Node>(claim), Ref<Node>(thanks)};

  // The counter the coins fly to, above the shade.
  Node* root = popup->GetNode();
  Node* counter = UiStyle::CreateCoinCounter(root, {});
  UiStyle::Anchor(counter->GetComponent<RectTransform>(), {1, 1}, {-185, -90});
  popup->coinTotal.Reset(counter);
  popup->coinTarget.Reset(counter->Find("Coin"));
  Node* flight = UiFactory::CreateStretched(root, "CoinFlight")->GetNode();
  popup->coinGeneration.Reset(flight->AddComponent<CoinGeneration>());
  return popup;
}

void CommunityPopup::Redraw() {
  for (const Ref<Node>& panel : backgrounds)
    if (Node* n = panel.Get()) n->SetActive(false);
  // A stored step outside 0 to 2 restarts at 0; otherwise at() below would throw.
  if (Data::JoinFbProgress() > 2 || Data::JoinFbProgress() < 0) Data::SetJoinFbProgress(0);
  const int step = Data::JoinFbProgress();
  if (Node* n = backgrounds.at(static_cast<size_t>(step)).Get()) n->SetActive(true);
  if (Node* n = buttonClaim.Get()) n->SetActive(step == 1);
  if (Node* n = coinTotal.Get()) n->SetActive(step < 2);
}

void CommunityPopup::OnClickCommunityButton() {
  if (isClaming) return;
  // Blocks both buttons until the delayed redraw has swapped the panel.
  isClaming = true;
  Data::SetJoinFbProgress(1);
  Browser::Open(UtilsMain::communityPageUrl);
  Invoke("Redraw", kRedrawSeconds, [this] {
    Redraw();
    isClaming = false;
  });
}

void CommunityPopup::OnClickClaimButton() {
  if (isClaming || Data::JoinFbProgress() != 1) return;
  isClaming = true;
  if (Node* n = buttonClaim.Get()) n->SetActive(false);
  // The exact end total is fixed before any coin lands: 200 coins give a target of 700.
  _claimTarget = Data::CoinTotal() + kReward;
  // Claimed from now on, whatever becomes of the coin flight.
  Data::SetJoinFbProgress(2);
  auto finish = [this] {
    FinishClaim();
    Close();
  };
  CoinGeneration* coins = coinGeneration.Get();
  if (!coins) return finish();
  // Each arriving coin adds 1, so ten coins tick 200 up to 210, and FinishClaim() then sets 700.
  // Once the target is -1 a late coin adds nothing, or it would push the total past the target.
  coins->GenerateCoin([this] { if (_claimTarget >= 0) Data::SetCoinTotal(Data::CoinTotal() + 1); }, finish, nullptr,
                      coinTarget.Get());
  Invoke("FinishClaim", kClaimSafetySeconds, [this] { FinishClaim(); });
}

void CommunityPopup::FinishClaim() {
  // The end of the flight, the safety timer and the dismissal all come here; the first one pays
  // and the rest return.
  if (_claimTarget < 0) return;
  Data::SetCoinTotal(_claimTarget);
  _claimTarget = -1;
  isClaming = false;
}

}  // namespace kb
