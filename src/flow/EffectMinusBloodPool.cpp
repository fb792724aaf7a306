/*
 * Creates all the numbers hidden in Start and afterwards only reuses them. A number's active flag
 * doubles as its in-use mark: GenerateEffect activates an inactive one, and deactivating it makes
 * it free again.
 */
#include "flow/EffectMinusBloodPool.h"

#include <string>

#include "flow/DataBridge.h"
#include "flow/EffectMinusBossBlood.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "record/Data.h"

namespace kb {

namespace {
std::string Minus(int n) { return "-" + std::to_string(n); }
}  // namespace

int EffectMinusBloodPool::LevelNumber() {
  return Data::CurrentLevel() > DataBridge::MaxLevel() - 1 ? Data::CurrentLoopLevel() : Data::CurrentLevel();
}

void EffectMinusBloodPool::Start() {
  const int level = LevelNumber();
  pooler.clear();
  for (int i = 0; i < kGroups * kPerGroup; ++i) {
    EffectMinusBossBlood* e = effectMinusBlood ? effectMinusBlood(GetNode()) : EffectMinusBossBlood::Create(GetNode());
    if (!e) continue;
    e->GetNode()->SetActive(false);
    // Integer division gives the group's offset: at level 7, entries 5 to 9 read "-8".
    if (Label* t = e->Text()) t->SetText(Minus(level + i / kPerGroup));
    pooler.emplace_back(e);
  }
}

void EffectMinusBloodPool::GenerateEffect() { GenerateEffect(Random::Range(1, kGroups + 1)); }

bool EffectMinusBloodPool::GenerateEffect(int group) {
  if (group < 1 || group > kGroups) return false;
  // Group 2 covers entries 5 to 9; the size check covers a pool that Start has not filled yet.
  for (int i = (group - 1) * kPerGroup; i < group * kPerGroup && i < static_cast<int>(pooler.size()); ++i) {
    EffectMinusBossBlood* e = pooler[i].Get();
    if (!e || e->GetNode()->ActiveSelf()) continue;
    // Written again because the level number may have changed since Start.
    if (Label* t = e->Text()) t->SetText(Minus(LevelNumber() + group - 1));
    e->GetNode()->SetActive(true);
    return true;
  }
  return false;
}

void EffectMinusBloodPool::HideAllEffect() {
  for (const Ref<EffectMinusBossBlood>& r : pooler)
    if (EffectMinusBossBlood* e = r.Get()) e->GetNode()->SetActive(false);
}

}  // namespace kb
