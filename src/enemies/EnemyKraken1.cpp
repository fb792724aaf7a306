/*
 * Grows idle arms under the head's skeleton when none were supplied, then passes the list to the
 * host if there is one.
 */
#include "enemies/EnemyKraken1.h"

#include "enemies/EnemyKraken.h"
#include "enemies/IKrakenHost.h"
#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace kb {

void EnemyKraken1::StartEnemy() {
  if (Kraken0s.empty()) GrowArms();
  if (IKrakenHost* host = IKrakenHost::Find(GetEngine())) host->SetKraken0s(Kraken0s);
}

void EnemyKraken1::GrowArms() {
  SkeletonRenderer* head = skeleton.Get();
  if (!head) return;
  size_t count = GetEngine().FindObjectsOfType<EnemyKraken>(true).size();
  Node* parent = head->GetNode();
  for (size_t i = 0; i < count; ++i) {
    Node* arm = parent->CreateChild("Kraken0");
    float side = i % 2 == 0 ? -1.0f : 1.0f;
    // Arms alternate left and right, one step further out per pair: i = 0, 1, 2, 3 gives x = -70,
    // 70, -140, 140.
    arm->SetLocalPosition({side * kArmSpacing * float(i / 2 + 1), 0});
    auto* view = arm->AddComponent<SkeletonGraphic>();
    if (!view->SetSkeletonData("kraken_arm")) {
      // Every arm uses the same file, so the first failure ends the growing.
      arm->Destroy();
      return;
    }
    view->Player().SetAnimation(0, "Idle", true);
    Kraken0s.push_back(arm);
  }
}

}  // namespace kb
