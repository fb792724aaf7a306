#pragma once
// The seasonal event: the token count, a row per reward (coins, the hero skin, the leaderboard's
// princess), the time left, and the way to the event's wheel.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class CoinGeneration;
class TGItem;

class TGPopup : public Popup {
 public:
  std::vector<Ref<TGItem>> tgItems;
  Ref<Node> noti;
  Ref<kb::CoinGeneration> coinGeneration;
  Ref<Node> coinCounter;
  std::string lastClaimed;  // RowName of the last row claimed
  int claims = 0;

  static Popup* Create(Node* parent);

  void Reset();
  void CheckNoti();
  void ShowTGRankPopup();

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;
};

}  // namespace kb
