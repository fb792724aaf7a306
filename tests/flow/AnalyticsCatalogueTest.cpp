// Every analytics event the built screens can send (the table in support/AnalyticsCatalogue.h),
// checked in analytics.jsonl after a scripted playthrough of the real scenes (loading, home, game,
// the win, lose and rate popups, the collection book, the shop, the piggy bank and the settings)
// with injected taps
// and the local ad network, first on the first ad back end, then, on a second start, on the second.
// A row passes when at least one line of the file matches it exactly.
//
// Adding a screen's events: append its rows to kCatalogue and, when the playthrough does not yet
// reach the screen, add the presses that do to Play() (or to a step of its own after it). A row
// that no step reaches fails and lists the lines of that name that were sent.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "events/PiggyBankPopup.h"
#include "flow/GameController.h"
#include "kingdom/ItemCollection.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/json/Json.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "platform/ui/Button.h"
#include "record/Data.h"
#include "record/UtilsMain.h"
#include "services/AdPacing.h"
#include "services/MaxController.h"
#include "support/AnalyticsCatalogue.h"
#include "support/GameFixture.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/BackToHome.h"
#include "ui/GiftPopup.h"
#include "ui/LosePopup.h"
#include "ui/LuckyBar.h"
#include "ui/PopupController.h"
#include "ui/RatePopup.h"
#include "ui/SettingPopup.h"
#include "ui/SkinItem.h"
#include "ui/SkinPopup.h"
#include "ui/WinPopup.h"

namespace kb {
namespace {

using test::kCatalogue;
using test::Row;

class AnalyticsCatalogueTest : public test::GameFixture {
 protected:
  LocalAdNetwork& Network() { return engine->System<LocalAdNetwork>(); }
  // Closes a full-screen ad if one opens soon (the interval may or may not have passed).
  void CloseAdIfShown() {
    if (StepUntil([&] { return Ad() != nullptr; }, 30)) {
      ASSERT_TRUE(CloseAd());
    }
  }
  template <class P>
  P* UntilTop(float seconds = 10) {
    StepUntil([&] { return TopIs<P>() != nullptr; }, static_cast<int>(seconds * 60));
    return TopIs<P>();
  }
  WinPopup* Win() {
    EXPECT_TRUE(PlayLevel());
    return UntilTop<WinPopup>();
  }
  LosePopup* Lose() {
    auto losing = LosingDrop();
    EXPECT_TRUE(losing);
    if (!losing) return nullptr;
    EXPECT_TRUE(PlayLevel({*losing}));
    return UntilTop<LosePopup>();
  }

  // The playthrough; each step names the rows it is there for.
  void Play() {
    Network().Config().failLoads = 1;  // the first load (the banner) fails: load error rows
    Network().Config().errorCode = 3;
    Network().Config().errorMessage = "No fill";
    Boot();
    ASSERT_TRUE(UntilScene("HomeScene"));
    // The popups made and put away at start-up were never on screen.
    EXPECT_FALSE(Analytics::WasSent("vex_show_content"));
    ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 600));
    StartFromHome();  // home start, level_1, tutorial begin, home -> play

    // Level 1 won; more coins with the pointer on x4 (the rewarded funnel, 200 coins).
    WinPopup* win = Win();
    ASSERT_TRUE(win);
    win->lucky->SetEnabled(false);
    win->lucky->SetPosition(0);
    Steps(1);
    ASSERT_TRUE(PressWhenShown(win, "AdsButton"));
    ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
    Seconds(1.2f);
    ASSERT_TRUE(CloseAd());
    ASSERT_TRUE(UntilPlayable());  // win -> play

