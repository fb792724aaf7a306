#include <algorithm>

#include "flow/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"
#include "ui/SkinItem.h"
#include "ui/SkinPopup.h"

namespace kb {

namespace {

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

}  // namespace kb
