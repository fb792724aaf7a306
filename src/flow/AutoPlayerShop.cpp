#include <algorithm>

#include "flow/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"
#include "ui/Ads.h"
#include "ui/SkinItem.h"
#include "ui/SkinPopup.h"

namespace kb {

namespace {

constexpr float kAdSkinWaitSeconds = 8;  // for a rewarded ad to load, or to come once asked for

// The cheapest coin skin not owned that the coins pay for.
const SkinData* Affordable() {
  if (!ResourcesController::Hero || Data::IsUnlockAllSkins()) return nullptr;
  const SkinData* best = nullptr;
  for (const SkinData* skin : ResourcesController::Hero->SkinsCoin())
    if (skin->Coin <= Data::CoinTotal() && (!best || skin->Coin < best->Coin)) best = skin;
  return best;
}

}  // namespace

bool AutoPlayer::GoShopping() {
  const SkinData* skin = Affordable();
  if (!skin) return false;
  Node* button = GetEngine().FindNode("SkinButton");
  if (!button || !button->ActiveInHierarchy()) return false;
  _shopSkin = skin->SkinName;
  _shopPrice = skin->Coin;
  return TapButton(button->Parent(), "SkinButton");
}

bool AutoPlayer::ShopInPopup(Popup* top) {
  auto* shop = dynamic_cast<SkinPopup*>(top);
  if (!shop || _shopSkin.empty()) return false;
  SkinItem* item = shop->FindItem(_shopSkin);
  if (!item) {
    _shopSkin.clear();
    return false;
  }
  if (item->Owned()) {
    if (out) *out << "shop: bought " << item->skinData.Name << " for " << _shopPrice << " coins" << std::endl;
    _shopSkin.clear();
    return false;  // then closed like any other popup
  }
  _popupWait += Time().UnscaledDeltaTime();
  if (_popupWait < 0.5f) return true;
  _popupWait = 0;
  // A price that no longer fits (the coins changed) leaves the shop as it is.
  if (!TapButton(item->GetNode(), "BuyButton")) _shopSkin.clear();
  return true;
}

// The first hero skin of the shop's list that a rewarded ad unlocks and that is not owned yet.
std::string AutoPlayer::AdSkinToUnlock() {
  if (!ResourcesController::Hero || Data::IsUnlockAllSkins()) return {};
  for (const SkinData& skin : ResourcesController::Hero->SkinDatas)
    if (skin.SkinType == SkinType::Ads && !skin.IsUnlocked()) return skin.SkinName;
  return {};
}

// The shop opened from home for an ad skin: its ad button, then the rewarded ad (closed by
// CloseHouseAd once it has paid); then the shop is closed like any other popup.
bool AutoPlayer::AdSkinInPopup(Popup* top) {
  auto* shop = dynamic_cast<SkinPopup*>(top);
  if (!shop || _adSkin.empty()) return false;
  SkinItem* item = shop->FindItem(_adSkin);
  auto giveUp = [&](const char* why) {
    _adSkin.clear();
    if (_homeShop.tries >= kDetourTries)
      GiveUpDetour(_homeShop, why);
    else
      Log::Warn("Bot: ", why, "; the shop is closed, to be tried on a later visit");
    return false;
  };
  if (!item) return giveUp("the ad skin is not in the shop");
  if (item->Owned()) {
    if (out) *out << "shop: unlocked " << item->skinData.Name << " for an ad" << std::endl;
    _adSkin.clear();
    _homeShop.done = true;
    return false;
  }
  _adSkinWait += Time().UnscaledDeltaTime();
  if (_adSkinTapped) return _adSkinWait < kAdSkinWaitSeconds || giveUp("the ad skin's rewarded ad never paid");
  if (_adSkinWait < 0.5f) return true;
  if (!Ads::IsLoadReward()) return _adSkinWait < kAdSkinWaitSeconds || giveUp("no rewarded ad for the ad skin");
  _adSkinTapped = TapButton(item->GetNode(), "AdsButton");
  _adSkinWait = 0;
  return _adSkinTapped || giveUp("the ad skin's button is not there");
}

}  // namespace kb
