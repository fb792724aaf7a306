// The princess rescue and the boss: the approach after the last visit tower, the ordinary boss
// kill through the search, and the tap-driven fight that ends with the princess beside the boss.
#include <cmath>

#include "hero/Player.h"
#include "hero/PlayerHost.h"
#include "hero/Princess.h"
#include "level/LevelMap.h"
#include "level/Tower.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/FingerSelectable.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace kb {

namespace {
// The node is switched on before Play, since these effects may be sitting inactive; null is
// ignored.
void PlayEffect(ParticleSystem* effect) {
  if (!effect) return;
  effect->GetNode()->SetActive(true);
  effect->Play();
}

// A hero without a host still finishes the rescue, and the win only goes to the log.
void ReportWin(PlayerHost* host) {
  if (host) host->OnWinLevel();
  else Log::Info("Hero: level won");
}

// Depth first, the root included. The child index runs on after each callback, so fn must not add
// or remove nodes in the tree it is walking.
void ForEachTagged(Node* root, std::string_view tag, const std::function<void(Node*)>& fn) {
  if (!root) return;
  if (root->CompareTag(tag)) fn(root);
  for (size_t i = 0; i < root->ChildCount(); ++i) ForEachTagged(root->Child(i), tag, fn);
}
}  // namespace

// --- Princess ---------------------------------------------------------------------------------

void Player::StartSavingPrincess(Princess* princess) {
  // Both positions are local, so hero and princess are compared as if under the same parent. With
  // her at 500 and him at 100 the gap is 400 and he walks to 357; at 450 the gap is under 80 and
  // the rescue starts where he stands.
  turn = ETurn::SavingPrincess;
  _countdownAttack = countdownAttack;
  float px = princess->GetNode()->LocalPosition().x;
  if (std::fabs(px - GetNode()->LocalPosition().x) >= 80) {
    PLayMove(true);
    Ref<Player> self(this);
    Tweens::LocalMoveX(GetNode(), px - 143, 1.0f).SetEase(Ease::Linear).OnComplete([self] {
      if (self) self->SavePrincess();
    });
    return;
  }
  SavePrincess();
}

// Works on _target, not on a parameter, so the princess must still be the target when the walk
// ends; with anything else it does nothing. It then has three outcomes: locked without a key,
// open, or locked with a key.
void Player::SavePrincess() {
  auto* princess = dynamic_cast<Princess*>(_target.Get());
  if (!princess) return;
  Ref<Princess> her(princess);
  // Without the key he goes back to Drag, so the player can move him elsewhere.
  if (princess->IsLocked() && !hasKey) {
    turn = ETurn::Drag;
    PlayIdle(true);
    return;
  }
  if (!princess->IsLocked()) {
    PlayAnim("Open", false);
    // The second step is nested so that it follows the first; scheduled side by side they would
    // run in parallel. Her opening plays at 1 second and the win is reported at 2.
    After(1.0f, [this, her] {
      if (her) her->PlayOpen();
      PlayIdle(true);
      After(1.0f, [this, her] {
        if (her) her->PlayWin(false);
        ReportWin(Host());
      });
    });
    return;
  }
  PlayAnim("Yawn", false);
  DontUseSwordAnymore();
  Node* key = keyObject.Get();
  Image* lock = princess->LockObj();
  if (!key || !lock) {
    // Nothing to show the key with: the cage opens all the same.
    princess->PlayOpenCage();
    After(1.0f, [this, her] {
      if (her) her->PlayWin(false);
      ReportWin(Host());
    });
    return;
  }
  key->SetActive(true);
  Ref<Node> keyRef(key);
  Ref<Player> self(this);
  // The appended steps run one after another, 2 seconds in all, and the win follows 1 second
  // later. If the hero is gone by the end of the sequence, the cage stays shut and no win is
  // reported.
  Tweens::Sequence(GetEngine())
      .Append(Tweens::Move(key, lock->GetNode()->Position(), 1.0f))
      .Append(Tweens::LocalRotate(key, 180, 0.5f, RotateMode::FastBeyond360))
      .Append(Tweens::Scale(key, Vec2{0.3f, 0.3f}, 0.5f))
      .OnComplete([self, keyRef, her] {
        if (!self) return;
        if (keyRef) keyRef->SetActive(false);
        if (Princess* p = her.Get()) {
          if (Image* cage = p->LockObj2()) {
            Ref<Image> c(cage);
            // The fade reads and writes through a reference, so it copes with the image
            // disappearing before the 0.3 seconds are over.
            Tweens::FadeColor(
                cage, [c] { return c ? c->Color() : Color::Clear(); }, [c](Color v) { if (c) c->SetColor(v); }, 0, 0.3f);
          }
          p->PlayOpenCage();
          if (Image* l = p->LockObj()) l->GetNode()->SetActive(false);
        }
        self->PlayIdle(true);
        self->After(1.0f, [self, her] {
          if (her) her->PlayWin(false);
          if (self) ReportWin(self->Host());
        });
      });
}

