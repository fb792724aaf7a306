/*
 * Runs the hero through a level. StartUnit completes his parts, wires the drag, attack and
 * skeleton callbacks and opens a drag turn; landing on the floor of his target room switches the
 * turn to Searching, while Update counts down the attack delay and calls the search and boss
 * steps. Facts about the level come from the LevelMap above him, with defaults when there is none.
 * His look is combined from swordNames, the default skin and the worn skin.
 */
#include "hero/Player.h"

#include "enemies/SkeletonAttackHandle.h"
#include "hero/ItemLock.h"
#include "hero/PlayerDragTranslate.h"
#include "hero/PlayerHost.h"
#include "level/HomeTower.h"
#include "level/LevelData.h"
#include "level/LevelLayers.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/VisitTower.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/FingerSelectable.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "services/SoundController.h"

namespace kb {

Player::Player() : PointerHandler(PointerHandler::kDown | PointerHandler::kUp) {}

void Player::Setup(const LevelUnit& data) {
  Unit::Setup(data);
  hasKey = data.hasKey;
  EquipType = data.EquipType;
  // An empty skin name in the level data leaves the current one in place.
  if (!data.skinHammer.empty()) skinHammer = data.skinHammer;
  if (!data.skinKnuckle.empty()) skinKnuckle = data.skinKnuckle;
  if (!data.skinHand.empty()) skinHand = data.skinHand;
}

void Player::Awake() {}

SkeletonRenderer* Player::Skeleton() const { return skeleton.Get(); }

// An asset set on the hero comes first and is shared with the caller; the fallback pointer must
// not be kept longer than the renderer holds its data.
std::shared_ptr<const SkeletonData> Player::SkeletonDataAsset() const {
  if (skeletonDataAsset) return skeletonDataAsset;
  if (SkeletonRenderer* s = skeleton.Get(); s && s->Player().HasData()) {
    // The renderer's data is shared; hand out a non-owning alias of it.
    return std::shared_ptr<const SkeletonData>(std::shared_ptr<const SkeletonData>{}, s->Player().Data());
  }
  return nullptr;
}

// Searched anew on each call, so the answer follows reparenting. It is null outside a level map,
// which the accessors below turn into null, 0, KillAll or false.
LevelMap* Player::Map() const { return GetNode()->GetComponentInParent<LevelMap>(); }

Tower* Player::VisitTowerNow() const {
  LevelMap* map = Map();
  return map ? map->visitTower() : nullptr;
}

Tower* Player::VisitTowerAt(int index) const {
  LevelMap* map = Map();
  // With two towers, indexes 0 and 1 are valid; -1 and 2 give null, as a missing map does.
  if (!map || index < 0 || static_cast<size_t>(index) >= map->visitTowers.size()) return nullptr;
  return map->visitTowers[static_cast<size_t>(index)];
}

int Player::VisitTowerIndex() const {
  LevelMap* map = Map();
  return map ? map->indexVisitTower : 0;
}

Tower* Player::Home() const {
  LevelMap* map = Map();
  return map ? map->homeTower.Get() : nullptr;
}

ELevelCondition Player::Condition() const {
  LevelMap* map = Map();
  return map ? map->condition : ELevelCondition::KillAll;
}

bool Player::HasNewVisitTower() const {
  LevelMap* map = Map();
  return map && map->hasNewVisitTower();
}

PlayerHost* Player::Host() const { return PlayerHost::Find(GetEngine()); }

void Player::After(float seconds, std::function<void()> fn) {
  // The delays share one id, so KillSequence drops the pending ones together, StartUnit's delayed
  // skin change among them.
  Tweens::Delay(GetEngine(), seconds, std::move(fn)).SetId(kSequenceId).SetTarget(this);
}

void Player::KillSequence() { Tweens::Kill(GetEngine(), kSequenceId); }

namespace {
// The level map says whether its boss is met in the tap fight, once it carries that.
template <class M>
bool MapSaysTapFight(const M& map) {
  // The requires test lets this compile for a map type without the field; the answer is then
  // false.
  if constexpr (requires { map.bossTapFight; }) return map.bossTapFight;
  else return false;
}
}  // namespace

void Player::StartUnit() {
  // Must come first: the callbacks below are wired only to parts that already exist.
  BuildMissingParts();
  if (LevelMap* map = Map(); map && MapSaysTapFight(*map)) isTapFightLevel = true;
  if (PlayerDragTranslate* drag = dragTranslate.Get()) {
    drag->valiateAction = [this] { ValidateChooseRoom(); };
    if (selectableByFinger) drag->Use.SetRequiredSelectable(selectableByFinger.Get());
  }
  if (SkeletonAttackHandle* handle = attackHandle.Get()) {
    handle->_onAttackAction = [this] { OnAttackByEvent(); };
    handle->_onEndAttackAction = [this] { OnEndAttackByEvent(); };
  }
  if (SkeletonRenderer* s = skeleton.Get()) {
    // The source is kept beside the handle, because the handle has meaning only for the skeleton
    // it was connected to.
    _eventSource = s;
    _eventHandle = s->State().Event.Connect([this](TrackEntry&, const SkeletonEvent& e) {
      OnSkeletonEvent(e.name, e.stringValue);
    });
  }
  // Records his starting place before the first drag can move him, so ResetPlayerState has
  // somewhere to return to.
  UpdateDefault();
  StartDragTurn();
  PlayIdle(true);
  After(1.0f, [this] { ChangeSword(skinHand); });
}

void Player::OnDestroy() {
  // Compared with the current skeleton before use, so one that was destroyed or swapped in the
  // meantime is not touched.
  if (_eventSource && _eventHandle && skeleton.Get() == _eventSource) _eventSource->State().Event.Disconnect(_eventHandle);
  _eventHandle = 0;
}

// The level builder lays the hero out as every unit (children "View", "Body", "Power"); the parts
// it does not make are made here: his skeleton, the search area, the effects, the key.
void Player::BuildMissingParts() {
  // Fields already set are kept, so a repeated call builds nothing twice. The power label is only
  // looked up: without a "Power" child it stays null.
  Node* node = GetNode();
  Node* view = node->Find("View");
  if (!view) view = node->CreateChild("View");
  if (!skeleton) skeleton.Reset(node->GetComponentInChildren<SkeletonRenderer>(true));
  if (!skeleton) {
    Vec2 size = UnitSize();
    Node* holder = view->CreateChild("Skeleton");
    holder->SetLocalPosition({size.x / 2, 0});
    auto* graphic = holder->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData("hero");
    skeleton.Reset(graphic);
    // The placeholder figure keeps taking the touches but is no longer seen.
    if (auto* figure = view->GetComponent<Graphic>()) figure->SetColor(figure->Color().WithAlpha(0));
  }
  // The relay sits on the skeleton's node, so this step has to follow the one that secures the
  // skeleton.
  if (!attackHandle) {
    Node* at = skeleton->GetNode();
    auto* relay = at->GetComponent<SkeletonAttackHandle>();
    attackHandle.Reset(relay ? relay : at->AddComponent<SkeletonAttackHandle>());
  }
  if (!rigid2D) rigid2D.Reset(node->GetComponent<Rigidbody2D>());
  if (!rigid2D) {
    auto* body = node->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    rigid2D.Reset(body);
  }
  if (!coll2D)
    if (Node* body = node->Find("Body")) coll2D.Reset(body->GetComponent<Collider2D>());
  if (!coll2D) {
    Vec2 size = UnitSize();
    Node* body = node->CreateChild("Body");
    body->SetLocalPosition(size * 0.5f);
    auto* box = body->AddComponent<BoxCollider2D>();
    // For a unit of 100 by 150 the box is 70 by 135, on a node at (50, 75).
    box->SetSize({size.x * 0.7f, size.y * 0.9f});
    coll2D.Reset(box);
  }
  if (!searchTargetCollider) {
    Node* area = node->CreateChild("SearchArea");
    area->SetLayer(node->Layer());
    auto* box = area->AddComponent<BoxCollider2D>();
    // A trigger reports overlaps without blocking movement. Its unit-sized box is a starting size
    // that FitSearchArea can replace with the room's.
    box->SetIsTrigger(true);
    Vec2 size = UnitSize();
    box->SetOffset(size * 0.5f);
    box->SetSize(size);
    searchTargetCollider.Reset(box);
  }
  // kAll counts as not configured and gives way to the level's search mask; a narrower mask set
  // beforehand stays.
  if (searchTargetMark == Layers::kAll) searchTargetMark = LevelLayers::SearchMask();
  if (!txtDamage)
    if (Node* power = node->Find("Power")) txtDamage.Reset(power->GetComponent<Label>());
  if (!selectableByFinger) selectableByFinger.Reset(node->GetComponent<FingerSelectable>());
  if (!selectableByFinger) selectableByFinger.Reset(node->AddComponent<FingerSelectable>());
  if (!dragTranslate) dragTranslate.Reset(node->GetComponent<PlayerDragTranslate>());
  if (!dragTranslate) dragTranslate.Reset(node->AddComponent<PlayerDragTranslate>());

  // Takes the field by reference and fills it in place; an effect that is already set keeps its
  // own settings.
  auto effect = [&](Ref<ParticleSystem>& field, const char* name, ParticleSettings settings) {
    if (field) return;
    Node* child = node->CreateChild(name);
    child->SetLocalPosition(UnitSize() * 0.5f);
    auto* p = child->AddComponent<ParticleSystem>();
    p->SetSettings(settings);
    field.Reset(p);
  };
  effect(effectIncreaseDamge, "effectIncreaseDamge", ParticlePresets::Sparkles());
  effect(effectPickSword, "effectPickSword", ParticlePresets::Sparkles());
  effect(effectHit, "effectHit", ParticlePresets::Hit());
  effect(effectHitEnemy, "effectHitEnemy", ParticlePresets::Hit());
  effect(effectFingerPress, "effectFingerPress", ParticlePresets::Sparkles());
  effect(effectBlood, "effectBlood", ParticlePresets::Blood());
  effect(effectBlood2, "effectBlood2", ParticlePresets::Blood());
  effect(effectBlood3, "effectBlood3", ParticlePresets::Blood());
  effect(effectBloodSaw, "effectBloodSaw", ParticlePresets::Blood());
  effect(effectFadeIn, "effectFadeIn", ParticlePresets::Smoke());
  effect(effectFadeOut, "effectFadeOut", ParticlePresets::Smoke());
  if (!keyObject) {
    Node* key = node->Find("Key");
    if (!key) {
      key = node->CreateChild("Key");
      key->SetLocalPosition({UnitSize().x * 0.8f, UnitSize().y * 0.5f});
      auto* rect = key->AddComponent<RectTransform>();
      rect->SetSizeDelta({40, 20});
      auto* look = key->AddComponent<Image>();
      look->SetShape(Image::ShapeKind::RoundedRect);
      look->SetCornerRadius(6);
      look->SetColor(Color::Hex(0xffd23f));
      // The key takes no touches, so it cannot catch a press meant for the hero beneath it.
      look->SetRaycastTarget(false);
    }
    // Hidden whether it was found or just made; hasKey plays no part here.
    key->SetActive(false);
    keyObject.Reset(key);
  }
}

Vec2 Player::UnitSize() const {
  if (auto* rect = GetNode()->GetComponent<RectTransform>()) return rect->Size();
  return {100, 150};
}

// His search covers the room he stands in and nothing else (a neighbour tower is close by).
void Player::FitSearchArea() {
  // During a boss fight the area keeps the size it had.
  if (isFightBoss) return;
  auto* area = dynamic_cast<BoxCollider2D*>(searchTargetCollider.Get());
  RoomTower* room = GetNode()->Parent() ? GetNode()->Parent()->GetComponentInParent<RoomTower>() : nullptr;
  auto* rect = room ? room->GetNode()->GetComponent<RectTransform>() : nullptr;
  if (!area || !rect) return;
  Vec2 corners[4];
  rect->WorldCorners(corners);
  Affine toLocal = area->GetNode()->WorldToLocal();
  // Takes two opposite corners of the room into the area's space. The min and max put them in
  // order if an axis is flipped: (200, 0) and (0, 100) give an offset of (100, 50) and a size of
  // (200, 100).
  Vec2 a = toLocal.Apply(corners[0]), b = toLocal.Apply(corners[2]);
  Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  area->SetOffset((lo + hi) * 0.5f);
  area->SetSize(hi - lo);
}

void Player::SetColliders(bool on) {
  for (Collider2D* c : {coll2D.Get(), groundCollider.Get(), searchTargetCollider.Get()})
    if (c) c->SetEnabled(on);
}

void Player::UpdateDefault() {
  // The local position has meaning only under this parent, so the two are recorded together, with
  // the room as a fallback parent.
  _defaultPosition = GetNode()->LocalPosition();
  Node* parent = GetNode()->Parent();
  _defaultParent.Reset(parent);
  _defaultRoom.Reset(parent ? parent->GetComponentInParent<RoomTower>() : nullptr);
}

void Player::ResetPlayerState() {
  Node* parent = _defaultParent.Get();
  // If the recorded parent is gone, the room's own node takes its place.
  if (!parent && _defaultRoom) parent = _defaultRoom->GetNode();
  if (parent && GetNode()->Parent() != parent) GetNode()->SetParent(parent, false);
  // Set after the reparenting, since the recorded position is local to that parent.
  GetNode()->SetLocalPosition(_defaultPosition);
}

void Player::SetParentRoom(RoomTower* room) { _parentRoom.Reset(room); }
RoomTower* Player::ParentRoom() const { return _parentRoom.Get(); }

void Player::StartDragTurn() {
  turn = ETurn::Drag;
  // countdownAttack is the full delay and _countdownAttack the time left, so each drag turn starts
  // with a full wait.
  _countdownAttack = countdownAttack;
  if (PlayerHost* host = Host()) host->OnHeroDragTurnStarted();
  // The room he stands in no longer takes touches.
  if (RoomTower* room = _parentRoom.Get())
    if (auto* box = room->GetNode()->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
}

void Player::Update() {
  PlayerHost* host = Host();
  EGameState state = host ? host->GameState() : EGameState::Playing;
  // Outside Playing only the None and Drag turns stop; a search or fight already under way goes
  // on. Without a host the game counts as being played.
  if (state != EGameState::Playing && (turn == ETurn::None || turn == ETurn::Drag)) return;
  // The local variable `state` hides the unit's own, hence this->.
  if (this->state == EUnitState::Invalid) return;
  // Counted before the onboarding check, so the delay runs down during onboarding while the search
  // and the fight wait.
  _countdownAttack = std::max(0.0f, _countdownAttack - DeltaTime());
  if (host && host->IsOnboarding()) return;
  SearchingTarget();
  FightingBoss();
}

// Landing: touching the floor of the room he was dropped into starts the search.
void Player::OnCollisionEnter2D(const Collision2D& collision) {
  // Without this flag a contact with the floor does not count as a landing, whatever room is set.
  if (!_isMouseUpDragDetected) return;
  RoomTower* room = _parentRoom.Get();
  if (room && collision.collider && collision.collider == room->floor.Get()) turn = ETurn::Searching;
}

void Player::OnBeingAttacked() {
  isAttacking = false;
  isAttacked = true;
}

void Player::TargetClearTracks() {
  Unit* target = _target.Get();
  if (!target || (target->Type() != EUnitType::Enemy && target->Type() != EUnitType::Boss)) return;
  // Unit gives no direct way to the tracks here, so the skeleton is reached through IAnim; a
  // target without one is left alone.
  if (auto* anim = dynamic_cast<IAnim*>(target))
    if (SkeletonRenderer* s = anim->Skeleton()) s->Player().ClearTracks();
}

void Player::PlayAnim(std::string_view nameAnim, bool isLoop) {
  if (SkeletonRenderer* s = skeleton.Get()) s->Player().SetAnimation(0, nameAnim, isLoop);
}

void Player::PlayIdle(bool) {
  PlayerHost* host = Host();
  // Refused after a loss or his death, so a late callback, such as the end of a teleport's fade,
  // cannot replace the death animation with idling.
  if ((host && host->GameState() == EGameState::Lose) || IsDie) return;
  PlayAnim("Idle", true);
}

void Player::PLayMove(bool isLoop) { PlayAnim("Walk", isLoop); }

void Player::PlayLose(bool) { PlayAnim("Die", true); }

// The weapon or key attachments, over the catalogue's default skin and the skin the player wears.
void Player::ChangeSword(const std::string& swordName) {
  if (!swordName.empty()) {
    // A weapon replaces the list, while "Key" is added to it. With hasKey and no lock in the
    // level, weapon "A" gives {"Key", "A"}; with a lock it gives just {"A"}.
    if (swordName != "Key") {
      swordNames.clear();
      if (hasKey && !LevelLock()) swordNames.push_back("Key");
    }
    swordNames.push_back(swordName);
  }
  // An empty name changes nothing in the list but still reapplies it, which picks up a newly worn
  // skin.
  if (!swordNames.empty()) ApplySkins();
}

void Player::DontUseSwordAnymore() {
  // This drops the key attachment as well, and the skins are applied even though the list is now
  // empty.
  swordNames.clear();
  ApplySkins();
}

void Player::ApplySkins() {
  SkeletonRenderer* s = skeleton.Get();
  if (!s) return;
  // Works on a copy, so the default and worn skins do not pile up in swordNames from call to call.
  std::vector<std::string> skins = swordNames;
  std::string defaultSkin = ResourcesController::Hero ? ResourcesController::Hero->skinNameDefault : std::string();
  skins.push_back(defaultSkin.empty() ? "default" : defaultSkin);
  // Skipped when it equals the default just added, so the same skin is not combined twice.
  if (std::string worn = Data::CurrentSkinHero(); !worn.empty() && worn != skins.back()) skins.push_back(worn);
  s->Player().CombineSkins("skin", skins);
  // Resetting the slots clears attachments left from the previous skin; Apply then puts the
  // current animation back over the setup pose.
  s->Player().SetSlotsToSetupPose();
  s->Player().Apply();
}

ItemLock* Player::LevelLock() const {
  if (_lockLooked) return _lock.Get();
  // The first lookup settles the answer, null included, so it must come after the hero is placed
  // under his level map.
  _lockLooked = true;
  if (LevelMap* map = Map()) _lock.Reset(map->GetNode()->GetComponentInChildren<ItemLock>(true));
  return _lock.Get();
}

}  // namespace kb
