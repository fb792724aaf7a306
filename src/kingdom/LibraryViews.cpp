/*
 * Assembles the library's node trees in code and hands back references to the parts that change
 * later. CreateItem makes one list entry and calls CreateView for its figure, which calls
 * CreateQuestionMark for the unknown character. The parts are stored in the LibraryView or the
 * LibraryItem; the label starts empty, and the entry's two buttons do no more than forward their
 * taps to the LibraryItem. The order in which children are added counts, as the lock has to end up
 * over the rest of the entry.
 */
#include "kingdom/LibraryViews.h"

#include "kingdom/LibraryItem.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/UiStyle.h"

namespace kb {

// The mark is a child of the disc, so moving or hiding the returned node takes both along. Rim and
// letter grow with the diameter: at 100 the rim is 4 wide and the letter size 70.
Node* LibraryViews::CreateQuestionMark(Node* parent, const std::string& name, float diameter, Vec2 anchoredPosition) {
  Image* disc = UiFactory::CreateImage(parent, name, {diameter, diameter}, Color::Hex(0x3b2a4a), Image::ShapeKind::Circle);
  disc->SetOutline(diameter * 0.04f, Palette::Outline);
  disc->SetRaycastTarget(false);
  disc->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Label* mark = UiStyle::CreateHeadline(disc->GetNode(), "Mark", "?", diameter * 0.7f, {diameter, diameter});
  mark->SetColor(Palette::Gold);
  return disc->GetNode();
}

LibraryView LibraryViews::CreateView(Node* parent, const std::string& name, float size) {
  LibraryView view;
  RectTransform* rect = UiFactory::CreateRect(parent, name + "Skeleton", {size, size});
  auto* skeleton = rect->GetNode()->AddComponent<SkeletonGraphic>();
  // Unscaled time keeps the figure moving while game time is slowed or stopped.
  skeleton->SetUnscaledTime(true);
  view.skeleton.Reset(skeleton);
  Image* image = UiFactory::CreateImage(parent, name + "Image", {size, size}, Color::White());
  image->SetRaycastTarget(false);
  view.image.Reset(image);
  // At size 200 the disc is 160 wide with its centre 80 up, so its lower edge rests on the height
  // of the parent's origin.
  view.placeholder.Reset(CreateQuestionMark(parent, name + "Unknown", size * 0.8f, {0, size * 0.4f}));
  image->GetNode()->SetActive(false);
  view.placeholder->SetActive(false);
  return view;
}

LibraryItem* LibraryViews::CreateItem(Node* parent, int position, Vec2 cell, Vec2 anchoredPosition) {
  Image* frame = UiFactory::CreateImage(parent, "LibraryItem" + std::to_string(position), cell, Color::Hex(0xf3dfb8),
                                        Image::ShapeKind::RoundedRect);
  frame->SetCornerRadius(28);
  frame->SetOutline(5, Palette::CardEdge);
  frame->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Node* n = frame->GetNode();
  auto* item = n->AddComponent<LibraryItem>();

  // A golden wash and rim; a fill is needed for the rim to be drawn at all.
  Image* glow = UiFactory::CreateImage(n, "Active", {cell.x + 18, cell.y + 18}, Color(1, 0.85f, 0.3f, 0.18f),
                                       Image::ShapeKind::RoundedRect);
  // The glow reaches 9 past the cell on each side, hence a rounder corner than the frame's 28.
  glow->SetCornerRadius(34);
  glow->SetOutline(10, Palette::Gold);
  glow->SetRaycastTarget(false);
  item->active.Reset(glow->GetNode());

  Node* stage = UiFactory::CreateRect(n, "Avatar", {cell.x, cell.y})->GetNode();
  item->avatar = CreateView(stage, "Avatar", cell.y * 0.6f);
  // This replaces the height CreateView chose, which is 0.4 of the view's size, with a fixed 18.
  if (Node* mark = item->avatar.placeholder.Get())
    mark->GetComponent<RectTransform>()->SetAnchoredPosition({0, 18});

  Image* plate = UiFactory::CreateImage(n, "Plate", {cell.x - 30, 46}, Palette::Night, Image::ShapeKind::RoundedRect);
  plate->SetCornerRadius(20);
  plate->SetRaycastTarget(false);
  UiStyle::Anchor(plate->GetRectTransform(), {0.5f, 0}, {0, 32});
  item->text.Reset(UiStyle::CreateHeadline(plate->GetNode(), "Text", "", 34, {cell.x - 40, 44}));

  auto* open = n->AddComponent<Button>();
  open->SetTransition(Selectable::Transition::Scale);
  // The handler keeps a raw pointer; that holds because the button sits on the item's own node and
  // goes away with it.
  open->onClick.Connect([item] { item->OnClickUnlock(); });

  // The lock covers the entry and takes its taps while the character is not met yet.
  Image* lock = UiFactory::CreateImage(n, "Locked", cell, Color(0.12f, 0.08f, 0.16f, 0.45f), Image::ShapeKind::RoundedRect);
  lock->SetCornerRadius(28);
  // The almost clear fill is there for the outline, which needs a fill to be drawn. The shackle is
  // added before the padlock's body so that the body hides its lower end.
  Image* shackle = UiFactory::CreateImage(lock->GetNode(), "Shackle", {44, 50}, Color(0, 0, 0, 0.01f),
                                          Image::ShapeKind::RoundedRect);
  shackle->SetCornerRadius(22);
  shackle->SetOutline(9, Palette::Outline);
  shackle->SetRaycastTarget(false);
  UiStyle::Anchor(shackle->GetRectTransform(), {1, 1}, {-44, -22});
  Image* body = UiFactory::CreateImage(lock->GetNode(), "Padlock", {70, 56}, Palette::Gold, Image::ShapeKind::RoundedRect);
  body->SetCornerRadius(12);
  body->SetOutline(4, Palette::Outline);
  body->SetRaycastTarget(false);
  UiStyle::Anchor(body->GetRectTransform(), {1, 1}, {-44, -52});
  auto* lockButton = lock->GetNode()->AddComponent<Button>();
  lockButton->SetTransition(Selectable::Transition::Scale);
  lockButton->onClick.Connect([item] { item->OnClickLocked(); });
  // Hiding this node uncovers the entry's own button, and taps reach OnClickUnlock again.
  item->locked.Reset(lock->GetNode());
  return item;
}

}  // namespace kb
