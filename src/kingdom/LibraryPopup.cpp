/*
 * Builds the library card, fills its list with one entry for each character and shows the selected
 * one large. Create sets up the parts and the function that makes an entry; AfterInstantiate uses
 * it to fill the list; BeforeShow binds the entries to characters and selects the first. Later a
 * tap on an open entry comes back through Reset with its index. Entry and character belong
 * together by their position alone, in the library's sorted order.
 */
#include "kingdom/LibraryPopup.h"

#include "kingdom/LibraryItem.h"
#include "kingdom/LibraryViews.h"
#include "kingdom/TermLabel.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Vec2 kCardSize{1000, 1720};
// Five rows of cells and the back button under them end above the banner strip at the bottom of
// the screen (170 high), which the button used to sink half under.
constexpr Vec2 kCell{210, 170};
// The steps exceed the cell size of 210 by 170, which leaves gaps of 18 across and 10 down.
constexpr float kCellStepX = 228, kCellStepY = 180;
constexpr float kFirstRowY = 150;

// Centres the four columns on x = 0 and counts the rows downwards. Position 5 is column 1 of row
// 1, so x = (1 - 1.5) * 228 = -114 and y = 150 - 180 = -30. The 2.0f matters: whole-number
// division would give 1 instead of 1.5 and move the grid 114 to the right.
Vec2 CellPosition(int position) {
  const int column = position % LibraryPopup::kColumns, row = position / LibraryPopup::kColumns;
  return {(column - (LibraryPopup::kColumns - 1) / 2.0f) * kCellStepX, kFirstRowY - row * kCellStepY};
}

}  // namespace

Popup* LibraryPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<LibraryPopup>(parent, "LibraryPopup", kCardSize, "");
  Node* card = PopupLayout::Card(popup);
  TermLabel::Bind(UiStyle::CreateRibbon(popup->container.Get(), "", 620, {0, kCardSize.y / 2}), "Library");

  // The large view: the character on the left, its name and description on the right.
  Image* stage = UiFactory::CreateImage(card, "Stage", {920, 500}, Color::Hex(0xd9ecff), Image::ShapeKind::RoundedRect);
  stage->SetCornerRadius(36);
  stage->SetOutline(5, Palette::CardEdge);
  stage->SetRaycastTarget(false);
  stage->GetRectTransform()->SetAnchoredPosition({0, 520});
  Image* floor = UiFactory::CreateImage(stage->GetNode(), "Floor", {920, 120}, Color::Hex(0x9fd08a), Image::ShapeKind::RoundedRect);
  floor->SetCornerRadius(36);
  floor->SetRaycastTarget(false);
  UiStyle::Anchor(floor->GetRectTransform(), {0.5f, 0}, {0, 60});
  // Placements are measured from here: the default offset puts the feet on the floor, left.
  Node* anchor = UiFactory::CreateRect(stage->GetNode(), "ViewAnchor", {10, 10}, {-100, -390})->GetNode();
  // The anchor at (-100, -390) plus the default offset (-175, 200) gives (-275, -190), which is 60
  // above the stage's bottom edge at -250. Moving the anchor shifts all characters in the large
  // view.
  popup->skeletonGraphic = LibraryViews::CreateView(anchor, "View", 300);
  Label* title = UiStyle::CreateText(stage->GetNode(), "Name", "", 60, {470, 90}, Palette::Ink, {200, 160});
  title->SetBold(true);
  title->SetBestFit(true, 24);
  title->SetWrap(false);
  popup->name.Reset(title);
  Label* about = UiStyle::CreateText(stage->GetNode(), "Description", "", 36, {470, 280}, Palette::Ink, {200, -30});
  about->SetWrap(true);
  about->SetBestFit(true, 18);
  popup->description.Reset(about);

  popup->content.Reset(UiFactory::CreateRect(card, "Content", {kCardSize.x, 1000}, {0, 0})->GetNode());
  // Kept as a function because the entries are made later, in AfterInstantiate, when the number of
  // characters is known.
  popup->libraryItem = [](Node* content, int position) {
    return LibraryViews::CreateItem(content, position, kCell, CellPosition(position));
  };
  Image* soon = UiFactory::CreateImage(card, "LibraryItemComingSoon", kCell, Color::Hex(0xe6d3ae), Image::ShapeKind::RoundedRect);
  soon->SetCornerRadius(28);
  soon->SetOutline(5, Palette::CardEdge);
  soon->SetRaycastTarget(false);
  Label* soonText = UiStyle::CreateText(soon->GetNode(), "Text", "", 34, {kCell.x - 24, kCell.y - 24}, Palette::Ink);
  soonText->SetBold(true);
  soonText->SetWrap(true);
  soonText->SetBestFit(true, 16);
  TermLabel::Bind(soonText, "LibraryComingSoon");
  // The cell waits on the card until AfterInstantiate moves it into the list behind the last
  // character.
  popup->LibraryItemComingSoon.Reset(soon->GetNode());

  Button* close = TermLabel::CreateButton(card, "CloseButton", "Back", {360, 110}, Palette::Green, {0, -kCardSize.y / 2 + 140});
  close->onClick.Connect([popup] { popup->OnClickClose(); });
  return popup;
}

