// The skin shop on the real home and game scenes, driven by taps.
#include <sstream>

#include "flow/AutoPlayer.h"
#include "flow/GameController.h"
#include "hero/Player.h"
#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "record/PrefManager.h"
#include "support/GameFixture.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/CurrentSkin.h"
#include "ui/PopupController.h"
#include "ui/SkinItem.h"
#include "ui/SkinPopup.h"

namespace kb {
namespace {

// A missing node counts as hidden. EXPECT_FALSE(Shown(...)) therefore also passes when the node
// was never bound, while EXPECT_TRUE demands both a node and its active flag.
bool Shown(const Ref<Node>& n) { return n && n->ActiveSelf(); }

class SkinShopTest : public test::GameFixture {
 protected:
  // Coins, unlock flags and worn skin have to be set before this call, because it boots the game
  // and shows the shop from them. It returns null if the shop did not come up, so callers must
  // check.
  SkinPopup* OpenShop() {
    Boot();
    EXPECT_TRUE(UntilScene("HomeScene"));
    Seconds(0.5f);
    EXPECT_TRUE(Press("ShopButton"));
    auto* shop = TopIs<SkinPopup>();
    EXPECT_TRUE(shop && StepUntil([&] { return shop->AcceptsTouches(); }, 60));
    return shop;
  }
  // Takes a null shop, so a failed opening is reported with the skin's name instead of crashing.
  // The result can still be null. The princess shop passes through here as well, being a SkinPopup
  // itself.
  SkinItem* Item(SkinPopup* shop, const std::string& skin) {
    SkinItem* item = shop ? shop->FindItem(skin) : nullptr;
    EXPECT_TRUE(item) << skin;
    return item;
  }
  // The search for the part starts at the item's own node, because items use the same part names,
  // such as "BuyButton" and "TryOn". A null item gives false.
  bool Tap(SkinItem* item, const std::string& part) { return item && Press(part, item->GetNode()); }
};

TEST_F(SkinShopTest, BuyingWithExactlyThePriceWearsTheSkinAndGreysTheOthers) {
  // The knight costs 500, so this is the boundary case: the price is met exactly and the balance
  // ends at 0.
  Data::SetCoinTotal(500);
  SkinPopup* shop = OpenShop();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->Items().size(), ResourcesController::Hero->SkinDatas.size());
  SkinItem* knight = Item(shop, "head_knight");
  ASSERT_TRUE(knight);
  EXPECT_TRUE(Shown(knight->buttonBuy));
  EXPECT_FALSE(Shown(knight->buttonDisableBuy));
  ASSERT_TRUE(Tap(knight, "BuyButton"));
  // The result is ignored on purpose, since the button may already be hidden. What matters is that
  // the balance stays at 0 and that one spend is logged.
  Tap(knight, "BuyButton");  // a second tap finds nothing left to pay
  EXPECT_EQ(Data::CoinTotal(), 0);
  EXPECT_EQ(Data::CurrentSkinHero(), "head_knight");
  EXPECT_EQ(Data::currentSkinHeroId(), "skin_hero_knight");
  EXPECT_EQ(PrefManager::GetString("CURRENT_ID_SKIN"), "skin_hero_knight");
  EXPECT_TRUE(knight->Owned());
  EXPECT_TRUE(knight->IsWornMarked());
  EXPECT_TRUE(Shown(knight->doneIcon));
  EXPECT_FALSE(Shown(knight->buttonBuy));
  // With 0 coins left, each coin skin not yet owned must swap its buy button for the disabled one.
  // Owned skins and skins that are not sold for coins are left out, as they show other buttons.
  for (SkinItem* item : shop->Items())
    if (item->skinData.SkinType == SkinType::Coin && item != knight && !item->Owned()) {
      EXPECT_TRUE(Shown(item->buttonDisableBuy)) << item->skinData.Name;
      EXPECT_FALSE(Shown(item->buttonBuy)) << item->skinData.Name;
    }
  // A second charge from the double tap would make this 2. The event carries the display name
  // "Knight", not the skin key "head_knight".
  int spends = 0;
  for (const auto& e : Analytics::Sent())
    if (e.name == "vex_spend_virtual_currency") {
      ++spends;
      EXPECT_EQ(e.Text("spend_position"), "Knight");
      EXPECT_EQ(e.Text("screen_name"), "shop");
    }
  EXPECT_EQ(spends, 1);
}

TEST_F(SkinShopTest, TryingOnASkinNotOwnedChangesOnlyThePreview) {
  Data::SetCoinTotal(5000);
  SkinPopup* shop = OpenShop();
  SkinItem* viking = Item(shop, "head_viking");
  ASSERT_TRUE(viking);
  Seconds(0.4f);
  ASSERT_TRUE(Tap(viking, "TryOn"));
  EXPECT_EQ(shop->PreviewSkin(), "head_viking");
  EXPECT_EQ(Data::CurrentSkinHero(), "hero_base");
  EXPECT_EQ(Data::CoinTotal(), 5000);
  EXPECT_FALSE(viking->Owned());
  // Showing the shop again puts the worn skin back on the preview.
  shop->Close();
  Seconds(0.5f);
  ASSERT_TRUE(Press("ShopButton"));
  // The shop pointer is still the one from the first opening, so the same popup object is shown
  // again and must drop the viking it was previewing.
  EXPECT_EQ(shop->PreviewSkin(), "hero_base");
}

TEST_F(SkinShopTest, WithEverySkinUnlockedNothingIsForSaleAndATapWearsAnySkin) {
  Data::SetIsUnlockAllSkins(true);
  SkinPopup* shop = OpenShop();
  ASSERT_TRUE(shop);
  for (SkinItem* item : shop->Items()) {
    EXPECT_FALSE(Shown(item->buttonBuy) || Shown(item->buttonDisableBuy) || Shown(item->buttonAds)) << item->skinData.Name;
    EXPECT_TRUE(Shown(item->doneIcon)) << item->skinData.Name;
  }
  Seconds(0.4f);
  ASSERT_TRUE(Tap(Item(shop, "head_ninja"), "TryOn"));
  EXPECT_EQ(Data::CurrentSkinHero(), "head_ninja");
  EXPECT_TRUE(Item(shop, "head_ninja")->IsWornMarked());
}

TEST_F(SkinShopTest, TheWornMarkerNeedsTheWornIdWhenOneIsStored) {
  Data::SetCurrentSkinHero("head_knight");
  // The skin name points at the knight but the stored id does not, and a stored id has to agree.
  // The knight is unlocked as well, so a missing marker cannot be put down to ownership.
  Data::SetCurrentSkinHeroId("skin_hero_other");
  Data::SetIsUnlocked("skin_hero_knight", true);
  SkinPopup* shop = OpenShop();
  ASSERT_TRUE(shop);
  EXPECT_FALSE(Item(shop, "head_knight")->IsWornMarked());
  // With no id stored, the name alone decides. Changing Data does not redraw the open shop by
  // itself here, so Reset is called before looking again.
  Data::SetCurrentSkinHeroId("");
  shop->Reset();
  EXPECT_TRUE(Item(shop, "head_knight")->IsWornMarked());
  // Only the first showing of an installation marks the default skin's first play.
  EXPECT_EQ(PrefManager::GetInt("first_play"), 1);
  EXPECT_EQ(PrefManager::GetString("CURRENT_ID_SKIN"), "skin_hero_base");
  // A marker value that no showing would write: if Reset repeated the first-play step, "x" would
  // be replaced by "skin_hero_base".
  PrefManager::SetString("CURRENT_ID_SKIN", "x");
  shop->Reset();
  EXPECT_EQ(PrefManager::GetString("CURRENT_ID_SKIN"), "x");
}

TEST_F(SkinShopTest, ARewardedAdUnlocksItsSkinOnceOnlyWhenWatched) {
  // Config is held by reference, so these edits reach the network itself. They are made before
  // OpenShop boots the game, and the short latencies let an ad load well within the 600 steps
  // waited for below.
  AdNetworkConfig& ads = engine->System<LocalAdNetwork>().Config();
  ads.fill = 1;
  ads.latency = 0.1;
  ads.initLatency = 0.1;
  ads.rewardSeconds = 1;
  SkinPopup* shop = OpenShop();
  ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 600));
  SkinItem* samurai = Item(shop, "head_samurai");
  ASSERT_TRUE(samurai && Shown(samurai->buttonAds));
  // Closed before the end: no reward.
  ASSERT_TRUE(Tap(samurai, "AdsButton"));
  // Ad() is asked afresh in each condition, because it is null until the ad screen is up and again
  // once it has closed.
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
  Seconds(0.3f);
  // The close button can exist while it or a parent is still hidden, so the wait is for it to be
  // active in the whole hierarchy.
  ASSERT_TRUE(StepUntil([&] { return Ad() && Ad()->CloseButton() && Ad()->CloseButton()->GetNode()->ActiveInHierarchy(); }, 120));
  ASSERT_TRUE(Press(HouseAdScreen::kCloseButtonName, Ad()->GetNode()));
  Seconds(0.5f);
  EXPECT_FALSE(samurai->Owned());
  EXPECT_TRUE(Shown(samurai->buttonAds));
  // Watched to the end, with a second tap on the way: unlocked and worn once.
  ASSERT_TRUE(StepUntil([] { return Ads::IsLoadReward(); }, 600));
  ASSERT_TRUE(Tap(samurai, "AdsButton"));
  Tap(samurai, "AdsButton");
  ASSERT_TRUE(StepUntil([&] { return Ad() != nullptr; }, 60));
  // 1.3 seconds is past the 1 second of rewardSeconds, so closing now counts as watched; the first
  // time the ad was closed earlier.
  Seconds(1.3f);
  ASSERT_TRUE(StepUntil([&] { return Ad() && Ad()->CloseButton() && Ad()->CloseButton()->GetNode()->ActiveInHierarchy(); }, 120));
  ASSERT_TRUE(Press(HouseAdScreen::kCloseButtonName, Ad()->GetNode()));
  Seconds(0.5f);
  EXPECT_TRUE(samurai->Owned());
  EXPECT_EQ(Data::CurrentSkinHero(), "head_samurai");
  // Two ads were shown and three taps made, but only the ad watched to its end may log a
  // completion.
  int completes = 0;
  for (const auto& e : Analytics::Sent()) completes += e.name == "vex_reward_complete";
  EXPECT_EQ(completes, 1);
}

