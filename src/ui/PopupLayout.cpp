#include "ui/PopupLayout.h"

#include "platform/render/Drawable.h"
#include "platform/ui/Image.h"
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
  if (!title.empty()) UiStyle::CreateRibbon(container, title, std::min(size.x - 40, 760.0f), {0, size.y / 2});
  (void)card;
  return container;
}

Node* PopupLayout::Card(Popup* popup) {
  Node* container = popup ? popup->container.Get() : nullptr;
  return container ? container->Find("Card") : nullptr;
}

}  // namespace kb
