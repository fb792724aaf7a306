#include <gtest/gtest.h>

#include "platform/telemetry/FrameRateMeter.h"

namespace kb {
namespace {

// Ten seconds of frames at 60 a second, one in a hundred too slow to make, then half the rate.
TEST(FrameRateMeter, SumsUpEachPeriodAndTheLastSecond) {
  FrameRateMeter meter(10, 1.0 / 60);
  int periods = 0;
  for (int i = 0; i <= 600; ++i) periods += meter.Frame(100 + i / 60.0, i % 100 == 99 ? 0.020 : 0.004);
  ASSERT_EQ(periods, 1);
  EXPECT_EQ(meter.PeriodSummary().frames, 600);
  EXPECT_NEAR(meter.PeriodSummary().fps, 60, 0.01);
  EXPECT_NEAR(meter.PeriodSummary().overBudget, 0.01, 1e-9);
  EXPECT_EQ(meter.PeriodLine(), "60.0 fps, 1.0% of frames over 16.7 ms, over 10.0 s");
  EXPECT_EQ(meter.CornerText(), "60 fps");

  for (int i = 1; i <= 300; ++i) periods += meter.Frame(110 + i / 30.0, 0.030);
  ASSERT_EQ(periods, 2);
  EXPECT_NEAR(meter.PeriodSummary().fps, 30, 0.2);
  EXPECT_DOUBLE_EQ(meter.PeriodSummary().overBudget, 1);
  EXPECT_EQ(meter.CornerText(), "30 fps");
}

}  // namespace
}  // namespace kb
