/*
 * Covers the general helpers: shuffling, countdown texts, the state of the event week's items,
 * clearing a node, reachability and the singleton lookup. Countdown and event results depend on
 * the fixed local clock and on values in the record, so cases set those first. Cases that touch
 * the scene create their own engine, because destroying nodes needs a step to take effect.
 */
#include <algorithm>
#include <numeric>

#include "platform/core/Engine.h"
#include "platform/device/NetworkReachability.h"
#include "platform/l10n/Localization.h"
#include "record/Constants.h"
#include "record/RecordFixture.h"
#include "record/Singleton.h"
#include "record/Util.h"

namespace kb::test {
namespace {

using UtilTest = RecordTest;

// The result must be a permutation in which no element keeps its index. With two elements only the
// swap qualifies, whatever the seed; fixed seeds make a failure repeatable.
TEST_F(UtilTest, ShuffleLeavesNoElementInItsPlace) {
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    Random::Seed(seed);
    std::vector<int> two{0, 1};
    Util::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{1, 0}));

    std::vector<int> six(6);
    std::iota(six.begin(), six.end(), 0);
    Util::Shuffle(six);
    for (int i = 0; i < 6; ++i) EXPECT_NE(six[static_cast<size_t>(i)], i) << "seed " << seed;
    EXPECT_TRUE(std::is_permutation(six.begin(), six.end(), std::vector<int>{0, 1, 2, 3, 4, 5}.begin()));
  }
  // A single element has nowhere else to go, so it stays where it is, and an empty list is
  // accepted too.
  std::vector<int> one{7}, none;
  Util::Shuffle(one);
  Util::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_TRUE(none.empty());
}

