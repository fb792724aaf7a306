#pragma once
// The state of one item of the event week.
namespace kb {

enum class StateClaimDailyEvent { CLAIMED = 1, WAITING_CLAIM = 2, CAN_CLAIM = 3 };

}  // namespace kb
