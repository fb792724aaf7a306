/*
 * Builds a badge on a button and switches it on or off by the condition of its kind. CheckNoti()
 * is the single path to the badge: Start() calls it once, then ties it to five record signals and
 * a one-second timer that watches the day. Two kinds read the record directly, while the others go
 * through a table of registered conditions shared by all badges.
 */
#include "events/ButtonNoti.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/DailyRewardResources.h"
#include "record/EventController.h"
#include "record/ResourcesController.h"
#include "ui/UiStyle.h"

namespace kb {

ButtonNoti* ButtonNoti::Attach(Node* button, NotiType type) {
  if (!button) return nullptr;
  Image* dot = UiFactory::CreateImage(button, "Noti", {54, 54}, Palette::Red, Image::ShapeKind::Circle);
  dot->SetOutline(5, Color::White());
  dot->SetRaycastTarget(false);
  UiStyle::Anchor(dot->GetRectTransform(), {1, 1}, {-8, -8});
  UiStyle::CreateHeadline(dot->GetNode(), "Mark", "!", 38, {40, 44});
  // Hidden until the first CheckNoti() decides.
  dot->GetNode()->SetActive(false);
  auto* badge = button->AddComponent<ButtonNoti>();
  badge->notiType = type;
  badge->noti.Reset(dot->GetNode());
  return badge;
}

std::map<NotiType, ButtonNoti::Condition>& ButtonNoti::Conditions() {
  // Built on first use, so a condition can be registered from any point of start-up.
  static std::map<NotiType, Condition> conditions;
  return conditions;
}

void ButtonNoti::SetCondition(NotiType type, Condition condition) { Conditions()[type] = std::move(condition); }
void ButtonNoti::ResetConditions() { Conditions().clear(); }

bool ButtonNoti::IsOn(NotiType type) {
  // Skin and Daily return before the table is read, so a condition registered for them has no
  // effect.
  switch (type) {
    case NotiType::Skin: return ResourcesController::Hero && ResourcesController::Hero->HasNoti();
    case NotiType::Daily: return DailyRewardResources::Instance()->HasNoti();
    default: break;
  }
  auto it = Conditions().find(type);
  // An empty function stored for a kind counts as off.
  const bool on = it != Conditions().end() && it->second && it->second();
  if (type == NotiType::Factory) Log::Debug("Room Noti: ", on ? "True" : "False");
  return on;
}

void ButtonNoti::Start() {
  CheckNoti();
  _coin = EventController::CoinTotalChanged.Connect([this] { CheckNoti(); });
  _login = EventController::LoginLeaderBoard.Connect([this] { CheckNoti(); });
  _medal = EventController::MedalTotalChanged.Connect([this] { CheckNoti(); });
  _spin = EventController::LuckySpinChanged.Connect([this] { CheckNoti(); });
  _daily = EventController::DailyEventClaim.Connect([this] { CheckNoti(); });
  // The day can move on while the screen stays open; no notification says so.
  InvokeRepeating("CheckDay", 1, 1, [this] {
    if (Data::TotalDays() != _day) CheckNoti();
  });
}

// The connected lambdas capture this object, so each connection has to end with it.
void ButtonNoti::OnDestroy() {
  EventController::CoinTotalChanged.Disconnect(_coin);
  EventController::LoginLeaderBoard.Disconnect(_login);
  EventController::MedalTotalChanged.Disconnect(_medal);
  EventController::LuckySpinChanged.Disconnect(_spin);
  EventController::DailyEventClaim.Disconnect(_daily);
}

void ButtonNoti::CheckNoti() {
  // Storing the day on every check keeps the timer quiet until the day changes again.
  _day = Data::TotalDays();
  _isOn = IsOn(notiType);
  if (Node* n = noti.Get()) n->SetActive(_isOn);
}

}  // namespace kb
