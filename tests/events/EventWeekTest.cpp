// The seasonal event's week panel as components: cells made as needed, each day's look and
// state, the wide seventh day for a skin, and one claim per cell.
#include "events/DailyRewardEventItem.h"
#include "events/DailyRewardEventResources.h"
#include "events/PanalItemWeek.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "record/Constants.h"
#include "support/GameFixture.h"

namespace kb {
namespace {

class EventWeekTest : public test::GameFixture {};

TEST_F(EventWeekTest, TheWeekFillsItsCellsWithTheirLooksAndStates) {
  engine->LoadSceneNow("HomeScene");
  Steps(2);
  auto rewards = DailyRewardEventResources::Load(Json::Parse(R"({"DailyRewards": [
      {"Coin": 1}, {"Coin": 2}, {"Coin": 3}, {"Coin": 4}, {"Coin": 5}, {"Coin": 6}, {"Coin": 7},
      {"Coin": 100}, {"Coin": 50, "CandyXmas": 5}, {"CandyXmas": 8}, {"Coin": 10}, {"Coin": 11}, {"Coin": 12},
      {"SkinId": 2}, {"Coin": "many"}]})"), "test");
  EXPECT_EQ(rewards->DailyRewards.size(), 14u);  // the entry with words for coins is left out
  Data::SetInt(Constants::DAILY_REWARD_EVENT_CURRENT, 8);
  PanalItemWeek* week = PanalItemWeek::Create(engine->FindNode("Canvas"), {});
  std::vector<int> clicked;
  week->InitDataWeek(1, rewards->Week(1), [&](int day, const ItemConfigEvent&, Node*) { clicked.push_back(day); });
  Node* grid = week->grid.Get();
  ASSERT_EQ(grid->ChildCount(), 6u);  // the skin day is not in the grid
  auto cell = [&](size_t i) { return grid->Child(i)->GetComponent<DailyRewardEventItem>(); };
  EXPECT_EQ(cell(0)->dayText->Text(), "Day 8");
  EXPECT_EQ(cell(0)->State(), StateClaimDailyEvent::CLAIMED);
  EXPECT_TRUE(cell(0)->doneIcon->ActiveSelf());
  EXPECT_EQ(cell(0)->coinIcon->GetComponent<RectTransform>()->AnchoredPosition(), (Vec2{0, 10}));
  EXPECT_EQ(cell(1)->State(), StateClaimDailyEvent::CAN_CLAIM);
  EXPECT_EQ(cell(1)->candyText->Text(), "+5");
  EXPECT_EQ(cell(1)->coinIcon->GetComponent<RectTransform>()->AnchoredPosition(), (Vec2{-52.4f, -31.7f}));
  EXPECT_EQ(cell(2)->State(), StateClaimDailyEvent::WAITING_CLAIM);
  EXPECT_FALSE(cell(2)->coinIcon->ActiveSelf());
  EXPECT_TRUE(cell(2)->claimDisableButton->ActiveSelf());
  ASSERT_TRUE(week->itemDay7->GetNode()->ActiveSelf());
  EXPECT_EQ(week->itemDay7->Day(), 13);
  EXPECT_TRUE(week->itemDay7->hero->GetNode()->ActiveSelf());

  cell(1)->OnClickClaim();
  cell(1)->OnClickClaim();
  cell(2)->OnClickClaim();
  EXPECT_EQ(clicked, (std::vector<int>{8}));  // day index 8, "Day 9"

  // A shorter week hides the cells it does not use, and the seventh day.
  week->InitDataWeek(0, {{5, 0, 0}, {6, 0, 0}}, nullptr);
  EXPECT_TRUE(grid->Child(1)->ActiveSelf());
  EXPECT_FALSE(grid->Child(2)->ActiveSelf());
  EXPECT_FALSE(week->itemDay7->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace kb
