// The hard-level offer: five seconds into a hard level the game puts its popup on top, and on
// any other level it never does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "flow/GameController.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "support/GameSceneFixture.h"
#include "ui/HardLevelPopup.h"

namespace kb::test {
namespace {

struct HardLevelCase {
  int shown;  // the level number the player sees
  bool hard;
};

// GoogleTest finds this overload by its name and argument type and uses it to print the parameter,
// so a failure reads "level 10, hard" instead of raw bytes.
void PrintTo(const HardLevelCase& c, std::ostream* os) { *os << "level " << c.shown << (c.hard ? ", hard" : ""); }

class HardLevelTest : public GameSceneTest, public ::testing::WithParamInterface<HardLevelCase> {};

TEST_P(HardLevelTest, ThePopupIsOnTopFiveSecondsIntoAHardLevelOnly) {
  const HardLevelCase c = GetParam();
  // The stored counter is zero-based while the case holds the number on screen, so shown level 10
  // is stored as 9.
  Data::SetCurrentLevel(c.shown - 1);
  Data::SetMaxLevel(c.shown - 1);
  engine->LoadSceneNow(Constants::GAME_SCENE);
  // The level starts when the game schedules its check.
  ASSERT_TRUE(StepUntil([&] { return Game() && Game()->IsInvoking("CheckHardLevel"); }, 20 * 60))
      << "the level never scheduled its hard-level check";
  const double start = engine->Time().Time();
  const double due = start + 5.0;
  // A frame is stepped only while its end stays more than half a frame short of the due time, so
  // rounding in the clock cannot make a punctual popup look early.
  while (engine->Time().Time() + 1.5 * kDt < due) {
    Steps(1);
    ASSERT_EQ(TopIs<HardLevelPopup>(), nullptr) << "shown " << engine->Time().Time() - start << " s after the start";
  }
  // The loop stops at most one and a half frames before the due time, so three frames carry the
  // clock past it.
  Steps(3);
  if (c.hard) {
    EXPECT_NE(TopIs<HardLevelPopup>(), nullptr) << "not on top five seconds after the start";
  } else {
    // The check comes before each step, so a popup that turns up late on an ordinary level fails
    // here as well.
    for (int i = 0; i < 60; ++i, Steps(1)) ASSERT_EQ(TopIs<HardLevelPopup>(), nullptr);
  }
}

// GoogleTest accepts only unique names of letters, digits and underscores here, so the shown
// number alone must tell the cases apart.
std::string CaseName(const ::testing::TestParamInfo<HardLevelCase>& info) {
  return "Level" + std::to_string(info.param.shown);
}

// Each hard level stands between two ordinary neighbours, so a schedule shifted by one level
// fails; 32, for example, separates 31 from 33.
INSTANTIATE_TEST_SUITE_P(
    Levels, HardLevelTest,
    ::testing::Values(HardLevelCase{9, false}, HardLevelCase{10, true}, HardLevelCase{11, false},
                      HardLevelCase{12, true}, HardLevelCase{13, false}, HardLevelCase{18, false},
                      HardLevelCase{19, true}, HardLevelCase{20, false}, HardLevelCase{24, false},
                      HardLevelCase{25, true}, HardLevelCase{26, false}, HardLevelCase{30, false},
                      HardLevelCase{31, true}, HardLevelCase{32, false}, HardLevelCase{33, true},
                      HardLevelCase{34, false}, HardLevelCase{42, false}, HardLevelCase{43, true},
                      HardLevelCase{44, false}, HardLevelCase{58, false}, HardLevelCase{59, true},
                      HardLevelCase{60, false}),
    CaseName);

}  // namespace
}  // namespace kb::test
