/*
 * Fills, shows and hides the boss card. ShowDialog activates the node, binds the texts, then picks
 * the figure whose level list holds the level and gives it skeleton, skin and idle clip in that
 * order. OnClickClose shrinks the body and switches the node off after a delay. Both raise
 * _hideRequest, which lets a delayed hide find out that it is out of date.
 */
#include "kingdom/DescriptionPopUp.h"

#include <algorithm>

#include "kingdom/BossFigure.h"
#include "kingdom/CollectionBook.h"
#include "kingdom/TermLabel.h"
#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace kb {

void DescriptionPopUp::ShowDialog(const std::string& name, int32_t level, int32_t power, const std::string& currentSkin,
                                  const std::string& headName, const std::string& skeleton) {
  ++_hideRequest;  // a close still running must not hide the card shown again
  GetNode()->SetActive(true);
  _state = "show_dialog";
  if (Node* body = card.Get()) {
    // A close ends at scale 0, so the start size is set anew for each showing.
    body->SetLocalScale({0.6f, 0.6f});
    Tweens::Scale(body, 1.0f, 0.3f).SetEase(Ease::OutBack).SetUnscaledTime().SetTarget(this);
  }
  TermLabel::BindOr(_nameBoss.Get(), CollectionBook::NameTerm(name), name);
  if (Label* l = _level.Get()) TermLabel::Bind(l, "Level", {{"VALUE", std::to_string(level)}});
  if (Label* l = _power.Get()) TermLabel::Bind(l, "BookPower", {{"VALUE", std::to_string(power)}});

  const std::pair<SkeletonGraphic*, const std::vector<int>*> groups[] = {
      {figureColossus.Get(), &listLevelColossus},
      {figureWidow.Get(), &listLevelWidow},
      {figureVoidWalker.Get(), &listLevelVoidWalker},
      {figureGrinner.Get(), &listLevelGrinner},
  };
  for (const auto& [figure, levels] : groups) {
    if (std::find(levels->begin(), levels->end(), level) == levels->end()) continue;
    // The other groups' figures are switched off, so one figure at most stays visible.
    for (const auto& [other, unused] : groups)
      if (other) other->GetNode()->SetActive(other == figure);
    if (!figure || !BossFigure::SetBoss(figure, skeleton, kFigureHeight)) continue;
    // The head of this boss only: a head kept from the previous card would dress a boss that
    // has none in someone else's.
    headNames.clear();
    if (!headName.empty()) headNames = {headName};
    if (!headNames.empty()) BossFigure::Dress(figure, headNames, currentSkin);
    BossFigure::Idle(figure);
  }
}

void DescriptionPopUp::OnClickClose() {
  _state = "hide_dialog";
  if (Node* body = card.Get()) Tweens::Scale(body, 0.0f, kHideSeconds).SetEase(Ease::InBack).SetUnscaledTime().SetTarget(this);
  // The delay carries its own number. Showing makes it 1, closing 2, showing again 3; the delay
  // holding 2 then finds 3 and leaves the card up.
  const int request = ++_hideRequest;
  Ref<DescriptionPopUp> self(this);
  // The wait equals the shrink time, so the node goes inactive as the body reaches zero.
  Tweens::Delay(GetEngine(), kHideSeconds, [self, request] {
    if (DescriptionPopUp* card = self.Get(); card && card->_hideRequest == request) card->GetNode()->SetActive(false);
  }).SetTarget(this);
}

SkeletonGraphic* DescriptionPopUp::ShownFigure() const {
  // ActiveSelf reads the figure's own switch, so a figure is still returned after the card's node
  // has been hidden.
  for (const auto* figure : {&figureColossus, &figureWidow, &figureVoidWalker, &figureGrinner})
    if (SkeletonGraphic* f = figure->Get(); f && f->GetNode()->ActiveSelf()) return f;
  return nullptr;
}

}  // namespace kb
