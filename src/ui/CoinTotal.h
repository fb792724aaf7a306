#pragma once
// Shows the player's coins and keeps them up to date through CoinTotalChanged.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class Label;

class CoinTotal : public Component {
 public:
  Ref<Label> coinTotal;
  void Refresh();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  SignalHandle _handle = 0;
};

}  // namespace kb
