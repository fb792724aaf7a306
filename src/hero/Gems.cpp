/*
 * Flies one gem into a new parent: its physics goes off first, then a linear tween carries it to
 * the parent's origin and hides it on arrival.
 */
#include "hero/Gems.h"

#include "platform/core/Node.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

namespace kb {

void Gems::Start() {
  if (!_rigid) _rigid.Reset(GetNode()->GetComponent<Rigidbody2D>());
  if (!_coll) _coll.Reset(GetNode()->GetComponent<CircleCollider2D>());
}

void Gems::CollectByPlayer(Node* parent, float duration) {
  if (!_rigid) _rigid.Reset(GetNode()->GetComponent<Rigidbody2D>());
  if (!_coll) _coll.Reset(GetNode()->GetComponent<CircleCollider2D>());
  if (Rigidbody2D* body = _rigid.Get()) body->SetSimulated(false);
  if (CircleCollider2D* c = _coll.Get()) c->SetEnabled(false);
  // Reparented before the tween is made, because the target (0, 0) is local to the new parent.
  if (parent) GetNode()->SetParent(parent, true);
  Ref<Gems> self(this);
  _tween.Reset(&Tweens::LocalMove(GetNode(), {0, 0}, duration).SetEase(Ease::Linear).OnComplete([self] {
    if (self) self->GetNode()->SetActive(false);
  }));
}

void Gems::StopFlight() {
  if (Tween* t = _tween.Get()) t->Kill();
  // IsFlying() reads _tween, so the reference is dropped along with the kill.
  _tween.Reset();
}

}  // namespace kb
