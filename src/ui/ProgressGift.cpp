/*
 * Advances the stored gift progress and counts the label up to it. Move saves the new value before
 * the counter runs, so the animation is display only. The caller's action runs at once, without
 * waiting for the counter and before a gift popup opens.
 */
#include "ui/ProgressGift.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "record/ConfigResources.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "ui/GiftPopup.h"
#include "ui/PopupController.h"

namespace kb {

void ProgressGift::Reset() {
  Show(Data::PercentProgressGift());
  if (Node* f = collectFilm.Get()) f->SetActive(false);
  SetGiftState("Idle");
}

void ProgressGift::Move(std::function<void()> action) {
  // The remainder by 11 lets the label reach a full 10: from 8 with a step of 2 it counts to 10,
  // not to 0.
  const int start = Data::PercentProgressGift() % 11;
  const int value = Data::PercentProgressGift() + ConfigResources::Instance()->PercentProgressGiftBonused;
  Data::SetPercentProgressGift(value);
  Tweens::Kill(this);
  Tweens::Counter(GetEngine(), start, value % 11, duration, [this](int v) { Show(v); }).SetTarget(this);
  if (action) action();
  if (value > 0 && value % 10 == 0) {
    SetGiftState("Open");
    if (auto heroSkins = ResourcesController::Hero) {
      auto locked = heroSkins->SkinsCoin();
      if (!locked.empty()) {
        Data::SkinGift = *locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))];
        if (PopupController* popups = PopupController::Instance())
          popups->Show<GiftPopup>(std::any{}, ShowAction::DoNothing);
      }
    }
    // Starts over even when no skin was left to offer. The label is not touched here and shows the
    // 0 after Reset.
    Data::SetPercentProgressGift(0);
  }
}

void ProgressGift::Show(int value) {
  _displayed = value;
  if (Label* t = text.Get()) t->SetText(std::to_string(value) + "/10");
}

void ProgressGift::SetGiftState(const std::string& state) {
  _giftState = state;
  if (Node* lid = giftLid.Get()) {
    lid->SetLocalRotation(state == "Open" ? 24.0f : 0.0f);
    lid->SetLocalPosition({state == "Open" ? 20.0f : 0.0f, state == "Open" ? 36.0f : 22.0f});
  }
}

}  // namespace kb
