#pragma once
// One row of the skin shop: up to three items side by side.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class SkinItem;
class SkinPopup;
class SkinResources;

class SkinRow : public Component {
 public:
  Ref<Node> content;
  int maxItem = 3;
  std::vector<Ref<SkinItem>> skinItems;

  // Creates the items of the catalogue's entries from `index` on (at most maxItem), advancing it.
  void Fill(const SkinResources& skins, size_t& index, SkinPopup* popup);

  static constexpr float kHeight = 350;
  static constexpr float kItemStep = 305;
};

}  // namespace kb
