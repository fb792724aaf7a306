#pragma once
// A teleport: the hero who uses it is taken away (the level is won) and reappears at its partner.
#include <string>

#include "hero/Item.h"
#include "platform/core/Object.h"

namespace kb {

class CanvasGroup;

class ItemTeleport : public Item {
 public:
  void Setup(const LevelUnit& data) override;
  void Collect(IUnit* affectTarget) override;
  ItemTeleport* Partner() const;

  Ref<ItemTeleport> itemTeleport;
  Ref<CanvasGroup> canvasGroup;
  Ref<Node> teleportParticle;
  std::string id, partnerId;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FadeAway(ItemTeleport* teleport, float seconds);
  bool _shrinking = false;
};

}  // namespace kb
