#pragma once
// The event week's schedule: what each day of the seasonal event's week gives (coins, candy, a
// hero skin by its place in the hero catalogue) and the prizes collected with candy. The
// seasonal event reads it; no file is shipped until that event lands.
#include <memory>
#include <string>
#include <vector>

namespace kb {

class Json;

struct ItemConfigEvent {
  int Coin = 0;
  int CandyXmas = 0;
  int SkinId = 0;  // place in the hero catalogue; 0 and -1: none
};

struct ItemConfigCollectEvent {
  std::string Id;
  int NumCandyXmas = 0;
  int SkinId = 0;
  bool isSkinPrincess = false;
};

class DailyRewardEventResources {
 public:
  std::vector<ItemConfigEvent> DailyRewards;
  std::vector<ItemConfigCollectEvent> EventCollectRewards;

  // Entries that are not objects, or whose numbers are not whole, are left out with a log line.
  static std::shared_ptr<DailyRewardEventResources> Load(const Json& root, const std::string& source);
  // Days week * 7 .. week * 7 + 6 (fewer at the end of the list).
  std::vector<ItemConfigEvent> Week(int week) const;
};

}  // namespace kb
