/*
 * Turns a level's tutorial block into a node tree under the map's canvas. Build finds the hero,
 * makes an inactive root and picks a builder by the block's class; the builders lay out cards,
 * bubbles and hand loops and fill the references of the component they add. When one lacks what it
 * needs, the root is destroyed again. Otherwise the drawables get a common sorting order and the
 * root is switched on, which sets the tutorial going.
 */
#include "flow/OnboardingBuilder.h"

#include <string>

#include "flow/ArrowGraphic.h"
#include "flow/Onboarding.h"
#include "flow/Onboarding1.h"
#include "flow/OnboardingHand.h"
#include "flow/Tutorial.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Drawable.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr const char* kWhere = "Level tutorial: ";
constexpr float kHandScale = 175;  // pixels per skeleton unit: a hand about 160 pixels tall
constexpr float kHandBesideHero = 50;  // pixels from the hero's right edge to the fingertip

// A hint's label: a term follows the player's language, any other text is shown as written.
Label* SayText(Node* parent, const std::string& text, float fontSize, Vec2 size) {
  const bool term = Localization::HasTerm(text);
  Label* label = UiStyle::CreateText(parent, "Text", term ? std::string() : text, fontSize, size, Palette::Ink);
  if (term) UiStyle::Localize(label, text);
  label->SetBold(true);
  return label;
}

// The first hero found in the map's tree is taken; null when there is none, which the kinds that
// draw a hand check for.
Node* HeroOf(LevelMap& map) {
  for (Unit* u : map.GetNode()->GetComponentsInChildren<Unit>(true))
    if (u->Type() == EUnitType::Hero) return u->GetNode();
  return nullptr;
}

// A cream hint card with dark text, centred at `at`.
Node* Hint(Node* parent, const std::string& name, const std::string& text, Vec2 size, Vec2 at) {
  Image* card = UiStyle::CreateCard(parent, name, size, at);
  card->SetRaycastTarget(false);
  // The margins are totals for both sides: a 760 by 150 card leaves 690 by 106 for the text.
  SayText(card->GetNode(), text, 50, {size.x - 70, size.y - 44});
  return card->GetNode();
}

// A speech bubble whose tail points down at what it names, `tailX` from the bubble's centre.
Node* Bubble(Node* parent, const std::string& name, const std::string& text, Vec2 at, float tailX) {
  const Vec2 size{220, 96};
  Image* body = UiFactory::CreateImage(parent, name, size, Color::White(), Image::ShapeKind::RoundedRect);
  body->SetCornerRadius(34);
  body->SetOutline(5, Palette::Outline);
  body->SetRaycastTarget(false);
  body->GetRectTransform()->SetAnchoredPosition(at);
  Node* tail = UiFactory::CreateRect(body->GetNode(), "Tail", {44, 34}, {tailX, -size.y / 2 - 12})->GetNode();
  auto* tri = tail->AddComponent<ArrowGraphic>();
  tri->style = ArrowGraphic::Style::Tail;
  tri->outline = 5;
  SayText(body->GetNode(), text, 38, {size.x - 30, size.y - 20});
  return body->GetNode();
}

// Where the hand's fingertip goes: the hand and its chevrons rise above that point, so the
// fingertip stays low and to the side of every power number: beside the hero's body (his number
// is over his head) and on the floor of the room where he will land (its things and their
// numbers stand to the right of that).
Node* HandPointBeside(Node* hero) {
  // The rounds of a level share one point: a later call finds the child made by the first. As a
  // child it moves along with the hero.
  Node* point = hero->Find("HandPoint");
  if (point) return point;
  point = hero->CreateChild("HandPoint");
  const auto* rect = hero->GetComponent<RectTransform>();
  const Rect r = rect ? rect->LocalRect() : Rect{};
  // Measured from the rectangle's left edge: with x -40 and width 80 the point stands at -40 + 80
  // + 50 = 90. Its height is 30 percent of the way up from the rectangle's y.
  point->SetLocalPosition({r.x + r.w + kHandBesideHero, r.y + r.h * 0.3f});
  return point;
}

// Falls back to the room's own node when it has no RoomTower or no spawn point; the loop then aims
// at the centre of that node's rectangle, or at its position.
Node* HandPointIn(Node* room) {
  auto* r = room->GetComponent<RoomTower>();
  return r && r->spawnPoint ? r->spawnPoint->GetNode() : room;
}

