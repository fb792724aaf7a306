/*
 * Checks when tweens and delayed callbacks fire, frame by frame. Tests schedule work on the
 * fixture's engine, advance it with Steps, and compare the journal, where Mark adds an entry such
 * as short@25 for a callback run on frame 25. Frames are 1/60 second, so 0.25 s is 15 frames.
 * Entries of the same frame must also come in the expected order.
 */
#include "TweenFixture.h"

#include "platform/core/Node.h"

namespace kb {
namespace {

using SequenceTest = TweenFixture;
using ::testing::ElementsAre;

// A component that schedules delayed steps from its per-frame update on a chosen frame.
class Scheduler : public Component {
 public:
  int atFrame = 0;
  std::function<void()> schedule;

 protected:
  void Update() override {
    if (int(Time().FrameCount()) == atFrame && schedule) schedule();
  }
};

TEST_F(SequenceTest, DelayedStepsScheduledTogetherRunInParallelAndFireOnExactFrames) {
  struct Case {
    float seconds;
    int frames;
  };
  // Frames are seconds times 60, except that a delay of 0 still waits for frame 1.
  const Case cases[] = {{0.0f, 1}, {0.1f, 6}, {0.25f, 15}, {0.5f, 30}, {1.0f, 60}, {2.0f, 120}};
  for (const Case& c : cases)
    Tweens::Delay(engine, c.seconds, Mark(std::to_string(c.frames)));
  Steps(130);
  EXPECT_THAT(journal, ElementsAre("1@1", "6@6", "15@15", "30@30", "60@60", "120@120"));
}

TEST_F(SequenceTest, StepsScheduledDuringAFrameCountFromTheNextFrame) {
  // From a component's update and from a step's own callback (a chain): both wait whole intervals.
  auto* s = engine.CreateNode("scheduler")->AddComponent<Scheduler>();
  s->atFrame = 10;
  s->schedule = [&] {
    // From frame 10, short is due at 10 + 15 = 25 and long at 10 + 30 = 40. The chained step is
    // scheduled in the callback at 25 and is due at 25 + 15 = 40, where it comes after long.
    Tweens::Delay(engine, 0.5f, Mark("long"));
    Tweens::Delay(engine, 0.25f, [&] { Tweens::Delay(engine, 0.25f, Mark("chained")); });
    Tweens::Delay(engine, 0.25f, Mark("short"));
  };
  Steps(60);
  EXPECT_THAT(journal, ElementsAre("short@25", "long@40", "chained@40"));
}

TEST_F(SequenceTest, KillAllCancelsEveryPendingStepAtOnce) {
  for (float t : {0.2f, 0.4f, 0.6f}) Tweens::Delay(engine, t, Mark("step")).SetId("Player");
  Tweens::Delay(engine, 0.3f, Mark("popup"));
  Steps(6);
  EXPECT_EQ(Tweens::KillAll(engine), 4);
  Steps(60);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(engine.System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(SequenceTest, AStepThatStopsAllCancelsTheStepsDueInTheSameFrame) {
  Tweens::Delay(engine, 0.5f, [&] {
    journal.push_back("first");
    Tweens::KillAll(engine);
  });
  // Due at frame 30 like the first, but scheduled after it, so the first callback cancels it
  // before its turn.
  Tweens::Delay(engine, 0.5f, Mark("second"));
  Steps(40);
  EXPECT_THAT(journal, ElementsAre("first"));
}

TEST_F(SequenceTest, KillByIdStopsOnlyThatId) {
  Tweens::Delay(engine, 0.2f, Mark("player")).SetId("Player");
  Tweens::Delay(engine, 0.3f, Mark("player2")).SetId("Player");
  Tweens::Delay(engine, 0.2f, Mark("other")).SetId("Other");
  EXPECT_TRUE(Tweens::IsTweening(engine, "Player"));
  EXPECT_EQ(Tweens::Kill(engine, "Player"), 2);
  EXPECT_FALSE(Tweens::IsTweening(engine, "Player"));
  Steps(30);
  EXPECT_THAT(journal, ElementsAre("other@12"));
}

TEST_F(SequenceTest, CompletionOrderFollowsTheTimeline) {
  Node* a = engine.CreateNode("a");
  Node* b = engine.CreateNode("b");
  auto& moveA = Tweens::LocalMoveX(a, 1, 0.5f).OnComplete(Mark("A"));
  auto& moveB = Tweens::LocalMoveX(b, 1, 0.25f).OnStart(Mark("B-start")).OnComplete(Mark("B"));
  auto& joined = Tweens::LocalMoveY(b, 1, 0.25f).OnComplete(Mark("joined"));
  // A fills 0 to 0.5 s, B and joined run together from 0.5 to 0.75 s, hence frames 30 and 45.
  // InsertCallback takes a time from the sequence's start, so it fires at frame 6 although it is
  // added last.
  Tweens::Sequence(engine)
      .Append(moveA)
      .AppendCallback(Mark("callback"))
      .Append(moveB)
      .Join(joined)
      .InsertCallback(0.1f, Mark("inserted"))
      .OnComplete(Mark("sequence"));
  Steps(50);
  EXPECT_THAT(journal, ElementsAre("inserted@6", "A@30", "callback@30", "B-start@30", "B@45", "joined@45",
                                   "sequence@45"));
  EXPECT_EQ(b->LocalPosition(), Vec2(1, 1));
}

TEST_F(SequenceTest, LoopingSequencesRepeatTheirCallbacks) {
  int ticks = 0, loops = 0;
  Ref<Tween> seq(&Tweens::Sequence(engine)
                      .AppendInterval(0.25f)
                      .AppendCallback([&] { ++ticks; })
                      .SetLoops(-1)
                      .OnStepComplete([&] { ++loops; }));
  // 60 frames hold four rounds of 15.
  Steps(60);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(loops, 4);
  ASSERT_TRUE(seq);
  seq->Kill();
  Steps(60);
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(seq);  // freed once it ended
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithoutRunningPlacedCallbacks) {
  Node* n = engine.CreateNode("n");
  auto& seq = Tweens::Sequence(engine)
                  .Append(Tweens::LocalMove(n, {2, 3}, 1))
                  .AppendCallback(Mark("placed"))
                  .OnComplete(Mark("done"));
  // Lets Kill find the sequence by its node. It counts as one tween there, so Kill returns 1
  // without counting the move inside.
  seq.SetTarget(n);
  Steps(5);
  EXPECT_EQ(Tweens::Kill(n, true), 1);
  EXPECT_EQ(n->LocalPosition(), Vec2(2, 3));
  EXPECT_THAT(journal, ElementsAre("done@5"));
}

}  // namespace
}  // namespace kb
