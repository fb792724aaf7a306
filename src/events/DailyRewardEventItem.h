#pragma once
// One day of the seasonal event's week: coins, candy or a hero skin, and whether it was claimed,
// can be claimed today or waits for a later day.
#include <functional>

#include "events/DailyRewardEventResources.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "record/StateClaimDailyEvent.h"

namespace kb {

class Label;
class SkeletonGraphic;

class DailyRewardEventItem : public Component {
 public:
  using ClickCallback = std::function<void(int day, const ItemConfigEvent& entry, Node* item)>;

  Ref<Label> dayText, coinText, candyText, heroCaption;
  Ref<Node> coinIcon, candyIcon, claimButton, claimDisableButton, doneIcon, shadow;
  Ref<SkeletonGraphic> hero;

  // A cell under `parent`.
  static DailyRewardEventItem* Create(Node* parent, const std::string& name, Vec2 size);

  void InitDailyItem(int day, StateClaimDailyEvent state, const ItemConfigEvent& entry, ClickCallback clickcb);
  void OnClickClaim();

  int Day() const { return _day; }
  StateClaimDailyEvent State() const { return _state; }

 private:
  int _day = 0;
  StateClaimDailyEvent _state = StateClaimDailyEvent::WAITING_CLAIM;
  ItemConfigEvent _entry;
  ClickCallback _clickcb;
};

}  // namespace kb