// --- Boss -------------------------------------------------------------------------------------

Unit* Player::FindBoss() const {
  LevelMap* map = Map();
  Node* root = map ? map->GetNode() : nullptr;
  if (!root) return nullptr;
  for (Unit* u : root->GetComponentsInChildren<Unit>(true))
    if (u->Type() == EUnitType::Boss) return u;
  return nullptr;
}

void Player::PlayerFightBoss() {
  // Runs once per hero. A second pass would scale him again in Grow, to 1.69 times his size
  // instead of 1.3.
  if (isFightBoss) return;
  isFightBoss = true;
  // He steps out of his room onto the ground: the foot of the blown-up tower must not hide him.
  DrawOnTop(true);
  if (LevelMap* map = Map()) map->MoveToBoss();
  if (Tower* visit = VisitTowerNow()) visit->ExploreTower();
  if (LevelMap* map = Map())
    ForEachTagged(map->GetNode(), "Slot", [](Node* slot) {
      if (auto* image = slot->GetComponent<Image>()) image->SetEnabled(false);
      if (Node* floor = slot->Find("Floor_2")) floor->SetActive(false);
    });
  PlayAnim("Power", false);
  After(0.5f, [this] { Grow(); });
}

// The growth at the boss approach: he swells, and his search now looks at the ground where the
// boss waits (and the princess beyond it), not at the rooms behind him.
void Player::Grow() {
  // The scale is relative to his current one. The search area changes only if it is a box and a
  // boss with a rectangle to measure exists; otherwise it stays as it was.
  Node* me = GetNode();
  Tweens::Scale(me, me->LocalScale() * kGrowScale, 0.5f).SetEase(Ease::OutBack);
  Unit* boss = FindBoss();
  auto* area = dynamic_cast<BoxCollider2D*>(searchTargetCollider.Get());
  if (!boss || !area) return;
  // The boss's parent is preferred because its rectangle covers the ground around him; his own is
  // the fallback.
  Node* around = boss->GetNode()->Parent() ? boss->GetNode()->Parent() : boss->GetNode();
  auto* rect = around->GetComponent<RectTransform>();
  if (!rect) rect = boss->GetNode()->GetComponent<RectTransform>();
  if (!rect) return;
  Vec2 corners[4];
  rect->WorldCorners(corners);
  Affine toLocal = area->GetNode()->WorldToLocal();
  // Both bounds start from a real corner, not from zero, so the box does not stretch to the
  // collider's origin. Taking the minimum and maximum also keeps the size positive if the area is
  // mirrored or turned.
  Vec2 lo = toLocal.Apply(corners[0]), hi = lo;
  for (Vec2 c : corners) {
    Vec2 l = toLocal.Apply(c);
    lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
    hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
  }
  // A box is given by centre and size: bounds (100, -50) and (500, 150) give offset (300, 50) and
  // size (400, 200).
  area->SetOffset((lo + hi) * 0.5f);
  area->SetSize(hi - lo);
}

void Player::EnterTapFight() {
  turn = ETurn::FightingBoss;
  // The tower has burst open: he comes down to the boss's ground and fights there, held by no floor.
  if (Rigidbody2D* body = rigid2D.Get()) {
    // Gravity and leftover speed would pull against the vertical tween below.
    body->SetGravityScale(0);
    body->SetVelocity({});
  }
  if (Unit* boss = FindBoss()) Tweens::MoveY(GetNode(), boss->GetNode()->Position().y, 0.3f);
  if (Node* prompt = tapToFightingBoss.Get()) prompt->SetActive(true);
}

// Sets the flag that takes FightingBoss past its waiting branch on the next call.
void Player::TapToStartFightingBoss() {
  if (Node* prompt = tapToFightingBoss.Get()) prompt->SetActive(false);
  isTapFightingBoss = true;
  hasBloodEnemy = true;
}

