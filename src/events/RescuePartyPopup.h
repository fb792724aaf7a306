#pragma once
// The rescue party: a row per prize skin with the medals gathered towards it ("M/T") and its claim,
// the time left, and the leaderboard row, which stays locked (there is no leaderboard).
#include <vector>

#include "events/RewardRowsPopup.h"

namespace kb {

class RescuePartyItem;

class RescuePartyPopup : public RewardRowsPopup {
 public:
  std::vector<Ref<RescuePartyItem>> rescuePartyItems;

  static Popup* Create(Node* parent);

  void Reset() override;
  void ShowLeaderboardRescueParty();

 protected:
  void AfterInstantiate() override;
};

}  // namespace kb
