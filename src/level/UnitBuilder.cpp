/*
 * Turns one level entry into a node tree with look, collider and number, then hands the node to
 * the factory for its component. The size from SizeOf drives the rest: it sets the rectangle,
 * places the skeleton and scales the collider. ThingX and ThingSlot divide the room's width among
 * its things, giving left edges and label widths that match the arguments of Create. The children
 * and layers come before the factory call, so the new component finds them in place.
 */
#include "level/UnitBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "level/GenericItem.h"
#include "level/LevelLayers.h"
#include "level/Unit.h"
#include "level/UnitFactory.h"
#include "level/UnitFigure.h"
#include "platform/core/Node.h"
#include "platform/core/Paths.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace kb {

namespace {

constexpr float kThingsLeft = -50;   // room-local x where the things begin (the hero stands left of it)
constexpr float kThingsRight = 175;

std::string FactorText(float f) {
  char buf[32];
  // A factor within 0.0001 of a whole number is written without decimals, so 2.00001 gives "2";
  // others get two significant digits, so 1.5 stays "1.5".
  if (std::fabs(f - std::round(f)) < 1e-4f)
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(f)));
  else
    std::snprintf(buf, sizeof buf, "%.2g", static_cast<double>(f));
  return buf;
}

bool IsBossClass(const LevelUnit& d) { return d.type == EUnitType::Boss; }

}  // namespace

Vec2 UnitBuilder::SizeOf(const LevelUnit& d) {
  switch (d.type) {
    case EUnitType::Hero: return {100, 165};
    case EUnitType::Princess: return {96, 160};
    case EUnitType::Boss: return {230, 320};
    case EUnitType::Gem: return {86, 70};
    case EUnitType::Item:
      if (d.className == "ItemChest") return {110, 86};
      if (d.className == "ItemTeleport") return {90, 130};
      if (d.className == "ItemTrap") return {100, 60};
      return {80, 90};
    default: return {112, 165};
  }
}

std::string UnitBuilder::ItemLabelText(const LevelUnit& d) {
  // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on "x" + std::string in release builds.
  std::string text;
  if (d.className == "ItemMultiOrDivi") {
    text.append(d.multi ? "x" : "\xC3\xB7");
    text.append(FactorText(d.factor));
  } else if (d.className == "ItemEquip" || d.className == "ItemTrap") {
    text.append(d.className == "ItemEquip" ? "+" : "-");
    // Shares the units' formatting, so a damage of 12500 on ItemEquip reads "+12,500".
    text.append(Unit::FormatThousands(d.damage));
  }
  return text;
}

std::string UnitBuilder::SkeletonName(const LevelUnit& d) {
  if (d.type == EUnitType::Hero) return "hero";
  if (d.type == EUnitType::Princess) return "princess";
  return d.className;
}

// The span is 225 wide, so three things get 75 each; a count of 0 or less is treated as one, which
// avoids dividing by zero.
float UnitBuilder::ThingSlot(int count) { return (kThingsRight - kThingsLeft) / static_cast<float>(std::max(1, count)); }

float UnitBuilder::ThingX(int index, int count, float width) {
  if (count <= 0) return kThingsLeft;
  // Takes the middle of the slot and steps back half the width. For two things 112 wide a slot is
  // 112.5: the first starts at -50 + 56.25 - 56 = -49.75, the second at 62.75.
  return kThingsLeft + ThingSlot(count) * (static_cast<float>(index) + 0.5f) - width / 2;
}