TEST_F(SkinShopTest, TheGameScreensSkinButtonOpensTheShopAndTheHeroFollowsIt) {
  Data::SetIsUnlockAllSkins(true);
  Data::SetCurrentLevel(2);  // no onboarding over the screen
  Boot();
  StartFromHome();
  Seconds(2);  // the level's opening camera move takes no touches
  ASSERT_TRUE(Press("SkinButton"));
  auto* shop = TopIs<SkinPopup>();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(StepUntil([&] { return shop->AcceptsTouches(); }, 60));
  Seconds(0.4f);
  ASSERT_TRUE(Tap(Item(shop, "head_robot"), "TryOn"));
  EXPECT_EQ(Data::CurrentSkinHero(), "head_robot");
  Player* hero = Game()->GetPlayer();
  // The skin is stored in Data; the CurrentSkin component on the hero's node is what ties the hero
  // in the scene to it.
  ASSERT_TRUE(hero && hero->GetNode()->GetComponent<CurrentSkin>());
  // The princess shop opens over the hero's and goes back to it.
  ASSERT_TRUE(PressIn(shop, "PrincessButton"));
  auto* princess = TopIs<SkinPrincessPopup>();
  ASSERT_TRUE(princess);
  ASSERT_TRUE(StepUntil([&] { return princess->AcceptsTouches(); }, 60));
  Seconds(0.4f);
  ASSERT_TRUE(Tap(Item(princess, "princess_ice"), "TryOn"));
  EXPECT_EQ(Data::CurrentSkinPrincess(), "princess_ice");
  ASSERT_TRUE(PressIn(princess, "HeroButton"));
  EXPECT_EQ(Top(), shop);
}

TEST_F(SkinShopTest, TheBotBuysTheCheapestSkinItCanAffordAndWearsIt) {
  CloseLiveEvents();
  // Enough for the knight at 500, leaving 1100 - 500 = 600, which is below the viking's price. One
  // purchase is therefore expected, not two.
  Data::SetCoinTotal(1100);
  Data::SetCurrentLevel(2);
  // The bot gets a pointer to this stream, so the stream is declared first and must stay alive
  // while the bot writes.
  std::ostringstream lines;
  AutoPlayer* bot = AutoPlayer::Create(*engine, 1, &lines);
  Boot();
  // The bot plays by itself, and the cap of 7200 steps turns a stuck run into a failure instead of
  // an endless loop.
  ASSERT_TRUE(StepUntil([&] { return bot->Done(); }, 60 * 120));
  EXPECT_EQ(bot->ExitCode(), 0);
  EXPECT_NE(lines.str().find("shop: bought Knight for 500 coins\n"), std::string::npos) << lines.str();
  EXPECT_EQ(Data::CurrentSkinHero(), "head_knight");
  EXPECT_EQ(lines.str().find("shop: bought Viking"), std::string::npos);  // 600 coins left do not pay for it
}

}  // namespace
}  // namespace kb
