// keepbreaker-popupshot POPUP OUT.png [LEVEL]: plays the game scene offscreen at the reference size
// (1080x1920) on a throw-away record, opens one popup (win, lose, hard, rate, gift, shop,
// shop-princess, settings, language, rating, community, giftcode, giftcode-gift, back-home, kingdom,
// factory, spin, rescue, event, event-spin, daily, piggy, piggy-full, piggy-broken) over level LEVEL
// (default 1) and writes a screenshot once it is fully shown, so the popups can be reviewed without a
// device. The language follows LC_ALL / LANG (LC_ALL=fr_FR.UTF-8).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "events/DailyRewardPopup.h"
#include "events/LuckySpinPopup.h"
#include "events/PiggyBankPopup.h"
#include "events/RescuePartyPopup.h"
#include "events/TGDatas.h"
#include "events/TGLuckySpinPopup.h"
#include "events/TGPopup.h"
#include "flow/GameScenes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/systems/GameSystems.h"
#include "platform/render/SdlRenderer.h"
#include "platform/storage/Preferences.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "record/UtilsMain.h"
#include "ui/BackToHome.h"
#include "ui/CommunityPopup.h"
#include "ui/GiftPopup.h"
#include "ui/GiftcodeGiftPopup.h"
#include "ui/GiftcodePopup.h"
#include "ui/HardLevelPopup.h"
#include "ui/LosePopup.h"
#include "ui/PopupController.h"
#include "ui/PopupSelectLanguage.h"
#include "ui/RatePopup.h"
#include "ui/RatingPopup.h"
#include "ui/SettingPopup.h"
#include "ui/SkinPopup.h"
#include "ui/WinPopup.h"
#include "KingdomShots.h"

int main(int argc, char** argv) {
  using namespace kb;
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: %s win|lose|hard|rate|gift|shop|shop-princess|settings|language|rating|community|giftcode|"
                 "giftcode-gift|back-home|kingdom|factory|spin|rescue|event|event-spin|daily|piggy|piggy-full|"
                 "piggy-broken OUT.png [LEVEL]\n",
                 argv[0]);
    return 2;
  }
  const std::string which = argv[1];
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // nothing is heard offscreen
  Preferences::OpenInMemory();
  int code = 0;
  {
    Engine engine;
    InstallGameSystems(engine);
    auto& render = engine.System<RenderSystem>();
    render.SetRenderer(SdlRenderer::CreateOffscreen());
    if (!render.GetRenderer()) {
      std::fprintf(stderr, "no offscreen renderer\n");
      code = 1;
    } else {
      engine.System<AssetCatalogue>();
      Data::SetCurrentLevel(argc > 3 ? std::atoi(argv[3]) - 1 : 0);
      RegisterGameScenes(engine);
      engine.LoadSceneNow("GameScene");
      auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1.0f / 60);
      };
      step(2.5f);
      PopupController* popups = PopupController::Instance();
      if (which == "win")
        popups->Show<WinPopup>();
      else if (which == "lose")
        popups->Show<LosePopup>();
      else if (which == "hard")
        popups->Show<HardLevelPopup>();
      else if (which == "rate")
        popups->Show<RatePopup>();
      else if (which == "gift") {
        if (auto skins = ResourcesController::Hero; skins && !skins->SkinsCoin().empty())
          Data::SkinGift = *skins->SkinsCoin().front();
        popups->Show<GiftPopup>();
      } else if (which == "shop") {
        Data::SetCoinTotal(1200);
        popups->Show<SkinPopup>();
      } else if (which == "shop-princess") {
        Data::SetCoinTotal(1200);
        popups->Show<SkinPopup>();
        popups->Show<SkinPrincessPopup>(std::any{}, ShowAction::DoNothing);
      } else if (which == "settings") {
        popups->Show<SettingPopup>();
      } else if (which == "language") {
        popups->Show<SettingPopup>();
        popups->Show<PopupSelectLanguage>(std::any{}, ShowAction::PauseCurrent);
      } else if (which == "rating") {
        popups->Show<RatingPopup>()->OnClickStar(4);
      } else if (which == "community") {
        Data::SetJoinFbProgress(argc > 4 ? std::atoi(argv[4]) : 0);
        popups->Show<CommunityPopup>();
      } else if (which == "giftcode") {
        popups->Show<GiftcodePopup>();
      } else if (which == "giftcode-gift") {
        popups->Show<GiftcodeGiftPopup>();
      } else if (which == "back-home") {
        popups->Show<BackToHome>();
      } else if (which == "kingdom" || which == "factory") {
        ShowKingdomShot(which);
      } else if (which == "spin") {
        popups->Show<LuckySpinPopup>();
      } else if (which == "rescue") {
        // Enough medals for the first prize, one short of the second.
        Data::SetTotalGoldMedal(149);
        popups->Show<RescuePartyPopup>();
      } else if (which == "event") {
        // The coin row claimable, the hero skin on its way.
        TGDatas::SetTotalTurkey(64);
        TGDatas::SetTotalTurkeyText(64);
        popups->Show<TGPopup>();
      } else if (which == "event-spin") {
        popups->Show<TGLuckySpinPopup>();
      } else if (which == "daily") {
        // Day 1 claimed on an earlier day, day 2 waiting: every look of a day at once.
        Data::SetIsUnlocked(Data::DailyRewardKey(0), true);
        Data::SetDailyRewardCurrent(1);
        popups->Show<DailyRewardPopup>();
      } else if (which == "piggy" || which == "piggy-full" || which == "piggy-broken") {
        Data::SetCoinPiggyBank(which == "piggy" ? 650 : UtilsMain::totalCoinPiggyBank);
        auto* piggy = popups->Show<PiggyBankPopup>();
        if (which == "piggy-broken") {
          step(0.5f);
          piggy->BreakBank();  // as after a watched ad
        }
      } else {
        std::fprintf(stderr, "unknown popup %s\n", which.c_str());
        code = 2;
      }
      step(which == "win" ? 3.7f : 1.2f);
      engine.RequestScreenshot(argv[2]);
      engine.Step(1.0f / 60);
    }
  }
  Preferences::Close();
  return code;
}
