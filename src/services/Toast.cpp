#include "services/Toast.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "services/Timer.h"

namespace kb {

namespace {
constexpr float kHideSeconds = 1.0f;
}

void Toast::Show(const std::string& msg, float time) {
  Log::Info("Toast: ", msg);
  if (Toast* t = instance.Get())
    t->ShowMessage(msg, time);
}

void Toast::Awake() {
  instance.Reset(this);
  SetEnabled(false);
}

void Toast::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void Toast::ShowMessage(const std::string& msg, float time) {
  queue.push_back(AToast{msg, time});
  ShowOldestToast();
}

void Toast::ShowOldestToast() {
  if (queue.empty() || isShowing) return;
  AToast next = queue.front();
  queue.pop_front();
  Show(next);
}

void Toast::Show(const AToast& aToast) {
  SetMessage(aToast.msg);
  SetEnabled(true);
  _showFlag = true;
  Timer::Schedule(this, aToast.time, [this] { Hide(); });
  isShowing = true;
}

void Toast::SetMessage(const std::string& msg) {
  _message = msg;
}

void Toast::Hide() {
  _showFlag = false;
  Timer::Schedule(this, kHideSeconds, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
  SetEnabled(false);
  isShowing = false;
  ShowOldestToast();
}

void Toast::SetEnabled(bool enabled) {
  Node* node = GetNode();
  for (size_t i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(enabled);
}

void Toast::Update() {
  // Fades in quickly and out over the hiding second, as the animator's "show" flag asks.
  const float target = _showFlag ? 1.0f : 0.0f;
  const float rate = _showFlag ? 4.0f : 1.0f / kHideSeconds;
  _alpha = target > _alpha ? std::min(target, _alpha + rate * DeltaTime()) : std::max(target, _alpha - rate * DeltaTime());
}

}  // namespace kb
