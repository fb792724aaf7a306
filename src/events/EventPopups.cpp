/*
 * Lists the creation functions of the daily reward and piggy bank popups; nothing is built here.
 */
#include "events/EventPopups.h"

#include "events/DailyRewardPopup.h"
#include "events/PiggyBankPopup.h"

namespace kb {

std::vector<PopupController::PopupTemplate> EventPopups::Templates() {
  return {&DailyRewardPopup::Create, &PiggyBankPopup::Create};
}

}  // namespace kb
