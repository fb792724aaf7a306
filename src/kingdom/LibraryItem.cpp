/*
 * Keeps one list entry in step with its character and passes taps on to the popups. Init binds the
 * character, the index and the owning popup; the popup then calls Reset or SetActive to choose the
 * normal, locked or selected look. A tap on an open entry returns the index to that popup, and a
 * tap on a locked one opens the information popup.
 */
#include "kingdom/LibraryItem.h"

#include "kingdom/LibraryItemInfoPopup.h"
#include "kingdom/LibraryPopup.h"
#include "kingdom/LibraryResources.h"
#include "kingdom/TermLabel.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "ui/PopupController.h"

namespace kb {

void LibraryItem::Init(const LibraryData* data, int position, LibraryPopup* popup) {
  libraryData = data;
  index = position;
  libraryPopup.Reset(popup);
  // Without a character the text and avatar stay as they were, and IsLocked answers true.
  if (!data) return;
  TermLabel::Bind(text.Get(), "LibraryLevel", {{"VALUE", std::to_string(data->LevelUnlock)}});
  // The avatar follows the character's size in the large view, smaller.
  const float scale = kAvatarScale * data->Scale.y;
  // With Scale.y at 1.5 the avatar is drawn at 0.45 * 1.5 = 0.675.
  LibraryFigure::Show(avatar, *data, {{0, -36, 0}, {scale, scale, 1}, {}, data->IsFlipXSprite}, "avatar");
}

bool LibraryItem::IsLocked() const { return !libraryData || !libraryData->IsUnlocked(); }

void LibraryItem::Reset() {
  if (IsLocked())
    SetLocked();
  else
    SetNormal();
}

void LibraryItem::SetNormal() {
  if (Node* n = active.Get()) n->SetActive(false);
  if (Node* n = locked.Get()) n->SetActive(false);
  if (SkeletonGraphic* s = avatar.skeleton.Get()) s->SetTint(Color::White());
}

void LibraryItem::SetLocked() {
  if (Node* n = active.Get()) n->SetActive(false);
  if (Node* n = locked.Get()) n->SetActive(true);
  // A character not met yet shows only its shape.
  if (SkeletonGraphic* s = avatar.skeleton.Get()) s->SetTint(Color(0.1f, 0.08f, 0.12f, 1));
}

// The level is not asked here; the caller decides which entry is selected, and the lock goes off
// with it.
void LibraryItem::SetActive() {
  if (Node* n = active.Get()) n->SetActive(true);
  if (Node* n = locked.Get()) n->SetActive(false);
  if (SkeletonGraphic* s = avatar.skeleton.Get()) s->SetTint(Color::White());
}

void LibraryItem::OnClickUnlock() {
  if (LibraryPopup* popup = libraryPopup.Get()) popup->Reset(index);
}

void LibraryItem::OnClickLocked() {
  // Must be set before Show, because the information popup reads the index in its BeforeShow.
  Data::LibraryItemInfo = index;
  if (PopupController* popups = PopupController::Instance())
    popups->Show<LibraryItemInfoPopup>(std::any{}, ShowAction::DoNothing);
}

}  // namespace kb
