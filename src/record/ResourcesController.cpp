/*
 * Holds the skin catalogues, the configuration and the daily rewards for the rest of the game, and
 * derives prize lists from them. The constructor takes or loads the assets, and Awake publishes
 * them in the shared fields that the list and count methods read. Before the first Awake, or after
 * ResetStatics, those methods find no catalogue and give empty entries or zero.
 */
#include "record/ResourcesController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "record/Data.h"

namespace kb {

namespace {

// Gives a copy of the first match in catalogue order, so later changes to the catalogue do not
// show in it.
template <class Pred>
std::optional<SkinData> FirstOf(const std::shared_ptr<SkinResources>& skins, Pred pred) {
  if (!skins) return std::nullopt;
  auto it = std::find_if(skins->SkinDatas.begin(), skins->SkinDatas.end(), pred);
  if (it == skins->SkinDatas.end()) return std::nullopt;
  return *it;
}

auto RescueParty(RescuePartyType t) {
  return [t](const SkinData& d) { return d.RescuePartyType == t; };
}

}  // namespace

ResourcesController::ResourcesController()
    : ResourcesController(SkinResources::LoadAsset(kHeroSkinsPath), SkinResources::LoadAsset(kPrincessSkinsPath),
                          ConfigResources::Instance()) {}

// A null catalogue becomes an empty one, which lets Awake follow both pointers without a test.
ResourcesController::ResourcesController(std::shared_ptr<SkinResources> hero, std::shared_ptr<SkinResources> princess,
                                         std::shared_ptr<const ConfigResources> config)
    : heroResources(hero ? std::move(hero) : std::make_shared<SkinResources>()),
      princessResources(princess ? std::move(princess) : std::make_shared<SkinResources>()),
      config(config ? std::move(config) : ConfigResources::Instance()) {}

void ResourcesController::Awake() {
  // Only a node without a parent is handed over; the rest of Awake runs the same without a node.
  if (Node* node = GetNode(); node && !node->Parent()) GetEngine().DontDestroyOnLoad(node);
  Hero = heroResources;
  Princess = princessResources;
  Config = config;
  DailyReward = DailyRewardResources::Instance();
  // Owned flags are keyed by Id alone, so a hero and a princess skin may not share one.
  for (const auto& h : Hero->SkinDatas)
    if (Princess->GetSkinDataById(h.Id))
      Log::Error("Skin Id \"", h.Id, "\" is used by a hero and a princess skin; they share one owned flag");
  // The level loader reads the configuration through ConfigResources: one and the same asset.
  ConfigResources::SetInstance(config);
  Data::StampFirstStart();
  Hero->Reset();
  Princess->Reset();
}

void ResourcesController::GetSkinRescueParty() {
  // Asked for by every screen that shows the party: the list is built afresh, never appended to.
  SkinRescuePartys.clear();
  // The order is fixed: Princess, Hero, Hero2, Top100. A class with no skin still pushes an empty
  // entry, so the later ones keep their places.
  SkinRescuePartys.push_back(FirstOf(Princess, RescueParty(RescuePartyType::Princess)));
  SkinRescuePartys.push_back(FirstOf(Hero, RescueParty(RescuePartyType::Hero)));
  SkinRescuePartys.push_back(FirstOf(Hero, RescueParty(RescuePartyType::Hero2)));
  SkinRescuePartys.push_back(FirstOf(Princess, RescueParty(RescuePartyType::Top100)));
  for (const auto& s : SkinRescuePartys) Log::Debug("Rescue party prize: ", s ? s->Id : std::string("none"));
}

void ResourcesController::GetSkinsTG() {
  SkinsTG.clear();
  if (Hero)
    for (const auto& d : Hero->SkinDatas)
      if (d.TGType == TGType::Hero) SkinsTG.push_back(d);
  // Pushed even when nothing matches, so the last entry is always the princess place: three
  // matching heroes give four entries.
  SkinsTG.push_back(FirstOf(Princess, [](const SkinData& d) { return d.TGType == TGType::Top100; }));
}

int ResourcesController::TotalSkinUnlocked() {
  return (Hero ? Hero->TotalSkinUnlocked() : 0) + (Princess ? Princess->TotalSkinUnlocked() : 0);
}

// Lets go of the shared pointers, so a catalogue lives on only while a controller or another
// holder keeps it.
void ResourcesController::ResetStatics() {
  Hero.reset();
  Princess.reset();
  Config.reset();
  DailyReward.reset();
  DailyRewardResources::ResetInstance();
  SkinRescuePartys.clear();
  SkinsTG.clear();
  ResetInstance();
}

}  // namespace kb
