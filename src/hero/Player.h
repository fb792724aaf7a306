#pragma once
// The hero, the one thing the player controls. Everything he does hangs on `turn`: in Drag the
// player may pick him up and drop him into a room of the current visit tower; when he lands on
// its floor he searches it each frame, walks to the nearest target and fights it (he wins only
// with strictly more power, and then takes the loser's power), uses an item, frees the princess
// or fights the boss, and goes back to Searching or Drag. The end of a level is only reported to
// the game controller (PlayerHost::OnWinLevel / OnLoseLevel).
//
// Every delayed step is a one-shot tween timer with the id "Player" (KillSequence cancels them
// all); two steps scheduled together run in parallel and the shorter fires first.
//
// The code is split by concern: Player.cpp (start, frame, turns, looks), PlayerDrag.cpp (touch,
// room choice), PlayerFight.cpp (search, fights, death), PlayerAttack.cpp (attack presentation),
// PlayerItems.cpp (power changes, items), PlayerBoss.cpp (princess and boss).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hero/ETurn.h"
#include "level/ELevelCondition.h"
#include "level/IAnim.h"
#include "level/ItemType.h"
#include "level/Unit.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/PhysicsListener.h"

namespace kb {

class Collider2D;
class FingerSelectable;
class Item;
class ItemLock;
class Label;
class LevelMap;
class ParticleSystem;
class PlayerDragTranslate;
class PlayerHost;
class Princess;
class Rigidbody2D;
class RoomTower;
class SkeletonAttackHandle;
class SkeletonData;
class SkeletonRenderer;
class Tower;
class VisitTower;
struct LevelUnit;

class Player : public Unit, public IAnim, public PointerHandler, public PhysicsListener {
 public:
  Player();

  // Unit
  EUnitType Type() const override { return EUnitType::Hero; }
  // The hero's own blows in the tap fight only mark him hit.
  void OnBeingAttacked() override;
  void OnAttack(int, std::function<void()>) override {}
  void DarknessRise() override {}
  void LightReturn() override {}
  void Setup(const LevelUnit& data) override;

  // IAnim
  SkeletonRenderer* Skeleton() const override;
  void PlayIdle(bool isLoop) override;
  void PlayAttack() override;
  void PLayMove(bool isLoop) override;
  void PlayDead() override;
  void PlayWin(bool isLoop) override { PlayIdle(isLoop); }
  void PlayLose(bool isLoop) override;
  void GiveFlower() { PlayIdle(true); }
  std::shared_ptr<const SkeletonData> SkeletonDataAsset() const;

  // Turns
  ETurn Turn() const { return turn; }
  void SetTurn(ETurn t) { turn = t; }
  void StartDragTurn();
  void StartSearchingTurn() { turn = ETurn::Searching; }
  void StartMoveToItemTurn() { turn = ETurn::MoveToItem; }
  void UpdateDefault();
  void ResetPlayerState();
  void SetParentRoom(RoomTower* room);
  RoomTower* ParentRoom() const;
  // Cancels every pending delayed step of the hero.
  void KillSequence();
  void TargetClearTracks();
  void PlayAnim(std::string_view nameAnim, bool isLoop);

  // Dragging and room choice
  void OnSelected();
  void OnDeSelected();
  void DrawOnTop(bool onTop);
  void ValidateChooseRoom();
  // The player holds him in his Drag turn (picked up and not yet put down).
  bool IsHeld() const;
  std::pair<bool, int> CheckCorrectAreaVisitTower() const;
  std::pair<bool, int> CheckCorrectAreaOldVisitTower() const;
  std::pair<bool, int> CheckCorrectAreaHomeTower() const;
  void MoveToSlot(RoomTower* parentRoom);
  void FlashToSlot(RoomTower* parentRoom);
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;

  // Power changes; true while the hero survives. Factors of 0 or below, or not numbers, are refused.
  bool IncreaseDamage(int damage);
  bool MultiDamge(float damage);
  bool Division(float damage);
  void PlayUseItem(ItemType type);
  void ChangeItemEquip(ItemType itemType) { EquipType = itemType; }
  void CollectChest() {}

  // Appearance
  void ChangeSword(const std::string& swordName);
  void DontUseSwordAnymore();
  // Dresses the skeleton: his weapons, the default body and the worn skin.
  void ApplySkins();

  // Boss fight
  void TapToStartFightingBoss();
  void SavePrincessVsBoss();
  bool IsTapFightingBoss() const { return isTapFightingBoss; }
  Node* TapToFightingBoss() const { return tapToFightingBoss.Get(); }

  // Read by other parts and tests.
  Unit* Target() const { return _target.Get(); }
  Item* ItemTarget() const { return _itemTarget.Get(); }
  bool FlagAttack() const { return _flagAttack; }
  float CountdownAttackLeft() const { return _countdownAttack; }
  bool DragValidateRoomFlag() const { return _dragValidateRoomFlag; }
  bool IsMouseUpDragDetected() const { return _isMouseUpDragDetected; }
  const std::vector<std::string>& SwordNames() const { return swordNames; }

  // The level map the hero plays in (the one above him), and the level's lock item (or none).
  LevelMap* Map() const;
  ItemLock* LevelLock() const;
  Tower* VisitTowerNow() const;
  Tower* VisitTowerAt(int index) const;
  int VisitTowerIndex() const;
  Tower* Home() const;
  ELevelCondition Condition() const;
  bool HasNewVisitTower() const;
  PlayerHost* Host() const;

