/*
 * Lays out a popup's card with close button, coin counter and framed picture area, and returns the
 * empty view for the caller to fill.
 */
#include "kingdom/KingdomCard.h"

#include "platform/core/Node.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Node* KingdomCard::Build(Popup* popup, const std::string& viewName) {
  Node* card = PopupLayout::Card(popup);
  PopupLayout::CloseCorner(popup, kSize);
  UiStyle::CreateCoinCounter(card, {-300, 770});
  // The 16 extra leave a border of 8 on each side of the view.
  Image* frame = UiFactory::CreateImage(card, "View", kView + Vec2{16, 16}, Palette::Outline, Image::ShapeKind::RoundedRect);
  frame->SetCornerRadius(20);
  frame->SetRaycastTarget(false);
  frame->GetRectTransform()->SetAnchoredPosition({0, kViewY});
  Node* view = UiFactory::CreateRect(frame->GetNode(), viewName, kView)->GetNode();
  // Cuts off art that reaches past the view.
  view->AddComponent<ClipRect>()->SetLocalRect(Rect::FromCenter({0, 0}, kView));
  return view;
}

}  // namespace kb
