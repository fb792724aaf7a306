// The level as a player meets it in the real game: what lights up while he drags the hero, and
// levels that must end however they are played.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "flow/AutoPlayer.h"
#include "flow/GameController.h"
#include "hero/Player.h"
#include "level/HomeTower.h"
#include "level/LevelMap.h"
#include "level/LevelSolver.h"
#include "level/RoomTower.h"
#include "level/VisitTower.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/assets/AssetCatalogue.h"
#include "services/Toast.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"
#include "ui/LosePopup.h"

namespace kb {
namespace {

class LevelPlayTest : public test::GameFixture {
 protected:
  Vec2 ScreenOf(const Node* node) const {
    Vec2 world = node->Position();
    if (auto* rect = node->GetComponent<RectTransform>()) world = rect->WorldRect().Center();
    Canvas* canvas = node->GetComponentInParent<Canvas>();
    Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
    return camera->WorldToScreenPoint(world);
  }
  // Every room of the map whose highlight shows.
  std::vector<RoomTower*> LitRooms() const {
    std::vector<RoomTower*> lit;
    for (RoomTower* room : Game()->Map()->GetNode()->GetComponentsInChildren<RoomTower>(false))
      if (Image* h = room->selectedObject.Get(); h && h->GetNode()->ActiveInHierarchy()) lit.push_back(room);
    return lit;
  }
  // Pointer down on the hero and moves, one frame each, to `to`; the pointer stays down.
  void PickUpAndMove(Vec2 to, int moves = 8) {
    Vec2 from = ScreenOf(Game()->GetPlayer()->GetNode());
    Input().PointerDown(from);
    Steps(1);
    for (int i = 1; i <= moves; ++i) {
      Input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
      Steps(1);
    }
  }
  InputInjector Input() const { return InputInjector(*engine); }
  // The game reads the shipped assets from a copy in which levels/`file` holds `text`.
  void UseLevelFile(const std::string& file, const std::string& text) {
    namespace fs = std::filesystem;
    fs::copy(engine->System<AssetCatalogue>().Root(), _assets.Path(), fs::copy_options::recursive);
    std::ofstream(_assets.File("levels/" + file)) << text;
    engine->System<AssetCatalogue>().SetRoot(_assets.Path());
  }

 private:
  test::TempDir _assets;
};

// A level from its visit towers, as the level files write it.
std::string LevelText(const std::string& visitTowers, const std::string& condition) {
  return R"({"condition": ")" + condition +
         R"(", "homeTower": {"rooms": [{"units": [{"class": "Player", "damage": 10}]}]}, "visitTowers": )" +
         visitTowers + "}";
}

const char* kCagedPrincessAndWolf =
    R"([{"rooms": [{"units": [{"class": "Princess", "lockObj": true}]}, {"units": [{"class": "EnemyWolf", "damage": 3}]}]}])";

TEST_F(LevelPlayTest, OnlyTheVisitRoomUnderTheDraggedHeroLightsUpAndNothingStaysLit) {
  Data::SetCurrentLevel(3);  // a level without a tip to tap away first
  engine->LoadSceneNow("GameScene");
  ASSERT_TRUE(UntilPlayable());
  Seconds(1.5f);  // the screen's fade has gone
  LevelMap* map = Game()->Map();
  Player* hero = Game()->GetPlayer();
  RoomTower* home = map->homeTower->slots.front();

  // Pressed where he stands, then carried over his own (empty) home room: nothing lights up.
  PickUpAndMove(ScreenOf(home->GetNode()) + Vec2{40, 0});
  EXPECT_TRUE(LitRooms().empty());
  Input().PointerUp(ScreenOf(home->GetNode()) + Vec2{40, 0});
  Steps(30);
  EXPECT_TRUE(LitRooms().empty());
  ASSERT_EQ(hero->Turn(), ETurn::Drag);

  // Over a room worth entering: that room, and only while he is over it.
  std::vector<PuzzleDrop> plan = LevelSolver::Solve(*puzzle).plan;
  ASSERT_FALSE(plan.empty());
  RoomTower* target = map->visitTowers[static_cast<size_t>(plan[0].tower)]->slots[static_cast<size_t>(puzzle->SlotIndex(plan[0]))];
  PickUpAndMove(ScreenOf(target->GetNode()));
  EXPECT_EQ(LitRooms(), std::vector<RoomTower*>{target});
  Input().PointerUp(ScreenOf(target->GetNode()));
  Steps(1);
  puzzle->Drop(plan[0]);
  EXPECT_TRUE(LitRooms().empty());
  // Through his fight and back to the next drag, nothing is lit.
  ASSERT_TRUE(StepUntil([&] { return Game()->GameState() != EGameState::Playing || hero->Turn() == ETurn::Drag; }));
  EXPECT_TRUE(LitRooms().empty());
}

