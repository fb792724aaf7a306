/*
 * Runs one furniture slot from display through purchase to the new picture. Init ties the slot to
 * its piece and calls Reset, which works out the current and next level and sets picture, price
 * and buttons. OnClickFixButton pays and unlocks at once, then a delay leads to EndUpgrade, which
 * shows the result; FinishUpgrade is the early way out. IsUpgrading holds Reset back meanwhile, so
 * it must be cleared before the final Reset.
 */
#include "kingdom/Furniture.h"

#include <string>

#include "kingdom/FurnitureResources.h"
#include "kingdom/KingdomArt.h"
#include "kingdom/Room.h"
#include "kingdom/RoomPopup.h"
#include "kingdom/RoomResources.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/SpannerAnimation.h"

namespace kb {

namespace {
// A missing node or one without a rect gives the origin, so callers need no check.
Vec2 PositionOf(Node* n) {
  auto* rect = n ? n->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->AnchoredPosition() : Vec2{};
}
}  // namespace

void Furniture::Init(const RoomResources& roomCurrent, Room* room, RoomPopup* roomPopup) {
  IsUpgrading = false;
  // Stops a delay left from an earlier upgrade, which would otherwise end it on the newly bound
  // piece.
  Tweens::Kill(this);
  const size_t index = static_cast<size_t>(_furnitureIndex - 1);
  // The lower bound matters because index 0 wraps to a huge unsigned value. The pointer leads into
  // roomCurrent, which must outlive this binding.
  _furnitureResources = _furnitureIndex >= 1 && index < roomCurrent.Funitures.size() ? &roomCurrent.Funitures[index] : nullptr;
  _room = room;
  _roomPopup = roomPopup;
  // The piece's own spanner and smoke, made once and kept.
  if (!_spanner) {
    Node* spanner = KingdomArt::Spanner(GetNode());
    auto* turn = spanner->AddComponent<SpannerAnimation>();
    turn->durationDo = turn->durationUndo = 0.25f;
    _spanner.Reset(spanner);
  }
  if (!_smoke) {
    auto* smoke = UiFactory::CreateRect(GetNode(), "Smoke", {10, 10})->GetNode()->AddComponent<ParticleSystem>();
    smoke->SetSettings(KingdomArt::Smoke());
    _smoke.Reset(smoke);
  }
  HideButtons();
  if (Node* s = _spanner.Get()) s->SetActive(false);
  if (_furnitureResources && !_furnitureResources->FurnitureLevels.empty())
    _furnitureResources->FurnitureLevels[0].SetIsUnlocked(true);  // the first level is given
  Reset();
}

void Furniture::Reset() {
  if (IsUpgrading || !_furnitureResources || _furnitureResources->FurnitureLevels.empty()) return;
  const auto& levels = _furnitureResources->FurnitureLevels;
  // Finds the first locked level after the given one. With levels 0 and 1 unlocked and 2 locked, k
  // stops at 2: level 1 is shown and level 2 is for sale.
  size_t k = 1;
  while (k < levels.size() && levels[k].IsUnlocked()) ++k;
  if (k >= levels.size()) {
    HideButtons();
    // No next level marks the piece as finished, and OnClickFixButton then does nothing.
    _nextFurnitureData = nullptr;
    _currentFurnitureData = &levels.back();
  } else {
    _currentFurnitureData = &levels[k - 1];
    _nextFurnitureData = &levels[k];
    const bool affordable = Data::CoinTotal() >= _nextFurnitureData->Cost;
    if (Node* b = _canFixButton.Get()) b->SetActive(affordable);
    if (Node* b = _cantFixButton.Get()) b->SetActive(!affordable);
    const std::string price = std::to_string(_nextFurnitureData->Cost);
    if (Label* l = _priceTextCanFix.Get()) l->SetText(price);
    if (Label* l = _priceTextCantFix.Get()) l->SetText(price);
  }
  ShowPicture(*_currentFurnitureData);
}

void Furniture::ShowPicture(const FurnitureData& level) {
  Node* image = _furnitureImage.Get();
  if (!image) return;
  // The same drawing is kept, so frequent resets do not rebuild its nodes.
  if (_shownSprite == level.Sprite) return;
  image->DestroyChildren();
  _shownSprite = level.Sprite;
  KingdomArt::Furniture(image, level.Sprite);
}

void Furniture::HideButtons() {
  if (Node* b = _canFixButton.Get()) b->SetActive(false);
  if (Node* b = _cantFixButton.Get()) b->SetActive(false);
}

void Furniture::OnClickFixButton() {
  // The coins are checked again here, since they may have changed since Reset chose the button.
  if (IsUpgrading || !_nextFurnitureData || !_furnitureResources || Data::CoinTotal() < _nextFurnitureData->Cost) return;
  const int cost = _nextFurnitureData->Cost;
  // Set before the unlock and the room's reset, so a Reset of this piece returns early and the old
  // picture stays while the spanner works.
  IsUpgrading = true;
  _furnitureResources->Upgrade();
  Data::SetCoinTotal(Data::CoinTotal() - cost);
  if (_room) _room->Reset();
  HideButtons();
  const Vec2 at = PositionOf(_canFixButton.Get());
  if (Node* s = _spanner.Get()) {
    if (auto* rect = s->GetComponent<RectTransform>()) rect->SetAnchoredPosition(at);
    s->SetActive(true);
    s->SetAsLastSibling();
  }
  // Targeted at this component, so that Init and FinishUpgrade can cancel it with Kill.
  Tweens::Delay(GetEngine(), kUpgradeSeconds, [this, at] {
    if (ParticleSystem* smoke = _smoke.Get()) {
      if (auto* rect = smoke->GetNode()->GetComponent<RectTransform>()) rect->SetAnchoredPosition(at + Vec2{0, 120});
      smoke->GetNode()->SetAsLastSibling();
      smoke->Restart();
    }
    EndUpgrade();
  }).SetTarget(this);
}

void Furniture::EndUpgrade() {
  if (Node* s = _spanner.Get()) s->SetActive(false);
  // Reset returns at once while this is true, so it is cleared first.
  IsUpgrading = false;
  Reset();
  if (_room) _room->Reset();
}

void Furniture::FinishUpgrade() {
  if (!IsUpgrading) return;
  // Without this the pending delay would still fire, play the smoke and end the upgrade a second
  // time.
  Tweens::Kill(this);
  if (Node* s = _spanner.Get()) s->SetActive(false);
  IsUpgrading = false;
  Reset();
}

// Has to come after Init, whose Reset shows a button again whenever a next level exists.
void Furniture::SetBackground() { HideButtons(); }

}  // namespace kb
