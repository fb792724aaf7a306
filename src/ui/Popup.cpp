/*
 * Shows and hides one dialog by driving the alpha, scale and touch flags of its node. Initialize
 * must come first, since it binds the groups the other methods write to and the controller that
 * Close reports to. Closing goes through the controller, which updates its stack and then calls
 * Dismiss here. Showing may be animated, but hiding happens at once, so the hooks after a
 * dismissal or a pause have run when the call returns.
 */
#include "ui/Popup.h"

#include "platform/core/Node.h"
#include "platform/render/Drawable.h"
#include "platform/tween/Tweens.h"
#include "ui/PopupController.h"

namespace kb {

void Popup::Initialize(PopupController* owner) {
  Node* n = GetNode();
  if (!canvas) canvas.Reset(n->GetComponent<SortingGroup>() ? n->GetComponent<SortingGroup>() : n->AddComponent<SortingGroup>());
  if (!canvasGroup) canvasGroup.Reset(n->GetComponent<CanvasGroup>() ? n->GetComponent<CanvasGroup>() : n->AddComponent<CanvasGroup>());
  controller = owner;
  SetAlpha(0);
  // ShowAnim sets no start scale for the normal entry, which grows from the 0 left here or by
  // HideAnim.
  SetContainerScale(0);
  AfterInstantiate();
}

void Popup::Show(std::any showData) {
  data = std::move(showData);
  BeforeShow();
  ShowAnim({}, true);
  AfterShown();
}

void Popup::Close() {
  if (controller) controller->Dismiss(this);
}

void Popup::Dismiss(bool) {
  BeforeDismiss();
  HideAnim([this] {
    GetNode()->SetActive(false);
    AfterDismissed();
  });
}

void Popup::Pause(bool) {
  BeforePause();
  // Unlike Dismiss, a pause leaves the node active; the alpha of 0 is what makes IsVisible false.
  HideAnim([this] { AfterPaused(); });
}

void Popup::Resume(std::any) {
  BeforeResume();
  ShowAnim([this] { AfterResumed(); }, false);
}

void Popup::SetOrder(int order) {
  if (SortingGroup* g = canvas.Get()) g->SetSortingOrder(order);
}

int Popup::Order() const { return canvas ? canvas->SortingOrder() : 0; }

void Popup::ShowAnim(std::function<void()> onCompleted, bool isShowAnim) {
  // Old tweens end first, so that none of them moves the alpha or scale once the new state is set.
  Tweens::Kill(this, true);
  SetTouches(false);
  GetNode()->SetActive(true);
  auto done = [this, onCompleted = std::move(onCompleted)] {
    SetAlpha(1);
    SetContainerScale(1);
    SetTouches(true);
    if (onCompleted) onCompleted();
  };
  if (!isShowAnim || duration <= 0) {
    done();
    return;
  }
  if (isAnimScaleDown) {
    SetContainerScale(2);
    SetAlpha(1);
  } else if (CanvasGroup* g = canvasGroup.Get()) {
    Tweens::Fade(g, 1, duration).SetUnscaledTime().SetTarget(this);
  }
  Node* body = container ? container.Get() : GetNode();
  // Only the scale tween carries done, so touches stay off until it ends.
  Tweens::Scale(body, 1.0f, duration).SetEase(ease).SetUnscaledTime().SetTarget(this).OnComplete(done);
}

void Popup::HideAnim(std::function<void()> onCompleted) {
  Tweens::Kill(this, true);
  SetTouches(false);
  SetAlpha(0);
  SetContainerScale(0);
  if (onCompleted) onCompleted();
}

bool Popup::IsVisible() const {
  return GetNode()->ActiveSelf() && canvasGroup && canvasGroup->Alpha() > 0;
}

bool Popup::AcceptsTouches() const {
  return GetNode()->ActiveInHierarchy() && canvasGroup && canvasGroup->BlocksRaycasts() && canvasGroup->Interactable();
}

void Popup::SetTouches(bool on) {
  if (CanvasGroup* g = canvasGroup.Get()) {
    g->SetBlocksRaycasts(on);
    g->SetInteractable(on);
  }
}

void Popup::SetAlpha(float a) {
  if (CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(a);
}

void Popup::SetContainerScale(float s) {
  if (Node* body = container.Get()) body->SetLocalScale({s, s});
}

}  // namespace kb
