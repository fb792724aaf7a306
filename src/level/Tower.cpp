/*
 * Keeps `slots`, the list of rooms, and changes the stack through tweens that end after the call
 * has returned. A removed room leaves `slots` at once while its node lives on until the shrink
 * ends; an added room is listed while still growing. Delayed callbacks hold a Ref and test it,
 * since the tower, room or image may be gone by then. The questions about units read each room's
 * own lists, so RefreshRoom must come first when units have moved.
 */
#include "level/Tower.h"

#include <algorithm>

#include "level/LevelBuilder.h"
#include "level/LevelHost.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace kb {

namespace {

PropertyTween<Color>& ColorTo(Image* image, Color c, float duration) {
  return Tweens::To(
      image, [image] { return image->Color(); }, [image](Color v) { image->SetColor(v); }, c, duration);
}

PropertyTween<float>& FadeOut(Image* image, float duration) {
  return Tweens::FadeColor(
      image, [image] { return image->Color(); }, [image](Color v) { image->SetColor(v); }, 0.0f, duration);
}

}  // namespace

void Tower::Start() {
  Node* node = GetNode();
  // Roof and foot take the two ends of the child order before the derived tower's StartTower runs.
  if (Node* roof = Rooftop.Get()) roof->SetAsFirstSibling();
  if (Node* foot = FootTage.Get()) foot->SetSiblingIndex(static_cast<int>(node->ChildCount()) - 1);
  StartTower();
}

void Tower::FillSlots() {
  slots.clear();
  // Passing true takes in inactive rooms as well.
  for (RoomTower* room : GetNode()->GetComponentsInChildren<RoomTower>(true)) slots.push_back(room);
}

Image* Tower::RoomImage(RoomTower* room) { return room ? room->GetNode()->GetComponent<Image>() : nullptr; }

void Tower::RefreshRoom() {
  for (RoomTower* room : slots) room->UpdateUnitCollection();
}

bool Tower::IsClearTower() const {
  // With no rooms this is true, as all_of is on an empty range.
  return std::all_of(slots.begin(), slots.end(), [](RoomTower* r) { return r->IsClearEnemyInRoom(); });
}

RoomTower* Tower::RoomContainPlayer(const Unit* player) const {
  if (!player) return nullptr;
  for (RoomTower* room : slots)
    if (std::find(room->units.begin(), room->units.end(), player) != room->units.end()) return room;
  return nullptr;
}

void Tower::RemoveSlot(RoomTower* roomTower, std::function<void()> action, float duration) {
  if (!roomTower) {
    // A null room still runs the action, at once, so a caller waiting for it goes on.
    if (action) action();
    return;
  }
  // Unlisting before the shrink keeps the room out of later questions, and lets RemoveAll find a
  // different last room on its next round.
  slots.erase(std::remove(slots.begin(), slots.end(), roomTower), slots.end());
  Ref<Node> room(roomTower->GetNode());
  Ref<ContentSizeFitter> fit = fitter;
  Tweens::Scale(room.Get(), 0.0f, duration)
      .SetEase(Ease::Linear)
      .OnUpdate([fit] {
        // Switching the fitter off and on makes the tower's layout follow the shrinking room.
        if (ContentSizeFitter* f = fit.Get()) {
          f->SetEnabled(false);
          f->SetEnabled(true);
        }
      })
      .OnComplete([room, action = std::move(action)] {
        // The room is told to go before the action runs, so the action may start the next removal.
        if (Node* n = room.Get()) n->Destroy();
        if (action) action();
      });
}

RoomTower* Tower::AddSlot() {
  Node* node = GetNode();
  LevelHost* host = LevelHost::Find(GetEngine());
  RoomTower* room = host ? host->CreateRoomFromTemplate(node) : nullptr;
  if (!room) room = LevelBuilder::CreateRoom(node, LevelBuilder::RoomLook::Home);
  room->GetNode()->SetAsLastSibling();
  slots.push_back(room);
  room->GetNode()->SetLocalScale({0, 0});
  Tweens::Scale(room->GetNode(), 1.0f, kGrowSeconds).SetEase(Ease::InQuad);
  if (ParticleSystem* s = smoke.Get()) s->Play();
  return room;
}

