#include "kingdom/BossFigure.h"

#include "platform/skeleton/SkeletonGraphic.h"
#include "record/Util.h"

namespace kb {

namespace {
// How tall the skeletons stand, in skeleton units: the dressed bosses, and the tap-fight giants.
constexpr float kDressedBossHeight = 2.6f;
constexpr float kGiantHeight = 3.4f;
}  // namespace

bool BossFigure::SetBoss(SkeletonGraphic* figure, const std::string& skeleton, float height) {
  if (!figure) return false;
  if (!figure->SetSkeletonData(skeleton)) return false;
  const float units = skeleton == "EnemyBoss" || skeleton == "EnemyBossChild" ? kDressedBossHeight : kGiantHeight;
  figure->SetScale(height / units);
  figure->SetUnscaledTime(true);
  return true;
}

void BossFigure::Dress(SkeletonGraphic* figure, const std::vector<std::string>& headNames, const std::string& currentSkin) {
  if (!figure || !figure->Player().HasData() || headNames.empty()) return;
  std::vector<std::string> heads;
  for (const std::string& head : headNames)
    if (!head.empty()) heads.push_back(head);
  // A boss with a head but no body skin of its own keeps the skeleton's default body.
  Util::EquipEnemy(figure, currentSkin.empty() ? "default" : currentSkin, heads);
}

void BossFigure::Idle(SkeletonGraphic* figure) {
  if (!figure || !figure->Player().HasData()) return;
  for (const char* clip : {"IDLE", "Idle"})
    if (figure->Player().HasAnimation(clip)) {
      figure->Player().SetAnimation(0, clip, true);
      return;
    }
}

}  // namespace kb
