// 10,000 running tweens advanced by one frame of the tween step.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace kb {
namespace {

// Each benchmark fills an engine with tweens and hands it to one shared timed loop, which moves
// the clock and runs the tween step directly instead of whole engine frames. Building the tweens
// stays outside the timing.
constexpr int kTweens = 10000;
constexpr float kDt = 1.0f / 60;

void StepTweens(benchmark::State& state, Engine& engine) {
  TweenSystem& tweens = engine.System<TweenSystem>();
  engine.Step(kDt);  // every tween has begun
  for (auto _ : state) {
    engine.MutableTime().Advance(kDt);
    tweens.Step();
  }
  state.counters["tweens"] = double(tweens.ActiveCount());
}

void BM_TweenMoves(benchmark::State& state) {
  Engine engine;
  // At 1e6 seconds a tween lasts 60 million frames of 1/60, so the running set does not shrink
  // while it is measured.
  for (int i = 0; i < kTweens; ++i)
    Tweens::LocalMove(engine.CreateNode("n"), {float(i), 1}, 1e6f).SetEase(Ease::OutBack);
  StepTweens(state, engine);
}
BENCHMARK(BM_TweenMoves)->Unit(benchmark::kMicrosecond);

void BM_TweenDelayedSteps(benchmark::State& state) {
  Engine engine;
  int fired = 0;
  for (int i = 0; i < kTweens; ++i) Tweens::Delay(engine, 1e6f, [&] { ++fired; }).SetId("Player");
  StepTweens(state, engine);
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TweenDelayedSteps)->Unit(benchmark::kMicrosecond);

void BM_TweenMixed(benchmark::State& state) {
  Engine engine;
  // 2,500 rounds of four top-level tweens make 10,000. The scale and the sequence loop without
  // end, the sequence every 0.5 + 0.5 = 1 second, so loop turns are measured too.
  for (int i = 0; i < kTweens / 4; ++i) {
    Node* n = engine.CreateNode("n");
    Tweens::LocalMoveY(n, 3, 1e6f);
    Tweens::Scale(n, 2, 2).SetLoops(-1, LoopType::Yoyo);
    Tweens::Sequence(engine).Append(Tweens::LocalRotate(n, 90, 0.5f)).AppendInterval(0.5f).SetLoops(-1);
    Tweens::Delay(engine, 1e6f, [] {});
  }
  StepTweens(state, engine);
}
BENCHMARK(BM_TweenMixed)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
