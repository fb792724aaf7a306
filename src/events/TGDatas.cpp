/*
 * Reads and writes the seasonal event's values through the shared Data store, and asks the event
 * window for its time. The two token setters signal after storing, so a listener that reads the
 * count back gets the new one.
 */
#include "events/TGDatas.h"

#include "events/EventResources.h"
#include "events/LuckySpinDatas.h"
#include "events/TGConstants.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/JsonHelper.h"

namespace kb {

int TGDatas::TotalTurkey() { return Data::GetInt(TGConstants::TOTAL_TURKEY); }

void TGDatas::SetTotalTurkey(int v) {
  Data::SetInt(TGConstants::TOTAL_TURKEY, v);
  EventController::TurkeyTotalChanged.Emit();
}

int TGDatas::TotalTurkeyText() { return Data::GetInt(TGConstants::TOTAL_TURKEY_TEXT); }

void TGDatas::SetTotalTurkeyText(int v) {
  Data::SetInt(TGConstants::TOTAL_TURKEY_TEXT, v);
  EventController::TurkeyTotalTextChanged.Emit();
}

std::string TGDatas::LuckySpinTimeStart() { return LuckySpinDatas::LuckySpinTimeStart(); }
void TGDatas::SetLuckySpinTimeStart(const std::string& v) { LuckySpinDatas::SetLuckySpinTimeStart(v); }

std::vector<std::string> TGDatas::ClaimedItems() {
  // The whole list is kept as one JSON string under a single key.
  return JsonHelper::FromJson<std::string>(Data::GetString(TGConstants::TOTAL_ITEMS_CLAIMED));
}

void TGDatas::SetClaimedItems(const std::vector<std::string>& v) {
  Data::SetString(TGConstants::TOTAL_ITEMS_CLAIMED, JsonHelper::ToJson(v));
}

bool TGDatas::IsClaimedGoldEventThanksGiving() { return Data::GetBool(TGConstants::IS_CLAIMED_GOLD); }
void TGDatas::SetIsClaimedGoldEventThanksGiving(bool v) { Data::SetBool(TGConstants::IS_CLAIMED_GOLD, v); }

TimeSpan TGDatas::TimeToTG() { return EventResources::ThanksGiving().TimeToEnd(); }
bool TGDatas::IsInTG() { return EventResources::ThanksGiving().IsRunning(); }

// With 40 committed tokens a level starts at 40, and three pickups make the provisional count 43.
// A win stores 43; after a loss the next start copies 40 back over it.
void TGDatas::BeginLevel() { SetTotalTurkeyText(TotalTurkey()); }
void TGDatas::CommitLevel() { SetTotalTurkey(TotalTurkeyText()); }

}  // namespace kb
