// 100 skeletons of 20 bones advanced and posed by one frame of the animation step.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonSystem.h"

namespace kb {
namespace {

constexpr int kSkeletons = 100;
constexpr int kBones = 20;

std::string BoneName(int i) {
  std::string name = "b";
  name += std::to_string(i);
  return name;
}

// A character-sized rig: a spine of bones with limbs, a slot and a shape on every bone, and a
// looping run cycle keying every bone with two events per cycle.
std::shared_ptr<const SkeletonData> MakeRig() {
  Json bones = Json::Array(), slots = Json::Array(), parts = Json::Object(), keyed = Json::Object();
  for (int i = 0; i < kBones; ++i) {
    std::string name = BoneName(i);
    Json b = Json::Object();
    b.Set("name", name);
    // Bones 1 to 4 chain up from b0 as the spine; from 5 on, i % 5 hangs each bone on one of those
    // five, so b7 goes under b2 and b19 under b4. A parent's index is below its child's, so it is
    // listed first.
    if (i > 0) b.Set("parent", BoneName(i < 5 ? i - 1 : (i % 5)));
    b.Set("x", 0.1 * (i % 3)).Set("y", 0.2).Set("rotation", 5.0 * i);
    bones.Push(b);
    Json s = Json::Object();
    // Slot, bone and skin entry share the bone's name, and "part" has to match the key set in att
    // below.
    s.Set("name", name).Set("bone", name).Set("attachment", "part");
    slots.Push(s);
    Json shape = Json::Object();
    shape.Set("type", "rect").Set("width", 0.1).Set("height", 0.3).Set("color", "aa8866");
    Json att = Json::Object();
    att.Set("part", shape);
    parts.Set(name, att);
    Json rotate = Json::Array();
    // Keys fall at 0, 0.25 and 0.5 s with angles 0, 20 and 0, so the last lands on the run's
    // duration and the swing loops without a jump.
    for (int k = 0; k < 3; ++k) {
      Json key = Json::Object();
      key.Set("time", 0.25 * k).Set("angle", k == 1 ? 20.0 : 0.0).Set("curve", "InOutQuad");
      rotate.Push(key);
    }
    Json timelines = Json::Object();
    timelines.Set("rotate", rotate);
    if (i == 0) {
      Json tr = Json::Array();
      Json k0 = Json::Object(), k1 = Json::Object();
      k0.Set("time", 0.0).Set("x", 0.0).Set("y", 0.0);
      k1.Set("time", 0.5).Set("x", 0.0).Set("y", 0.1);
      tr.Push(k0).Push(k1);
      timelines.Set("translate", tr);
    }
    keyed.Set(name, timelines);
  }
  Json events = Json::Array();
  // Both times lie inside the 0.5 s cycle, which is 30 frames at 1/60 s, so 100 skeletons raise
  // about 200 events in 30 iterations.
  Json e0 = Json::Object(), e1 = Json::Object();
  e0.Set("time", 0.1).Set("name", "Start ATK");
  e1.Set("time", 0.4).Set("name", "End ATK");
  events.Push(e0).Push(e1);
  Json run = Json::Object();
  run.Set("duration", 0.5).Set("bones", keyed).Set("events", events);
  Json anims = Json::Object();
  anims.Set("Run", run);
  Json skins = Json::Object();
  skins.Set("default", parts);
  Json root = Json::Object();
  root.Set("bones", bones).Set("slots", slots).Set("skins", skins).Set("animations", anims);
  return SkeletonData::FromJson(root, "bench rig");
}

void BM_SkeletonsAdvanceAndPose(benchmark::State& state) {
  Engine engine;
  // One rig serves all the skeletons; each view keeps its own player.
  auto rig = MakeRig();
  int events = 0;
  for (int i = 0; i < kSkeletons; ++i) {
    auto* view = engine.CreateNode("unit")->AddComponent<SkeletonAnimation>();
    view->SetSkeletonData(rig);
    view->Player().SetAnimation(0, "Run", true);
    // The handlers add to one local counter by reference, so they must not run after this function
    // returns.
    view->Player().State().Event.Connect([&](TrackEntry&, const SkeletonEvent&) { ++events; });
  }
  SkeletonSystem& system = engine.System<SkeletonSystem>();
  engine.Step(1.0f / 60);
  for (auto _ : state) {
    // Only the skeleton system is stepped here, not the whole engine, so the clock has to be moved
    // by hand first.
    engine.MutableTime().Advance(1.0f / 60);
    system.Step();
  }
  benchmark::DoNotOptimize(events);
  state.counters["bones"] = double(kSkeletons * kBones);
}
BENCHMARK(BM_SkeletonsAdvanceAndPose)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kb
