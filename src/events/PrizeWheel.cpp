#include "events/PrizeWheel.h"

#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace kb {

void PrizeWheel::Turn(int index, std::function<void()> onStopped) {
  Node* wheel = GetNode();
  Tweens::Kill(wheel);
  wheel->SetLocalRotation(0);
  _index = index;
  _target = AngleFor(index, Random::Range(10.0f, 35.0f));
  _onStopped = std::move(onStopped);
  _turning = true;
  Tweens::LocalRotate(wheel, _target, kTurnSeconds, RotateMode::FastBeyond360)
      .SetEase(Ease::OutCubic)
      .SetTarget(wheel)
      .OnComplete([this] { Stop(); });
}

void PrizeWheel::Update() {
  if (_turning && !Tweens::IsTweening(GetNode())) Stop();
}

void PrizeWheel::Stop() {
  if (!_turning) return;
  _turning = false;
  GetNode()->SetLocalRotation(_target);
  auto done = std::move(_onStopped);
  _onStopped = nullptr;
  if (done) done();
}

}  // namespace kb
