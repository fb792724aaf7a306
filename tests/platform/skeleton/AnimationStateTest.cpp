/*
 * Checks on which frame, and in what order, track notifications arrive. Most tests step the
 * headless engine at 1/60 s and compare the fixture's journal of "what@frame" entries. A track set
 * before the first step gains time from frame 1 on, so its event at 0.25 s lands on frame 15.
 */
#include "SkeletonFixture.h"

#include "platform/tween/Tweens.h"

namespace kb {
namespace {

using AnimationStateTest = SkeletonFixture;
using ::testing::ElementsAre;

TEST_F(AnimationStateTest, EventsFireOnTheFrameTheirTimeIsReached) {
  Listen();
  ASSERT_TRUE(Player().SetAnimation(0, "Attack", false));
  Steps(40);
  EXPECT_THAT(journal, ElementsAre("start Attack@1", "Start ATK@15", "End ATK@30", "complete Attack@30"));
  EXPECT_EQ(Player().CurrentAnimationName(), "Attack");  // a finished entry holds its last pose
}

// Set in frame 30, the animation gains no time in that frame, so its 0.25 s event comes 15 frames
// later, at 45, level with the nested delay, whose note comes first.
TEST_F(AnimationStateTest, AnAnimationSetDuringAFrameKeepsStepWithDelayedSteps) {
  Listen();
  Tweens::Delay(engine, 0.5f, [&] {
    Player().SetAnimation(0, "Attack", false);
    Tweens::Delay(engine, 0.25f, [&] { Note("step"); });
  });
  Steps(70);
  EXPECT_THAT(journal, ElementsAre("start Attack@30", "step@45", "Start ATK@45", "End ATK@60", "complete Attack@60"));
}

TEST_F(AnimationStateTest, LoopsRepeatTheirEventsEveryCycle) {
  int ticks = 0, completes = 0;
  TrackEntry* entry = Player().SetAnimation(0, "Tick", true);
  entry->Event.Connect([&](TrackEntry&, const SkeletonEvent& e) {
    ++ticks;
    EXPECT_EQ(e.intValue, 3);
    EXPECT_EQ(e.stringValue, "AttackSword");
  });
  entry->Complete.Connect([&](TrackEntry&) { ++completes; });
  Steps(60);  // events at 0.1, 0.5, 0.9 s; cycles end at 0.4 and 0.8 s
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(completes, 2);
}

TEST_F(AnimationStateTest, ClearingATrackStopsItsEvents) {
  Listen();
  Player().SetAnimation(0, "Tick", true);
  Steps(10);
  // The end is reported by the next step, frame 11, not by this call. Left playing, the track
  // would fire again at 0.5 s, frame 30.
  Player().ClearTrack(0);
  Steps(60);
  EXPECT_THAT(journal, ElementsAre("start Tick@1", "Tick@6", "end Tick@11"));
  EXPECT_EQ(Player().CurrentAnimationName(), "");
}

TEST_F(AnimationStateTest, AListenerThatClearsTheTracksStopsTheRestOfTheFrame) {
  SignalHandle h = Player().State().Event.Connect([&](TrackEntry&, const SkeletonEvent& e) {
    Note(e.name);
    if (e.name == "Start ATK") Player().ClearTracks();
  });
  Player().SetAnimation(0, "Attack", false);
  engine.Step(1.0f);  // one long frame passes both events
  Steps(30);
  EXPECT_THAT(journal, ElementsAre("Start ATK@1"));
  Player().State().Event.Disconnect(h);
}

TEST_F(AnimationStateTest, AQueuedAnimationTakesOverWithTheTimeLeftOver) {
  Listen();
  Player().SetAnimation(0, "Attack", false);
  Player().AddAnimation(0, "Tick", true);
  Steps(40);
  // Attack ends at 0.5 s, frame 30, and Tick starts in that same frame, so its 0.1 s event falls 6
  // frames on, at 36.
  EXPECT_THAT(journal, ElementsAre("start Attack@1", "Start ATK@15", "End ATK@30", "complete Attack@30",
                                   "end Attack@30", "start Tick@30", "Tick@36"));
  EXPECT_EQ(Player().CurrentAnimationName(), "Tick");
}

TEST_F(AnimationStateTest, TimeScaleSlowsTheTrack) {
  Listen();
  Player().SetTimeScale(0.5f);
  Player().SetAnimation(0, "Attack", false);
  // At half speed the 0.25 s event needs 0.5 s, which is 30 frames.
  Steps(31);
  EXPECT_THAT(journal, ElementsAre("start Attack@1", "Start ATK@30"));
}

}  // namespace
}  // namespace kb
