/*
 * Keeps the last requested state and replays it whenever the mark is enabled; starting or
 * disabling first kills the node's tweens and resets its scale, so pulses never stack.
 */
#include "level/ProgressMark.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"

namespace kb {

void ProgressMark::Play(std::string_view state) {
  _state = state == kAnim ? kAnim : kDefault;
  if (IsActiveAndEnabled()) Begin();
}

void ProgressMark::OnEnable() { Begin(); }

void ProgressMark::OnDisable() {
  Tweens::Kill(GetNode());
  GetNode()->SetLocalScale({1, 1});
}

void ProgressMark::Begin() {
  Node* n = GetNode();
  Tweens::Kill(n);
  n->SetLocalScale({1, 1});
  if (_state == kAnim) Tweens::Scale(n, 1.28f, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace kb
