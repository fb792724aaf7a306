/*
 * Settles in Reveal whether the entry is reached and shows either the figure or the placeholder to
 * match. OnClickItem relies on that stored answer, so after further progress Reveal has to run
 * again before a tap opens the card.
 */
#include "kingdom/ItemCollection.h"

#include "kingdom/BossFigure.h"
#include "kingdom/CollectionBook.h"
#include "kingdom/DescriptionPopUp.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "record/UtilsMain.h"
#include "ui/Analytics.h"

namespace kb {

void ItemCollection::Reveal() {
  _revealed = CollectionBook::IsReached(index);
  if (SkeletonGraphic* figure = skeleton.Get()) figure->GetNode()->SetActive(_revealed);
  if (Node* mark = dauhoi.Get()) mark->SetActive(!_revealed);
  if (!_revealed || !isAddHead) return;
  // Replaces the list for good: a later Reveal with currentHead emptied still dresses this head.
  if (!currentHead.empty()) headNames = {currentHead};
  if (!headNames.empty()) BossFigure::Dress(skeleton.Get(), headNames, currentSkin);
  BossFigure::Idle(skeleton.Get());
}

void ItemCollection::OnClickItem() {
  if (!_revealed || !UtilsMain::isTap) return;
  if (DescriptionPopUp* card = descriptionPopUp.Get())
    card->ShowDialog(nameBoss, index, power, currentSkin, currentHead, bossSkeleton);
  // Integer division gives five neighbouring indexes one id: 5 to 9 all log character_1.
  Analytics::LogEvent("vex_select_content_out_game", {{"level_name", Analytics::LevelName()},
                                                      {"screen_name", std::string("book")},
                                                      {"content_id", "character_" + std::to_string(index / 5)}});
}

}  // namespace kb