  // Fields, as the hero asset sets them.
  bool IsDie = false;
  bool IsDie3 = false;
  std::shared_ptr<const SkeletonData> skeletonDataAsset;
  Ref<SkeletonRenderer> skeleton;
  Ref<Rigidbody2D> rigid2D;
  Ref<Collider2D> coll2D;
  Ref<Collider2D> groundCollider;
  Ref<Collider2D> searchTargetCollider;
  Ref<FingerSelectable> selectableByFinger;
  Ref<PlayerDragTranslate> dragTranslate;
  uint32_t searchTargetMark = 0xffffffffu;
  Ref<SkeletonAttackHandle> attackHandle;
  float countdownAttack = 1.25f;  // setting: seconds of cool-down a search or attack starts
  float moveSpeed = 1.5f;
  ETurn turn = ETurn::None;
  std::string skinHammer = "Hammer", skinKnuckle = "Knuckle", skinHand = "Hand";
  ItemType EquipType = ItemType::None;

  Ref<ParticleSystem> effectIncreaseDamge, effectBlood, effectBlood2, effectBlood3, effectBloodSaw, effectHitWall,
      effectPickSword, effectHit, effectHitKappa, effectFingerPress, effectThunder1, effectThunder2, effectBomb,
      effectTornado, effectHitEnemy, effectKillWolfGhost, effectFire, effectIce, effectElectric, effectPoison,
      effectFadeIn, effectFadeOut, effectPoisonSecretary, effectClaws, effectElectricHuggy;
  Ref<Node> effectPoisonGroundSecretary;
  Ref<ParticleSystem> effectAttack2;
  Ref<Node> shuriken, bow;
  Ref<Node> keyObject;
  Ref<Label> txtDamageEnemy;
  Ref<Node> tapToFightingBoss;

  std::vector<std::string> swordNames;
  bool hasKey = false;
  bool hasBloodEnemy = false;
  bool isTapFightingBoss = false;
  Ref<Node> Boss;
  int cache = 0;  // the tap fight's buffered tap: 1 while a tap waits to become an attack
  bool isFightBoss = false;
  // The level's boss is met in the tap fight rather than by power (the level file says so).
  bool isTapFightLevel = false;

  // Timings of the fight, in seconds and world units.
  static constexpr float kFightDistance = 1.3f;
  static constexpr float kWalkSeconds = 0.5f;
  static constexpr float kLoseReportSeconds = 2.0f;
  static constexpr const char* kSequenceId = "Player";
  static constexpr float kGrowScale = 1.3f;
  // Where the run-up of the tap fight meets, either side of the midpoint (interface pixels); close
  // enough that the blows begin (under 3 units apart).
  static constexpr float kRunUpHeroOffset = 120;
  static constexpr float kRunUpBossOffset = 80;
  // Landed blows that beat a tap-fight boss.
  static constexpr int kTapFightBlows = 6;

 protected:
  void SetType(EUnitType) override {}
  void Awake() override;
  void StartUnit() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

 private:
  // A one-shot timer on the hero's timeline.
  void After(float seconds, std::function<void()> fn);
  void BuildMissingParts();
  Vec2 UnitSize() const;
  void FitSearchArea();
  Vec2 PointerScreenPosition() const;
  bool IsDragAllowed() const;
  void SetColliders(bool on);

  // Search and fight (PlayerFight.cpp)
  void SearchingTarget();
  void ApproachAndFight(Unit* enemy);
  void Fight(Unit* enemy);
  void BossKill(Unit* boss);
  void AfterAttack();
  // Nothing left to deal with in his room: the drag, the next visit tower, the boss or the win.
  void RoomDone();
  void KeepFallInRoom();
  static constexpr float kFallWallMargin = 0.25f;  // world units between his head and the wall
  static constexpr float kFallSlideSeconds = 0.35f;
  void BeingAttackedCallback();
  static bool IsWinCondition(ELevelCondition condition);
  std::string DeathAnimation() const;

  // Attack presentation (PlayerAttack.cpp)
  void OnAttackByEvent();
  void OnEndAttackByEvent();
  void AttackByEvent();
  void PlayBloodEnemy(const std::string& attack);
  void PlayHitEnemy();
  void OnSkeletonEvent(const std::string& name, const std::string& text);

  // Items (PlayerItems.cpp)
  void UseItem(ELevelCondition condition);
  void SearchOn();
  bool ApplyPower(int32_t newPower, bool grows);
  void CountLabel(int32_t from, int32_t to, float seconds);

  // Princess and boss (PlayerBoss.cpp)
  void StartSavingPrincess(Princess* princess);
  void SavePrincess();
  void PlayerFightBoss();
  void Grow();
  void EnterTapFight();
  void FightingBoss();
  void OnTapFightBlow();
  Unit* FindBoss() const;

  Vec2 _defaultPosition{};
  Ref<RoomTower> _defaultRoom;
  Ref<Node> _defaultParent;
  float _countdownAttack = 0;  // cool-down seconds left, down to 0
  std::vector<Collider2D*> _cachedSearchCollider;
  Ref<Unit> _target;
  Ref<Item> _itemTarget;
  bool _flagAttack = false;
  Vec2 _movement{};
  bool _isMouseUpDragDetected = false;
  Ref<RoomTower> _parentRoom;
  bool _dragValidateRoomFlag = false;
  int _tapFightBlows = 0;
  mutable Ref<ItemLock> _lock;
  mutable bool _lockLooked = false;
  SignalHandle _eventHandle = 0;
  SkeletonRenderer* _eventSource = nullptr;
};

}  // namespace kb
