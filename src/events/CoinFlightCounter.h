#pragma once
// The coin counter of a reward popup. A reward is in the record the moment it is paid; the coins
// flying to this counter only show it: the counter counts up from the old total as they arrive
// and shows the record again when the last is in (or when the flight is cut short).
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class Label;
class CoinGeneration;

class CoinFlightCounter : public Component {
 public:
  Ref<Label> value;
  Ref<Node> icon;  // where the coins fly to

  // The dark pill with a coin, anchored at the top right of `parent` (over a popup's shade),
  // and the flight that feeds it.
  static CoinFlightCounter* Create(Node* parent, CoinGeneration** flight);

  // Shows `from`, then counts to `to` over `steps` arrivals.
  void Begin(int from, int to, int steps);
  void OneArrived();
  void Finish();
  // Sends `flight`'s coins from `from` to this counter, which counts from `before` to `after` as
  // they land.
  void FlyFrom(CoinGeneration& flight, Node* from, int before, int after);
  int Shown() const { return _shown; }
  bool IsCounting() const { return _counting; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int coins);

  SignalHandle _handle = 0;
  bool _counting = false;
  int _from = 0, _to = 0, _steps = 1, _arrived = 0, _shown = 0;
};

}  // namespace kb
