// The collection book: which bosses it shows, its description card, taps against drags, and the
// way in from the home screen and back.
#include <map>

#include "kingdom/CollectionBook.h"
#include "kingdom/CollectionController.h"
#include "kingdom/DescriptionPopUp.h"
#include "kingdom/ItemCollection.h"
#include "platform/input/InputInjector.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/CheckInternet.h"
#include "services/GamePerformanceManager.h"
#include "kingdom/KingdomFixture.h"
#include "ui/Analytics.h"

namespace kb {
namespace {

// Gives the screen point at the middle of a node's rectangle, as needed for a pointer event. The
// canvas's own event camera does the conversion, and the main camera stands in when the node is
// under no canvas. The node must have a RectTransform.
Vec2 ScreenOf(const Node* node) {
  Vec2 world = node->GetComponent<RectTransform>()->WorldRect().Center();
  Canvas* canvas = node->GetComponentInParent<Canvas>();
  return (canvas ? canvas->EventCamera() : Camera::Main())->WorldToScreenPoint(world);
}

class CollectionTest : public test::KingdomFixture {
 protected:
  // The levels are stored before the scene loads, so that the entries come up with them already in
  // place. Calling it again loads the scene anew, so entries fetched earlier must not be used
  // after that.
  void OpenBook(int currentLevel, int maxLevel) {
    Data::SetCurrentLevel(currentLevel);
    Data::SetMaxLevel(maxLevel);
    engine->LoadSceneNow("Collection");
    Steps(2);
  }
  // Keys the entries by their index, which is the boss's level number. Two entries with the same
  // index would leave one in the map, so the check on its size also shows up a duplicate. Looking
  // up a missing level with [] gives a null pointer.
  std::map<int, ItemCollection*> Entries() const {
    std::map<int, ItemCollection*> entries;
    for (ItemCollection* item : engine->FindObjectsOfType<ItemCollection>()) entries[item->index] = item;
    return entries;
  }
  // The search includes inactive nodes, because the card is inactive until an entry opens it.
  DescriptionPopUp* Card() const { return engine->FindObjectOfType<DescriptionPopUp>(true); }
};

// There is a boss at every fifth level from 5 to 60, which makes 60 / 5 = 12 entries.
TEST_F(CollectionTest, TheBookHasEveryBossOfTheLevelFiles) {
  OpenBook(0, 0);
  auto entries = Entries();
  ASSERT_EQ(entries.size(), 12u);
  for (int level = 5; level <= 60; level += 5) ASSERT_TRUE(entries.count(level)) << level;
  // Names, powers and looks come from the level itself.
  EXPECT_EQ(entries[10]->nameBoss, "Huggy");
  EXPECT_EQ(entries[10]->power, 380);
  EXPECT_EQ(entries[25]->nameBoss, "DragonHead");
  EXPECT_EQ(entries[25]->bossSkeleton, "EnemyDragonHead");
  EXPECT_EQ(entries[60]->power, 125000);
  EXPECT_FALSE(Logged("Collection"));
  // Every boss of the book needs a name term in each of these languages, so a new boss in the
  // level files also needs its terms.
  for (const char* language : {"en", "fr", "es"}) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    for (const auto& [level, entry] : entries)
      EXPECT_TRUE(Localization::HasTerm(CollectionBook::NameTerm(entry->nameBoss))) << language << " " << level;
  }
}

// The stored levels count from zero while the entries count from one. A highest level of 9
// therefore reveals entry 10 but not 15, and 59 reveals entry 60 even with the current level back
// at 0.
TEST_F(CollectionTest, EntriesAreRevealedByTheHighestLevelReached) {
  struct Case {
    int current, max;
    std::vector<int> revealed, hidden;
  };
  const Case cases[] = {
      {0, 0, {}, {5, 10, 60}},
      {4, 4, {5}, {10}},
      {9, 9, {5, 10}, {15}},
      // The counter starts again after the last level; what was reached stays in the book.
      {0, 59, {5, 30, 60}, {}},
      {3, 20, {5, 20}, {25}},
  };
  for (const Case& c : cases) {
    OpenBook(c.current, c.max);
    auto entries = Entries();
    for (int level : c.revealed) {
      EXPECT_TRUE(entries[level]->IsRevealed()) << c.current << "/" << c.max << " level " << level;
      // The figure and the dauhoi node exclude each other: a revealed entry shows the first and
      // hides the second.
      EXPECT_TRUE(entries[level]->Skeleton()->GetNode()->ActiveSelf());
      EXPECT_FALSE(entries[level]->dauhoi->ActiveSelf());
    }
    for (int level : c.hidden) {
      EXPECT_FALSE(entries[level]->IsRevealed()) << c.current << "/" << c.max << " level " << level;
      EXPECT_TRUE(entries[level]->dauhoi->ActiveSelf());
    }
  }
}

TEST_F(CollectionTest, ATapOpensTheCardAndADragDoesNot) {
  OpenBook(9, 9);
  Node* entry = engine->FindNode("BookItem10");
  ASSERT_TRUE(entry);
  const Vec2 at = ScreenOf(entry);
  InputInjector input(*engine);
  // A drag that starts and ends on the entry.
  input.PointerDown(at);
  Steps(1);
  // The pointer moves 50 pixels, by 30 and 40, which is enough to count as a drag though it is
  // released on the same entry.
  input.PointerMove(at + Vec2{30, 40});
  Steps(1);
  input.PointerUp(at + Vec2{30, 40});
  Steps(2);
  EXPECT_FALSE(Card()->GetNode()->ActiveSelf());
  EXPECT_FALSE(UtilsMain::isTap);
  // A drag holds isTap at false for a moment after the release. The wait lets it return to true,
  // so that the presses below count as taps.
  Seconds(0.6f);
  EXPECT_TRUE(UtilsMain::isTap);

  // A locked entry does nothing; a revealed one opens its card and is counted.
  ASSERT_TRUE(Press("BookItem15"));
  EXPECT_FALSE(Card()->GetNode()->ActiveSelf());
  ASSERT_TRUE(Press("BookItem10"));
  DescriptionPopUp* card = Card();
  ASSERT_TRUE(card->GetNode()->ActiveSelf());
  EXPECT_EQ(card->State(), "show_dialog");
  EXPECT_EQ(card->_power->Text(), "Power 380");
  EXPECT_EQ(card->_level->Text(), "Level 10");
  // The press that opened the card has to be the latest event sent. Level 10 is the second boss,
  // hence "character_2".
  const Analytics::Event& sent = Analytics::Sent().back();
  EXPECT_EQ(sent.name, "vex_select_content_out_game");
  EXPECT_EQ(sent.Text("screen_name"), "book");
  EXPECT_EQ(sent.Text("content_id"), "character_2");
  EXPECT_EQ(sent.Text("level_name"), "level_10");

  ASSERT_TRUE(Press("CloseButton", card->GetNode()));
  EXPECT_EQ(card->State(), "hide_dialog");
  // The card stays active while it hides: it is still there 0.4 seconds after the press and gone
  // by 0.6.
  Seconds(0.4f);
  EXPECT_TRUE(card->GetNode()->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(card->GetNode()->ActiveSelf());
}

// Four figures serve twelve bosses in turn, so the same one comes back every 20 levels: 5, 25 and
// 45 share a figure, and so do 20, 40 and 60.
TEST_F(CollectionTest, TheCardShowsTheFigureOfTheLevelsGroup) {
  OpenBook(59, 59);
  DescriptionPopUp* card = Card();
  ASSERT_TRUE(card);
  const std::map<int, SkeletonGraphic*> figures = {
      {5, card->figureColossus.Get()},   {25, card->figureColossus.Get()},   {45, card->figureColossus.Get()},
      {10, card->figureWidow.Get()},     {30, card->figureWidow.Get()},      {50, card->figureWidow.Get()},
      {15, card->figureVoidWalker.Get()}, {35, card->figureVoidWalker.Get()}, {55, card->figureVoidWalker.Get()},
      {20, card->figureGrinner.Get()},   {40, card->figureGrinner.Get()},    {60, card->figureGrinner.Get()},
  };
  auto entries = Entries();
  for (const auto& [level, figure] : figures) {
    ItemCollection* e = entries[level];
    card->ShowDialog(e->nameBoss, e->index, e->power, e->currentSkin, e->currentHead, e->bossSkeleton);
    EXPECT_EQ(card->ShownFigure(), figure) << level;
    ASSERT_TRUE(figure->Player().HasData());
    // As bosses share a figure, each ShowDialog has to give it the skeleton of the boss being
    // shown, or the one before would remain.
    EXPECT_EQ(figure->Player().Data()->Name(), e->bossSkeleton) << level;
  }
  EXPECT_FALSE(Logged("no skin named"));
  // A level of no group leaves the figures as they were.
  card->ShowDialog("Stranger", 7, 1, "", "");
  // The map runs in rising order, so level 60 was shown last and its figure is the one that has to
  // remain.
  EXPECT_EQ(card->ShownFigure(), card->figureGrinner.Get());
  // A boss the term tables do not name yet is shown by its name in the level file.
  EXPECT_EQ(card->_nameBoss->Text(), "Stranger");
  EXPECT_FALSE(Logged("Unknown term"));
}

TEST_F(CollectionTest, TheBookOpensFromHomeAndGoesBack) {
  Boot();
  ASSERT_TRUE(UntilScene("HomeScene"));
  Seconds(0.5f);
  ASSERT_TRUE(Press("CollectionButton"));
  ASSERT_TRUE(UntilScene("Collection", 2));
  bool counted = false;
  // All events are searched, since others may have been sent after the one for the button.
  for (const auto& e : Analytics::Sent())
    counted |= e.name == "vex_select_content_out_game" && e.Text("content_id") == "book" && e.Text("screen_name") == "home";
  EXPECT_TRUE(counted);
  EXPECT_TRUE(CollectionController::instance);
  // The load was measured, annotated with the book's scene.
  const auto& loads = CheckInternet::gamePerformanceManager().Tuner().Completed();
  ASSERT_FALSE(loads.empty());
  // The latest finished load is the one for the book, as it is the last scene opened so far.
  EXPECT_EQ(loads.back().scene, static_cast<int>(GamePerformanceManager::Scene::Collection));
  // The book's controller exists once: a second one removes itself.
  CollectionController* first = CollectionController::instance.Get();
  engine->CreateNode("SecondController")->AddComponent<CollectionController>();
  // Gives the second controller time to remove its node; the first must still be the instance
  // afterwards.
  Seconds(1);
  EXPECT_EQ(CollectionController::instance.Get(), first);
  EXPECT_FALSE(engine->FindNode("SecondController"));
  ASSERT_TRUE(Press("HomeButton"));
  ASSERT_TRUE(UntilScene("HomeScene", 2));
  int left = 0;
  // Leaving the book has to report its showing exactly once, so the matching events are counted
  // and not just looked for.
  for (const auto& e : Analytics::Sent()) left += e.name == "vex_show_content" && e.Text("screen_name") == "book";
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace kb