TEST_F(UtilTest, AddAppendsToACopy) {
  const std::vector<std::string> a{"x"};
  EXPECT_EQ(Util::Add(a, std::string("y")), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(a.size(), 1u);
}

// From one day on, only days and hours are shown, so 29 hours and 3 minutes become "1d 5h". Below
// a day the text is hours, minutes and seconds with fractions cut off; rounding 23:59:59.9 would
// give an hour 24.
TEST_F(UtilTest, FormatTime) {
  using std::chrono::hours, std::chrono::minutes, std::chrono::seconds, std::chrono::milliseconds;
  const struct {
    TimeSpan span;
    const char* text;
  } rows[] = {
      {hours{24 + 5} + minutes{3}, "1d 5h"},
      {hours{48}, "2d 0h"},
      {hours{5} + minutes{3} + seconds{7}, "05:03:07"},
      {hours{23} + minutes{59} + seconds{59} + milliseconds{900}, "23:59:59"},
      {TimeSpan{0}, "00:00:00"},
      {seconds{-5}, "00:00:00"},  // past: nothing left to count down
  };
  for (const auto& r : rows) EXPECT_EQ(Util::FormatTime(r.span), r.text) << r.span.count();
}

TEST_F(UtilTest, FormatTimeWritesTheUnitsOfThePlayersLanguage) {
  using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
  const struct {
    const char* language;
    TimeSpan span;
    const char* text;
  } rows[] = {
      {"en", hours{24 + 5} + minutes{3}, "1d 5h"},
      {"fr", hours{24 + 5} + minutes{3}, "1j 5h"},
      {"es", hours{24 + 5} + minutes{3}, "1d 5h"},
      {"fr", hours{24 * 12 + 23}, "12j 23h"},
      {"fr", hours{5} + minutes{3} + seconds{7}, "05:03:07"},  // under a day: digits only
      {"es", hours{5} + minutes{3} + seconds{7}, "05:03:07"},
  };
  for (const auto& r : rows) {
    // If the language could not be set, the text would be compared in the wrong one, so the case
    // stops here.
    ASSERT_TRUE(Localization::SetLanguage(r.language));
    EXPECT_EQ(Util::FormatTime(r.span), r.text) << r.language << " " << r.span.count();
  }
  // Other cases expect the English unit letters, so the language is put back.
  Localization::SetLanguage("en");
}

// The countdown aims at 23:59:59, not at midnight, so 23:00:00 leaves 3599 seconds. Within the
// last second the raw value turns negative, and the text form shows zero instead.
TEST_F(UtilTest, TimeBeforeNewDayCountsToTheLastSecondOfTheLocalDay) {
  SetLocalNow(2024, 3, 10, 23, 0, 0);
  EXPECT_DOUBLE_EQ(Util::TimeBeforeNewDay().count(), 3599);
  EXPECT_EQ(Util::SecondsToTimeFormatBeforeNewDay(), "00:59:59");
  SetLocalNow(2024, 3, 10, 0, 0, 0);
  EXPECT_EQ(Util::SecondsToTimeFormatBeforeNewDay(), "23:59:59");
  SetLocalNow(2024, 3, 10, 23, 59, 59);
  EXPECT_DOUBLE_EQ(Util::TimeBeforeNewDay().count(), 0);
  WallClock::SetFixed(WallClock::Now() + std::chrono::milliseconds{500});
  EXPECT_DOUBLE_EQ(Util::TimeBeforeNewDay().count(), -0.5);  // the day's last second
  EXPECT_EQ(Util::SecondsToTimeFormatBeforeNewDay(), "00:00:00");
}

// The first argument is compared with the second: a lower item is claimed, a higher one waits, and
// for an equal one the date of the last claim decides. That comparison needs the full date, since
// 15 March 2023 has a later day of the month than 10 March 2024 but must still leave the item
// open.
TEST_F(UtilTest, StateOfTheEventWeekItems) {
  using S = StateClaimDailyEvent;
  EXPECT_EQ(Util::GetStateItemDaily(1, 3), S::CLAIMED);
  EXPECT_EQ(Util::GetStateItemDaily(4, 3), S::WAITING_CLAIM);
  EXPECT_EQ(Util::GetStateItemDaily(3, 3), S::CAN_CLAIM);  // never claimed

  SetLocalNow(2024, 3, 10, 12, 0, 0);
  const struct {
    const char* lastClaim;
    S state;
  } rows[] = {
      {"2024-03-10 08:00:00", S::WAITING_CLAIM},  // earlier today
      {"2024-03-09 23:59:59", S::CAN_CLAIM},      // yesterday, same month
      {"2024-02-29 10:00:00", S::CAN_CLAIM},      // last month
      {"2023-03-15 10:00:00", S::CAN_CLAIM},      // last year, later day of month
      {"Sunday", S::CAN_CLAIM},                   // unreadable: not set, never locked
  };
  for (const auto& r : rows) {
    Data::SetString(Constants::LAST_TIME_CLAIM_DAILY_EVENT, r.lastClaim);
    EXPECT_EQ(Util::GetStateItemDaily(3, 3), r.state) << r.lastClaim;
  }
  EXPECT_TRUE(Logged("LAST_TIME_CLAIM_DAILY_EVENT_VALENTINE_2022"));
}

// The children are counted only after a step, once their destruction has been carried out. A null
// parent is accepted.
TEST_F(UtilTest, ClearDestroysEveryChild) {
  Engine engine;
  Node* parent = engine.CreateNode("parent");
  for (const char* n : {"a", "b", "c"}) parent->CreateChild(n);
  Util::Clear(parent);
  Util::Clear(nullptr);
  engine.Step(1.0f / 60);
  EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(UtilTest, NotInternetFollowsReachability) {
  NetworkReachability::SetReachable(false);
  EXPECT_TRUE(Util::NotInternet());
  NetworkReachability::Reset();
  EXPECT_FALSE(Util::NotInternet());
}

struct Controller : Singleton<Controller> {};

// The lookup may remember the instance it found, but must not return it after its node is gone.
// With no engine or no such component it gives null, and forgetting the instance only leads to a
// new search.
TEST_F(UtilTest, SingletonFindsTheLiveInstanceOnly) {
  Controller::ResetInstance();
  EXPECT_EQ(Controller::Instance(), nullptr);  // no engine
  Engine engine;
  EXPECT_EQ(Controller::Instance(), nullptr);  // none in the scene, and nothing cached
  Node* node = engine.CreateNode("controller");
  auto* c = node->AddComponent<Controller>();
  EXPECT_EQ(Controller::Instance(), c);
  Controller::ResetInstance();
  EXPECT_EQ(Controller::Instance(), c);  // found again by searching the scene
  node->Destroy();
  engine.Step(1.0f / 60);
  EXPECT_EQ(Controller::Instance(), nullptr);
}

}  // namespace
}  // namespace kb::test
