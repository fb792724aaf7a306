#pragma once
// The rescue party: a row per prize skin with the medals gathered towards it ("M/T") and its claim,
// the time left, and the leaderboard row, which stays locked (there is no leaderboard).
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class RescuePartyItem;

class RescuePartyPopup : public Popup {
 public:
  std::vector<Ref<RescuePartyItem>> rescuePartyItems;
  Ref<Node> noti;
  std::string lastClaimed;  // the name of the last skin claimed
  int claims = 0;           // skins claimed since the game started

  static Popup* Create(Node* parent);

  void Reset();
  void CheckNoti();
  void ShowLeaderboardRescueParty();

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;
};

}  // namespace kb
