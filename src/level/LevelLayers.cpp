/*
 * Looks each layer up by name on every call. SearchMask joins the enemy and item bits, leaving out
 * hero and rooms.
 */
#include "level/LevelLayers.h"

#include "platform/core/Layers.h"

namespace kb {

int LevelLayers::Enemy() { return Layers::NameToLayer("Enemy"); }
int LevelLayers::Item() { return Layers::NameToLayer("Item"); }
int LevelLayers::Player() { return Layers::NameToLayer("Player"); }
int LevelLayers::Room() { return Layers::NameToLayer("Room"); }
uint32_t LevelLayers::SearchMask() { return Layers::Mask(Enemy()) | Layers::Mask(Item()); }

}  // namespace kb
