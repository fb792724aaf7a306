#pragma once
// One castle of a world: its stages in building order, each bought with coins.
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/StageData.h"

namespace kb {

struct CastleResources {
  std::vector<CastleData> Castles;  // the stages

  // The last built stage, in list order; null while nothing is built.
  const CastleData* CastleCurrent() const;
  bool IsComplete() const;
  // The stage BuildOrUpgrade would build next; null when complete.
  const CastleData* NextStage() const;
  // Builds the first unbuilt stage (it takes no coins; see Universe for the priced build).
  void BuildOrUpgrade() const;
  std::string ConvertData() const;
  // Sets the stage flags from a ConvertData text; a malformed text changes nothing and is logged.
  bool TransformData(std::string_view text) const;
};

}  // namespace kb
