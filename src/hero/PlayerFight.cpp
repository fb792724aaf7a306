// The target search and the fight: the hero picks what stands nearest to him in his room and
// deals with it. He wins a fight only with strictly more power and then takes the loser's power.
#include <cmath>

#include "enemies/DressedBoss.h"
#include "enemies/EnemyMelee.h"
#include "hero/Item.h"
#include "hero/ItemTeleport.h"
#include "hero/Player.h"
#include "hero/PlayerHost.h"
#include "hero/Princess.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/Tower.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/SoundController.h"

namespace kb {

namespace {
// A candidate's horizontal place is that of the object carrying its collider's node.
float CandidateX(const Collider2D* c) {
  const Node* n = c->GetNode();
  return n->Parent() ? n->Parent()->Position().x : n->Position().x;
}
}  // namespace

bool Player::IsWinCondition(ELevelCondition condition) {
  int c = static_cast<int>(condition);
  return c == 0 || (c >= 4 && c <= 14);
}

void Player::SearchingTarget() {
  if (turn != ETurn::Searching) return;
  FitSearchArea();
  Collider2D* area = searchTargetCollider.Get();
  _cachedSearchCollider = area ? area->OverlapCollider(searchTargetMark, true) : std::vector<Collider2D*>{};
  std::erase_if(_cachedSearchCollider, [this](Collider2D* c) {
    return c->GetNode()->CompareTag("Ground") || c == coll2D.Get() || c == groundCollider.Get();
  });
  // Spent things that go on standing (an opened chest) are nothing to search for: without them
  // the room is done, and whatever the hero dealt with last, the level goes on from there.
  std::erase_if(_cachedSearchCollider, [](Collider2D* c) {
    IUnit* unit = c->GetNode()->GetComponentInParent<IUnit>();
    return unit && unit->State() == EUnitState::Invalid;
  });
  if (_cachedSearchCollider.empty()) {
    RoomDone();
    return;
  }

  const float heroX = GetNode()->Position().x;
  float best = 1000;
  size_t picked = 0;
  for (size_t i = 0; i < _cachedSearchCollider.size(); ++i) {
    Collider2D* c = _cachedSearchCollider[i];
    float d = std::fabs(CandidateX(c) - heroX);
    if (d < best) {
      IUnit* unit = c->GetNode()->GetComponentInParent<IUnit>();
      if (!unit || unit->State() != EUnitState::Invalid) {
        best = d;
        picked = i;
      }
    }
  }
  Collider2D* chosen = _cachedSearchCollider[picked];
  if (chosen == coll2D.Get()) return;

  _target.Reset(chosen->GetNode()->GetComponentInParent<Unit>());
  if (Unit* unit = _target.Get()) {
    if (unit == this) {
      _target.Reset();
      return;
    }
    if (unit->State() == EUnitState::Invalid) {
      _target.Reset();
      return;
    }
    _itemTarget.Reset();
    switch (unit->Type()) {
      case EUnitType::Boss: BossKill(unit); break;
      case EUnitType::Princess:
        if (_countdownAttack <= 0) StartSavingPrincess(static_cast<Princess*>(unit));
        break;
      case EUnitType::Enemy: ApproachAndFight(unit); break;
      default: break;
    }
    return;
  }

  _itemTarget.Reset(chosen->GetNode()->GetComponentInParent<Item>());
  Item* item = _itemTarget.Get();
  if (!item || item->State() == EUnitState::Invalid || turn == ETurn::MoveToItem) {
    _itemTarget.Reset();
    return;
  }
  turn = ETurn::MoveToItem;
  Tweens::Kill(GetNode());
  Ref<Player> self(this);
  if (item->Type() == EUnitType::Gem) {
    if (std::fabs(item->GetNode()->LocalPosition().x - chosen->GetNode()->LocalPosition().x) >= 110) {
      PLayMove(true);
      Tweens::LocalMoveX(GetNode(), 0, kWalkSeconds).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->UseItem(ELevelCondition::CollectGold);
      });
    } else {
      UseItem(ELevelCondition::CollectGold);
    }
  } else if (item->Type() == EUnitType::Item) {
    if (std::fabs(item->GetNode()->LocalPosition().x - GetNode()->LocalPosition().x) >= 110) {
      PLayMove(true);
      float offset = dynamic_cast<ItemTeleport*>(item) ? 1.0f : 0.5f;
      Tweens::MoveX(GetNode(), item->GetNode()->Position().x - offset, kWalkSeconds)
          .SetEase(Ease::Linear)
          .OnComplete([self] {
            if (self) self->UseItem(ELevelCondition::CollectChest);
          });
    } else {
      UseItem(ELevelCondition::CollectChest);
    }
  }
}

void Player::ApproachAndFight(Unit* enemy) {
  float enemyX = enemy->GetNode()->Position().x;
  if (std::fabs(enemyX - GetNode()->Position().x) > kFightDistance) {
    turn = ETurn::MoveToItem;
    PLayMove(true);
    Ref<Player> self(this);
    Ref<Unit> target(enemy);
    Tweens::MoveX(GetNode(), enemyX - kFightDistance, kWalkSeconds).SetEase(Ease::Linear).OnComplete([self, target] {
      if (self && target) self->Fight(target.Get());
    });
    return;
  }
  Fight(enemy);
}

void Player::Fight(Unit* enemy) {
  turn = ETurn::Attacking;
  _countdownAttack = countdownAttack;
  _flagAttack = enemy->Damage() < damage;  // equal powers lose
  if (_flagAttack) {
    hasBloodEnemy = true;
    After(0.1f, [this] { PlayAttack(); });
    return;
  }
  hasBloodEnemy = false;
  turn = ETurn::Lost;
  Ref<Player> self(this);
  enemy->OnAttack(damage, [self] {
    if (self) self->BeingAttackedCallback();
  });
}

