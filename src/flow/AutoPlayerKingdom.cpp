#include <algorithm>
#include <string>

#include "flow/AutoPlayer.h"
#include "flow/GameController.h"
#include "kingdom/Furniture.h"
#include "kingdom/KingdomCatalogue.h"
#include "kingdom/Room.h"
#include "kingdom/RoomPopup.h"
#include "kingdom/UniversePopup.h"
#include "kingdom/World.h"
#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"

namespace kb {

namespace {

struct Offer {
  bool factory = false;
  int place = 0, slot = 0;
  const StageData* stage = nullptr;
};

// The cheapest thing the coins pay for: a castle stage of an open world, or the next level of a
// piece of the current room (or of the room opened next once the current one is finished).
std::optional<Offer> Cheapest(int coins) {
  KingdomCatalogue::Ensure();
  std::optional<Offer> best;
  auto consider = [&](Offer o) {
    if (o.stage && o.stage->Cost <= coins && (!best || o.stage->Cost < best->stage->Cost)) best = o;
  };
  if (const auto& u = KingdomCatalogue::Universe)
    for (const WorldResources& w : u->Worlds) {
      if (!w.IsUnlocked()) continue;
      for (size_t c = 0; c < w.Castles.size() && c < UniversePopup::kCastleSlots; ++c)
        consider({false, static_cast<int>(w.WorldType), static_cast<int>(c), w.Castles[c].NextStage()});
    }
  if (const auto& f = KingdomCatalogue::Factory) {
    const RoomResources* room = f->RoomCurrent();
    if (room && room->IsComplete()) room = f->RoomLatest();
    const int index = room ? f->IndexOf(room->roomType) : -1;
    if (room && (index == 0 || (index > 0 && f->Rooms[static_cast<size_t>(index - 1)].IsComplete())))
      for (size_t p = 0; p < room->Funitures.size() && p < 3; ++p) {
        const auto& levels = room->Funitures[p].FurnitureLevels;
        size_t k = 1;
        while (k < levels.size() && levels[k].IsUnlocked()) ++k;
        if (k < levels.size()) consider({true, static_cast<int>(room->roomType), static_cast<int>(p), &levels[k]});
      }
  }
  return best;
}

bool SkinsLeftToBuy() {
  return ResourcesController::Hero && !Data::IsUnlockAllSkins() && !ResourcesController::Hero->SkinsCoin().empty();
}

}  // namespace

bool AutoPlayer::GoBuilding() {
  if (_results.empty() || !_results.back().won || _buildCheckedAt == _results.size()) return false;
  _buildCheckedAt = _results.size();
  // A hard level opens with its own popup; leaving then would take that popup home.
  GameController* game = GameController::Instance();
  if (!game || std::find(game->listHardlevel.begin(), game->listHardlevel.end(), Data::CurrentLevel() + 1) != game->listHardlevel.end())
    return false;
  // Coins are for the shop too: a few builds, then savings until the shop has spent them (coins
  // go down only when something is bought, and the bot's own builds are counted out).
  if (_coinsSeen >= 0 && Data::CoinTotal() < _coinsSeen) _buildsSinceSkin = 0;
  _coinsSeen = Data::CoinTotal();
  if (SkinsLeftToBuy() && _buildsSinceSkin >= kBuildsPerSkin) return false;
  std::optional<Offer> offer = Cheapest(Data::CoinTotal());
  Node* home = GetEngine().FindNode("HomeButton");
  if (!offer || !home || !home->ActiveInHierarchy()) return false;
  _build = BuildPlan{offer->factory, offer->place, offer->slot, offer->stage->Id, offer->stage->Cost};
  ++_buildsSinceSkin;
  _buildWait = 0;
  return TapButton(home->Parent(), "HomeButton");
}

bool AutoPlayer::BuildInHome() {
  if (!_build) return false;
  _buildWait += Time().UnscaledDeltaTime();
  if (_buildWait < 0.4f) return true;
  _buildWait = 0;
  const char* name = _build->factory ? "FactoryButton" : "KingdomButton";
  Node* button = GetEngine().FindNode(name);
  if (!TapButton(button ? button->Parent() : nullptr, name)) _build.reset();
  return true;
}

bool AutoPlayer::BuildInPopup(Popup* top) {
  if (!_build) return false;
  auto* kingdom = dynamic_cast<UniversePopup*>(top);
  auto* factory = dynamic_cast<RoomPopup*>(top);
  if (_build->factory ? !factory : !kingdom) return false;
  // The spanner or the hammer at work.
  if (factory && factory->IsCurrentRoomUpgrading()) return true;
  if (kingdom && kingdom->CurrentWorld() && kingdom->CurrentWorld()->IsBuilding()) return true;
  _buildWait += Time().UnscaledDeltaTime();
  if (_buildWait < 0.4f) return true;
  _buildWait = 0;
  if (Data::IsUnlocked(_build->id)) {
    if (out)
      *out << (_build->factory ? "factory: upgraded " : "kingdom: built ") << _build->id << " for " << _build->cost << " coins"
           << std::endl;
    _build.reset();
    _coinsSeen = Data::CoinTotal();
    return false;  // then closed like any other popup
  }
  if (Data::CoinTotal() < _build->cost) {
    _build.reset();
    return false;
  }
  Node* scope = top->GetNode();
  // A tap that never takes (a tab the strip has scrolled away) must not hold the bot for ever.
  if (++_build->taps > kMaxBuildTaps) {
    Log::Warn("Bot: could not reach ", _build->id, " in the ", _build->factory ? "factory" : "kingdom", "; going on");
    _build.reset();
    return false;
  }
  if (kingdom) {
    World* world = kingdom->CurrentWorld();
    if (!world || static_cast<int>(world->worldType) != _build->place) {
      if (!TapButton(scope, std::string("WorldTab_") + WorldTypeName(static_cast<WorldType>(_build->place)))) _build.reset();
      return true;
    }
    if (!TapButton(scope, "BuildButton" + std::to_string(_build->slot))) _build.reset();
    return true;
  }
  Room* room = factory->CurrentRoom();
  if (!room || static_cast<int>(room->RoomType()) != _build->place) {
    if (!TapButton(scope, std::string("RoomTab_") + RoomTypeName(static_cast<RoomType>(_build->place)))) _build.reset();
    return true;
  }
  Node* slot = static_cast<size_t>(_build->slot) < room->_furnitureList.size() && room->_furnitureList[_build->slot]
                   ? room->_furnitureList[_build->slot]->GetNode()
                   : nullptr;
  if (!TapButton(slot, "FixButton")) _build.reset();
  return true;
}

}  // namespace kb
