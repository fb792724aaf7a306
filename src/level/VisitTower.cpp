/*
 * Lays out a tower's body, roof and rooms when it starts, and gives callers access to the scene's
 * tower.
 */
#include "level/VisitTower.h"

#include "level/RoomTower.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace kb {

VisitTower* VisitTower::Instance() {
  static Ref<VisitTower> cached;
  // A destroyed tower triggers a new search, and so does each call while none has been found.
  if (!cached.IsAlive()) {
    Engine* engine = Engine::Current();
    cached.Reset(engine ? engine->FindObjectOfType<VisitTower>() : nullptr);
  }
  return cached.Get();
}

void VisitTower::StartTower() {
  if (Image* body = tower.Get()) {
    body->SetNativeSize();
    body->SetImageType(Image::Type::Sliced);
  }
  // The roof sits at its place on top of the tower.
  if (Node* roof = Rooftop.Get())
    if (auto* rect = roof->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
  FillSlots();
  for (RoomTower* room : slots) {
    if (Image* image = RoomImage(room)) image->SetNativeSize();
    // Follows SetNativeSize so that the fixed room size has the last word.
    if (auto* rect = room->GetNode()->GetComponent<RectTransform>()) rect->SetSize({kRoomWidth, kRoomHeight});
    room->ChangeEnemyAnchorsAndPosition();
  }
}

}  // namespace kb
