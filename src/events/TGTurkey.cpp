/*
 * Draws a token on an enemy and plays its collection. Attach builds it from circles as a child of
 * the unit, and Move counts it, frees it from the unit and runs a tween that ends by destroying
 * it. CounterInWorld finds where the jump should end.
 */
#include "events/TGTurkey.h"

#include "events/TGDatas.h"
#include "events/TGTurkeyTotal.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace kb {

namespace {

// Where the counter's icon shows, as a point of the level's world.
bool CounterInWorld(Engine& engine, Vec2* world) {
  TGTurkeyTotal* total = engine.FindObjectOfType<TGTurkeyTotal>();
  Node* target = total ? total->Target.Get() : nullptr;
  // On any failure the caller's point is left as it was, and Move skips the jump.
  if (!target || !target->ActiveInHierarchy()) return false;
  Vec2 p = target->Position();
  if (auto* rect = target->GetComponent<RectTransform>()) p = rect->WorldRect().Center();
  // The counter and the level are seen by different cameras, so the point goes through screen
  // coordinates from one to the other.
  Canvas* canvas = target->GetComponentInParent<Canvas>();
  Camera* ui = canvas ? canvas->EventCamera() : nullptr;
  Camera* main = Camera::Main();
  if (!ui || !main) return false;
  *world = main->ScreenToWorldPoint(ui->WorldToScreenPoint(p));
  return true;
}

}  // namespace

TGTurkey* TGTurkey::Attach(Node* unit) {
  Node* n = unit->CreateChild("Turkey");
  Vec2 at{130, 240};
  if (auto* rect = unit->GetComponent<RectTransform>()) {
    const Rect r = rect->LocalRect();
    // For a rect with x = -100, w = 200, y = 0 and h = 204 this gives (-115, 240): 115 left of the
    // middle and 36 above the top.
    at = {r.x + r.w / 2 - 115, r.y + r.h + 36};
  }
  n->SetLocalPosition(at);
  auto* shapes = n->AddComponent<ShapeRenderer>();
  shapes->AddCircle({0, 0}, 38, Color::Hex(0x2a1a0e));
  shapes->AddCircle({0, 0}, 34, Color::Hex(0xf59b23));
  shapes->AddCircle({0, -6}, 22, Color::Hex(0x8a5a2b));
  shapes->AddCircle({0, 16}, 11, Color::Hex(0xc98b54));
  shapes->AddCircle({5, 9}, 4, Color::Hex(0xe8534a));
  shapes->SetSortingOrder(450);
  n->SetLayerRecursively(unit->Layer());
  return n->AddComponent<TGTurkey>();
}

void TGTurkey::Move() {
  // The flag is not lowered again, so a second hit cannot count the same token twice.
  if (_moving) return;
  _moving = true;
  // Only the displayed count rises here; the kept total is left alone.
  TGDatas::SetTotalTurkeyText(TGDatas::TotalTurkeyText() + 1);
  Node* token = GetNode();
  // The enemy is hidden once beaten; the token leaves it first.
  token->SetParent(nullptr, true);
  Vec2 target = token->Position();
  const bool toCounter = CounterInWorld(GetEngine(), &target);
  // Read after the token has left its parent, since its local scale may differ from then on.
  const Vec2 scale = token->LocalScale();
  auto& seq = Tweens::Sequence(GetEngine()).SetTarget(token);
  seq.Append(Tweens::Scale(token, scale * 1.5f, 0.25f));
  seq.Append(Tweens::Scale(token, scale, 0.25f));
  if (toCounter) seq.Append(Tweens::Jump(token, target, JumpPower, 1, 0.5f));
  // The node may be gone before the tween ends, so the callback holds a Ref and checks it.
  Ref<Node> ref(token);
  seq.AppendCallback([ref] {
    if (Node* n = ref.Get()) n->Destroy();
  });
}

}  // namespace kb