IUnit* UnitBuilder::Create(Node* parent, const LevelUnit& data, const UnitFactory& factory, float anchoredX,
                           float labelWidth) {
  Node* node = parent->CreateChild(data.className);
  Vec2 size = SizeOf(data);
  auto* rect = node->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  // With the pivot at the bottom left, anchoredX is the left edge measured from the parent's
  // centre, which is what ThingX returns.
  rect->SetPivot({0, 0});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({anchoredX, 0.7f});

  int layer = LevelLayers::Item();
  bool hero = data.type == EUnitType::Hero;
  if (hero) {
    node->SetTag(LevelLayers::kPlayerTag);
    layer = LevelLayers::Player();
  } else if (data.type == EUnitType::Enemy || data.type == EUnitType::Boss || data.type == EUnitType::BossChild) {
    node->SetTag(LevelLayers::kEnemyTag);
    layer = LevelLayers::Enemy();
  }

  Node* view = node->CreateChild("View");
  auto* viewRect = view->AddComponent<RectTransform>();
  // Anchors on opposite corners with a zero size delta make the view fill the unit's rectangle.
  viewRect->SetAnchors({0, 0}, {1, 1});
  viewRect->SetSizeDelta({0, 0});
  viewRect->SetPivot({0, 0});
  viewRect->SetAnchoredPosition({0, 0});
  bool facesLeft = !hero && data.type != EUnitType::Item && data.type != EUnitType::Gem;
  std::string skeleton = SkeletonName(data);
  std::error_code ec;
  // The error_code form does not throw on a file system error; it returns false, and the
  // placeholder figure is used.
  if (std::filesystem::exists(Paths::Asset("skeletons/" + skeleton + ".json"), ec)) {
    // Feet at the bottom centre. Skeletons come facing the way they meet the hero.
    Node* skel = view->CreateChild("Skeleton");
    skel->SetLocalPosition({size.x / 2, 0});
    // Bosses tower over everyone else: their skeletons are drawn up to their larger rectangle.
    if (data.type == EUnitType::Boss) skel->SetLocalScale({kBossLookScale, kBossLookScale});
    auto* graphic = skel->AddComponent<SkeletonGraphic>();
    if (graphic->SetSkeletonData(skeleton)) graphic->Player().SetAnimation(0, "Idle", true);
  } else {
    auto* figure = view->AddComponent<UnitFigure>();
    figure->className = data.className;
    figure->flip = facesLeft;
  }
  if (hero) {
    // The hero is picked up by a finger: his whole rectangle takes touches.
    auto* grip = view->AddComponent<Image>();
    // Alpha 0 keeps the image unseen while it still gives the hero an area to touch.
    grip->SetColor(Color(1, 1, 1, 0));
  }

  if (data.className != "ItemLock") {
    Node* body = node->CreateChild("Body");
    body->SetLocalPosition({size.x / 2, size.y / 2});
    auto* box = body->AddComponent<BoxCollider2D>();
    // The box is centred and smaller than the rectangle: 112 by 165 becomes 78.4 by 148.5. As a
    // trigger it reports contact without pushing; the hero's is solid.
    box->SetSize({size.x * 0.7f, size.y * 0.9f});
    box->SetIsTrigger(!hero);
  }

  std::string itemText = ItemLabelText(data);
  bool isUnit = data.type != EUnitType::Item && data.type != EUnitType::Gem;
  Label* label = nullptr;
  // The princess gets no number, nor does an item whose text is empty, such as ItemChest.
  if ((isUnit && data.type != EUnitType::Princess) || !itemText.empty()) {
    Node* power = node->CreateChild("Power");
    auto* pr = power->AddComponent<RectTransform>();
    pr->SetAnchors({0.5f, 1}, {0.5f, 1});
    pr->SetPivot({0.5f, 0});
    const float width = IsBossClass(data) ? 260.0f : 200.0f;
    // The limit can only narrow the label: 112.5 for one of two things replaces 200, while 0
    // leaves the full width.
    pr->SetSizeDelta({labelWidth > 0 ? std::min(width, labelWidth) : width, 60});
    pr->SetAnchoredPosition({0, IsBossClass(data) ? 36.0f : 8.0f});
    label = power->AddComponent<Label>();
    label->SetFontSize(IsBossClass(data) ? kLabelFontSize * 1.3f : kLabelFontSize);
    label->SetBold(true);
    label->SetWrap(false);
    label->SetBestFit(true, 24);  // two enemies in a room: "2,000" and "6,250" side by side, not one number
    label->SetOutline(5, Color::Hex(0x1d1f2b));
    label->SetColor(hero ? Color::Hex(0x9dff8a) : isUnit ? Color::White() : Color::Hex(0xffe066));
    // Numbers are drawn over every figure: an item's number is not hidden by the enemy beside it.
    label->SetSortingOrder(kLabelSortingOrder);
  }
  // Has to follow the creation of the children, since it reaches only those that exist by now.
  node->SetLayerRecursively(layer);

  IUnit* made = factory.Create(*node, data);
  if (auto* unit = dynamic_cast<Unit*>(made)) {
    // A label the factory has already assigned is kept; the one built here only fills the gap.
    if (!unit->txtDamage && label) unit->txtDamage.Reset(label);
    // Writing the text here also covers a power of 0 or below, which Unit::Start skips.
    if (Label* l = unit->TxtDamage()) l->SetText(unit->PowerText());
  } else if (label) {
    label->SetText(itemText);
  }
  return made;
}

}  // namespace kb
