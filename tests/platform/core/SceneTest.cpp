/*
 * Checks when the engine acts on a request: replacing scenes, calling back after a delay, running
 * tasks posted from another thread, and emitting signals while a listener leaves. Small components
 * count or record what happens to them, and the tests move time on by calling Step with a fixed
 * sixtieth of a second. LoadScene waits for the end of the frame and LoadSceneNow acts at once
 * outside one, while timers and tasks run inside Step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace kb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts through a pointer into the test, because the component is gone by the time the count is
// read.
struct Counter : Component {
  int* destroyed = nullptr;
  void OnDestroy() override {
    if (destroyed) ++*destroyed;
  }
};

TEST(Scene, LoadingReplacesTheSceneButKeepsSurvivors) {
  Engine engine;
  int destroyed = 0;
  engine.RegisterScene("A", [&](Engine& e) { e.CreateNode("fromA")->AddComponent<Counter>()->destroyed = &destroyed; });
  engine.RegisterScene("B", [](Engine& e) { e.CreateNode("fromB"); });
  engine.LoadSceneNow("A");
  // Made while A is active, so without the next call it would go when A is replaced.
  Node* keeper = engine.CreateNode("keeper");
  engine.DontDestroyOnLoad(keeper);
  Ref<Node> keeperRef(keeper);

  engine.LoadScene("B");
  EXPECT_EQ(engine.ActiveSceneName(), "A");  // applied at the end of the frame
  engine.Step(kDt);
  EXPECT_EQ(engine.ActiveSceneName(), "B");
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(engine.FindNode("fromA"), nullptr);
  EXPECT_NE(engine.FindNode("fromB"), nullptr);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(engine.FindNode("keeper"), keeper);
}

TEST(Scene, UnknownSceneIsRefused) {
  Engine engine;
  // A name that was not registered leaves the active scene as it was, here the empty name of an
  // engine that has loaded nothing.
  engine.LoadSceneNow("Nowhere");
  EXPECT_EQ(engine.ActiveSceneName(), "");
}

// A component that asks for a scene at once from inside the frame it updates in.
struct ImpatientLoader : Component {
  // Must be set before the first Update, which writes through it unchecked.
  std::string* sceneDuringUpdate = nullptr;
  void Update() override {
    GetEngine().LoadSceneNow("B");
    *sceneDuringUpdate = GetEngine().ActiveSceneName();
  }
};

TEST(Scene, LoadingAtOnceInsideAFrameWaitsForTheFramesEndAndSaysSo) {
  Engine engine;
  std::vector<std::string> errors;
  auto old = Log::SetListener([&](LogLevel level, const std::string& line) {
    if (level >= LogLevel::Error) errors.push_back(line);
  });
  std::string during;
  engine.RegisterScene("A", [&](Engine& e) { e.CreateNode("fromA")->AddComponent<ImpatientLoader>()->sceneDuringUpdate = &during; });
  engine.RegisterScene("B", [](Engine& e) { e.CreateNode("fromB"); });
  engine.LoadSceneNow("A");
  engine.Step(kDt);  // components start updating on the frame after they were made
  engine.Step(kDt);
  // Put back before the checks, since the listener refers to the local errors vector.
  Log::SetListener(old);
  EXPECT_EQ(during, "A");  // the frame kept its scene
  EXPECT_EQ(engine.ActiveSceneName(), "B");
  EXPECT_NE(engine.FindNode("fromB"), nullptr);
  // Just one error: once B has replaced A, the component that asked is gone.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("inside a frame"), std::string::npos) << errors[0];
}

// Each call is stored with its frame number, so one comparison checks both order and timing.
struct Caller : Component {
  std::vector<std::pair<std::string, uint64_t>> calls;
  void Record(const std::string& what) { calls.push_back({what, Time().FrameCount()}); }
};

TEST(Timers, DelayedAndRepeatingCallsOnGameTime) {
  Engine engine;
  auto* c = engine.CreateNode("n")->AddComponent<Caller>();
  c->Invoke("once", 0.5f, [c] { c->Record("once"); });
  c->InvokeRepeating("tick", 0.25f, 0.25f, [c] { c->Record("tick"); });
  EXPECT_TRUE(c->IsInvoking("once"));
  for (int i = 0; i < 60; ++i) engine.Step(kDt);
  // 0.25 s is 15 frames; the repeat lands on frames 15, 30, 45, 60; the single call on frame 30,
  // before the repeat that was rescheduled after it.
  std::vector<std::pair<std::string, uint64_t>> expected{{"tick", 15}, {"once", 30}, {"tick", 30}, {"tick", 45}, {"tick", 60}};
  EXPECT_EQ(c->calls, expected);
  EXPECT_FALSE(c->IsInvoking("once"));

  c->CancelInvoke("tick");
  // These frames would have brought ticks at 75 and 90, so a count still at 5 proves the cancel.
  for (int i = 0; i < 30; ++i) engine.Step(kDt);
  EXPECT_EQ(c->calls.size(), 5u);
}

TEST(Timers, TimeScaleSlowsThemAndDestroyCancels) {
  Engine engine;
  auto* c = engine.CreateNode("n")->AddComponent<Caller>();
  int fired = 0;
  c->Invoke("x", 0.1f, [&] { ++fired; });
  // Game time stands still at scale 0, so 30 frames use up none of the 0.1 s delay.
  engine.MutableTime().SetTimeScale(0);
  for (int i = 0; i < 30; ++i) engine.Step(kDt);
  EXPECT_EQ(fired, 0);
  engine.MutableTime().SetTimeScale(1);
  // Time runs again and 30 frames far exceed the delay, so only the destroyed node keeps the call
  // from firing.
  c->GetNode()->Destroy();
  for (int i = 0; i < 30; ++i) engine.Step(kDt);
  EXPECT_EQ(fired, 0);
}

// Records at which step of the frame it saw a posted task run.
struct Probe : Component {
  std::vector<std::string>* log;
  void Update() override { log->push_back("update"); }
};

TEST(TaskQueue, TaskFromAnotherThreadRunsOnTheMainThreadAtStepSix) {
  Engine engine;
  std::vector<std::string> log;
  engine.CreateNode("n")->AddComponent<Probe>()->log = &log;
  std::thread::id ranOn;
  std::atomic<bool> posted{false};
  std::thread worker([&] {
    engine.Tasks().Post([&] {
      ranOn = std::this_thread::get_id();
      log.push_back("task");
    });
    posted = true;
  });
  // Joining first guarantees that the task is queued before the step. The log is still empty
  // afterwards, which shows that Post did not run it on the worker.
  worker.join();
  ASSERT_TRUE(posted);
  EXPECT_TRUE(log.empty());
  engine.Step(kDt);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(log, (std::vector<std::string>{"update", "task"}));
}

TEST(Signal, ListenersMayDisconnectWhileEmitting) {
  Signal<int> s;
  int a = 0, b = 0;
  // Declared before Connect and captured by reference, because the handle is known only when
  // Connect returns; the listener reads it later, during Emit.
  SignalHandle ha = 0;
  ha = s.Connect([&](int v) {
    a += v;
    s.Disconnect(ha);
  });
  s.Connect([&](int v) { b += v; });
  s.Emit(2);
  s.Emit(3);
  // The first listener hears only the 2. The second hears 2 and 3, so removing the one ahead of it
  // did not make Emit skip it.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(s.ListenerCount(), 1u);
}

}  // namespace
}  // namespace kb
