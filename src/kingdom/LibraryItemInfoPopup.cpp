/*
 * Lays out the information card with empty labels and fills it before each showing. Create keeps
 * references to the view and the two labels. BeforeShow takes the index left in
 * Data::LibraryItemInfo, finds that character in LibraryResources and fills them. The index counts
 * in the library's sorted order, the same order the list entries use.
 */
#include "kingdom/LibraryItemInfoPopup.h"

#include "kingdom/LibraryResources.h"
#include "kingdom/LibraryViews.h"
#include "kingdom/TermLabel.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

Popup* LibraryItemInfoPopup::Create(Node* parent) {
  auto* popup = PopupLayout::Create<LibraryItemInfoPopup>(parent, "LibraryItemInfoPopup", {800, 960}, "");
  Node* card = PopupLayout::Card(popup);
  Label* title = UiStyle::CreateRibbon(popup->container.Get(), "", 600, {0, 480});
  popup->name.Reset(title);
  Image* stage = UiFactory::CreateImage(card, "Stage", {640, 460}, Color::Hex(0xd9ecff), Image::ShapeKind::RoundedRect);
  stage->SetCornerRadius(36);
  stage->SetOutline(5, Palette::CardEdge);
  stage->SetRaycastTarget(false);
  stage->GetRectTransform()->SetAnchoredPosition({0, 130});
  // The view hangs from a point 190 below the stage's centre, which is 40 above its bottom edge
  // (half of 460 is 230). Offset2 is measured from there.
  Node* anchor = UiFactory::CreateRect(stage->GetNode(), "ViewAnchor", {10, 10}, {0, -190})->GetNode();
  popup->skeletonGraphic = LibraryViews::CreateView(anchor, "View", 260);
  Label* level = UiStyle::CreateText(card, "LevelUnlock", "", 50, {700, 150}, Palette::Ink, {0, -200});
  level->SetBold(true);
  level->SetWrap(true);
  level->SetBestFit(true, 20);
  popup->levelUnlock.Reset(level);
  Button* ok = TermLabel::CreateButton(card, "OkButton", "Ok", {360, 130}, Palette::Green, {0, -370});
  ok->onClick.Connect([popup] { popup->OnClickClose(); });
  return popup;
}

void LibraryItemInfoPopup::BeforeShow() {
  auto library = LibraryResources::Instance();
  const int index = Data::LibraryItemInfo;
  // With 8 characters the valid indexes are 0 to 7. Outside them the view and the labels keep what
  // they held before.
  if (index < 0 || index >= static_cast<int>(library->LibraryDatas.size())) {
    Log::Warn("Library: no character to tell about (", index, ")");
    return;
  }
  const LibraryData& data = library->LibraryDatas[static_cast<size_t>(index)];
  // Uses the character's second placement, which has no rotation of its own, so that stays zero.
  // The tint comes after this call, once the skeleton's data is set.
  LibraryFigure::Show(skeletonGraphic, data, {data.Offset2, data.Scale2, {}, data.IsFlipX2}, "information popup");
  // Not met yet: only its shape.
  if (SkeletonGraphic* s = skeletonGraphic.skeleton.Get()) s->SetTint(Color(0.05f, 0.04f, 0.07f, 1));
  TermLabel::BindOr(name.Get(), data.NameTerm(), data.Name);
  // " LV 12" in English; the level's own word in the other languages ("le niveau 12").
  const std::string level = Localization::Term("LibraryUnlockLevel", {{"VALUE", std::to_string(data.LevelUnlock)}});
  // The text is made in two steps: for level 12 the first term receives "12", and its finished
  // phrase becomes the VALUE of this one. Each language can so word the level and the sentence
  // separately.
  if (Label* l = levelUnlock.Get()) TermLabel::Bind(l, "LibraryUnlockAt", {{"VALUE", level}});
}

}  // namespace kb
