// The hero's power changes and his use of items. The power arithmetic is the rules model's, so the
// solver and the game agree on every level.
#include <cmath>

#include "hero/Item.h"
#include "hero/ItemChest.h"
#include "hero/ItemTeleport.h"
#include "hero/Player.h"
#include "hero/PlayerHost.h"
#include "level/LevelMap.h"
#include "level/LevelPuzzle.h"
#include "level/Tower.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "services/SoundController.h"

namespace kb {

namespace {
void ReportWin(PlayerHost* host) {
  if (host) host->OnWinLevel();
  else Log::Info("Hero: level won");
}
}  // namespace

// Only the text counts up or down; `damage` already holds the final value, so fights need not wait
// for the label.
void Player::CountLabel(int32_t from, int32_t to, float seconds) {
  Label* label = txtDamage.Get();
  if (!label) return;
  Ref<Label> ref(label);
  Tweens::Counter(GetEngine(), from, to, seconds, [ref](int v) {
    if (ref) ref->SetText(FormatThousands(v));
  }).SetTarget(label);
}

// Returns whether the hero survives. A new power of 0 or less kills him: power is set to 0, the
// state becomes Invalid and the loss is reported immediately, without the delay used after a lost
// fight.
bool Player::ApplyPower(int32_t newPower, bool grows) {
  if (grows) {
    SoundController::Play(SoundType::HeroLevelUp);
    if (ParticleSystem* p = effectPickSword.Get()) {
      p->GetNode()->SetActive(true);
      p->Play();
    }
  }
  int32_t old = damage;
  damage = newPower;
  CountLabel(old, newPower, 0.5f);
  if (newPower > 0) return true;
  damage = 0;
  SoundController::Play(SoundType::HeroLevelUp);
  state = EUnitState::Invalid;
  turn = ETurn::None;
  // The fall is chosen from _itemTarget, so a Trap he is using gives "die_thorn".
  PlayDead();
  if (PlayerHost* host = Host()) host->OnLoseLevel();
  else Log::Info("Hero: level lost");
  return false;
}

bool Player::IncreaseDamage(int value) { return ApplyPower(LevelPuzzle::AddPower(damage, value), value > 0); }

// A factor that is not a positive number would wipe the hero out (or leave a meaningless power):
// it is refused before it changes anything.
bool Player::MultiDamge(float factor) {
  // Written as !(factor > 0) so that NaN is refused too, since comparing it is false; isfinite()
  // stops infinity. A refusal returns whether he is alive, the same meaning as ApplyPower()'s
  // result.
  if (!(factor > 0) || !std::isfinite(factor)) {
    Log::Warn("Hero: power multiplier ", factor, " refused (it must be a positive number)");
    return state != EUnitState::Invalid;
  }
  return ApplyPower(LevelPuzzle::MultiplyPower(damage, factor), true);
}

bool Player::Division(float factor) {
  if (!(factor > 0) || !std::isfinite(factor)) {
    Log::Warn("Hero: power divider ", factor, " refused (it must be a positive number)");
    return state != EUnitState::Invalid;
  }
  return ApplyPower(LevelPuzzle::DividePower(damage, factor), true);
}

void Player::PlayUseItem(ItemType type) {
  switch (type) {
    case ItemType::Blade:
    case ItemType::Sword:
      PlayAnim("Pick up weapon", false);
      SoundController::Play(SoundType::PickItem);
      break;
    case ItemType::Trap:
    case ItemType::Poision:
    case ItemType::Multiplication:
    case ItemType::Division: PlayIdle(true); break;
    default:
      // For other items the hero's own equipment decides, not the item's: he plays the weapon
      // animation only if he already carries a sword or blade.
      if (EquipType == ItemType::Sword || EquipType == ItemType::Blade) PlayAnim("Pick up weapon", false);
      break;
  }
}

// The search passes CollectGold for a gem holder and CollectChest for every other item.
void Player::UseItem(ELevelCondition condition) {
  Item* item = _itemTarget.Get();
  if (!item) return;
  if (auto* teleport = dynamic_cast<ItemTeleport*>(item)) {
    turn = ETurn::UsingItem;
    Node* me = GetNode();
    Vec2 scale = me->LocalScale() * 0.3f;
    Ref<Player> self(this);
    Tweens::Sequence(GetEngine())
        .Append(Tweens::Move(me, teleport->GetNode()->Position(), 0.3f))
        .Join(Tweens::Scale(me, scale, 0.3f))
        .OnComplete([self] {
          if (!self) return;
          self->GetNode()->SetActive(false);
          ReportWin(self->Host());
          self->PlayIdle(true);
        });
  }
  // Without the key the chest is not collected. The turn goes back to the player, who can drag him
  // elsewhere.
  if (!hasKey && dynamic_cast<ItemChest*>(item)) {
    turn = ETurn::Drag;
    PlayIdle(true);
    return;
  }
  turn = ETurn::UsingItem;
  PlayUseItem(item->EquipType);
  Ref<Item> ref(item);
  After(0.5f, [this, ref] {
    if (Item* it = ref.Get()) it->Collect(this);
  });
  // Runs 0.7 s after Collect(), so the state and the level's condition are read once the item has
  // had its effect.
  After(1.2f, [this, ref, condition] {
    if (state == EUnitState::Invalid) return;  // the item killed him; the loss is reported
    if (Condition() != condition) {
      SearchOn();
      return;
    }
    if (condition == ELevelCondition::CollectChest) {
      // CollectChest is also passed for swords, potions and the like, so the type is checked
      // again: only a real chest wins, and a null item counts as none.
      if (dynamic_cast<ItemChest*>(ref.Get())) {
        PlayIdle(true);
        // The win is reported 1.9 s after the use began on a locked level, otherwise 2.9 s.
        After(LevelLock() ? 0.7f : 1.7f, [this] { ReportWin(Host()); });
      } else {
        SearchOn();
      }
      return;
    }
    // Only CollectGold gets this far, with the level asking for gold; the win follows 2.2 s after
    // the use began.
    PlayIdle(true);
    After(1.0f, [this] { ReportWin(Host()); });
  });
}

// Sets the turn but does not search by itself. The next visit tower is brought in only when the
// present one is clear and another is left.
void Player::SearchOn() {
  turn = ETurn::Searching;
  PlayIdle(true);
  Tower* visit = VisitTowerNow();
  if (visit && visit->IsClearTower() && HasNewVisitTower())
    if (LevelMap* map = Map()) map->ChangeToNewVisitTower();
}

}  // namespace kb
