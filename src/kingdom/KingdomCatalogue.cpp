/*
 * Loads the universe and factory catalogues into two shared read-only objects and checks stage
 * lists against one table of Ids. Ensure reads the asset files and passes them to Load, which
 * clears the table, seeds it with the skin Ids and then builds both objects, the universe first.
 * ReadStages adds each Id it accepts to that table, so a clash is found across lists as long as
 * the table is not cleared between them. ParseRecords stands apart and touches no shared state.
 */
#include "kingdom/KingdomCatalogue.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"

namespace kb {

namespace {

// A failed read gives a null Json, but the path stays in source so that later messages can still
// name the file.
Json ReadAsset(const char* relative, std::string* source) {
  *source = Paths::Asset(relative);
  std::string error;
  Json root = source->empty() ? Json() : Json::ReadFile(*source, &error);
  if (source->empty() || !error.empty()) {
    Log::Error("Catalogue ", relative, " not loaded: ", source->empty() ? "no assets folder" : error);
    return Json();
  }
  return root;
}

}  // namespace

void KingdomCatalogue::Ensure() {
  // Both must be there; if one is missing, both files are read again and both objects are
  // replaced.
  if (Universe && Factory) return;
  std::string universeSource, factorySource;
  Json universe = ReadAsset(kUniversePath, &universeSource);
  Json factory = ReadAsset(kFactoryPath, &factorySource);
  Load(universe, universeSource.empty() ? kUniversePath : universeSource, factory,
       factorySource.empty() ? kFactoryPath : factorySource);
}

void KingdomCatalogue::Load(const Json& universe, const std::string& universeSource, const Json& factory,
                            const std::string& factorySource) {
  _ids.clear();
  // Skins go in before the stages because the first holder of an Id keeps it and the later one is
  // refused.
  SeedSkinIds();
  Universe = std::make_shared<const UniverseResources>(UniverseResources::FromJson(universe, universeSource));
  Factory = std::make_shared<const FactoryResources>(FactoryResources::FromJson(factory, factorySource));
  // From here a direct call of ReadStages no longer knows the skin Ids, and the Ids it adds stay
  // until the next Load or ResetStatics.
  _ids.clear();
}

void KingdomCatalogue::ResetStatics() {
  Universe.reset();
  Factory.reset();
  _ids.clear();
}

void KingdomCatalogue::SeedSkinIds() {
  for (const auto& skins : {ResourcesController::Hero, ResourcesController::Princess}) {
    // A skin list that is not loaded yet is skipped, so its Ids are not guarded.
    if (!skins) continue;
    for (size_t i = 0; i < skins->SkinDatas.size(); ++i)
      _ids.emplace(skins->SkinDatas[i].Id, "skin " + skins->SkinDatas[i].SkinName);
  }
}

std::vector<StageData> KingdomCatalogue::ReadStages(const Json& list, const std::string& place) {
  std::vector<StageData> out;
  if (!list.IsArray()) {
    Log::Error(place, " is not a list; no stages");
    return out;
  }
  for (size_t i = 0; i < list.Size(); ++i) {
    const Json e = list.At(i);
    const std::string where = place + "[" + std::to_string(i) + "]";
    StageData stage;
    stage.Id = e.GetString("Id");
    stage.Sprite = e.GetString("Sprite");
    const Json cost = e.Get("Cost");
    if (stage.Id.empty()) {
      Log::Error(where, " left out: no Id");
      continue;
    }
    // An absent Cost passes and becomes 0 below, while -5, 2.5 or a text leaves the entry out.
    if (!cost.IsNull() && (!cost.IsInteger() || cost.AsInt(-1) < 0)) {
      Log::Error(where, " left out: Cost must be a whole number, 0 or more");
      continue;
    }
    stage.Cost = cost.AsInt(0);
    // The Id is claimed after the other checks, so an entry refused for its Cost does not block a
    // later one with the same Id. When the Id is taken, emplace changes nothing and the iterator
    // leads to the first holder.
    auto [it, fresh] = _ids.emplace(stage.Id, where);
    if (!fresh) {
      Log::Error(where, " left out: Id \"", stage.Id, "\" is already used by ", it->second);
      continue;
    }
    out.push_back(std::move(stage));
  }
  return out;
}

bool KingdomCatalogue::ParseRecords(std::string_view text, std::string* why,
                                    const std::function<bool(const std::string&, std::string*)>& readRecord) {
  std::string error;
  Json root = Json::Parse(text, &error);
  if (!error.empty()) {
    *why = "not JSON (" + error + ")";
    return false;
  }
  Json items = root.Get("items");
  if (!root.IsObject() || !items.IsArray()) {
    *why = "needs {\"items\":[...]}";
    return false;
  }
  // Stops at the first bad record. Those before it have already gone to readRecord, so on false
  // the caller may hold part of the export; an empty list is a success.
  for (size_t i = 0; i < items.Size(); ++i) {
    Json data = items.At(i).Get("data");
    if (!data.IsString()) {
      *why = "items[" + std::to_string(i) + "] has no \"data\" text";
      return false;
    }
    std::string reason;
    if (!readRecord(data.AsString(), &reason)) {
      *why = "items[" + std::to_string(i) + "]: " + reason;
      return false;
    }
  }
  return true;
}

}  // namespace kb
