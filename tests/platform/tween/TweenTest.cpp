/*
 * Runs tweens on a headless engine one 1/60 s step at a time, so a duration of 0.5 s takes 30
 * steps and 1 s takes 60. A test builds its tweens, steps to a chosen frame and compares node
 * values, counters or the journal of "name@frame" entries with what that frame should show.
 * Nothing moves between steps, so the number of steps taken before a check is part of the expected
 * value. The ease tests at the end need no engine and call the curve functions directly.
 */
#include "TweenFixture.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/ShapeRenderer.h"

namespace kb {
namespace {

using TweenTest = TweenFixture;
using ::testing::ElementsAre;
using ::testing::FloatNear;

TEST_F(TweenTest, LoopsRestartOrPlayBackwards) {
  struct Case {
    LoopType type;
    float at15, at30, at45, at60;
  };
  // One loop is 30 steps. At step 30 a restarting tween already shows the start of its second
  // loop, 0 rather than 1, while a yoyo is at its turning point. At step 60 no loop follows, so
  // the restart rests on 1 and the yoyo is back at 0.
  const Case cases[] = {{LoopType::Restart, 0.5f, 0.0f, 0.5f, 1.0f}, {LoopType::Yoyo, 0.5f, 1.0f, 0.5f, 0.0f}};
  for (const Case& c : cases) {
    Node* n = engine.CreateNode("n");
    int steps = 0, done = 0;
    Tweens::LocalMoveX(n, 1, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++done; });
    float seen[4];
    for (float& x : seen) {
      Steps(15);
      x = n->LocalPosition().x;
    }
    EXPECT_THAT(seen[0], FloatNear(c.at15, 1e-4f));
    EXPECT_THAT(seen[1], FloatNear(c.at30, 1e-4f));
    EXPECT_THAT(seen[2], FloatNear(c.at45, 1e-4f));
    EXPECT_THAT(seen[3], FloatNear(c.at60, 1e-4f));
    // The step callback fires for the last loop as well, next to the single completion.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(done, 1);
    // Half a second more shows that a finished tween no longer writes to its node.
    Steps(30);
    EXPECT_THAT(n->LocalPosition().x, FloatNear(c.at60, 1e-4f));
  }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameClockIsStopped) {
  // Frames are still counted at time scale 0, which is why the unscaled delay can report frame 30.
  // The scaled one gains no time and stays out of the journal.
  engine.MutableTime().SetTimeScale(0);
  Node* n = engine.CreateNode("popup");
  Tweens::Delay(engine, 0.5f, Mark("scaled"));
  Tweens::Delay(engine, 0.5f, Mark("unscaled")).SetUnscaledTime();
  Tweens::Scale(n, 2, 0.5f).SetUnscaledTime();
  Steps(60);
  EXPECT_THAT(journal, ElementsAre("unscaled@30"));
  EXPECT_EQ(n->LocalScale(), Vec2(2, 2));
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweenSilently) {
  Node* n = engine.CreateNode("enemy");
  int updates = 0;
  Tweens::Move(n, {5, 5}, 1).OnUpdate([&] { ++updates; }).OnComplete(Mark("complete")).OnKill(Mark("kill"));
  auto* shapes = engine.CreateNode("shapes")->AddComponent<ShapeRenderer>();
  // A plain delay moves no object, so SetTarget is what ties it to the component and lets it end
  // along with it.
  Tweens::Delay(engine, 0.5f, Mark("step")).SetTarget(shapes);
  Steps(10);
  EXPECT_EQ(updates, 10);
  n->Destroy();
  shapes->Destroy();
  Steps(60);
  EXPECT_EQ(updates, 10);
  // Neither OnComplete nor OnKill runs for a lost target, so code that must react to the loss
  // cannot rely on them.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(engine.System<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargetsRunning) {
  Node* hero = engine.CreateNode("hero");
  Node* other = engine.CreateNode("other");
  Tweens::LocalMoveX(hero, 1, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveY(hero, 1, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveX(other, 1, 1).SetEase(Ease::Linear);
  Steps(30);
  EXPECT_TRUE(Tweens::IsTweening(hero));
  // The result is the number of tweens stopped, here the x and the y move. They leave hero where
  // step 30 of 60 had put it, at 0.5, without jumping to the end.
  EXPECT_EQ(Tweens::Kill(hero), 2);
  EXPECT_FALSE(Tweens::IsTweening(hero));
  Steps(30);
  EXPECT_THAT(hero->LocalPosition().x, FloatNear(0.5f, 1e-4f));
  EXPECT_THAT(other->LocalPosition().x, FloatNear(1.0f, 1e-4f));
}

TEST_F(TweenTest, ShortcutsEndOnTheirEndValues) {
  Node* n = engine.CreateNode("n");
  n->SetLocalRotation(350);
  auto* cam = engine.CreateNode("camera")->AddComponent<Camera>();
  auto* group = engine.CreateNode("group")->AddComponent<CanvasGroup>();
  auto* text = engine.CreateNode("text")->AddComponent<TextRenderer>();
  Node* jumper = engine.CreateNode("jumper");
  Node* punched = engine.CreateNode("punched");
  float midRotation = 0, jumpTop = 0;
  Tweens::LocalRotate(n, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
    if (Frame() == 30) midRotation = n->LocalRotation();
  });
  Tweens::OrthoSize(cam, 4, 0.5f);
  Tweens::Fade(group, 0, 0.5f);
  Tweens::Color(text, Color(1, 0, 0, 1), 0.5f);
  // The single jump peaks halfway and comes down again, so the highest y is collected along the
  // way; the end position alone would not show it.
  Tweens::LocalJump(jumper, {3, 0}, 2, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
    jumpTop = std::max(jumpTop, jumper->LocalPosition().y);
  });
  Tweens::PunchScale(punched, {1.1f, 1.1f}, 0.3f, 0, 1);
  std::vector<int> counted;
  Tweens::Counter(engine, 0, 10, 0.5f, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear);
  // The -1 shows whether the setter ran at all: a counter with no duration and equal ends must
  // still deliver its value once.
  int zero = -1;
  Tweens::Counter(engine, 7, 7, 0, [&](int v) { zero = v; });
  Steps(61);
  EXPECT_THAT(midRotation, FloatNear(360, 1e-3f));  // the short way: 350 -> 370
  // A rotation may rest on 370 instead of 10, so whole turns are removed before comparing.
  EXPECT_THAT(std::fmod(n->LocalRotation(), 360.0f), FloatNear(10, 1e-3f));
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 4);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_EQ(text->Options().color, Color(1, 0, 0, 1));
  EXPECT_EQ(jumper->LocalPosition(), Vec2(3, 0));
  EXPECT_THAT(jumpTop, FloatNear(2, 0.01f));
  EXPECT_EQ(punched->LocalScale(), Vec2(1, 1));
  ASSERT_FALSE(counted.empty());
  EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
  EXPECT_EQ(counted.back(), 10);
  EXPECT_EQ(zero, 7);
}

