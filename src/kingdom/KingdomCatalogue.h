#pragma once
// Reads the kingdom and factory catalogues (assets/catalogues/UniverseResources.json and
// FactoryResources.json) once and publishes them for the run. Every stage Id is the key of a
// flag in the record, so an Id already used by a skin or another stage is refused with a line
// naming both entries.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/FactoryResources.h"
#include "kingdom/UniverseResources.h"

namespace kb {

class Json;

class KingdomCatalogue {
 public:
  static constexpr const char* kUniversePath = "catalogues/UniverseResources.json";
  static constexpr const char* kFactoryPath = "catalogues/FactoryResources.json";

  static inline std::shared_ptr<const UniverseResources> Universe;
  static inline std::shared_ptr<const FactoryResources> Factory;

  // Loads the shipped files the first time it is called; afterwards does nothing.
  static void Ensure();
  // Loads from documents (tests, the asset check); replaces what was published.
  static void Load(const Json& universe, const std::string& universeSource, const Json& factory,
                   const std::string& factorySource);
  static void ResetStatics();

  // The stages of a catalogue list; entries without an Id, with a bad Cost, or with an Id already
  // in use are left out and logged with their place.
  static std::vector<StageData> ReadStages(const Json& list, const std::string& place);

  // Reads an export text ({"items":[{"data":...}]}) and hands each record's data to `readRecord`, which
  // returns false (with a reason) on a malformed one. False with the reason when malformed.
  static bool ParseRecords(std::string_view text, std::string* why,
                           const std::function<bool(const std::string&, std::string*)>& readRecord);

 private:
  static void SeedSkinIds();
  static inline std::map<std::string, std::string> _ids;  // Id -> the entry that has it
};

}  // namespace kb
