/*
 * Supplies the common parts of popups with reward rows. Each showing redraws the rows through the
 * subclass's Reset and then sets the leaderboard dot from a stored flag.
 */
#include "events/RewardRowsPopup.h"

#include "events/EventLook.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/UiStyle.h"

namespace kb {

void RewardRowsPopup::BeforeShow() {
  Reset();
  CheckNoti();
}

void RewardRowsPopup::CheckNoti() {
  // The flag is a single stored value, so popups of this kind share it: a press in one clears the
  // dot in the others at their next showing.
  if (Node* n = noti.Get()) n->SetActive(!Data::ClickedTop100Button());
}

void RewardRowsPopup::LeaderboardOpened() {
  Data::SetClickedTop100Button(true);
  CheckNoti();
}

Label* RewardRowsPopup::BuildHeader(Node* card, const char* hintTerm) {
  Label* ends = EventLook::TermText(card, "Countdown", "EventEndsIn", 46, {800, 70}, Palette::Ink, {0, 560});
  ends->SetBold(true);
  EventLook::TermText(card, "Hint", hintTerm, 38, {820, 100}, Palette::Ink, {0, 470});
  return ends;
}

// The caller connects the click, and its handler has to call LeaderboardOpened for the dot to go.
Button* RewardRowsPopup::BuildLeaderboard(Node* card, Vec2 at) {
  Button* board = EventLook::TermButton(card, "LeaderboardButton", "EventLeaderboard", {420, 130}, Palette::Blue, at);
  Image* dot = UiFactory::CreateImage(board->GetNode(), "Noti", {50, 50}, Palette::Red, Image::ShapeKind::Circle);
  dot->SetOutline(4, Palette::Outline);
  dot->SetRaycastTarget(false);
  UiStyle::Anchor(dot->GetRectTransform(), {1, 1}, {-10, -10});
  noti.Reset(dot->GetNode());
  return board;
}

}  // namespace kb
