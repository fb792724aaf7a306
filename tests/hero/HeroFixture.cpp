/*
 * Builds real levels for the hero's tests and lets them step time and read back what happened.
 * SetUp registers the unit kinds first, since a level can only be built from kinds the factory
 * knows, then creates the game and sound components and hooks the hero's state into the level
 * fixture's host. Build makes the level, takes its hero and steps until touch is on, and may be
 * called again within one case. Wins and losses add up in the game component across those levels,
 * so a case that builds several has to reset them itself.
 */
#include "HeroFixture.h"

#include "enemies/EnemyBoss.h"
#include "enemies/EnemyGoblin.h"
#include "enemies/EnemyIceDragon.h"
#include "enemies/EnemyKappa.h"
#include "enemies/EnemyMelee.h"
#include "enemies/EnemyUnit.h"
#include "enemies/EnemyWolf.h"
#include "hero/HeroKinds.h"
#include "level/LevelData.h"
#include "level/RoomTower.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "record/UtilsMain.h"
#include "services/SoundController.h"

#include "support/TestSkeletons.h"

namespace kb::test {

// The skeleton is parsed once and shared by every enemy. If parsing failed, the expectation inside
// would fail on the first call alone, and later calls would return the same null.
std::shared_ptr<const SkeletonData> EnemySkeleton() {
  static std::shared_ptr<const SkeletonData> data = [] {
    const std::string anims = TestAnimations(
        {"Attack", "Attack2", "ATK", "ATK_kiem", "ATK_blade", "ATK_hand", "ATK_leg"},
        {"Idle", "Idle2", "Idle3", "IDLE", "Run", "Die", "Die2", "Swoon", "Hurt", "DIE_blade1", "DIE_blade2",
         "DIE_blade3", "DIE_sword1", "DIE_sword2", "DIE_sword3", "DIE_hammer1", "DIE_hammer2", "DIE_knuckle1",
         "DIE_hand1", "DIE_hand2", "DIE_hand&leg", "DIE_leg1", "DIE_leg2", "Open", "OpenCage", "Win", "Win2",
         "Animation"});
    std::string text = R"({"name": "hero-test-enemy", "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "skins": {"default": {"body": {"body": {"type": "circle", "radius": 0.5}}}},
      "animations": {)" + anims + "}}";
    std::string error;
    auto d = SkeletonData::FromJson(Json::Parse(text), "hero-test-enemy", &error);
    EXPECT_TRUE(d) << error;
    return d;
  }();
  return data;
}

// Reports are counted rather than flagged, so a second one shows up. The state stays at Win until
// a test sets it back to Playing.
void TestGame::OnWinLevel() {
  ++wins;
  winTime = GetEngine().Time().Time();
  state = EGameState::Win;
}

void TestGame::OnLoseLevel() {
  ++losses;
  lossTime = GetEngine().Time().Time();
  state = EGameState::Lose;
}

namespace {
// A real enemy kind over the test skeleton, made the way the level builder makes a unit.
template <class T>
void RegisterEnemy(UnitFactory& factory, const char* name) {
  // The node must already have a child named "View". It gets its skeleton before the enemy is
  // added, so Setup and AttachParts run with the skeleton in place.
  factory.Register(name, [](Node& node, const LevelUnit& data) -> IUnit* {
    Node* view = node.Find("View");
    view->AddComponent<SkeletonGraphic>()->SetSkeletonData(EnemySkeleton());
    T* enemy = node.AddComponent<T>();
    enemy->Setup(data);
    enemy->AttachParts();
    return enemy;
  });
}
}  // namespace

HeroTest::HeroTest() = default;

void HeroTest::SetUp() {
  Log::Reset();
  // The lines pile up in problems for the whole case; a test that counts them per step has to
  // clear the list.
  Log::SetListener([this](LogLevel level, const std::string& line) {
    if (level >= LogLevel::Warning) problems.push_back(line);
  });
  // A fixed seed makes random choices repeat from run to run.
  Random::Seed(7);
  UtilsMain::Reset();
  RegisterHeroKinds(f.factory);
  RegisterEnemy<EnemyWolf>(f.factory, "EnemyWolf");
  RegisterEnemy<EnemyGoblin>(f.factory, "EnemyGoblin");
  RegisterEnemy<EnemyKappa>(f.factory, "EnemyKappa");
  RegisterEnemy<EnemyMelee>(f.factory, "EnemyMelee");
  RegisterEnemy<EnemyBoss>(f.factory, "EnemyBoss");
  RegisterEnemy<EnemyIceDragon>(f.factory, "EnemyIceDragon");
  game = f.engine.CreateNode("GameController2")->AddComponent<TestGame>();
  sound = f.engine.CreateNode("SoundController")->AddComponent<SoundController>();
  // Both hooks look the hero up when called, so they follow him from level to level and answer
  // false while there is none.
  f.host->heroDragTurn = [this] { return hero() && hero()->Turn() == ETurn::Drag; };
  f.host->heroHeld = [this] { return hero() && hero()->IsHeld(); };
}

void HeroTest::TearDown() {
  // The listener holds a pointer to this fixture, so it must go before the fixture is destroyed.
  Log::SetListener(nullptr);
  UtilsMain::Reset();
  SoundController::ResetInstance();
}

Player* HeroTest::Build(const std::string& json, int frames) {
  // The touch log may still hold entries of an earlier level; comparing with this moment keeps
  // them from ending the wait below.
  double start = f.Now();
  f.Build(json, frames);
  _hero.Reset(dynamic_cast<Player*>(f.Hero()));
  // Levels of several towers open with a camera pan; the player can drag once this level's map
  // has switched touch on.
  StepUntil([this, start] { return !f.host->touchLog.empty() && f.host->touchLog.back().on &&
                                   f.host->touchLog.back().time >= start; }, 8);
  EXPECT_TRUE(_hero) << "no hero in the level";
  return _hero.Get();
}

// Gives null for an index outside the room's list and for a thing that is not a Unit.
Unit* HeroTest::UnitIn(int tower, int room, int index) const {
  auto things = f.Things(tower, room);
  return index >= 0 && static_cast<size_t>(index) < things.size() ? dynamic_cast<Unit*>(things[index]) : nullptr;
}

// The condition is checked before each step and once more after the last, so one that already
// holds costs no step. With maxSeconds 0 it is checked once and no time passes.
bool HeroTest::StepUntil(const std::function<bool()>& done, float maxSeconds) {
  int frames = static_cast<int>(maxSeconds / LevelFixture::kDt);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    f.Step();
  }
  return done();
}

std::vector<AudioRequest> HeroTest::Sounds(const std::string& clip) const {
  std::vector<AudioRequest> out;
  // The cast is needed because this method is const; the requests are only read, and matches keep
  // their order.
  for (const AudioRequest& r : const_cast<Engine&>(f.engine).System<AudioSystem>().Requests())
    if (r.clip == clip) out.push_back(r);
  return out;
}

}  // namespace kb::test