TEST_F(TweenTest, GenericPropertyTweensReadTheirStartWhenTheyBegin) {
  float value = 0;
  struct Holder : Object {};
  Holder holder;
  // The delay takes steps 1 to 30 and the tween the 60 after it. At step 60 it is halfway from 4
  // to 10, which is 7; a start read at creation would give 5.
  Tweens::To(&holder, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Steps(15);
  value = 4;  // changed during the delay: the tween starts from here
  Steps(45);
  EXPECT_THAT(value, FloatNear(7, 1e-3f));
  Steps(30);
  EXPECT_FLOAT_EQ(value, 10);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop casts integers back to Ease, so it covers the enumerators from Linear to InOutBounce
  // by value. The ends are compared exactly, not nearly, so that a finished tween lands on its end
  // value.
  for (int i = int(Ease::Linear); i <= int(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_EQ(EaseValue(e, 0), 0.0f) << EaseName(e);
    EXPECT_EQ(EaseValue(e, 1), 1.0f) << EaseName(e);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);   // winds up backwards
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST(EaseTest, AnUnknownEaseNameLogsOnceAndFallsBack) {
  Log::Reset();
  int warnings = 0;
  Log::SetListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
  EXPECT_EQ(EaseFromName("Wobbly", Ease::OutBack), Ease::OutBack);
  // The same unknown name again still returns the fallback but adds no second warning.
  EXPECT_EQ(EaseFromName("Wobbly", Ease::OutBack), Ease::OutBack);
  EXPECT_EQ(warnings, 1);
  Log::Reset();
}

}  // namespace
}  // namespace kb