void Player::BossKill(Unit* boss) {
  turn = ETurn::Attacking;
  _countdownAttack = countdownAttack;
  _flagAttack = boss->Damage() < damage;
  if (_flagAttack) {
    hasBloodEnemy = true;
    After(0.1f, [this] { PlayAttack(); });
    After(4.0f, [this] {
      PlayIdle(true);
      if (PlayerHost* host = Host()) host->OnWinLevel();
      else Log::Info("Hero: level won");
    });
    return;
  }
  hasBloodEnemy = false;
  turn = ETurn::Lost;
  Ref<Player> self(this);
  boss->OnAttack(damage, [self] {
    if (self) self->BeingAttackedCallback();
  });
}

// Half a second after an attack ends: the next target in the room, or the room is done.
void Player::AfterAttack() {
  if (Unit* target = _target.Get()) {
    if (target->Type() == EUnitType::Boss) {
      Ref<Node> node(target->GetNode());
      After(1.0f, [node] {
        if (node) node->SetActive(false);
      });
    } else {
      target->GetNode()->SetActive(false);
    }
  }
  Tower* visit = VisitTowerNow();
  if (RoomTower* room = visit ? visit->RoomContainPlayer(this) : nullptr) {
    if (!room->IsClearEnemyInRoom() || room->IsContaintItem() || room->IsContaintPrincess()) {
      turn = ETurn::Searching;
      SearchingTarget();
      return;
    }
  }
  RoomDone();
}

void Player::RoomDone() {
  StartDragTurn();
  Tower* visit = VisitTowerNow();
  if (visit && !visit->IsClearTower()) return;
  LevelMap* map = Map();
  if (!map) return;
  if (HasNewVisitTower()) {
    map->ChangeToNewVisitTower();
    return;
  }
  ELevelCondition condition = Condition();
  if (condition == ELevelCondition::KillBoss) {
    if (isFightBoss) return;  // the approach happens once; he waits where it left him
    PlayerFightBoss();
    After(2.0f, [this] {
      if (isTapFightLevel) {
        EnterTapFight();
        return;
      }
      turn = ETurn::Searching;
      SearchingTarget();
    });
    return;
  }
  if (IsWinCondition(condition)) {
    PlayIdle(true);
    if (PlayerHost* host = Host()) host->OnWinLevel();
    else Log::Info("Hero: level won");
  }
}

// The enemy's blow has landed: the hero dies and the loss is reported 2 seconds later.
void Player::BeingAttackedCallback() {
  if (ParticleSystem* hit = effectHit.Get()) {
    hit->GetNode()->SetActive(true);
    hit->Play();
  }
  int32_t power = damage;
  damage = 0;
  state = EUnitState::Invalid;
  PlayDead();
  After(0.8f, [this, power] {
    Label* label = txtDamage.Get();
    if (!label) return;
    Ref<Label> ref(label);
    Tweens::Counter(GetEngine(), power, 0, 0.5f, [ref](int v) {
      if (ref) ref->SetText(FormatThousands(v));
    }).SetTarget(label).OnComplete([ref] {
      if (ref) ref->SetText("0");
    });
  });
  After(kLoseReportSeconds, [this] {
    if (PlayerHost* host = Host()) host->OnLoseLevel();
    else Log::Info("Hero: level lost");
  });
}

void Player::PlayDead() {
  SoundController::Play(SoundType::HeroDie);
  std::string name = DeathAnimation();
  PlayAnim(name, false);
  IsDie3 = name == "Die3";
  IsDie = true;
  KeepFallInRoom();
}

// He falls on his back, his head about his own height left of his feet; standing where he fought,
// close to the room's left wall, his head would lie through the wall. He slides right as he falls.
void Player::KeepFallInRoom() {
  if (isFightBoss) return;  // out on the ground before the boss: no wall behind him
  Node* node = GetNode();
  RoomTower* room = node->Parent() ? node->Parent()->GetComponentInParent<RoomTower>() : nullptr;
  auto* roomRect = room ? room->GetNode()->GetComponent<RectTransform>() : nullptr;
  auto* mine = node->GetComponent<RectTransform>();
  if (!roomRect || !mine) return;
  const Rect walls = roomRect->WorldRect(), me = mine->WorldRect();
  const float head = me.x + me.w / 2 - me.h;
  const float overhang = walls.x + kFallWallMargin - head;
  if (overhang > 0) Tweens::MoveX(node, node->Position().x + overhang, kFallSlideSeconds).SetEase(Ease::OutQuad);
}

// What killed him decides how he falls. A death the table does not name is the bare-hand one.
std::string Player::DeathAnimation() const {
  if (const Item* item = _itemTarget.Get()) {
    if (item->EquipType == ItemType::Trap) return "die_thorn";
    if (item->EquipType == ItemType::Poision) return "die_poision";
    return "die_hand";
  }
  const Unit* target = _target.Get();
  if (const auto* boss = dynamic_cast<const DressedBoss*>(target)) {
    switch (boss->nameBoss) {
      case NameBoss::Mommy: return "die_mommy";
      case NameBoss::Huggy: return "die_huggy";
      case NameBoss::Blue: return "die_blue";
      case NameBoss::AmongUs: return "die_amongus";
    }
  }
  if (const auto* melee = dynamic_cast<const EnemyMelee*>(target)) {
    if (melee->IsAttackBlade || melee->IsAttackSword) return "die_kiem";
    if (melee->IsAttackHand) return "die_hand";
    if (melee->IsAttackLeg) return "die_leg";
    return "die_hand";
  }
  return "die_hand";
}

}  // namespace kb
