#pragma once
// Builds the node of one unit or item standing in a room (or on the ground, for a boss):
//
//   <className>   RectTransform (anchors bottom centre, pivot bottom left), tag and layer by kind,
//                 the kind's component from the UnitFactory
//     View        the look: child "Skeleton" with a SkeletonGraphic playing "Idle" when the kind has
//                 a skeleton file (assets/skeletons/NAME.json, see SkeletonName), else a
//                 placeholder figure
//     Body        BoxCollider2D on the kind's layer (a trigger except for the hero; none for ItemLock)
//     Power       Label with the power (units: their txtDamage) or the item's sign ("x2", "+5")
//
// Tags and layers: the hero "Player" on layer "Player"; enemies, boss children and bosses "Enemy"
// on layer "Enemy"; items, gem holders and the princess on layer "Item".
#include <string>

#include "level/LevelData.h"
#include "platform/core/Math.h"

namespace kb {

class IUnit;
class Node;
class UnitFactory;

class UnitBuilder {
 public:
  // labelWidth: the most its number may take across (0: its own width); a long number shrinks to it.
  static IUnit* Create(Node* parent, const LevelUnit& data, const UnitFactory& factory, float anchoredX,
                       float labelWidth = 0);

  // The size of a kind's rectangle in interface pixels.
  static Vec2 SizeOf(const LevelUnit& data);
  // What an item's label says ("x2", "÷1.5", "+5", "-3"); empty for items without a number.
  static std::string ItemLabelText(const LevelUnit& data);
  // The skeleton file a kind is drawn with ("hero", "princess", else the class name).
  static std::string SkeletonName(const LevelUnit& data);
  // Left edges of `count` things in a room, in listed order, right of the hero's spawn point.
  static float ThingX(int index, int count, float width);
  // The width each of `count` things has in a room: their numbers fit in it, side by side.
  static float ThingSlot(int count);

  static constexpr float kLabelFontSize = 44;
  static constexpr int kLabelSortingOrder = 1;
  static constexpr float kBossLookScale = 1.4f;
};

}  // namespace kb
