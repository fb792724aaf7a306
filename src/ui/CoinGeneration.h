#pragma once
// The coin burst of a reward: small coins pop out of the paying button, scatter and fly to the
// counter. It knows nothing of coins in the record: moveOneCoinDone runs as each coin arrives
// (callers add 1, so the counter ticks up) and moveAllCoinDone once after the last (callers then
// set the exact total). One flight at a time; a new one replaces the callbacks of the last.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace kb {

class CoinGeneration : public Component {
 public:
  using Action = std::function<void()>;

  Ref<Node> overlay;
  Ref<Node> from;
  Ref<Node> to;
  int numberCoin = 10;
  int delay = 80;  // milliseconds, the random pause before each coin (exclusive bound)
  float durationNear = 0.2f, durationTarget = 0.5f;
  Ease easeNear = Ease::OutQuad, easeTarget = Ease::InCubic;
  float scale = 1;
  float scatterRadius = 140;  // how far a coin pops out, in interface pixels

  void GenerateCoin(Action moveOneCoinDone, Action moveAllCoinDone, Node* fromNode = nullptr, Node* toNode = nullptr,
                    int count = -1);
  void SetNumberCoin(int count) { numberCoin = count; }
  bool IsFlying() const { return _flying; }
  int NumberCoinMoveDone() const { return _numberCoinMoveDone; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Spawn(int flight);
  void Arrive(int flight, Node* coin);

  Action _moveOneCoinDone, _moveAllCoinDone;
  int _numberCoinMoveDone = 0;
  int _flight = 0;
  bool _flying = false;
};

}  // namespace kb
