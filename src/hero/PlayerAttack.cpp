// How an attack looks and sounds: the animation by weapon, the markers the victim's death reads,
// the blow landing on the skeleton's "Start ATK" event, the number flying into the hero's label,
// and the blood and hit effects.
#include <array>

#include "hero/Item.h"
#include "hero/Player.h"
#include "hero/PlayerHost.h"
#include "level/LevelPuzzle.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/device/Vibration.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "record/UtilsMain.h"
#include "services/SoundController.h"

namespace kb {

namespace {
// Accepts null, so an optional effect or label needs no check of its own before the call.
void Show(Node* node, bool on) {
  if (node) node->SetActive(on);
}

// Where the blood and hit effects sit on the big, oddly anchored kinds (interface pixels).
Vec2 BloodOffset(std::string_view cls) {
  if (cls == "EnemyDragonHead") return {-250, 400};
  if (cls == "EnemyKraken") return {-200, 50};
  if (cls == "EnemyKraken2") return {60, -85};
  if (cls == "EnemyKraken3") return {100, 180};
  if (cls == "EnemyKraken4") return {20, -45};
  if (cls == "EnemyKraken5") return {200, -355};
  if (cls == "EnemyKraken6") return {100, -500};
  return {0, 40};
}

// World units, unlike the pixel offsets of BloodOffset. PlayHitEnemy adds them to the victim's
// position outside the tap fight, and a class not listed gets (0, 1).
Vec2 HitOffset(std::string_view cls) {
  if (cls == "EnemyDragonHead") return {0, 2};
  if (cls == "EnemyKraken") return {-2, 1};
  if (cls == "EnemyKraken2" || cls == "EnemyKraken3" || cls == "EnemyKraken4") return {0, -1};
  if (cls == "EnemyKraken5" || cls == "EnemyKraken6") return {0, -6};
  return {0, 1};
}
}  // namespace

// Picks the animation from EquipType and stores the variant, counted from 1, and the weapon word
// in UtilsMain before the animation starts. A blade draw of i = 1 plays "ATK_Blade2" and stores
// atkBlade = 2. The damage is not dealt here but in OnAttackByEvent.
void Player::PlayAttack() {
  std::string name;
  // A delayed cut sound goes through After, so KillSequence silences it together with the other
  // pending steps.
  auto cut = [this](float delay) {
    if (delay <= 0) SoundController::Play(SoundType::HeroCut);
    else After(delay, [] { SoundController::Play(SoundType::HeroCut); });
  };
  switch (EquipType) {
    case ItemType::Blade: {
      int i = Random::Range(0, 3);
      name = "ATK_Blade" + std::to_string(i + 1);
      UtilsMain::atkBlade = i + 1;
      UtilsMain::equipUsing = "blade";
      cut(0.1f);
      break;
    }
    case ItemType::Sword: {
      int i = Random::Range(0, 3);
      name = "ATK_Sword" + std::to_string(i + 1);
      UtilsMain::atkSword = i + 1;
      UtilsMain::equipUsing = "sword";
      // The first sword swing is heard half a second in, the other two at once.
      cut(i == 0 ? 0.5f : 0.0f);
      break;
    }
    case ItemType::Hammer: {
      int i = Random::Range(0, 2);
      name = "ATK_Hammer" + std::to_string(i + 1);
      UtilsMain::atkHammer = i + 1;
      UtilsMain::equipUsing = "hammer";
      cut(0.5f);
      break;
    }
    case ItemType::Knuckle:
      name = "ATK_Knuckle1";
      UtilsMain::atkKnuckle = 1;
      UtilsMain::equipUsing = "knuckle";
      cut(0.5f);
      break;
    // Bare hands, and any item without a case above. The draw indexes kHand directly, so its range
    // must match the array size. Entries 0 and 1 count as "hand", 2 to 4 as "leg": i = 3 plays
    // "leg", stores atkHand = 4 and sets equipUsing to "leg".
    default: {
      static constexpr std::array<const char*, 5> kHand = {"ATK_Hand_1", "ATK_Hand_2", "ATK_Hand_Leg", "leg", "leg2"};
      int i = Random::Range(0, 5);
      name = kHand[static_cast<size_t>(i)];
      UtilsMain::atkHand = i + 1;
      UtilsMain::equipUsing = i >= 2 ? "leg" : "hand";
      SoundController::Play(SoundType::HeroHit);
      // An unarmed attack makes the target react as the swing begins; with a weapon the reaction
      // waits for the blow to land.
      if (Unit* target = _target.Get()) target->OnBeingAttacked();
      break;
    }
  }
  PlayAnim(name, false);
  if (Data::VibrateState()) After(0.5f, [] { Vibration::Pulse(); });
}

// "Start ATK": the blow lands.
void Player::OnAttackByEvent() {
  // Cleared before any early return, because FightingBoss starts no new swing while this flag is
  // set.
  isAttacking = false;
  Unit* target = _target.Get();
  if (!target) return;
  // In the tap fight a blow is only counted; no power changes hands and no number flies.
  if (turn == ETurn::FightingBoss) {
    target->PlayHurt();
    OnTapFightBlow();
    return;
  }
  if (!_flagAttack) return;
  target->CheckTurkey();
  target->OnBeingAttacked();
  std::string_view cls = target->ClassName();
  // These two leave before the power is added, so landing a blow on them does not raise the hero's
  // damage here.
  if (cls == "EnemyGoblin" || cls == "EnemyKappa") {
    if (cls == "EnemyKappa") {
      Show(effectPoisonGroundSecretary.Get(), false);
      if (Label* l = txtDamageEnemy.Get()) Show(l->GetNode(), false);
    }
    return;
  }
  // The power itself changes at once; the label catches up only when the flying number arrives.
  damage = LevelPuzzle::AddPower(damage, target->Damage());
  After(0.05f, [this] {
    if (ParticleSystem* p = effectIncreaseDamge.Get()) {
      Show(p->GetNode(), true);
      p->Play();
    }
  });

  // The separate enemy label flies if it is visible, otherwise the target's own. A boss's own
  // label is not switched on for the flight.
  Label* flying = nullptr;
  if (Label* second = txtDamageEnemy.Get(); second && second->GetNode()->ActiveInHierarchy()) {
    flying = second;
  } else if (Label* own = target->TxtDamage()) {
    if (target->Type() != EUnitType::Boss) Show(own->GetNode(), true);
    flying = own;
  }
  Label* mine = txtDamage.Get();
  // With no label to fly, the hero's number is set straight away, so it still matches his power.
  if (!flying || !mine) {
    if (mine) mine->SetText(FormatThousands(damage));
    return;
  }
  Node* flyNode = flying->GetNode();
  flyNode->SetParent(GetNode(), true);
  Ref<Label> flyRef(flying), mineRef(mine);
  // A copy, so the label shows the total of this blow even if damage changes during the
  // half-second flight. The two refs cover a label destroyed in that time.
  int32_t power = damage;
  Tweens::Move(flyNode, mine->GetNode()->Position(), 0.5f).SetEase(Ease::InCubic).OnComplete([flyRef, mineRef, power] {
    if (Label* m = mineRef.Get()) {
      Tweens::PunchScale(m->GetNode(), {1.1f, 1.1f}, 0.3f, 0, 1);
      m->SetText(FormatThousands(power));
    }
    if (Label* f = flyRef.Get()) f->GetNode()->SetActive(false);
  });
}

// "End ATK": idle, then the post-attack step half a second later.
void Player::OnEndAttackByEvent() {
  PlayIdle(true);
  AttackByEvent();
}

// After a loss nothing more is scheduled. In the tap fight the end of a swing only clears the
// target's isAttacked and FightingBoss decides the next one; every other turn goes on to
// AfterAttack.
void Player::AttackByEvent() {
  if (turn == ETurn::Lost) return;
  if (turn == ETurn::FightingBoss) {
    if (Unit* target = _target.Get()) target->isAttacked = false;
    return;
  }
  After(0.5f, [this] { AfterAttack(); });
}

// Other events of the hero's own animations: "Blood" (its text names the attack) places the
// blood on the target.
void Player::OnSkeletonEvent(const std::string& name, const std::string& text) {
  if (name == "Blood") PlayBloodEnemy(text);
}

// The tap fight shows a hit effect instead. Elsewhere blood needs hasBloodEnemy and a target that
// is not a ghost.
void Player::PlayBloodEnemy(const std::string& attack) {
  if (turn == ETurn::FightingBoss) {
    PlayHitEnemy();
    return;
  }
  Unit* target = _target.Get();
  if (!hasBloodEnemy || !target || target->ClassName() == "EnemyGhost") return;
  // The victim is held by reference through the delay, so the blood goes to the unit that was
  // struck even if _target changes, and is dropped if that unit is gone.
  Ref<Unit> ref(target);
  After(attack == "AttackSword" ? 0.8f : 0.3f, [this, ref] {
    Unit* t = ref.Get();
    if (!t) return;
    // All three blood effects take the victim's colour, but only effectBlood and effectBloodSaw
    // are placed and started here.
    for (ParticleSystem* p : {effectBlood.Get(), effectBlood2.Get(), effectBlood3.Get()})
      if (p) p->SetStartColor(t->ColorBlood);
    Vec2 offset = BloodOffset(t->ClassName());
    for (ParticleSystem* p : {effectBlood.Get(), effectBloodSaw.Get()}) {
      if (!p) continue;
      Node* n = p->GetNode();
      // World position first, then the offset in local space, because the offsets are in interface
      // pixels.
      n->SetPosition(t->GetNode()->Position());
      n->SetLocalPosition(n->LocalPosition() + offset);
      // The asset's blood started itself; ours starts once it is in place.
      Show(n, true);
      p->Play();
    }
  });
}

// Each hit gets its own copy of the effect beside the hero, so quick blows can overlap without
// restarting one another.
void Player::PlayHitEnemy() {
  ParticleSystem* source = effectHitEnemy.Get();
  Unit* target = _target.Get();
  Node* parent = GetNode()->Parent();
  if (!source || !target || !parent) return;
  Node* copy = parent->CreateChild("effectHitEnemy(Clone)");
  auto* p = copy->AddComponent<ParticleSystem>();
  p->SetSettings(source->Settings());
  copy->SetPosition(target->GetNode()->Position());
  // Tap-fight hits scatter up to 1 unit sideways and 0 to 4 units up; other hits use the fixed
  // offset of the victim's class.
  Vec2 shift = turn == ETurn::FightingBoss ? Vec2{Random::Range(-1.0f, 1.0f), Random::Range(0.0f, 4.0f)}
                                           : HitOffset(target->ClassName());
  // The shift is in world units.
  copy->SetPosition(copy->Position() + shift);
  copy->SetActive(true);
  p->Play();
}

}  // namespace kb
