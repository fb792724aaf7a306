#pragma once
// Class name of the level file -> the component that plays it. The builder lays out every unit's
// node first (RectTransform, children "View", "Body" with its BoxCollider2D, "Power" with the label;
// see LevelBuilder) and then asks the factory to add the kind's component and apply the data.
//
// Each subsystem registers its kinds with one explicit call made at start-up (and by tests), e.g.
// RegisterHeroKinds(UnitFactory&), RegisterEnemyKinds(UnitFactory&): no static initialisers, which
// static libraries would drop. A class nobody registered is played by a plain GenericUnit or
// GenericItem carrying the parsed kind and power, so every level builds and shows.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "level/IUnit.h"
#include "level/Unit.h"
#include "platform/core/Node.h"

namespace kb {

struct LevelUnit;

class UnitFactory {
 public:
  // Adds the kind's component(s) to `node`, applies `data` and returns the thing's IUnit.
  using Creator = std::function<IUnit*(Node& node, const LevelUnit& data)>;

  void Register(std::string className, Creator creator);
  // The common case: a component T added to the node. A Unit gets Setup(data); any other T gets
  // Setup(data) when it has one.
  template <class T>
  void Register(std::string className) {
    Register(std::move(className), [](Node& node, const LevelUnit& data) -> IUnit* {
      T* t = node.AddComponent<T>();
      if constexpr (requires { t->Setup(data); }) t->Setup(data);
      return t;
    });
  }
  bool Has(std::string_view className) const;
  // The registered kind, else the generic one. Never null.
  IUnit* Create(Node& node, const LevelUnit& data) const;

  // The factory the game builds levels with.
  static UnitFactory& Default();

 private:
  std::map<std::string, Creator, std::less<>> _creators;
};

}  // namespace kb