void LibraryPopup::AfterInstantiate() {
  if (!library) library = LibraryResources::Instance();
  Node* list = content.Get();
  if (!list || !libraryItem) return;
  // The list is emptied before the coming-soon cell joins it; the other way round the cell would
  // be destroyed with the old entries.
  list->DestroyChildren();
  libraryItems.clear();
  const int count = static_cast<int>(library->LibraryDatas.size());
  for (int i = 0; i < count; ++i) libraryItems.emplace_back(libraryItem(list, i));
  // The last place of the list promises more.
  if (Node* soon = LibraryItemComingSoon.Get()) {
    soon->SetParent(list, false);
    // The characters take positions 0 to count - 1, so count is the next free one: 18 characters
    // put the cell in column 2 of row 4. Five rows hold 20 cells, so a twentieth character would
    // push it into a sixth row, down to the back button.
    soon->GetComponent<RectTransform>()->SetAnchoredPosition(CellPosition(count));
  }
}

void LibraryPopup::BeforeShow() {
  // Taken afresh, since the shared library may have been replaced after the entries were made. The
  // entries get plain pointers into it, and this shared pointer keeps them valid. An entry beyond
  // the end of a shorter library gets null and counts as locked.
  library = LibraryResources::Instance();
  for (size_t i = 0; i < libraryItems.size(); ++i)
    if (LibraryItem* item = libraryItems[i].Get())
      item->Init(i < library->LibraryDatas.size() ? &library->LibraryDatas[i] : nullptr, static_cast<int>(i), this);
  // Comes after the loop because the entries need their characters to tell whether they are
  // locked.
  Reset(0);
}

void LibraryPopup::Reset(int indexActive) {
  for (size_t i = 0; i < libraryItems.size(); ++i)
    if (LibraryItem* item = libraryItems[i].Get()) {
      if (static_cast<int>(i) == indexActive)
        item->SetActive();
      else
        item->Reset();
    }
  // An index such as -1 takes the highlight off the entries but leaves the selected character and
  // the large view unchanged.
  if (indexActive < 0 || indexActive >= static_cast<int>(library->LibraryDatas.size())) return;
  _selected = indexActive;
  const LibraryData& data = library->LibraryDatas[static_cast<size_t>(indexActive)];
  // Points into the list owned by library, so it must not outlive that shared pointer.
  libraryDataCurrent = &data;
  LibraryFigure::Show(skeletonGraphic, data, {data.Offset, data.Scale, data.Rotation, data.IsFlipX}, "library");
  TermLabel::BindOr(name.Get(), data.NameTerm(), data.Name);
  if (Label* l = description.Get()) TermLabel::Bind(l, data.DescriptionTerm());
}

}  // namespace kb
