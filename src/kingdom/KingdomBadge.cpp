/*
 * Keeps a button's dot in step with what the catalogue reports as buildable. Attach makes the dot
 * and hands it to a new component on the button; Start, OnEnable and each change of coins then
 * lead to CheckNoti, which asks the catalogue again.
 */
#include "kingdom/KingdomBadge.h"

#include "kingdom/KingdomCatalogue.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/EventController.h"
#include "ui/UiStyle.h"

namespace kb {

KingdomBadge* KingdomBadge::Attach(Node* button, Vec2 buttonSize, Kind kind) {
  Image* dot = UiFactory::CreateImage(button, "Noti", {54, 54}, Palette::Red, Image::ShapeKind::Circle);
  dot->SetOutline(5, Color::White());
  dot->SetRaycastTarget(false);
  dot->GetRectTransform()->SetAnchoredPosition({buttonSize.x / 2 - 14, buttonSize.y / 2 - 10});
  UiStyle::CreateHeadline(dot->GetNode(), "Mark", "!", 38, {50, 50});
  auto* badge = button->AddComponent<KingdomBadge>();
  badge->kind = kind;
  badge->noti.Reset(dot->GetNode());
  // Hidden at first, so the dot does not show before a check has found something.
  dot->GetNode()->SetActive(false);
  return badge;
}

void KingdomBadge::Start() {
  _coins = EventController::CoinTotalChanged.Connect([this] { CheckNoti(); });
  CheckNoti();
}

void KingdomBadge::OnEnable() { CheckNoti(); }

void KingdomBadge::OnDestroy() {
  // The callback holds `this`, so it must be disconnected before the component goes.
  if (_coins) EventController::CoinTotalChanged.Disconnect(_coins);
  _coins = 0;
}

void KingdomBadge::CheckNoti() {
  KingdomCatalogue::Ensure();
  const auto& universe = KingdomCatalogue::Universe;
  const auto& factory = KingdomCatalogue::Factory;
  switch (kind) {
    // A catalogue part that is null counts as nothing to build, and the dot goes off.
    case Kind::Universe: _on = universe && universe->HasNotiUniverse(); break;
    case Kind::World: _on = universe && universe->HasNotiWorld(); break;
    case Kind::Build: _on = universe && universe->HasNotiBuild(); break;
    case Kind::Factory: _on = factory && factory->HasNotiRoom(); break;
  }
  if (Node* n = noti.Get()) n->SetActive(_on);
}

}  // namespace kb
