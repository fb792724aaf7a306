/*
 * Turns a level's class names into components through registered creators, and falls back to a
 * generic item or unit chosen by the parsed type.
 */
#include "level/UnitFactory.h"

#include "level/GenericItem.h"
#include "level/GenericUnit.h"
#include "level/LevelData.h"

namespace kb {

// Registering a name again replaces its earlier creator.
void UnitFactory::Register(std::string className, Creator creator) {
  _creators[std::move(className)] = std::move(creator);
}

bool UnitFactory::Has(std::string_view className) const { return _creators.find(className) != _creators.end(); }

IUnit* UnitFactory::Create(Node& node, const LevelUnit& data) const {
  auto it = _creators.find(data.className);
  // A creator that returns null also falls through to the generic component.
  if (it != _creators.end())
    if (IUnit* made = it->second(node, data)) return made;
  if (data.type == EUnitType::Item || data.type == EUnitType::Gem) {
    auto* item = node.AddComponent<GenericItem>();
    item->Setup(data);
    return item;
  }
  auto* unit = node.AddComponent<GenericUnit>();
  unit->Setup(data);
  return unit;
}

UnitFactory& UnitFactory::Default() {
  static UnitFactory factory;
  return factory;
}

}  // namespace kb
