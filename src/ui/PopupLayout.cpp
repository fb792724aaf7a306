/*
 * Builds the shared frame and finds its parts again by name. The root gets the two groups that
 * Popup::Initialize then picks up. The shade is a sibling of the container, so it does not scale
 * with the card.
 */
#include "ui/PopupLayout.h"

#include "platform/render/Drawable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/UiStyle.h"

namespace kb {

Node* PopupLayout::CreateRoot(Node* parent, const std::string& name) {
  Node* root = UiFactory::CreateStretched(parent, name)->GetNode();
  root->AddComponent<SortingGroup>();
  root->AddComponent<CanvasGroup>();
  UiStyle::CreateFullScreen(root, "Shade", Palette::Shade);
  return root;
}

Node* PopupLayout::CreateCard(Node* root, Vec2 size, const std::string& title) {
  Node* container = UiFactory::CreateRect(root, "Container", size)->GetNode();
  Image* card = UiStyle::CreateCard(container, "Card", size);
  // The ribbon is 40 narrower than the card, up to 760: a 700 card gets 660, a 900 card 760. An
  // empty title gives no ribbon.
  if (!title.empty()) UiStyle::CreateRibbon(container, title, std::min(size.x - 40, 760.0f), {0, size.y / 2});
  (void)card;
  return container;
}

Node* PopupLayout::Card(Popup* popup) {
  Node* container = popup ? popup->container.Get() : nullptr;
  return container ? container->Find("Card") : nullptr;
}

void PopupLayout::LocalizeTitle(Popup* popup, const std::string& term) {
  Node* container = popup ? popup->container.Get() : nullptr;
  Node* title = container ? container->FindDeep("Title") : nullptr;
  if (title) UiStyle::Localize(title->GetComponent<Label>(), term);
}

Node* PopupLayout::CloseCorner(Popup* popup, Vec2 cardSize) {
  Node* container = popup ? popup->container.Get() : nullptr;
  if (!container) return nullptr;
  // Set in from the corner: on an 820 by 1000 card it sits at (370, 490).
  Button* close = UiStyle::CreateButton(container, "CloseButton", "X", {120, 120}, Palette::Red,
                                        {cardSize.x / 2 - 40, cardSize.y / 2 - 10});
  close->onClick.Connect([popup] { popup->Close(); });
  return close->GetNode();
}

}  // namespace kb
