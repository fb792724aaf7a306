#pragma once
// The seasonal event: the token count, a row per reward (coins, the hero skin, the leaderboard's
// princess), the time left, and the way to the event's wheel.
#include <vector>

#include "events/RewardRowsPopup.h"

namespace kb {

class CoinGeneration;
class TGItem;

class TGPopup : public RewardRowsPopup {
 public:
  std::vector<Ref<TGItem>> tgItems;
  Ref<kb::CoinGeneration> coinGeneration;
  Ref<Node> coinCounter;

  static Popup* Create(Node* parent);

  void Reset() override;
  void ShowTGRankPopup();

 protected:
  void AfterInstantiate() override;
};

}  // namespace kb
