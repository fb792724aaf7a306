// The skin catalogue reader and what the game asks of a catalogue, then the catalogue holder
// publishing it (the first-start stamp, the default skins owned, the event prizes).
// Seeds: assets/catalogues
// Runs: 8000
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/json/Json.h"
#include "platform/storage/Preferences.h"
#include "record/ConfigResources.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"

using namespace kb;

namespace {

// Each input becomes a catalogue that is used in two ways: Ask calls its queries directly, then a
// ResourcesController on a live engine receives the same object. Ask traps when an id does not
// lead back to its own entry, or when the owned-skins text changes after being read back. It ends
// by passing the raw input in as such text, so the controller starts from whatever that left
// behind.
void Ask(const SkinResources& skins, std::string_view text) {
  (void)skins.SkinDefault();
  (void)skins.SkinsDailyReward();
  (void)skins.SkinsCoin();
  (void)skins.SkinAchievements();
  (void)skins.SkinGiftcode();
  (void)skins.SkinLuckySpin();
  (void)skins.SkinsIsUnlocked();
  (void)skins.HasNoti();
  for (const SkinData& d : skins.SkinDatas) {
    if (skins.GetSkinDataById(d.Id) != &d) __builtin_trap();  // Ids are unique
    (void)d.HasNotiRescueParty();
    (void)d.HasNotiTG();
  }
  const std::string owned = skins.ConvertData();
  skins.TransformTargetData(owned);
  if (skins.ConvertData() != owned) __builtin_trap();
  skins.TransformTargetData(std::string(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  const std::string_view text = fuzz::Text(data, size);
  if (!Preferences::IsOpen()) Preferences::OpenInMemory();
  // The store outlives a single input, so it is emptied to keep earlier coins and skins out of
  // this one.
  Preferences::Store().DeleteAll();
  // The balance follows the input's length: 40 bytes give 2,000 coins.
  Data::SetCoinTotal(static_cast<int>(size) * 50);

  std::shared_ptr<SkinResources> skins = SkinResources::Load(Json::Parse(text), "fuzz.json");
  Ask(*skins, text);

  // Loaded by the first input and shared by all later ones, which saves reading the asset again.
  static const std::shared_ptr<SkinResources> shipped = SkinResources::LoadAsset(ResourcesController::kPrincessSkinsPath);
  {
    Engine engine;
    engine.CreateNode("ResourcesController")
        ->AddComponent<ResourcesController>(skins, shipped, std::make_shared<const ConfigResources>());
    engine.Step(1.0f / 60);
    ResourcesController::GetSkinRescueParty();
    ResourcesController::GetSkinsTG();
    (void)ResourcesController::TotalSkinUnlocked();
    (void)Data::CurrentSkinHero();
    (void)Data::CurrentSkinPrincess();
  }
  // The block above has ended, so the engine and its controller are gone before the statics are
  // reset.
  ResourcesController::ResetStatics();
  return 0;
}
