#pragma once
// The kingdom's worlds, in catalogue order, and the questions the kingdom screen asks of them:
// which world is current, which are open, what the coins can build (the badges), and the priced
// build of a castle's next stage.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/WorldResources.h"

namespace kb {

class Json;

struct UniverseResources {
  std::vector<WorldResources> Worlds;

  // The world the record names; a stored value that names no world gives WorldDefault (logged).
  const WorldResources* WorldCurrent() const;
  // The first world open from the first level.
  const WorldResources* WorldDefault() const;
  std::vector<const WorldResources*> WorldsNotCurrent() const;
  const WorldResources* Find(kb::WorldType type) const;
  void SetWorldCurrent(kb::WorldType type) const;

  // Badges: a castle of `world` has an unbuilt stage the coins pay for.
  bool IsNoti(const WorldResources& world) const;
  bool HasNotiBuild() const;     // the current world, open or not
  bool HasNotiWorld() const;     // an open world other than the current one
  bool HasNotiUniverse() const;  // any open world

  // Builds the next stage of the castle and takes its cost from the coins in one step. Nothing
  // happens (false) when the castle is complete or the coins do not reach the cost.
  static bool BuyNextStage(const CastleResources& castle);

  // Every stage flag as one text: one {"data": world text} record per world ({"items":[...]}).
  std::string ConvertData() const;
  // The reverse; a malformed text changes nothing and is logged.
  bool TransformData(std::string_view text) const;

  // A catalogue file's content; bad entries are left out and logged with their place.
  static UniverseResources FromJson(const Json& root, const std::string& source);
};

}  // namespace kb