// The hand, its ring and the arrows of a drag hint from the hero to `to`.
void BuildHand(Node* parent, OnboardingHandLoop& loop, Node* hero, Node* to) {
  if (hero) hero = HandPointBeside(hero);
  if (to) to = HandPointIn(to);
  // Only the height matters here: RememberArrows keeps it, while the width is worked out from the
  // distance between the two points.
  RectTransform* arrows = UiFactory::CreateRect(parent, "Arrows", {0, 64});
  auto* chevrons = arrows->GetNode()->AddComponent<ArrowGraphic>();
  chevrons->SetColor(Palette::Gold);
  chevrons->outline = 5;

  Node* fxNode = UiFactory::CreateRect(parent, "FX", {10, 10})->GetNode();
  auto* fx = fxNode->AddComponent<ParticleSystem>();
  ParticleSettings ring = ParticlePresets::Sparkles();
  ring.burstCount = 14;
  // No steady rate, no loop and no start on awake leave a single burst of 14, fired when the loop
  // restarts the system after a press. The loop also waits out the 0.25 s duration before it
  // drags.
  ring.rateOverTime = 0;
  ring.duration = 0.25f;
  ring.looping = false;
  ring.playOnAwake = false;
  ring.lifetimeMin = 0.25f, ring.lifetimeMax = 0.4f;
  ring.speedMin = 1.2f, ring.speedMax = 1.8f;
  ring.sizeMin = 0.09f, ring.sizeMax = 0.14f;
  ring.palette = {Color::White(), Palette::Gold};
  fx->SetSettings(ring);

  Node* handNode = UiFactory::CreateRect(parent, "Hand", {10, 10})->GetNode();
  auto* hand = handNode->AddComponent<SkeletonGraphic>();
  hand->SetScale(kHandScale);
  loop.skeletonDataAsset = SkeletonData::Load("tutorial_hand");
  if (loop.skeletonDataAsset) {
    hand->SetSkeletonData(loop.skeletonDataAsset);
    hand->Player().SetAnimation(0, "Idle", true);
  }

  loop.StartObject.Reset(hero);
  loop.EndObject.Reset(to);
  loop.HandObject.Reset(hand);
  loop.FX.Reset(fx);
  loop.Arrows.Reset(arrows);
}

Node* RoomOrWarn(LevelMap& map, const Json& block, const char* key = "to") {
  std::string place = block.GetString(key);
  // A missing name is not logged here, since a round may do without a hand; a name that leads to
  // no room is.
  if (place.empty()) return nullptr;
  Node* room = OnboardingBuilder::FindRoom(map, place);
  if (!room) Log::Warn(kWhere, "no room \"", place, "\" for the hand");
  return room;
}

bool BuildOnboarding1(LevelMap& map, Node* root, const Json& t, Node* hero) {
  Node* to = RoomOrWarn(map, t);
  // Checked before the component is added, so a failure leaves only the bare root for Build to
  // destroy.
  if (!hero || !to) {
    Log::Warn(kWhere, "Onboarding1 needs the hero and a room \"to\"");
    return false;
  }
  auto* o = root->AddComponent<Onboarding1>();

  Node* round1 = UiFactory::CreateRect(root, "Round1", {0, 0})->GetNode();
  Hint(round1, "Text", t.GetString("round1", "Tutorial_DragHero"), {760, 150}, {0, OnboardingBuilder::kHintY});
  BuildHand(round1, o->hand, hero, to);

  Node* round2 = UiFactory::CreateRect(root, "Round2", {0, 0})->GetNode();
  Node* atRoom = UiFactory::CreateRect(round2, "AtRoom", {0, 0})->GetNode();
  // Over the room's centre the hero's power stands at x -120 and a lone enemy's at x +65.
  Node* heroBubble = Bubble(atRoom, "TextBackgroundHero", t.GetString("hero", "Tutorial_ThisIsYou"), {-130, 225}, 10);
  // Bubble centre plus tail offset gives the two tips: -130 + 10 = -120 for the hero and 110 - 45
  // = 65 for the enemy.
  Node* enemyBubble = Bubble(atRoom, "TextBackgroundEnemy", t.GetString("enemy", "Tutorial_WeakerEnemy"), {110, 225}, -45);
  RectTransform* arrow = UiFactory::CreateRect(atRoom, "Arrow", {92, 54}, {-12, -40});
  auto* solid = arrow->GetNode()->AddComponent<ArrowGraphic>();
  solid->style = ArrowGraphic::Style::Solid;
  solid->SetColor(Palette::Gold);
  solid->outline = 5;
  // Hangs under Round2 and not under AtRoom, so it keeps its place when the labels are moved over
  // the hero's room.
  Node* text2 = Hint(round2, "Text2", t.GetString("text2", "Tutorial_MorePowerWins"),
                     {860, 160}, {0, OnboardingBuilder::kHintY});

  o->Round1.Reset(round1);
  o->Round2.Reset(round2);
  o->RoomLabels.Reset(atRoom);
  o->Hero.Reset(hero);
  o->TextBackgroundHero.Reset(heroBubble);
  o->TextBackgroundEnemy.Reset(enemyBubble);
  o->Arrow.Reset(arrow->GetNode());
  o->Text2.Reset(text2);
  return true;
}

