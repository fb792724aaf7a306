/*
 * Fills one week of the seasonal event's daily rewards. Create lays out the grid and the wide
 * seventh cell, and InitDataWeek can then be called again with other weeks: it reuses the cells,
 * adds those lacking and hides the surplus. Each cell gets its state from the day number and the
 * stored current day.
 */
#include "events/PanalItemWeek.h"

#include "platform/core/Node.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/Util.h"

namespace kb {

PanalItemWeek* PanalItemWeek::Create(Node* parent, Vec2 anchoredPosition) {
  Node* panel = UiFactory::CreateRect(parent, "PanalItemWeek", {900, 900}, anchoredPosition)->GetNode();
  auto* week = panel->AddComponent<PanalItemWeek>();
  Node* grid = UiFactory::CreateRect(panel, "Grid", {900, 600}, {0, 150})->GetNode();
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  // Three columns take 3 * 280 + 2 * 20 = 880 of the 900 width, the same as the wide cell below;
  // two rows take 580 of the 600 height.
  layout->cellSize = {280, 280};
  layout->spacing = {20, 20};
  week->grid.Reset(grid);
  week->itemDay = [](Node* g) { return DailyRewardEventItem::Create(g, "ItemDay", {280, 280}); };
  DailyRewardEventItem* seventh = DailyRewardEventItem::Create(panel, "ItemDay7", {880, 260});
  seventh->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -310});
  week->itemDay7.Reset(seventh);
  return week;
}

void PanalItemWeek::InitDataWeek(int week, const std::vector<ItemConfigEvent>& weekData,
                                 DailyRewardEventItem::ClickCallback clickcb) {
  Node* g = grid.Get();
  if (!g) return;
  bool hasSkin = false;
  for (size_t i = 0; i < weekData.size(); ++i) {
    // Days count from zero across weeks: entry 2 of week 1 is day 9.
    const int day = week * 7 + static_cast<int>(i);
    // A skin entry gets no grid cell.
    if (weekData[i].SkinId != 0) {
      hasSkin = true;
      continue;
    }
    while (g->ChildCount() <= i && itemDay) {
      // If the template adds no child, the count stands still and the loop would never end without
      // this check.
      const size_t before = g->ChildCount();
      itemDay(g);
      if (g->ChildCount() == before) break;  // a template that makes nothing
    }
    if (i >= g->ChildCount()) break;
    Node* child = g->Child(i);
    child->SetActive(true);
    if (auto* item = child->GetComponent<DailyRewardEventItem>())
      item->InitDailyItem(day, Util::GetStateItemDaily(day, Data::DailyRewardEventCurrent()), weekData[i], clickcb);
  }
  if (DailyRewardEventItem* seventh = itemDay7.Get()) {
    // Entry 6 is read below, so a list of six or fewer must hide the cell.
    const bool show = weekData.size() > 6 && hasSkin;
    seventh->GetNode()->SetActive(show);
    if (show)
      seventh->InitDailyItem(week * 7 + 6, Util::GetStateItemDaily(week * 7 + 6, Data::DailyRewardEventCurrent()),
                             weekData[6], clickcb);
  }
  // Cells left from a longer week are hidden, not destroyed, and the loop above activates them
  // again when needed.
  for (size_t i = weekData.size(); i < g->ChildCount(); ++i) g->Child(i)->SetActive(false);
}

}  // namespace kb
