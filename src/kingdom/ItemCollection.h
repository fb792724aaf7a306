#pragma once
// One entry of the collection book: a boss level's boss, dressed in its skins once the player has
// come as far as its level, a question mark before. A tap on a revealed entry opens the boss's
// description card; a touch that was a drag does not.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class DescriptionPopUp;
class SkeletonGraphic;

class ItemCollection : public Component {
 public:
  int32_t index = 0;  // the level number of the boss, from 1
  std::string nameBoss;
  int32_t power = 0;
  std::string bossSkeleton = "EnemyBoss";
  Ref<SkeletonGraphic> skeleton;
  Ref<Node> dauhoi;  // the question-mark placeholder
  bool isAddHead = true;
  std::string currentSkin, currentHead;
  std::vector<std::string> headNames;
  Ref<DescriptionPopUp> descriptionPopUp;

  SkeletonGraphic* Skeleton() const { return skeleton.Get(); }
  bool IsRevealed() const { return _revealed; }

  // Shows the boss or the placeholder by the level reached.
  void Reveal();
  void OnClickItem();

 protected:
  void Start() override { Reveal(); }

 private:
  bool _revealed = false;
};

}  // namespace kb
