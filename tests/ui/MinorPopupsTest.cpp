// The gift code, the community reward, the older rating dialog, the leave-level question and the
// debugging popup, on the real scenes and driven by taps and typing.
#include "platform/core/CommandLine.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/InputField.h"
#include "support/GameFixture.h"
#include "ui/BackToHome.h"
#include "ui/CommunityPopup.h"
#include "ui/DebugPopup.h"
#include "ui/FaceGraphic.h"
#include "ui/GiftcodeGiftPopup.h"
#include "ui/GiftcodePopup.h"
#include "ui/PopupController.h"
#include "ui/RatingPopup.h"
#include "ui/SettingPopup.h"

namespace kb {
namespace {

class MinorPopupsTest : public test::GameFixture {
 protected:
  void TearDown() override {
    CommandLine::SetCurrent(CommandLine{});
    GameFixture::TearDown();
  }
  void Home() {
    Boot();
    ASSERT_TRUE(UntilScene("HomeScene"));
    Seconds(0.5f);
  }
  GiftcodePopup* OpenGiftcode() {
    Home();
    EXPECT_TRUE(Press("SettingButton"));
    auto* settings = TopIs<SettingPopup>();
    EXPECT_TRUE(PressWhenShown(settings, "GiftcodeButton"));
    auto* gift = TopIs<GiftcodePopup>();
    EXPECT_TRUE(gift && StepUntil([&] { return gift->AcceptsTouches(); }, 60));
    return gift;
  }
  // Clears the field and types into it as the keyboard does.
  void Type(GiftcodePopup* popup, const std::string& text) {
    popup->input->SetText("");
    ASSERT_TRUE(PressIn(popup, "CodeInput"));
    InputInjector(*engine).TypeText(text);
    Steps(2);
  }
  bool Covered(GiftcodePopup* popup) const { return popup->useButtonDeactive->ActiveSelf(); }
};

TEST_F(MinorPopupsTest, AGiftCodeMustBeTheTwelveRightCharacters) {
  GiftcodePopup* popup = OpenGiftcode();
  ASSERT_TRUE(popup && popup->skinGiftcode);
  const std::string code = popup->skinGiftcode->Giftcode;
  ASSERT_EQ(code.size(), 12u);
  // Eleven characters: the use button stays covered and a press on it does nothing.
  Type(popup, "keepbreaker");
  EXPECT_TRUE(Covered(popup));
  ASSERT_TRUE(PressIn(popup, "UseButton"));
  EXPECT_EQ(Top(), popup);
  EXPECT_FALSE(popup->textWarning->ActiveSelf());
  // Twelve wrong ones: the warning, nothing else.
  Type(popup, "KEEPBREAKER2");
  EXPECT_FALSE(Covered(popup));
  ASSERT_TRUE(PressIn(popup, "UseButton"));
  EXPECT_TRUE(popup->textWarning->ActiveSelf());
  EXPECT_EQ(Top(), popup);
  EXPECT_FALSE(Data::IsUnlocked(popup->skinGiftcode->Id));
  // More than twelve, and bytes that are no text, are not taken.
  Type(popup, std::string("keep\xff\xfe") + "breaker1xyz");
  EXPECT_EQ(popup->input->Text(), code);
  // The right code typed in lower case is upper-cased and accepted.
  Type(popup, "keepbreaker1");
  EXPECT_EQ(popup->input->Text(), code);
  ASSERT_TRUE(PressIn(popup, "UseButton"));
  auto* gift = TopIs<GiftcodeGiftPopup>();
  ASSERT_TRUE(gift);
  int resets = 0;
  EventController::SkinPopupReseted.Connect([&] { ++resets; });
  ASSERT_TRUE(PressWhenShown(gift, "ClaimButton"));
  EXPECT_TRUE(Data::IsUnlocked(popup->skinGiftcode->Id));
  EXPECT_EQ(Data::CurrentSkinHero(), popup->skinGiftcode->SkinName);
  EXPECT_EQ(Data::currentSkinHeroId(), popup->skinGiftcode->Id);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(TopIs<SettingPopup>());  // back where the player came from
}

TEST_F(MinorPopupsTest, TheCommunityRewardIsPaidOnce) {
  Data::SetJoinFbProgress(7);
  Data::SetCoinTotal(20);
  GiftcodePopup* gift = OpenGiftcode();
  ASSERT_TRUE(PressIn(gift, "CommunityGroupButton"));
  auto* community = TopIs<CommunityPopup>();
  ASSERT_TRUE(community);
  EXPECT_EQ(Data::JoinFbProgress(), 0);  // a step out of range starts again
  ASSERT_TRUE(PressWhenShown(community, "CommunityButton"));
  EXPECT_EQ(Data::JoinFbProgress(), 1);
  ASSERT_TRUE(PressWhenShown(community, "ClaimButton", 2));
  PressIn(community, "ClaimButton");
  community->OnClickClaimButton();  // however often it is asked
  ASSERT_TRUE(StepUntil([&] { return !PopupController::Instance()->IsOpen(community); }, 300));
  EXPECT_EQ(Data::CoinTotal(), 520);
  EXPECT_EQ(Data::JoinFbProgress(), 2);
  // The thanks panel has no claim button.
  PopupController::Instance()->Show<CommunityPopup>();
  EXPECT_FALSE(community->buttonClaim->ActiveSelf());
  community->OnClickClaimButton();
  Seconds(1);
  EXPECT_EQ(Data::CoinTotal(), 520);
}

TEST_F(MinorPopupsTest, TheRatingDialogClosesOnlyOnceAStarIsChosen) {
  Home();
  auto* rating = PopupController::Instance()->Show<RatingPopup>();
  ASSERT_TRUE(rating);
  ASSERT_TRUE(PressWhenShown(rating, "OkButton"));
  EXPECT_EQ(Top(), rating);
  EXPECT_FALSE(rating->emoji->GetNode()->ActiveSelf());
  ASSERT_TRUE(PressIn(rating, "Star3"));
  EXPECT_EQ(rating->indexStar, 3);
  EXPECT_TRUE(rating->listStar[2]->Find("Lit")->ActiveSelf());
  EXPECT_FALSE(rating->listStar[3]->Find("Lit")->ActiveSelf());
  ASSERT_TRUE(PressIn(rating, "OkButton"));
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(MinorPopupsTest, TheGameScreensHomeButtonAsksBeforeLeaving) {
  Data::SetCurrentLevel(2);
  Boot();
  StartFromHome();
  Seconds(2);
  ASSERT_TRUE(Press("HomeButton"));
  auto* ask = TopIs<BackToHome>();
  ASSERT_TRUE(ask);
  ASSERT_TRUE(PressWhenShown(ask, "NoButton"));
  EXPECT_EQ(Top(), nullptr);
  EXPECT_EQ(engine->ActiveSceneName(), "GameScene");
  ASSERT_TRUE(Press("HomeButton"));
  ASSERT_TRUE(PressWhenShown(ask, "YesButton"));
  ASSERT_TRUE(UntilScene("HomeScene", 5));
}

TEST_F(MinorPopupsTest, TheDebuggingPopupExistsOnlyWhenAskedFor) {
  Home();
  EXPECT_FALSE(engine->FindNode("DebugButton"));
  EXPECT_EQ(PopupController::Instance()->GetPopup<DebugPopup>(), nullptr);
  problems.clear();

  CommandLine debug;
  debug.debug = true;
  Restart();
  CommandLine::SetCurrent(debug);
  StartEngine();
  Boot();
  ASSERT_TRUE(UntilScene("HomeScene"));
  Seconds(0.5f);
  ASSERT_TRUE(Press("DebugButton"));
  auto* popup = TopIs<DebugPopup>();
  ASSERT_TRUE(popup);
  popup->CoinInput->SetText("1234");
  popup->LevelInput->SetText("12x");
  ASSERT_TRUE(PressWhenShown(popup, "OkButton"));
  EXPECT_EQ(Data::CoinTotal(), 1234);
  EXPECT_EQ(Data::CurrentLevel(), 0);
  EXPECT_TRUE(Logged("not a whole number"));
}

}  // namespace
}  // namespace kb
