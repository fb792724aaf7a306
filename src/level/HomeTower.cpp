/*
 * Finds the scene's home tower and lays it out at the start: the wall gets its native size, the
 * tower its fixed x, and the rooms their size and anchors. The slots are filled before the loop
 * that goes through them.
 */
#include "level/HomeTower.h"

#include "level/RoomTower.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace kb {

HomeTower* HomeTower::Instance() {
  // Kept as a weak handle: a new level brings a new tower, never a dangling one.
  static Ref<HomeTower> cached;
  // A tower that has gone is looked up again; without an engine the result is null.
  if (!cached.IsAlive()) {
    Engine* engine = Engine::Current();
    cached.Reset(engine ? engine->FindObjectOfType<HomeTower>() : nullptr);
  }
  return cached.Get();
}

void HomeTower::StartTower() {
  if (Image* body = tower.Get()) {
    body->SetImageType(Image::Type::Sliced);
    body->SetNativeSize();
  }
  Node* node = GetNode();
  node->SetLocalPosition({kLocalX, node->LocalPosition().y});
  FillSlots();
  for (RoomTower* room : slots) {
    if (Image* image = RoomImage(room)) image->SetNativeSize();
    room->ChangeEnemyAnchorsAndPosition();
  }
  if (VerticalLayoutGroup* layout = verticalLayoutGroup.Get()) {
    RectOffset p = layout->Padding();
    p.left = kLeftInset;
    layout->SetPadding(p);
  }
}

}  // namespace kb
