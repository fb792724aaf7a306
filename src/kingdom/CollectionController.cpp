/*
 * Runs the book scene from load to teardown. Awake claims the single instance, starts the screen
 * timer and asks for the banner; OnDestroy logs the time spent. In between, Update first measures
 * the touch into UtilsMain::isTap and only then passes on the click that OnItemClicked stored, so
 * that order must stay.
 */
#include "kingdom/CollectionController.h"

#include "kingdom/ItemCollection.h"
#include "kingdom/LibraryPopup.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tweens.h"
#include "record/Constants.h"
#include "record/TimeUtils.h"
#include "record/UtilsMain.h"
#include "services/AdMobController.h"
#include "services/MaxController.h"
#include "ui/Analytics.h"
#include "ui/PopupController.h"

namespace kb {

void CollectionController::Awake() {
  UtilsMain::CleanupLoadingScreen();
  if (CollectionController* other = instance.Get(); other && other != this) {
    _isDuplicate = true;
    GetNode()->Destroy();
    return;
  }
  instance.Reset(this);
  TimeUtils::SetActionTime("time_in_book_screen");
  // The book asks the selected back end for the banner itself, not through the ad facade.
  if (UtilsMain::vexMediation == "applovin") {
    if (MaxController* max = MaxController::Instance()) max->ShowBanner();
  } else if (AdMobController* admob = AdMobController::Instance()) {
    admob->ShowBanner();
  }
}

void CollectionController::Update() {
  auto& input = GetEngine().System<InputSystem>();
  if (input.PointerWentDown()) {
    beginTouchPosition = input.PointerPosition();
    _touching = true;
  }
  // A release counts only after a press seen here, since beginTouchPosition would otherwise be
  // stale.
  if (input.PointerWentUp() && _touching) {
    _touching = false;
    endTouchPosition = input.PointerPosition();
    const float threshold = input.DragThreshold();
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 7) gives 85 < 100 and is
    // a tap.
    UtilsMain::isTap = (endTouchPosition - beginTouchPosition).SqrLength() < threshold * threshold;
    // After a drag isTap stays false for kTapResetSeconds at most, then reads true again.
    Tweens::Delay(GetEngine(), kTapResetSeconds, [] { UtilsMain::isTap = true; }).SetTarget(this);
  }
  if (ItemCollection* item = _clicked.Get()) {
    // Cleared before the call, so each click is handed on once.
    _clicked.Reset();
    item->OnClickItem();
  }
}

void CollectionController::OnItemClicked(ItemCollection* item) { _clicked.Reset(item); }

void CollectionController::OnClickHome() { GetEngine().LoadScene(Constants::HOME_SCENE); }

void CollectionController::OnClickLibrary() {
  if (PopupController* popups = PopupController::Instance()) popups->Show<LibraryPopup>(std::any{}, ShowAction::DismissCurrent);
}

void CollectionController::OnDestroy() {
  // A duplicate never ran the screen, so it must not log a time for it.
  if (_isDuplicate) return;
  Analytics::LogEvent("vex_show_content",
                      {{"screen_name", std::string("book")},
                       {"time", TimeUtils::FormatDelta(TimeUtils::GetActionDeltaTime("time_in_book_screen"))}});
}

}  // namespace kb
