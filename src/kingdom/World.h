#pragma once
// One world's view on the kingdom screen: its landscape, its castles at their current stages, and
// the build: the hammer swings over the castle, and when the work is done the smoke puffs.
#include <vector>

#include "kingdom/WorldType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class ParticleSystem;
struct WorldResources;

class World : public Component {
 public:
  kb::WorldType worldType = kb::WorldType::Earth;
  std::vector<Ref<Node>> castles;  // one slot per castle, in catalogue order; the drawing is its child
  Ref<Node> hammer;
  Ref<ParticleSystem> smoke;
  Ref<Node> originalParentTransform;

  kb::WorldType WorldType() const { return worldType; }
  // The hammer over castle `castleIndex`; kBuildSeconds later the smoke, and the first build noted.
  void Build(int castleIndex);
  bool IsBuilding() const { return _building; }
  // Back under originalParentTransform, first among its children, keeping the local placement.
  void ReturnOriginalPosition();
  void Reset() {}
  // Every castle drawn at its last built stage.
  void Redraw(const WorldResources& world);

  static constexpr float kBuildSeconds = 2.2f;
  static constexpr Vec2 kHammerOffset{100, 100};
  static constexpr Vec2 kSmokeOffset{0, 100};

 protected:
  void OnDisable() override;

 private:
  void EndBuild();
  bool _building = false;
};

}  // namespace kb
