#pragma once
// The kingdom screen: the current world with its castles, a build button under each castle that
// takes the next stage's price and builds it in one step, and the strip of worlds (the locked
// ones show the level they open at). Switching world stores it as the current world.
#include <vector>

#include "kingdom/WorldType.h"
#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Button;
class KingdomBadge;
class Label;
class World;

class UniversePopup : public Popup {
 public:
  std::vector<Ref<World>> worlds;     // one view per catalogue world, in catalogue order
  std::vector<Ref<Node>> worldTabs;   // the strip, same order
  std::vector<Ref<Button>> buildButtons;  // per castle slot
  Ref<Node> view;
  Ref<Label> worldName;
  Ref<KingdomBadge> worldBadge;

  static Popup* Create(Node* parent);

  // Builds the next stage of castle `castleIndex` of the current world when the coins pay for it.
  bool OnClickBuild(int castleIndex);
  // Shows an open world and makes it the current one; a locked world is left alone.
  bool OnClickWorld(kb::WorldType type);
  World* CurrentWorld() const;
  void Refresh();

  static constexpr int kCastleSlots = 3;

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;

 private:
  void BuildViews();
};

}  // namespace kb
