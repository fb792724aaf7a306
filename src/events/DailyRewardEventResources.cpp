/*
 * Reads the event's daily and collect rewards from JSON into two lists and cuts the daily list
 * into weeks. A bad entry is logged and left out while the rest still load, and a root that is no
 * object gives empty lists, so Load() never returns null.
 */
#include "events/DailyRewardEventResources.h"

#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

bool ReadInt(const Json& entry, const char* field, int& out) {
  Json v = entry.Get(field);
  // A missing field keeps its default and counts as success; only a value of another type rejects
  // the entry.
  if (v.IsNull()) return true;
  if (!v.IsInteger()) return false;
  out = v.AsInt();
  return true;
}

}  // namespace

std::shared_ptr<DailyRewardEventResources> DailyRewardEventResources::Load(const Json& root, const std::string& source) {
  auto r = std::make_shared<DailyRewardEventResources>();
  if (!root.IsObject()) {
    Log::Error(source, ": not an event-week object");
    return r;
  }
  size_t i = 0;
  for (const Json& e : root.Get("DailyRewards").Items()) {
    ItemConfigEvent item;
    if (e.IsObject() && ReadInt(e, "Coin", item.Coin) && ReadInt(e, "CandyXmas", item.CandyXmas) &&
        ReadInt(e, "SkinId", item.SkinId))
      r->DailyRewards.push_back(item);
    else
      Log::Error(source, ": DailyRewards[", i, "] left out: ", e.Dump());
    // Counts rejected entries too, so the log gives the position in the source.
    ++i;
  }
  i = 0;
  for (const Json& e : root.Get("EventCollectRewards").Items()) {
    ItemConfigCollectEvent item;
    if (e.IsObject() && ReadInt(e, "NumCandyXmas", item.NumCandyXmas) && ReadInt(e, "SkinId", item.SkinId)) {
      item.Id = e.GetString("Id");
      item.isSkinPrincess = e.GetBool("isSkinPrincess");
      r->EventCollectRewards.push_back(item);
    } else {
      Log::Error(source, ": EventCollectRewards[", i, "] left out: ", e.Dump());
    }
    ++i;
  }
  return r;
}

std::vector<ItemConfigEvent> DailyRewardEventResources::Week(int week) const {
  std::vector<ItemConfigEvent> out;
  // Week 1 covers indices 7 to 13; with 10 entries it returns 7, 8 and 9. A negative week or one
  // past the end gives an empty list.
  for (int d = week * 7; d >= 0 && d < week * 7 + 7 && d < static_cast<int>(DailyRewards.size()); ++d)
    out.push_back(DailyRewards[static_cast<size_t>(d)]);
  return out;
}

}  // namespace kb
