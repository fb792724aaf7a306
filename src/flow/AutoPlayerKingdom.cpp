#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"
#include "ui/ScrollRectScript.h"

namespace kb {

namespace {

struct Offer {
  bool factory = false;
  int place = 0, slot = 0;
  const StageData* stage = nullptr;
};

// The cheapest thing the coins pay for: a castle stage of an open world, or the next level of a
// piece of the current room (or of the room opened next once the current one is finished);
// nothing given up as out of reach.
std::optional<Offer> Cheapest(int coins, const std::vector<std::string>& unreachable) {
  KingdomCatalogue::Ensure();
  std::optional<Offer> best;
  auto consider = [&](Offer o) {
    if (!o.stage || o.stage->Cost > coins || (best && o.stage->Cost >= best->stage->Cost)) return;
    if (std::find(unreachable.begin(), unreachable.end(), o.stage->Id) == unreachable.end()) best = o;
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

// The factory's tab strip: how far (world units, along the strip) its content must move for the tab
// to show whole, which centres it; 0 when it shows whole already.
float StripShiftFor(const RoomPopup& factory, const Node& tab) {
  ScrollRect* strip = factory.scrollRectScript ? factory.scrollRectScript->scrollRect.Get() : nullptr;
  RectTransform* view = strip ? strip->Viewport() : nullptr;
  auto* rect = tab.GetComponent<RectTransform>();
  if (!view || !rect) return 0;
  const Rect v = view->WorldRect(), t = rect->WorldRect();
  constexpr float kSlack = 0.5f;
  if (t.x >= v.x - kSlack && t.x + t.w <= v.x + v.w + kSlack) return 0;
  return v.Center().x - t.Center().x;
}

Vec2 ScreenPoint(const Node& on, Vec2 world) {
  Canvas* canvas = on.GetComponentInParent<Canvas>();
  Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
  return camera ? camera->WorldToScreenPoint(world) : world;
}

// A drag of the strip as a finger makes it: down, a few moves, held still a moment (so the strip
// does not glide on far past the tab), then up; one pointer event a frame.
constexpr int kStripMoves = 8, kStripHold = 16;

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
  std::optional<Offer> offer = Cheapest(Data::CoinTotal(), _unreachableBuilds);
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
  if (_stripDragFrame >= 0) {
    InputInjector input(GetEngine());
    if (_stripDragFrame == 0) {
      input.PointerDown(_stripDragFrom);
    } else if (_stripDragFrame <= kStripMoves) {
      input.PointerMove(_stripDragFrom + (_stripDragTo - _stripDragFrom) * (static_cast<float>(_stripDragFrame) / kStripMoves));
    } else if (_stripDragFrame > kStripMoves + kStripHold) {
      input.PointerUp(_stripDragTo);
      _stripDragFrame = -1;
      return true;
    }
    ++_stripDragFrame;
    return true;
  }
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
  // The strip let go of glides on a little: the tabs are judged once it rests.
  if (ScrollRect* strip = factory && factory->scrollRectScript ? factory->scrollRectScript->scrollRect.Get() : nullptr;
      strip && (strip->IsDragging() || strip->Velocity().SqrLength() > 0))
    return true;
  // Taps or drags that never take, or a button that is not there, must not hold the bot for ever
  // nor bring it back after every win: what could not be reached is left for the rest of the run.
  auto giveUp = [this] {
    Log::Warn("Bot: could not reach ", _build->id, " in the ", _build->factory ? "factory" : "kingdom", "; going on");
    _unreachableBuilds.push_back(_build->id);
    _build.reset();
  };
  if (++_build->taps > kMaxBuildTaps) {
    giveUp();
    return false;
  }
  if (kingdom) {
    World* world = kingdom->CurrentWorld();
    if (!world || static_cast<int>(world->worldType) != _build->place) {
      if (!TapButton(scope, std::string("WorldTab_") + WorldTypeName(static_cast<WorldType>(_build->place)))) giveUp();
      return true;
    }
    if (!TapButton(scope, "BuildButton" + std::to_string(_build->slot))) giveUp();
    return true;
  }
  Room* room = factory->CurrentRoom();
  if (!room || static_cast<int>(room->RoomType()) != _build->place) {
    const std::string name = std::string("RoomTab_") + RoomTypeName(static_cast<RoomType>(_build->place));
    // A tab the strip has scrolled away is dragged into view first, as a player's finger would.
    Node* tab = scope->FindDeep(name);
    if (const float shift = tab && tab->ActiveInHierarchy() ? StripShiftFor(*factory, *tab) : 0; shift != 0) {
      ScrollRect* strip = factory->scrollRectScript->scrollRect.Get();
      const Rect view = strip->Viewport()->WorldRect();
      // Within the strip from end to end: the finger starts and stays on it.
      const float by = std::clamp(shift, -0.8f * view.w, 0.8f * view.w);
      const Vec2 centre = view.Center();
      _stripDragFrom = ScreenPoint(*tab, centre - Vec2{by / 2, 0});
      _stripDragTo = ScreenPoint(*tab, centre + Vec2{by / 2, 0});
      _stripDragFrame = 0;
      return true;
    }
    if (!TapButton(scope, name)) giveUp();
    return true;
  }
  Node* slot = static_cast<size_t>(_build->slot) < room->_furnitureList.size() && room->_furnitureList[_build->slot]
                   ? room->_furnitureList[_build->slot]->GetNode()
                   : nullptr;
  if (!TapButton(slot, "FixButton")) giveUp();
  return true;
}

}  // namespace kb
