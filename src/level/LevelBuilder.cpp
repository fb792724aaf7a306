/*
 * Builds the scene from the outside in: Build sizes a world canvas from the tower count, lays sky
 * and ground, then adds the towers and the boss area. BuildTower makes roof, rooms and foot,
 * calling CreateRoom for each room and then FillRoom, which needs the spawn point CreateRoom has
 * just set. Tower heights and room positions are left to the layout components and are final only
 * after the forced rebuild near the end of Build. Rooms are stacked in the order they are created,
 * so that order must stay the file's, top to bottom.
 */
#include "level/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/ArtImage.h"
#include "level/HomeTower.h"
#include "level/LevelArt.h"
#include "level/LevelLayers.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/UnitBuilder.h"
#include "level/VisitTower.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace kb {

namespace {

// Pins the node to one point of its parent: with both anchors equal, the size delta is the full
// size, whatever the parent measures. The pivot is the part of the node that lands there, so {0.5,
// 0} stands it on the point and {0.5, 1} hangs it below.
RectTransform* Place(Node* n, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 pos) {
  auto* r = n->AddComponent<RectTransform>();
  r->SetAnchors(anchor, anchor);
  r->SetPivot(pivot);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  return r;
}

// Anchored to the parent's corners, the node follows the parent's size and the size delta is only
// the surplus: a margin of 8 adds 16 to width and height.
RectTransform* Stretch(Node* n, float margin) {
  auto* r = n->AddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({2 * margin, 2 * margin});
  r->SetAnchoredPosition({0, 0});
  return r;
}

ArtImage* Art(Node* n, const Sprite& sprite, bool raycast = false) {
  auto* img = n->AddComponent<ArtImage>();
  img->SetSprite(sprite);
  img->SetRaycastTarget(raycast);
  return img;
}

// Without this the tower's vertical layout would stack the child as one more room and count its
// height; roof and foot must keep the place their anchors give them.
void IgnoreLayout(Node* n) { n->AddComponent<LayoutElement>()->ignoreLayout = true; }

ParticleSystem* Particles(Node* parent, const char* name, ParticleSettings s, Vec2 local) {
  Node* n = parent->CreateChild(name);
  n->SetLocalPosition(local);
  auto* ps = n->AddComponent<ParticleSystem>();
  ps->SetSettings(s);
  return ps;
}

// Counts first, because a thing's place depends on how many there are. The hero stands at the
// spawn point and takes no slot: a room with the hero and two enemies places the enemies as things
// 0 and 1 of 2.
void FillRoom(RoomTower* room, const LevelRoom& data, const UnitFactory& factory) {
  int things = 0, enemies = 0;
  for (const LevelUnit& u : data.units) things += u.type != EUnitType::Hero, enemies += u.type == EUnitType::Enemy;
  // Enemies' numbers stand at about one height: beside another enemy's, each keeps to its own
  // share of the room (an item's number sits lower, under theirs).
  const float enemyLabel = enemies > 1 ? UnitBuilder::ThingSlot(things) - 8 : 0;
  int i = 0;
  for (const LevelUnit& u : data.units) {
    float x;
    if (u.type == EUnitType::Hero) {
      x = room->spawnPoint->AnchoredPosition().x;
    } else {
      x = UnitBuilder::ThingX(i++, things, UnitBuilder::SizeOf(u).x);
    }
    UnitBuilder::Create(room->GetNode(), u, factory, x, u.type == EUnitType::Enemy ? enemyLabel : 0);
  }
}

template <class T>
T* BuildTower(Node* canvas, const std::string& name, const LevelTower& data, bool home, float x,
              const UnitFactory& factory) {
  Node* n = canvas->CreateChild(name);
  // The 700 is only a starting height that the fitter below replaces with the preferred one. The
  // bottom pivot keeps the foot on the ground while the tower grows upwards.
  Place(n, {0.5f, 0.5f}, {0.5f, 0}, {LevelBuilder::kTowerWidth, 700}, {x, LevelBuilder::kGroundY});
  ArtImage* body = Art(n, home ? LevelArt::HomeTowerWall() : LevelArt::TowerWall(), true);
  body->topInset = LevelBuilder::kRoofSpace - 30;
  auto* layout = n->AddComponent<VerticalLayoutGroup>();
  layout->SetChildAlignment(TextAnchor::UpperCenter);
  layout->SetSpacing(LevelBuilder::kFloorThickness);
  float side = (LevelBuilder::kTowerWidth - VisitTower::kRoomWidth) / 2;
  // Left, right, top, bottom. Each floor slab hangs under its room, so the gaps between rooms are
  // one slab thick (26) and the bottom inset is 70 + 26 = 96, which keeps the lowest slab clear of
  // the foot.
  layout->SetPadding({side, side, LevelBuilder::kRoofSpace, LevelBuilder::kFootHeight + LevelBuilder::kFloorThickness});
  layout->childScaleHeight = true;
  auto* fitter = n->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

  Node* roof = n->CreateChild("Rooftop");
  Place(roof, {0.5f, 1}, {0.5f, 1}, LevelArt::Roof().size, {0, 0});
  IgnoreLayout(roof);
  Art(roof, home ? LevelArt::HomeRoof() : LevelArt::Roof());
  Node* homeRoof = roof->CreateChild("HomeRoofTop");
  Stretch(homeRoof, 0);
  ArtImage* homeRoofImg = Art(homeRoof, LevelArt::HomeRoof());
  // Alpha 0 hides the home look while the node stays active; the tower component receives the
  // image below as HomeRoofTopImg.
  homeRoofImg->SetColor(Color(1, 1, 1, 0));
  Node* flag = roof->CreateChild("Flag");
  Place(flag, {0.5f, 1}, {0, 0}, LevelArt::Flag().size, {-3, -8});
  Art(flag, LevelArt::Flag());

  for (const LevelRoom& room : data.rooms) {
    RoomTower* r = LevelBuilder::CreateRoom(n, home ? LevelBuilder::RoomLook::Home : LevelBuilder::RoomLook::Visit);
    FillRoom(r, room, factory);
  }

  Node* foot = n->CreateChild("FootTage");
  Place(foot, {0.5f, 0}, {0.5f, 0}, LevelArt::Foot().size, {0, 0});
  IgnoreLayout(foot);
  Art(foot, home ? LevelArt::HomeFoot() : LevelArt::Foot());
  Node* homeFoot = foot->CreateChild("HomeFootTage");
  Stretch(homeFoot, 0);
  ArtImage* homeFootImg = Art(homeFoot, LevelArt::HomeFoot());
  homeFootImg->SetColor(Color(1, 1, 1, 0));

  ParticleSettings smoke = ParticlePresets::Smoke();
  ParticleSettings boom = ParticlePresets::Explosion();
  T* tower = n->AddComponent<T>();
  tower->fitter.Reset(fitter);
  tower->tower.Reset(body);
  tower->verticalLayoutGroup.Reset(layout);
  tower->towerJapan = LevelArt::JapanTowerWall();
  tower->flag.Reset(flag);
  tower->HomeRoofTopImg.Reset(homeRoofImg);
  tower->HomeFootTageImg.Reset(homeFootImg);
  tower->FootTage.Reset(foot);
  tower->Rooftop.Reset(roof);
  tower->smoke.Reset(Particles(n, "Smoke", smoke, {0, LevelBuilder::kFootHeight + 60}));
  tower->explosion.Reset(Particles(n, "Explosion", boom, {0, 500}));
  return tower;
}

// The boss moves left by half its own width, so one 300 wide goes to x = -150, while the princess
// has a fixed place at 200.
void BuildBoss(Node* canvas, const LevelBoss& boss, float x, const UnitFactory& factory) {
  Node* area = canvas->CreateChild("BossArea");
  Place(area, {0.5f, 0.5f}, {0.5f, 0}, {700, 400}, {x, LevelBuilder::kGroundY});
  UnitBuilder::Create(area, boss.unit, factory, -UnitBuilder::SizeOf(boss.unit).x / 2);
  if (boss.princess) UnitBuilder::Create(area, *boss.princess, factory, 200);
}

}  // namespace