// Only the caged princess is left and he has no key: nothing can end the level. He idles a
// moment, then the level is lost and the lose popup offers the retry.
TEST_F(LevelPlayTest, AStrandedHeroLosesTheLevelAfterHisIdle) {
  UseLevelFile("Level4.json", LevelText(kCagedPrincessAndWolf, "SaveKissy"));
  Data::SetCurrentLevel(3);
  engine->LoadSceneNow("GameScene");
  ASSERT_TRUE(UntilPlayable());
  Seconds(1.5f);
  Drop({0, 0});  // the cage stays shut: the wolf can still change things
  ASSERT_TRUE(StepUntil([&] { return Game()->GetPlayer()->Turn() == ETurn::Drag; }));
  Seconds(GameController::kStrandedIdleSeconds + 1);
  ASSERT_EQ(Game()->GameState(), EGameState::Playing);
  Drop({0, 1});
  ASSERT_TRUE(StepUntil([&] { return Game()->GameState() != EGameState::Playing; }, 60 * 10));
  EXPECT_EQ(Game()->GameState(), EGameState::Lose);
  EXPECT_NE(Game()->GetPlayer()->State(), EUnitState::Invalid) << "lost without a fight";
  EXPECT_EQ(Game()->GetPlayer()->Damage(), 13);
  EXPECT_TRUE(StepUntil([&] { return TopIs<LosePopup>() != nullptr; }, 60 * 10));
}

// Without a winning plan the bot tries each room in turn: after the shut cage, the wolf that
// beats him, so the level ends lost rather than stuck on the same room.
TEST_F(LevelPlayTest, WithoutAPlanTheBotTriesEachRoomInTurn) {
  CloseLiveEvents();
  UseLevelFile("Level1.json", LevelText(
      R"([{"rooms": [{"units": [{"class": "Princess", "lockObj": true}]}, {"units": [{"class": "EnemyWolf", "damage": 30}]}]}])",
      "SaveKissy"));
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 1, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 120));
  // Today's reward is claimed from the home screen first.
  EXPECT_EQ(lines.str().rfind("daily: claimed day 1 (+100 coins)\nlevel 1: lost, ", 0), 0u) << lines.str();
  EXPECT_EQ(bot->ExitCode(), 0);
  EXPECT_EQ(AutoPlayer::Line(AutoPlayer::Result{.level = 3, .stuck = true}).rfind("level 3: stuck, ", 0), 0u);
}

// A first level that cannot be read: one message on the home screen naming the file, no loop of
// retries, and the bot stops with a failure naming the level.
TEST_F(LevelPlayTest, ABrokenFirstLevelEndsInOneMessageAndTheBotFails) {
  CloseLiveEvents();
  UseLevelFile("Level1.json", "{\"condition\": ");
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 1, &lines);
  Boot();
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 60));
  EXPECT_EQ(bot->ExitCode(), 1);
  EXPECT_EQ(lines.str(), "daily: claimed day 1 (+100 coins)\nlevel 1: not loaded, Level1.json is missing or broken\n");
  EXPECT_EQ(engine->ActiveSceneName(), "HomeScene");
  ASSERT_TRUE(Toast::instance);
  EXPECT_NE(Toast::instance->Message().find("Level1.json"), std::string::npos) << Toast::instance->Message();
  EXPECT_EQ(LevelStarts(), 0);
}

}  // namespace
}  // namespace kb
