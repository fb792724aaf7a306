#pragma once
// Holds the authored catalogues for the whole run and publishes them as class-level fields, so
// every part reaches them without a scene search. Created once in the loading scene; on
// creation it survives scene loads, stamps the first start and gives the default skins.
#include <memory>
#include <optional>
#include <vector>

#include "record/ConfigResources.h"
#include "record/DailyRewardResources.h"
#include "record/Singleton.h"
#include "record/SkinResources.h"

namespace kb {

class ResourcesController : public Singleton<ResourcesController> {
 public:
  // Reads the shipped catalogues from assets/catalogues/.
  ResourcesController();
  ResourcesController(std::shared_ptr<SkinResources> hero, std::shared_ptr<SkinResources> princess,
                      std::shared_ptr<const ConfigResources> config);

  std::shared_ptr<SkinResources> heroResources, princessResources;
  std::shared_ptr<const ConfigResources> config;

  static inline std::shared_ptr<SkinResources> Hero, Princess;
  static inline std::shared_ptr<const ConfigResources> Config;
  static inline std::shared_ptr<const DailyRewardResources> DailyReward;
  // Filled by GetSkinRescueParty and GetSkinsTG; an entry is none where the catalogue has no
  // skin of the kind asked for.
  static inline std::vector<std::optional<SkinData>> SkinRescuePartys;
  static inline std::vector<std::optional<SkinData>> SkinsTG;

  static constexpr const char* kHeroSkinsPath = "catalogues/HeroSkinResources.json";
  static constexpr const char* kPrincessSkinsPath = "catalogues/PrincessSkinResources.json";

  // The rescue party's prizes: princess, hero, second hero, top-100 princess. Both lists are
  // built afresh on each call.
  static void GetSkinRescueParty();
  // The seasonal event's prizes: every seasonal hero skin, then the top-100 princess.
  static void GetSkinsTG();
  // Owned hero skins plus owned princess skins.
  static int TotalSkinUnlocked();

  // Clears the published catalogues and lists (tests).
  static void ResetStatics();

 protected:
  void Awake() override;
};

}  // namespace kb
