/*
 * Checks the widgets that show level progress and let the player pick a level, along with the pool
 * of floating minus numbers. The progress bar and the pool are built on a bare screen canvas,
 * while the level list is opened through its button in the real home scene. What the widgets show
 * follows from the stored current and highest level, so each test sets the values it depends on
 * before the widget reads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/GameSceneFixture.h"
#include "flow/EffectMinusBloodPool.h"
#include "flow/EffectMinusBossBlood.h"
#include "level/LevelItem.h"
#include "level/ProgressLevel.h"
#include "level/ProgressMark.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Constants.h"
#include "ui/SlectLevelPanel.h"
#include "flow/DataBridge.h"

namespace kb::test {
namespace {

class LevelWidgetsTest : public GameSceneTest {
 protected:
  // The canvas is made on first use and kept, so tests that load a real scene never create it.
  Node* Screen() {
    if (!_screen) _screen = Canvas::CreateScreenCanvas(*engine, "Canvas", Canvas::CreateInterfaceCamera(*engine))->GetNode();
    return _screen;
  }
  // Which look each mark shows: y / b the reached / pending small mark, Y / B the large one.
  static std::string Looks(const ProgressLevel& bar) {
    std::string out;
    // The last mark is recognised by its address in the list and compared with the large icons,
    // the others with the small ones. A face matching neither icon gives '?', which no expected
    // string contains.
    for (const Ref<Image>& m : bar.listLevel) {
      // Only the face is compared, so the second colour is just a filler.
      ProgressIcon shown{m->Color(), Color()};
      auto is = [&](const ProgressIcon& icon) { return shown.face == icon.face; };
      out += &m == &bar.listLevel.back() ? (is(bar.yellowIconBig) ? 'Y' : is(bar.blackIconBig) ? 'B' : '?')
                                         : (is(bar.yellowIconSmall) ? 'y' : is(bar.blackIconSmall) ? 'b' : '?');
    }
    return out;
  }
  // Returns the index of the single animated mark, -1 if there is none and -2 if there are
  // several. Once -2 is set it stays, because only -1 can be replaced by an index.
  static int Animated(const ProgressLevel& bar) {
    int found = -1;
    for (int i = 0; i < ProgressLevel::kMarks; ++i)
      if (bar.listLevel[i]->GetNode()->GetComponent<ProgressMark>()->State() == ProgressMark::kAnim)
        found = found == -1 ? i : -2;  // -2: more than one
    return found;
  }

 private:
  Node* _screen = nullptr;
};

// In each case the animated mark is the counter modulo five, and the marks up to and including it
// look reached. Counter 7 gives mark 2, hence "yyybB".
struct ProgressCase {
  int counter;
  int animated;
  const char* looks;
};

TEST_F(LevelWidgetsTest, ProgressMarksFollowTheCounterInGroupsOfFive) {
  const ProgressCase cases[] = {
      {0, 0, "ybbbB"},  // the first level of a group
      {4, 4, "yyyyY"},  // the fifth: the large mark
      {7, 2, "yyybB"},  // the third of the second group
      {9, 4, "yyyyY"},
  };
  ProgressLevel* bar = ProgressLevel::Create(Screen());
  Steps(1);
  // One bar serves all the cases, so an update must also turn marks back to pending: going from
  // counter 4 to 7 changes "yyyyY" to "yyybB".
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE("counter " + std::to_string(c.counter));
    Data::SetCurrentLevel(c.counter);
    bar->UpdateProgress();
    EXPECT_EQ(Looks(*bar), c.looks);
    EXPECT_EQ(Animated(*bar), c.animated);
  }
  EXPECT_EQ(ProgressLevel::instance.Get(), bar);
}

TEST_F(LevelWidgetsTest, TheThirdLevelButtonShowsThreeAndStartsTheThirdLevel) {
  // The third level has index 2, so a highest level of 4 leaves its button unlocked.
  Data::SetMaxLevel(4);
  engine->LoadSceneNow(Constants::HOME_SCENE);
  Seconds(1);
  Node* panel = engine->FindNode("SelectLevelPanel");
  // The lookup returns null for the hidden panel, so it has to be repeated after the button press.
  ASSERT_EQ(panel, nullptr) << "the list starts hidden";
  engine->FindNode("SelectLevelButton")->GetComponent<Button>()->Press();
  Steps(1);
  panel = engine->FindNode("SelectLevelPanel");
  ASSERT_TRUE(panel);
  std::vector<LevelItem*> items = panel->GetComponentsInChildren<LevelItem>();
  ASSERT_EQ(items.size(), static_cast<size_t>(DataBridge::MaxLevel()));  // one per level asset
  LevelItem* third = items[2];
  EXPECT_EQ(third->level->Text(), "3");

  third->GetNode()->GetComponent<Button>()->Press();
  // The counter is already set when the press returns, whereas the scene is checked only after two
  // more frames.
  EXPECT_EQ(Data::CurrentLevel(), 2);
  Steps(2);
  EXPECT_EQ(engine->ActiveSceneName(), Constants::GAME_SCENE);
  ASSERT_TRUE(StepUntil([this] { return Game() && Game()->GameState() == EGameState::Playing; }));
  EXPECT_EQ(Game()->levelText->Text(), "Level 3");
}

TEST_F(LevelWidgetsTest, LevelsNotReachedYetAreLocked) {
  // The highest reached index is itself playable: with 1 stored, the second item accepts a press
  // and the third refuses it.
  Data::SetMaxLevel(1);
  engine->LoadSceneNow(Constants::HOME_SCENE);
  Steps(1);
  engine->FindNode("SelectLevelButton")->GetComponent<Button>()->Press();
  Steps(1);
  std::vector<LevelItem*> items = engine->FindNode("SelectLevelPanel")->GetComponentsInChildren<LevelItem>();
  ASSERT_GE(items.size(), 3u);
  EXPECT_TRUE(items[1]->GetNode()->GetComponent<Button>()->Press());
  EXPECT_FALSE(items[2]->GetNode()->GetComponent<Button>()->Press());
}

TEST_F(LevelWidgetsTest, TheListsCloseButtonHidesIt) {
  engine->LoadSceneNow(Constants::HOME_SCENE);
  Steps(1);
  engine->FindNode("SelectLevelButton")->GetComponent<Button>()->Press();
  Steps(1);
  Node* panel = engine->FindNode("SelectLevelPanel");
  ASSERT_TRUE(panel && panel->GetComponent<SlectLevelPanel>());
  // Press returns whether the button took the press, so a disabled close button would fail here.
  ASSERT_TRUE(panel->FindDeep("CloseButton")->GetComponent<Button>()->Press());
  EXPECT_FALSE(panel->ActiveSelf());
}

// The pool holds three groups of five numbers. Entries 0, 5 and 14 are the first of the first
// group, the first of the second and the last of the third, reading "-0", "-1" and "-2" at counter
// 0.
TEST_F(LevelWidgetsTest, MinusNumbersFloatFiveAtATimePerGroup) {
  Data::SetCurrentLevel(0);
  auto* pool = UiFactory::CreateRect(Screen(), "Pool", {10, 10})->GetNode()->AddComponent<EffectMinusBloodPool>();
  Steps(1);
  ASSERT_EQ(pool->pooler.size(), 15u);
  EXPECT_EQ(pool->pooler[0]->Text()->Text(), "-0");
  EXPECT_EQ(pool->pooler[5]->Text()->Text(), "-1");
  EXPECT_EQ(pool->pooler[14]->Text()->Text(), "-2");

  // No frame passes between these calls, so all five numbers are still floating when the sixth is
  // refused. The request for 3 still succeeds, because a used-up group does not block another.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(pool->GenerateEffect(2));
  EXPECT_FALSE(pool->GenerateEffect(2)) << "a sixth of the group while five float";
  EXPECT_TRUE(pool->GenerateEffect(3));
  // The extra tenth of a second takes the clock past the end of the float, so the result does not
  // hang on the exact last frame.
  Seconds(EffectMinusBossBlood::kSeconds + 0.1f);
  EXPECT_TRUE(pool->GenerateEffect(2)) << "the numbers are free again once they have floated";
}

}  // namespace
}  // namespace kb::test
