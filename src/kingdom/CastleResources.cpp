/*
 * Answers questions about one castle by handing its stage list to StageFlags, which does the
 * unlocking, joining and parsing.
 */
#include "kingdom/CastleResources.h"

#include "kingdom/StageFlags.h"
#include "platform/core/Log.h"

namespace kb {

const CastleData* CastleResources::CastleCurrent() const { return StageFlags::LastUnlocked(Castles); }

bool CastleResources::IsComplete() const { return StageFlags::AllUnlocked(Castles); }

const CastleData* CastleResources::NextStage() const {
  // The first locked stage wins, even if a later one is unlocked.
  for (const CastleData& s : Castles)
    if (!s.IsUnlocked()) return &s;
  return nullptr;
}

void CastleResources::BuildOrUpgrade() const { StageFlags::UnlockFirstLocked(Castles); }

std::string CastleResources::ConvertData() const { return StageFlags::Join(Castles); }

bool CastleResources::TransformData(std::string_view text) const {
  std::string why;
  // The whole text is parsed before a flag is touched, so a refusal leaves the castle as it was.
  auto flags = StageFlags::Parse(text, &why);
  if (!flags) {
    Log::Warn("Castle import refused, nothing changed: ", why);
    return false;
  }
  StageFlags::Apply(Castles, *flags);
  return true;
}

}  // namespace kb
