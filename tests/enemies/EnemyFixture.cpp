/*
 * Builds the small world in which the enemy tests run and reads back what happened in it.
 * Preferences, random numbers and the UtilsMain values are shared by the whole process, so they
 * are put into a known state before each test. Layout makes a bare unit node, to which the Make
 * templates then add the enemy component. The tests advance the engine and look at the result
 * through Current, CurrentLoops and Sounds.
 */
#include "enemies/EnemyFixture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/json/Json.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "record/UtilsMain.h"

#include "support/TestSkeletons.h"

namespace kb::test {

// The skeleton is parsed on the first call and shared from then on. A parse error is therefore
// reported once, in the test that asked first, and later calls get the same null pointer.
std::shared_ptr<const SkeletonData> EnemyTestSkeleton() {
  static std::shared_ptr<const SkeletonData> data = [] {
    const std::string anims = TestAnimations(
        {"Attack", "Attack2", "ATK", "ATK_kiem", "ATK_blade", "ATK_hand", "ATK_leg"},
        {"Idle", "Idle2", "Idle3", "IDLE", "Run", "Die", "Die2", "Swoon", "Hurt", "DIE_blade1", "DIE_blade2",
         "DIE_blade3", "DIE_sword1", "DIE_sword2", "DIE_sword3", "DIE_hammer1", "DIE_hammer2", "DIE_knuckle1",
         "DIE_hand1", "DIE_hand2", "DIE_hand&leg", "DIE_leg1", "DIE_leg2"});
    // The default skin has no entry for the weapon slot; only "Sword", "Blade" and "Head" fill it,
    // each with a different radius.
    std::string text = R"({"name": "enemy-test", "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
      "slots": [{"name": "body", "bone": "body", "attachment": "body"},
                {"name": "weapon", "bone": "body", "attachment": "weapon"}],
      "skins": {
        "default": {"body": {"body": {"type": "circle", "radius": 0.5}}},
        "Body": {"body": {"body": {"type": "circle", "radius": 0.6}}},
        "Sword": {"weapon": {"weapon": {"type": "circle", "radius": 0.1}}},
        "Blade": {"weapon": {"weapon": {"type": "circle", "radius": 0.2}}},
        "Head": {"weapon": {"weapon": {"type": "circle", "radius": 0.3}}}},
      "animations": {)" + anims + "}}";
    std::string error;
    auto d = SkeletonData::FromJson(Json::Parse(text), "enemy-test", &error);
    EXPECT_TRUE(d) << error;
    return d;
  }();
  return data;
}

// The call is counted before the view is looked at, so a hero without a skeleton still records it.
void TestHero::PlayIdle(bool isLoop) {
  ++idleCalls;
  lastIdleLoop = isLoop;
  if (SkeletonRenderer* v = view.Get()) v->Player().SetAnimation(0, "Idle", isLoop);
}

void EnemyFixture::SetUp() {
  Log::Reset();
  Preferences::OpenInMemory();
  UtilsMain::Reset();
  // The fixed seed makes random choices, such as a dragon's idle, come out the same in each run.
  Random::Seed(7);
  sound = engine.CreateNode("SoundController")->AddComponent<SoundController>();
}

void EnemyFixture::TearDown() {
  Preferences::Close();
  // Tests write to the static fields of UtilsMain, so their values must not reach whatever runs
  // next in this process.
  UtilsMain::Reset();
}

Node* EnemyFixture::Layout(const std::string& name) {
  Node* node = engine.CreateNode(name);
  node->AddComponent<RectTransform>();
  node->CreateChild("View")->AddComponent<SkeletonGraphic>()->SetSkeletonData(EnemyTestSkeleton());
  node->CreateChild("Body")->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  node->CreateChild("Power")->AddComponent<Label>();
  return node;
}

TestHero* EnemyFixture::MakeHero() {
  Node* node = engine.CreateNode("Player");
  auto* view = node->CreateChild("View")->AddComponent<SkeletonGraphic>();
  view->SetSkeletonData(EnemyTestSkeleton());
  auto* hero = node->AddComponent<TestHero>();
  hero->view.Reset(view);
  return hero;
}

// Gives an empty string for a unit without a skeleton, which a test can compare without a null
// check.
std::string EnemyFixture::Current(IAnim* unit) {
  SkeletonRenderer* view = unit->Skeleton();
  return view ? view->Player().CurrentAnimationName(0) : std::string();
}

// Also false when nothing is playing, so a false result alone does not prove that a clip plays
// once.
bool EnemyFixture::CurrentLoops(IAnim* unit) {
  TrackEntry* e = unit->Skeleton() ? unit->Skeleton()->Player().Current(0) : nullptr;
  return e && e->Loop();
}

// Only requests to play a clip once are listed. They pile up until ClearRequests is called, so a
// test that wants the sounds of one action clears them before it.
std::vector<std::string> EnemyFixture::Sounds() {
  std::vector<std::string> out;
  for (const AudioRequest& r : engine.System<AudioSystem>().Requests())
    if (r.kind == AudioRequest::Kind::PlayOnce) out.push_back(r.clip);
  return out;
}

}  // namespace kb::test
