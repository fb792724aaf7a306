/*
 * Flies a burst of coin icons in two legs: a scatter around the start, then a flight to the
 * target. GenerateCoin() schedules one Spawn() per coin, and each coin ends in Arrive(), which
 * counts it and runs the callbacks. Timers and tweens carry the number of their flight, and one
 * that no longer equals `_flight` is ignored.
 */
#include "ui/CoinGeneration.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "ui/UiStyle.h"

namespace kb {

void CoinGeneration::Start() {
  // GenerateCoin() may have run before the first frame; its overlay must then stay on.
  if (!_flying)
    if (Node* o = overlay.Get()) o->SetActive(false);
}

void CoinGeneration::OnDisable() {
  // A flight cut short (the screen went away, every tween was stopped) leaves no coin behind.
  CancelInvoke();
  for (size_t i = 0; i < GetNode()->ChildCount(); ++i)
    if (Node* c = GetNode()->Child(i); c->Name() == "Coin") c->Destroy();
  _flying = false;
  // Makes late callbacks of the cut flight stale; neither of the caller's actions runs for it.
  ++_flight;
}

void CoinGeneration::GenerateCoin(Action moveOneCoinDone, Action moveAllCoinDone, Node* fromNode, Node* toNode,
                                  int count) {
  _moveOneCoinDone = std::move(moveOneCoinDone);
  _moveAllCoinDone = std::move(moveAllCoinDone);
  if (fromNode) from.Reset(fromNode);
  if (toNode) to.Reset(toNode);
  // A negative count keeps the current `numberCoin`; zero is taken and completes at once.
  if (count >= 0) numberCoin = count;
  _numberCoinMoveDone = 0;
  _flying = true;
  const int flight = ++_flight;
  if (Node* o = overlay.Get()) o->SetActive(true);
  if (numberCoin <= 0) {
    // Nothing to fly: the reward is complete at once rather than never.
    _flying = false;
    if (Node* o = overlay.Get()) o->SetActive(false);
    if (_moveAllCoinDone) _moveAllCoinDone();
    return;
  }
  float wait = 0;
  for (int i = 0; i < numberCoin; ++i) {
    // Pauses add up, so coins leave in turn: with delay 80 each adds 0 to 79 ms, and the tenth
    // leaves within 790 ms.
    wait += delay > 0 ? Random::Range(0, delay) / 1000.0f : 0.0f;
    Invoke("Coin" + std::to_string(flight) + "_" + std::to_string(i), wait, [this, flight] { Spawn(flight); });
  }
}

void CoinGeneration::Spawn(int flight) {
  if (flight != _flight) return;
  Node* start = from.Get();
  Node* coin = UiStyle::CreateCoinIcon(GetNode(), 70);
  coin->SetLocalScale({scale, scale});
  coin->SetPosition(start ? start->Position() : GetNode()->Position());
  // The square root spreads coins evenly over the disc instead of crowding its centre: a value of
  // 0.25 gives half the radius, 70 of 140.
  float angle = Random::Range(0.0f, 6.2831853f), dist = std::sqrt(Random::Value()) * scatterRadius;
  Vec2 near = coin->LocalPosition() + Vec2{std::cos(angle), std::sin(angle)} * dist;
  Ref<Node> target = to;
  auto& seq = Tweens::Sequence(GetEngine()).SetTarget(coin);
  seq.Append(Tweens::LocalMove(coin, near, durationNear).SetEase(easeNear));
  seq.AppendCallback([this, coin, target, flight] {
    Vec2 end = target ? target->Position() : GetNode()->Position();
    Tweens::Move(coin, end, durationTarget).SetEase(easeTarget).OnComplete([this, flight, coin] {
      Arrive(flight, coin);
    });
  });
}

void CoinGeneration::Arrive(int flight, Node* coin) {
  coin->Destroy();
  if (flight != _flight) return;
  ++_numberCoinMoveDone;
  if (_moveOneCoinDone) _moveOneCoinDone();
  if (_numberCoinMoveDone >= numberCoin && _flying) {
    // Cleared before the last callback, so IsFlying() is already false inside it.
    _flying = false;
    if (Node* o = overlay.Get()) o->SetActive(false);
    if (_moveAllCoinDone) _moveAllCoinDone();
  }
}

}  // namespace kb