// The position given here is provisional, since the tower's layout places the room. Highlight and
// home look start inactive, and units are left to the caller.
RoomTower* LevelBuilder::CreateRoom(Node* tower, RoomLook look) {
  bool home = look == RoomLook::Home;
  Node* n = tower->CreateChild("Room");
  n->SetTag(LevelLayers::kSlotTag);
  n->SetLayer(LevelLayers::Room());
  const Vec2 size{VisitTower::kRoomWidth, VisitTower::kRoomHeight};
  Place(n, {0.5f, 1}, {0.5f, 0.5f}, size, {0, 0});
  Art(n, home ? LevelArt::HomeRoom() : LevelArt::Room(), true);
  auto* touch = n->AddComponent<BoxCollider2D>();
  touch->SetSize(size);
  touch->SetIsTrigger(true);

  Node* highlight = n->CreateChild("Highlight");
  Stretch(highlight, 8);
  ArtImage* highlightImg = Art(highlight, LevelArt::HighlightCan());
  highlight->SetActive(false);

  Node* slot1 = n->CreateChild("Slot1");
  Stretch(slot1, 0);
  Art(slot1, LevelArt::HomeRoom())->SetColor(Color(1, 1, 1, 0));
  slot1->SetActive(false);

  Node* floor = n->CreateChild("Floor_2");
  Vec2 floorSize{size.x + 20, kFloorThickness};
  Place(floor, {0.5f, 0}, {0.5f, 1}, floorSize, {0, 0});
  Art(floor, LevelArt::Floor());
  floor->SetTag(LevelLayers::kGroundTag);
  auto* floorBox = floor->AddComponent<BoxCollider2D>();
  floorBox->SetSize(floorSize);
  // The slab's pivot is its top edge, so the box is moved down by half the thickness, 13, to cover
  // the drawn slab.
  floorBox->SetOffset({0, -kFloorThickness / 2});

  Node* spawn = n->CreateChild("SpawnPoint");
  auto* spawnRect = Place(spawn, {0.5f, 0}, {0, 0}, {10, 10}, {-170, 60});

  auto* room = n->AddComponent<RoomTower>();
  room->floor.Reset(floorBox);
  room->spawnPoint.Reset(spawnRect);
  room->selectedObject.Reset(highlightImg);
  room->canSelectSprite = LevelArt::HighlightCan();
  room->cantSelectSprite = LevelArt::HighlightCant();
  return room;
}

