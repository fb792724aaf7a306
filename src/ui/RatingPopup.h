#pragma once
// The older rating dialog: five stars whose lit halves follow the choice and a face for the
// count. OK closes it once a star is chosen.
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class FaceGraphic;

class RatingPopup : public Popup {
 public:
  Ref<FaceGraphic> emoji;
  std::vector<Ref<Node>> listStar;  // each with its lit child "Lit"
  int indexStar = 0;

  static Popup* Create(Node* parent);

  void OnClickStar(int index);
  void OnClickOKButton();
  void Redraw();
};

}  // namespace kb