// Works by chaining: each round removes the last room and its completion calls this again, until
// no slots are left and the action runs. Three rooms take 3 x 0.4 = 1.2 s. The action is moved
// from round to round; if the tower is destroyed midway, the chain stops and the action does not
// run.
void Tower::RemoveAll(std::function<void()> action) {
  if (slots.empty()) {
    if (action) action();
    return;
  }
  PlayExplosion();
  Ref<Tower> self(this);
  RemoveSlot(
      slots.back(),
      [self, action = std::move(action)]() mutable {
        if (Tower* t = self.Get()) t->RemoveAll(std::move(action));
      },
      kBlowUpRoomSeconds);
}

// The home look fades in over the full d = 2 s, while the old look waits 1 s and then fades during
// the last 1 s. Both end together, and the new look is already half there when the old one starts
// to go.
void Tower::ChangeToHomeTower() {
  const float d = kHomeLookSeconds;
  Engine& engine = GetEngine();
  Ref<Tower> self(this);
  auto later = [&](Image* image, std::function<void(Image*)> step) {
    if (!image) return;
    Ref<Image> ref(image);
    Tweens::Delay(engine, d * 0.5f, [ref, step] {
      if (Image* i = ref.Get()) step(i);
    }).SetTarget(image);
  };
  for (RoomTower* room : slots) {
    if (Node* slot1 = room->GetNode()->Find("Slot1")) {
      slot1->SetActive(true);
      if (Image* look = slot1->GetComponent<Image>()) ColorTo(look, Color::White(), d);
      // First among the siblings, it is drawn behind whatever stands in the room.
      slot1->SetAsFirstSibling();
    }
    later(RoomImage(room), [d](Image* i) { ColorTo(i, Color(0, 0, 0, 0), d * 0.5f); });
  }
  if (Image* homeFoot = HomeFootTageImg.Get()) ColorTo(homeFoot, Color::White(), d);
  if (Node* foot = FootTage.Get()) later(foot->GetComponent<Image>(), [d](Image* i) { FadeOut(i, d * 0.5f); });
  if (Image* homeRoof = HomeRoofTopImg.Get()) ColorTo(homeRoof, Color::White(), d);
  if (Node* roof = Rooftop.Get()) later(roof->GetComponent<Image>(), [d](Image* i) { FadeOut(i, d * 0.5f); });
}

void Tower::PlayExplosion() {
  if (ParticleSystem* e = explosion.Get()) {
    // Stopping first restarts an effect that is still running, as happens when RemoveAll calls
    // this every 0.4 s.
    e->Stop();
    e->Play();
  }
}

void Tower::ExploreTower() {
  if (ParticleSystem* e = explosion.Get()) e->Play();
  if (Node* roof = Rooftop.Get()) roof->SetActive(false);
}

void Tower::Execute() {
  FillSlots();
  for (RoomTower* room : slots) {
    if (Image* image = RoomImage(room)) image->SetNativeSize();
    // Set after the native size, so this fixed size is the one that stays.
    if (auto* rect = room->GetNode()->GetComponent<RectTransform>()) rect->SetSize({520, 289});
  }
}

void Tower::ChangeToJapanTower() {
  if (Image* body = tower.Get()) body->SetSprite(towerJapan);
  if (VerticalLayoutGroup* layout = verticalLayoutGroup.Get()) {
    // Starts from the present padding, so right and bottom keep their values.
    RectOffset p = layout->Padding();
    p.left = -10;
    p.top = 270;
    layout->SetPadding(p);
  }
  if (Node* f = flag.Get()) f->SetActive(false);
}

}  // namespace kb