    // Level 2 won and replayed, then lost twice: retry, then home.
    ASSERT_TRUE(win = Win());
    ASSERT_TRUE(PressWhenShown(win, "ReplayButton"));
    ASSERT_TRUE(UntilPlayable());
    LosePopup* lose = Lose();
    ASSERT_TRUE(lose);
    ASSERT_TRUE(PressWhenShown(lose, "RetryButton"));
    ASSERT_TRUE(UntilPlayable());  // lose -> play
    ASSERT_TRUE(lose = Lose());
    ASSERT_TRUE(PressWhenShown(lose, "HomeButton"));
    ASSERT_TRUE(UntilScene("HomeScene"));  // lose -> home, play shown

    // Level 2 won with continue (50 coins), then home from the game screen at level 3.
    Seconds(2);  // the loading overlay lifts
    StartFromHome();
    ASSERT_TRUE(win = Win());
    ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
    ASSERT_TRUE(UntilPlayable());
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_TRUE(PressWhenShown(TopIs<BackToHome>(), "YesButton"));  // leaving is asked first
    ASSERT_TRUE(UntilScene("HomeScene"));  // play -> home

    // Levels 3 to 6: from the fifth level's win continue brings an interstitial; the rate popup
    // takes the win popup's place once; home from the last win popup.
    Seconds(2);
    StartFromHome();
    for (int level = 3; level <= 6; ++level) {
      SCOPED_TRACE(level);
      ASSERT_TRUE(PlayLevel());
      StepUntil([&] { return Top() != nullptr; }, 600);
      if (RatePopup* rate = TopIs<RatePopup>()) {
        ASSERT_TRUE(PressWhenShown(rate, "Star4"));
        ASSERT_TRUE(PressIn(rate, "CloseButton"));
      }
      // The progress gift's popup opens over the win popup when it fills.
      if (GiftPopup* gift = UntilTop<GiftPopup>(0.5f)) {
        ASSERT_TRUE(PressWhenShown(gift, "ClaimButton"));
      }
      ASSERT_TRUE(win = UntilTop<WinPopup>());
      if (level == 6) break;
      ASSERT_TRUE(PressWhenShown(win, "ContinueButton"));
      if (level == 4) {
        ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
        ASSERT_TRUE(CloseAd());
      }
      ASSERT_TRUE(UntilPlayable());
    }
    ASSERT_TRUE(PressWhenShown(win, "HomeButton"));
    CloseAdIfShown();
    ASSERT_TRUE(UntilScene("HomeScene"));  // win -> home
    Seconds(1);

    // The collection book and one of its entries, revealed by the levels won.
    Seconds(2);
    ASSERT_TRUE(Press("CollectionButton"));
    ASSERT_TRUE(UntilScene("Collection"));
    Seconds(1);
    Node* entry = engine->FindNode("BookItem5");
    ASSERT_TRUE(entry && entry->GetComponent<ItemCollection>()->IsRevealed());
    ASSERT_TRUE(Press("BookItem5"));
    Seconds(1);
    ASSERT_TRUE(Press("CloseButton"));  // the entry's card
    Seconds(1);
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_TRUE(UntilScene("HomeScene"));  // book shown
    Seconds(1);