LevelMap* LevelBuilder::Build(const LevelData& level, Node* parent, const UnitFactory& factory) {
  // Without a parent the map goes into the current engine, so one must exist then.
  Engine& engine = parent ? parent->GetEngine() : *Engine::Current();
  Node* mapNode = engine.CreateNode("LevelMap", parent);
  int visits = static_cast<int>(level.visitTowers.size());
  // With three visit towers lastX = 280 + 580 * 2 = 1440, and a boss stands at 2060. The canvas is
  // centred on the map, so its width is twice the farthest reach plus 900 to spare: 2 * (2060 +
  // 900) = 5920.
  float lastX = kFirstVisitX + kVisitStep * std::max(0, visits - 1);
  float bossX = lastX + kBossStep;
  float right = level.boss ? bossX : lastX;
  float width = 2 * (std::max(std::fabs(kHomeX), right) + 900);

  Canvas* canvas = Canvas::CreateWorldCanvas(engine, "Canvas", {width, kCanvasHeight}, mapNode->Position(), nullptr, mapNode);
  Node* cn = canvas->GetNode();

  Node* backdrop = cn->CreateChild("Backdrop");
  Place(backdrop, {0.5f, 0.5f}, {0.5f, 0}, {width + 2000, kCanvasHeight}, {0, kGroundY - 300});
  Art(backdrop, LevelArt::Sky());

  Node* ground = cn->CreateChild("Ground");
  Vec2 groundSize{width + 2000, 600};
  Place(ground, {0.5f, 0.5f}, {0.5f, 1}, groundSize, {0, kGroundY});
  Art(ground, LevelArt::Ground());
  ground->SetTag(LevelLayers::kGroundTag);
  auto* groundBox = ground->AddComponent<BoxCollider2D>();
  groundBox->SetSize(groundSize);
  groundBox->SetOffset({0, -groundSize.y / 2});

  BuildTower<HomeTower>(cn, "HomeTower", level.homeTower, true, kHomeX, factory);
  for (int i = 0; i < visits; ++i)
    BuildTower<VisitTower>(cn, "VisitTower" + std::to_string(i), level.visitTowers[i], false,
                           kFirstVisitX + kVisitStep * i, factory);
  if (level.boss) BuildBoss(cn, *level.boss, bossX, factory);

  auto* map = mapNode->AddComponent<LevelMap>();
  map->condition = level.condition;
  map->DurationMoveCamera = level.DurationMoveCamera;
  map->indexVisitTower = level.indexVisitTower;
  LayoutRebuilder::ForceRebuild(cn->GetComponent<RectTransform>());
  // Over everything else, laid out against the finished rooms.
  factory.CreateTutorial(*map, level.tutorial);
  return map;
}

}  // namespace kb
