/*
 * Takes the next entries of the catalogue, at most maxItem of them, and lays their items out in
 * fixed slots across the row.
 */
#include "ui/SkinRow.h"

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"
#include "record/SkinResources.h"
#include "ui/SkinItem.h"

namespace kb {

void SkinRow::Fill(const SkinResources& skins, size_t& index, SkinPopup* popup) {
  Node* parent = content ? content.Get() : GetNode();
  const size_t first = index;
  // index must not exceed the catalogue size, because the subtraction is unsigned.
  const size_t count = std::min<size_t>(static_cast<size_t>(maxItem), skins.SkinDatas.size() - first);
  for (size_t i = 0; i < count; ++i, ++index) {
    SkinItem* item = SkinItem::Create(parent, skins.SkinDatas[index], popup);
    // Centred in the row, left to right.
    const float x = (static_cast<float>(i) - (static_cast<float>(maxItem) - 1) / 2) * kItemStep;
    // Three slots give x -305, 0 and 305; a shorter row fills from the left.
    item->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
    skinItems.emplace_back(item);
  }
}

}  // namespace kb
