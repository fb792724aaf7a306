/*
 * Brings up the nodes that outlive a scene change, in a fixed order: unit kinds go into the
 * default factory first, then come the catalogue holder and level bridge, the popup controller,
 * and last sound, ads, connectivity and notices. A service whose static instance is already there
 * is left alone, so its state carries over when another scene calls Ensure.
 */
#include "flow/GameServices.h"

#include "enemies/EnemyKinds.h"
#include "events/EventPopups.h"
#include "events/LiveEventPopups.h"
#include "flow/DataBridge.h"
#include "flow/OnboardingKinds.h"
#include "hero/HeroKinds.h"
#include "kingdom/RoomPopup.h"
#include "kingdom/UniversePopup.h"
#include "level/UnitFactory.h"
#include "platform/core/Engine.h"
#include "record/ResourcesController.h"
#include "services/AdManager.h"
#include "services/AdMobController.h"
#include "services/CheckInternet.h"
#include "services/MaxController.h"
#include "services/MusicController.h"
#include "services/RemoteConfigController.h"
#include "services/SaveProblemNotice.h"
#include "services/SoundController.h"
#include "services/Toast.h"
#include "ui/GamePopups.h"
#include "ui/PopupController.h"

namespace kb {

namespace {

template <class T>
void EnsureOne(Engine& engine, const char* name) {
  // The check is compiled in just for types that have a static Instance(). A type without one
  // would get another persistent node on every call.
  if constexpr (requires { T::Instance(); })
    if (T::Instance()) return;
  Node* node = engine.CreateNode(name);
  engine.DontDestroyOnLoad(node);
  node->AddComponent<T>();
}

}  // namespace

void GameServices::Ensure(Engine& engine) {
  // UnitFactory::Default() takes no engine, so the kinds are registered once per process, even if
  // Ensure later runs with a different engine.
  static bool kindsRegistered = false;
  if (!kindsRegistered) {
    RegisterHeroKinds(UnitFactory::Default());
    RegisterEnemyKinds(UnitFactory::Default());
    RegisterOnboardingKinds(UnitFactory::Default());
    kindsRegistered = true;
  }
  EnsureOne<ResourcesController>(engine, "ResourcesController");
  DataBridge::Ensure(engine);
  if (!PopupController::Instance()) {
    // The whole list is moved into the controller at creation, so a new kind of popup has to be
    // added before Create.
    std::vector<PopupController::PopupTemplate> popups = GamePopups::Templates();
    popups.push_back(&UniversePopup::Create);
    popups.push_back(&RoomPopup::Create);
    for (auto& t : LiveEventPopups::Templates()) popups.push_back(std::move(t));
    for (auto& t : EventPopups::Templates()) popups.push_back(std::move(t));
    PopupController::Create(engine, std::move(popups));
  }
  EnsureOne<SoundController>(engine, "SoundController");
  EnsureOne<MusicController>(engine, "MusicController");
  EnsureOne<AdManager>(engine, "AdManager");
  if (!AdMobController::Instance()) EnsureOne<AdMobController>(engine, "AdMobController");
  if (!MaxController::Instance()) EnsureOne<MaxController>(engine, "MaxController");
  EnsureOne<CheckInternet>(engine, "CheckInternet");
  EnsureOne<RemoteConfigController>(engine, "RemoteConfigController");
  if (!Toast::instance) Toast::CreateOverlay(engine);
  EnsureOne<SaveProblemNotice>(engine, "SaveProblemNotice");
}

}  // namespace kb
