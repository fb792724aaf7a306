#include "kingdom/UniverseResources.h"

#include <set>

#include "kingdom/KingdomCatalogue.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "record/Data.h"
#include "record/DataModel.h"
#include "record/JsonHelper.h"

namespace kb {

const WorldResources* UniverseResources::Find(kb::WorldType type) const {
  for (const WorldResources& w : Worlds)
    if (w.WorldType == type) return &w;
  return nullptr;
}

const WorldResources* UniverseResources::WorldDefault() const {
  for (const WorldResources& w : Worlds)
    if (w.LevelUnlock == 0) return &w;
  return Worlds.empty() ? nullptr : &Worlds.front();
}

const WorldResources* UniverseResources::WorldCurrent() const {
  const int stored = Data::WorldCurrent();
  if (const WorldResources* w = Find(static_cast<kb::WorldType>(stored))) return w;
  static std::set<int> reported;
  if (reported.insert(stored).second)
    Log::Warn("WORLD_CURRENT ", stored, " names no world of the kingdom; the default world is shown");
  return WorldDefault();
}

std::vector<const WorldResources*> UniverseResources::WorldsNotCurrent() const {
  std::vector<const WorldResources*> out;
  const WorldResources* current = WorldCurrent();
  for (const WorldResources& w : Worlds)
    if (!current || w.WorldType != current->WorldType) out.push_back(&w);
  return out;
}

void UniverseResources::SetWorldCurrent(kb::WorldType type) const { Data::SetWorldCurrent(static_cast<int>(type)); }

bool UniverseResources::IsNoti(const WorldResources& world) const { return world.HasAffordableStage(); }

bool UniverseResources::HasNotiBuild() const {
  const WorldResources* w = WorldCurrent();
  return w && IsNoti(*w);
}

bool UniverseResources::HasNotiWorld() const {
  for (const WorldResources* w : WorldsNotCurrent())
    if (w->IsUnlocked() && IsNoti(*w)) return true;
  return false;
}

bool UniverseResources::HasNotiUniverse() const {
  for (const WorldResources& w : Worlds)
    if (w.IsUnlocked() && IsNoti(w)) return true;
  return false;
}

bool UniverseResources::BuyNextStage(const CastleResources& castle) {
  const CastleData* next = castle.NextStage();
  if (!next || Data::CoinTotal() < next->Cost) return false;
  castle.BuildOrUpgrade();
  Data::SetCoinTotal(Data::CoinTotal() - next->Cost);
  return true;
}

std::string UniverseResources::ConvertData() const {
  std::vector<DataModel> records;
  for (const WorldResources& w : Worlds) records.push_back({w.ConvertData()});
  return JsonHelper::ToJson(records);
}

bool UniverseResources::TransformData(std::string_view text) const {
  std::vector<std::vector<std::vector<bool>>> worlds;
  std::string why;
  if (!KingdomCatalogue::ParseRecords(text, &why, [&](const std::string& data, std::string* reason) {
        auto castles = WorldResources::Parse(data, reason);
        if (castles) worlds.push_back(std::move(*castles));
        return castles.has_value();
      })) {
    Log::Warn("Kingdom import refused, nothing changed: ", why);
    return false;
  }
  for (size_t i = 0; i < worlds.size() && i < Worlds.size(); ++i) Worlds[i].Apply(worlds[i]);
  return true;
}

UniverseResources UniverseResources::FromJson(const Json& root, const std::string& source) {
  UniverseResources out;
  Json worlds = root.Get("Worlds");
  if (!root.IsObject() || !worlds.IsArray()) {
    Log::Error(source, ": not a kingdom catalogue (needs an object with a \"Worlds\" array); no worlds loaded");
    return out;
  }
  for (size_t i = 0; i < worlds.Size(); ++i) {
    const Json w = worlds.At(i);
    const std::string place = source + ": Worlds[" + std::to_string(i) + "]";
    auto type = WorldTypeFromName(w.GetString("WorldType"));
    if (!type) {
      Log::Error(place, " left out: WorldType \"", w.GetString("WorldType"), "\" is not a world");
      continue;
    }
    if (out.Find(*type)) {
      Log::Error(place, " left out: world ", WorldTypeName(*type), " is listed twice");
      continue;
    }
    WorldResources world;
    world.WorldType = *type;
    world.LevelUnlock = std::max(0, w.GetInt("LevelUnlock"));
    world.background = w.GetString("background", WorldTypeName(*type));
    Json castles = w.Get("Castles");
    for (size_t c = 0; c < castles.Size(); ++c) {
      CastleResources castle;
      castle.Castles = KingdomCatalogue::ReadStages(castles.At(c).Get("Castles"), place + ".Castles[" + std::to_string(c) + "].Castles");
      world.Castles.push_back(std::move(castle));
    }
    out.Worlds.push_back(std::move(world));
  }
  return out;
}

}  // namespace kb
