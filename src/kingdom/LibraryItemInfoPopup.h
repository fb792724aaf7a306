#pragma once
// Told when the player taps a character not met yet: the character's shape and the level that
// opens it.
#include "kingdom/LibraryFigure.h"
#include "ui/Popup.h"

namespace kb {

class Label;

class LibraryItemInfoPopup : public Popup {
 public:
  LibraryView skeletonGraphic;
  Ref<Label> name, levelUnlock;

  static Popup* Create(Node* parent);
  void OnClickClose() { Close(); }

 protected:
  void BeforeShow() override;
};

}  // namespace kb