bool BuildOnboarding(LevelMap& map, Node* root, const Json& t, Node* hero) {
  Json rounds = t.Get("rounds");
  if (!rounds.IsArray() || rounds.Size() == 0) {
    Log::Warn(kWhere, "Onboarding needs a list of \"rounds\"");
    return false;
  }
  auto* o = root->AddComponent<Onboarding>();
  int i = 0;
  for (const Json& r : rounds.Items()) {
    // A panel is made even for an entry with neither text nor hand, so Rounds keeps the count and
    // order of the file's list.
    Node* round = UiFactory::CreateRect(root, "Round" + std::to_string(++i), {0, 0})->GetNode();
    if (std::string text = r.GetString("text"); !text.empty())
      Hint(round, "Text", text, {940, 150}, {0, OnboardingBuilder::kHintY});
    if (Node* to = RoomOrWarn(map, r); to && hero) {
      // The hand's component sits on a node inside the panel, so hiding the panel disables it and
      // stops its loop.
      Node* handRoot = UiFactory::CreateRect(round, "Hand", {0, 0})->GetNode();
      BuildHand(handRoot, handRoot->AddComponent<OnboardingHand>()->hand, hero, to);
    }
    o->Rounds.emplace_back(round);
  }
  return true;
}

}  // namespace

// The letter picks the tower, counted from 0, and the digits pick the room, counted from 1: "B2"
// is the second child with a RoomTower under VisitTower1. Other children do not shift the
// numbering.
Node* OnboardingBuilder::FindRoom(LevelMap& map, const std::string& place) {
  if (place.size() < 2 || place[0] < 'A' || place[0] > 'Z') return nullptr;
  int number = 0;
  for (size_t i = 1; i < place.size(); ++i) {
    // The limit is tested before the multiplication, so number never passes 10009 and a long run
    // of digits cannot overflow it.
    if (place[i] < '0' || place[i] > '9' || number > 1000) return nullptr;
    number = number * 10 + (place[i] - '0');
  }
  Node* tower = map.GetNode()->Find("Canvas/VisitTower" + std::to_string(place[0] - 'A'));
  if (!tower || number < 1) return nullptr;
  int seen = 0;
  for (size_t i = 0; i < tower->ChildCount(); ++i) {
    Node* c = tower->Child(i);
    if (c->GetComponent<RoomTower>() && ++seen == number) return c;
  }
  return nullptr;
}

void OnboardingBuilder::Build(LevelMap& map, const Json& tutorial) {
  if (!tutorial.IsObject()) return;
  Node* canvas = map.GetNode()->Find("Canvas");
  if (!canvas) return;
  const std::string kind = tutorial.GetString("class");
  Node* hero = HeroOf(map);

  // Built inactive: the tutorials take their first steps once every reference is in.
  RectTransform* rootRect = UiFactory::CreateRect(canvas, "Tutorial", {0, 0});
  Node* root = rootRect->GetNode();
  root->SetActive(false);
  bool built = false;
  if (kind == "Onboarding1") {
    built = BuildOnboarding1(map, root, tutorial, hero);
  } else if (kind == "Onboarding") {
    built = BuildOnboarding(map, root, tutorial, hero);
  } else if (kind == "OnboardingHand") {
    if (Node* to = RoomOrWarn(map, tutorial); to && hero) {
      BuildHand(root, root->AddComponent<OnboardingHand>()->hand, hero, to);
      built = true;
    }
  } else if (kind == "Tutorial") {
    Hint(root, "Text", tutorial.GetString("text"), {940, 156}, {0, kHintY});
    root->AddComponent<Tutorial>();
    built = true;
  } else {
    Log::Warn(kWhere, "unknown class \"", kind, "\"");
  }
  if (!built) {
    root->Destroy();
    return;
  }
  // Runs once the whole tree is built, because a drawable added later would miss the order.
  // Inactive nodes are included because the root is still switched off.
  for (Drawable* d : root->GetComponentsInChildren<Drawable>(true)) d->SetSortingOrder(kSortingOrder);
  root->SetActive(true);
}

}  // namespace kb