// Moves through three stages on repeated calls: wait for the first tap, run together while the
// boss is 3 or more units away, then trade blows. The turn check at the top keeps it idle during
// the run-up.
void Player::FightingBoss() {
  if (turn != ETurn::FightingBoss) return;
  InputSystem& input = GetEngine().System<InputSystem>();
  if (!isTapFightingBoss) {
    // The prompt: the first tap starts the fight.
    if (isTapFightLevel && input.PointerWentDown()) TapToStartFightingBoss();
    return;
  }
  if (Node* prompt = tapToFightingBoss.Get(); prompt && prompt->ActiveSelf()) prompt->SetActive(false);

  // The ray starts 2 units above the hero's position and looks only to the right, 20 units far, on
  // the Enemy layer. Without a hit, taps do nothing in this call.
  Vec2 origin = GetNode()->Position() + Vec2{0, 2};
  auto hit = GetEngine().System<PhysicsSystem>().Raycast(origin, {1, 0}, 20, Layers::MaskOf("Enemy"), true);
  if (!hit || !hit->collider) return;

  if (hit->distance >= 3) {
    // Leaving the FightingBoss turn stops the next call from starting a second run-up over this
    // one.
    turn = ETurn::MoveToEnemy;
    PlayAnim("Run", true);
    Node* me = GetNode();
    Node* parent = me->Parent();
    Vec2 hitLocal = parent ? parent->InverseTransformPoint(hit->collider->GetNode()->Position())
                           : hit->collider->GetNode()->Position();
    // With the hero at 0 and the boss at 800 the midpoint is 400, so he runs to 280 and the boss
    // to 480, both in 1 second.
    float mid = (me->LocalPosition().x + hitLocal.x) / 2;
    Ref<Player> self(this);
    Tweens::LocalMoveX(me, mid - kRunUpHeroOffset, 1.0f).SetEase(Ease::Linear).OnComplete([self] {
      if (self) self->PlayIdle(true);
    });
    Unit* boss = FindBoss();
    Boss.Reset(boss ? boss->GetNode() : nullptr);
    if (!boss) return;
    boss->StopAnimation();
    auto* anim = dynamic_cast<IAnim*>(boss);
    SkeletonRenderer* bossSkeleton = anim ? anim->Skeleton() : nullptr;
    if (bossSkeleton) bossSkeleton->Player().SetAnimation(0, "Run", true);
    // The meeting point in the hero's space, taken into the boss's own.
    Vec2 meetWorld = parent ? parent->TransformPoint({mid + kRunUpBossOffset, hitLocal.y}) : Vec2{mid + kRunUpBossOffset, hitLocal.y};
    Node* bossNode = boss->GetNode();
    // The two may have different parents, so the meeting point passes through world space before
    // it becomes the boss's local x.
    float meetX = bossNode->Parent() ? bossNode->Parent()->InverseTransformPoint(meetWorld).x : meetWorld.x;
    Ref<Unit> bossRef(boss);
    Ref<SkeletonRenderer> skelRef(bossSkeleton);
    Tweens::LocalMoveX(bossNode, meetX, 1.0f).SetEase(Ease::Linear).OnComplete([self, bossRef, skelRef] {
      if (SkeletonRenderer* s = skelRef.Get()) s->Player().SetAnimation(0, "Idle", true);
      if (!self) return;
      // The boss becomes the target here, which the blows and SavePrincessVsBoss act on. This
      // tween, not the hero's, hands the turn back.
      self->_target = bossRef;
      self->turn = ETurn::FightingBoss;
    });
    return;
  }

  Unit* target = _target.Get();
  if (input.PointerWentDown()) {
    if (target) target->OnBeingAttacked();
    // A tap during a swing is remembered, but only one: three taps in the same swing leave cache
    // at 1 and give one further attack.
    cache = 1;
    if (!isAttacking && !isAttacked) {
      cache = 0;
      isAttacking = true;
      PlayAttack();
    }
    return;
  }
  if (cache == 0) {
    // Reached on every call with no tap and none waiting, even while the hero is in mid-swing, so
    // the boss is asked to attack many times, not once per blow.
    if (target) target->OnAttack(0, nullptr);
  } else if (!isAttacking && !isAttacked) {
    cache = 0;
    isAttacking = true;
    PlayAttack();
  }
}

// A blow of the tap fight landed; enough of them and the boss is beaten.
void Player::OnTapFightBlow() {
  if (!isTapFightLevel) return;
  // Equality, not "at least", so blows landing after the sixth do not start the ending again.
  if (++_tapFightBlows == kTapFightBlows) SavePrincessVsBoss();
}

// The two timers both count from this call: he fades out at 0.5 seconds, is moved at 1.0, and
// searches again at 1.3, once the fade-in has had its time.
void Player::SavePrincessVsBoss() {
  if (FingerSelectable* s = selectableByFinger.Get()) s->Deselect();
  if (Unit* target = _target.Get()) target->PlayDie();
  After(0.5f, [this] {
    PlayEffect(effectFadeIn.Get());
    PlayAnim("FadeOut", false);
  });
  After(1.0f, [this] {
    Princess* princess = GetEngine().FindObjectOfType<Princess>();
    if (princess && princess->GetNode()->Parent()) {
      Node* pn = princess->GetNode();
      // The parent changes first, because her local position only makes sense in her parent's
      // space. He lands 300 to her left, beyond the 80 of StartSavingPrincess, so a rescue from
      // there begins with a walk. The fixed scale replaces the growth from the boss approach.
      GetNode()->SetParent(pn->Parent(), true);
      GetNode()->SetLocalPosition({pn->LocalPosition().x - 300, pn->LocalPosition().y});
      GetNode()->SetLocalScale({0.8f, 0.8f});
    }
    PlayEffect(effectFadeOut.Get());
    PlayAnim("FadeIn", false);
    After(0.3f, [this] { turn = ETurn::Searching; });
  });
}

}  // namespace kb