    // The shop from home: the cheapest coin skin bought, an ad skin unlocked by a rewarded ad.
    Data::SetCoinTotal(Data::CoinTotal() + 500);
    ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 600));
    ASSERT_TRUE(Press("ShopButton"));
    SkinPopup* shop = UntilTop<SkinPopup>();
    ASSERT_TRUE(shop);
    SkinItem* knight = shop->FindItem("head_knight");
    SkinItem* samurai = shop->FindItem("head_samurai");
    ASSERT_TRUE(knight && samurai);
    ASSERT_TRUE(StepUntil([&] { return shop->AcceptsTouches(); }, 120));
    ASSERT_TRUE(Press("BuyButton", knight->GetNode()));
    Steps(2);
    ASSERT_TRUE(knight->Owned());
    ASSERT_TRUE(Press("AdsButton", samurai->GetNode()));
    ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
    Seconds(1.2f);
    ASSERT_TRUE(CloseAd());
    Steps(2);
    ASSERT_TRUE(samurai->Owned());
    ASSERT_TRUE(PressIn(shop, "CloseButton"));  // shop shown
    Seconds(1);

    // The piggy bank from home, full: broken for a rewarded ad, it pays its 1000 coins.
    Data::SetCoinPiggyBank(UtilsMain::totalCoinPiggyBank);
    const int coins = Data::CoinTotal();
    ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 600));
    ASSERT_TRUE(Press("PiggyBank"));
    PiggyBankPopup* piggy = UntilTop<PiggyBankPopup>();
    ASSERT_TRUE(piggy);
    ASSERT_TRUE(PressWhenShown(piggy, "BreakButton"));
    ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
    Seconds(1.2f);
    ASSERT_TRUE(CloseAd());
    Steps(2);
    EXPECT_EQ(Data::CoinPiggyBank(), 0);
    EXPECT_EQ(Data::CoinTotal(), coins + UtilsMain::totalCoinPiggyBank);
    ASSERT_TRUE(PressIn(piggy, "CloseButton"));
    Seconds(1);

    // Settings, from home and from the game screen.
    ASSERT_TRUE(Press("SettingButton"));
    ASSERT_TRUE(PressWhenShown(UntilTop<SettingPopup>(), "CloseButton"));
    Seconds(1);
    StartFromHome();
    ASSERT_TRUE(UntilPlayable());
    Seconds(1);
    ASSERT_TRUE(Press("SettingButton"));
    Popup* top = UntilTop<SettingPopup>();
    ASSERT_TRUE(top) << (Top() ? Top()->GetNode()->Name() : std::string("no popup"));
    ASSERT_TRUE(PressWhenShown(top, "CloseButton"));

    // Home from the level once the interstitials' interval has passed: the interstitial that
    // opens reports the win popup's home press too, whose own interstitial was held back.
    AdPacing::StampStartUp();
    Seconds(1);
    ASSERT_TRUE(Press("HomeButton"));
    ASSERT_TRUE(PressWhenShown(TopIs<BackToHome>(), "YesButton"));
    ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 120));
    ASSERT_TRUE(CloseAd());
    ASSERT_TRUE(UntilScene("HomeScene"));

    // A second start on the second back end, named by the settings the last run activated: its
    // app-open ad.
    std::ofstream(Dir().File(RemoteConfigClient::kActiveFileName)) << R"({"vex_mediation":"applovin"})";
    std::ofstream(Dir().File(RemoteConfigClient::kFileName)) << R"({"vex_mediation":"applovin"})";
    RestartGame();
    FillAds();
    ASSERT_TRUE(StepUntil([&] {
      RemoteConfigClient::WaitIdle();
      return Ad() != nullptr;
    }, 900));
    ASSERT_TRUE(MaxController::Instance()->Started());
    ASSERT_TRUE(CloseAd());
    ASSERT_TRUE(UntilScene("HomeScene"));
  }

  std::vector<Json> Lines() const {
    std::vector<Json> out;
    std::ifstream in(AnalyticsClient::File());
    for (std::string line; std::getline(in, line);) out.push_back(Json::Parse(line));
    return out;
  }
};

TEST_F(AnalyticsCatalogueTest, EveryEventOfTheBuiltScreensGoesOutAsCatalogued) {
  FillAds();
  Play();
  if (HasFatalFailure()) return;
  const std::vector<Json> lines = Lines();
  ASSERT_FALSE(lines.empty());
  for (const Row& row : kCatalogue) {
    bool found = false;
    for (const Json& line : lines) found = found || Matches(row, line);
    if (found) continue;
    ADD_FAILURE() << "not sent: " << Describe(row) << "\nsent with that name:" << test::SentWithName(row, lines);
  }
  // Nothing goes out that the catalogue does not name.
  for (const Json& line : lines) {
    const std::string name = line.GetString("name");
    const bool named = std::any_of(kCatalogue.begin(), kCatalogue.end(), [&](const Row& r) { return name == r.name; });
    EXPECT_TRUE(named) << line.Dump();
  }
}

}  // namespace
}  // namespace kb
