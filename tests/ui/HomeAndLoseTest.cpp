#include "flow/GameController.h"
#include "flow/HomeController.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "ui/Analytics.h"
#include "ui/LosePopup.h"
#include "ui/PopupController.h"

namespace kb {
namespace {

class HomeAndLoseTest : public test::GameFixture {};

TEST_F(HomeAndLoseTest, AnOverfullPiggyBankIsClampedAndShownFull) {
  Data::SetCoinPiggyBank(1250);
  UtilsMain::lastScreen = "win";
  engine->LoadSceneNow("HomeScene");
  Steps(2);
  HomeController* home = HomeController::Instance();
  ASSERT_TRUE(home);
  EXPECT_EQ(Data::CoinPiggyBank(), 1000);
  EXPECT_EQ(home->progressPickyText->Text(), "1000/1000");
  EXPECT_EQ(home->PiggyState(), "pig");
  ASSERT_FALSE(Analytics::Sent().empty());
  EXPECT_EQ(Analytics::Sent().back().name, "vex_loading_time");
  EXPECT_EQ(Analytics::Sent().back().Text("from_screen"), "win");
  // The start button works once, however often it is pressed.
  Seconds(0.5f);
  ASSERT_TRUE(Press("StartButton"));
  EXPECT_TRUE(home->IsStarting());
  EXPECT_FALSE(Press("StartButton") && engine->ActiveSceneName() != "HomeScene");
  ASSERT_TRUE(UntilScene("GameScene", 2));
}

TEST_F(HomeAndLoseTest, TheOpenLevelListTakesTheTapsMeantForTheButtonsUnderIt) {
  engine->LoadSceneNow("HomeScene");
  Seconds(0.5f);
  ASSERT_TRUE(Press("SelectLevelButton"));
  Node* list = engine->FindNode("SelectLevelPanel");
  ASSERT_TRUE(list && list->ActiveInHierarchy());
  // The collection button sits under the list's last column: a tap there must not leave home.
  ASSERT_TRUE(Press("CollectionButton"));
  Seconds(0.5f);
  ASSERT_EQ(engine->ActiveSceneName(), "HomeScene");  // else the list is gone with the scene
  EXPECT_TRUE(list->ActiveInHierarchy());
  ASSERT_TRUE(Press("CloseButton", list));
  ASSERT_TRUE(Press("CollectionButton"));
  EXPECT_TRUE(UntilScene("Collection", 2));
}

TEST_F(HomeAndLoseTest, TryAgainAppearsAfterASecondTheFirstTimeAndAtOnceLater) {
  engine->LoadSceneNow("GameScene");
  ASSERT_TRUE(UntilPlayable());
  PopupController* popups = PopupController::Instance();
  auto* lose = popups->Show<LosePopup>();
  ASSERT_TRUE(lose);
  Seconds(0.9f);
  EXPECT_FALSE(lose->tapToReplayButton->ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(lose->tapToReplayButton->ActiveSelf());
  popups->DismissAll();
  popups->Show<LosePopup>();
  EXPECT_TRUE(lose->tapToReplayButton->ActiveSelf());
  // Skipping needs a rewarded ad; without one the level stays where it is.
  ASSERT_TRUE(PressWhenShown(lose, "SkipButton"));
  EXPECT_EQ(Data::CurrentLevel(), 0);
  EXPECT_EQ(Top(), lose);
}

}  // namespace
}  // namespace kb
