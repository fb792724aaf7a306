#pragma once
// The seasonal event's week: six day cells in a grid (made from the template as needed) and the
// wide seventh day, shown when the week's seventh entry gives a skin.
#include <functional>
#include <vector>

#include "events/DailyRewardEventItem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class PanalItemWeek : public Component {
 public:
  Ref<Node> grid;
  Ref<DailyRewardEventItem> itemDay7;
  // Builds one more grid cell under the grid.
  std::function<DailyRewardEventItem*(Node* grid)> itemDay;

  // A panel under `parent` with a three-column grid and the wide seventh day.
  static PanalItemWeek* Create(Node* parent, Vec2 anchoredPosition);

  void InitDataWeek(int week, const std::vector<ItemConfigEvent>& weekData, DailyRewardEventItem::ClickCallback clickcb);
};

}  // namespace kb
