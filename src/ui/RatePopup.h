#pragma once
// Asks for a rating: five stars and a face that follows them. Five stars open the store page.
// Closed after a win, it hands over to the win popup.
#include <vector>

#include "platform/core/Math.h"

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class FaceGraphic;
class StarGraphic;

class RatePopup : public Popup {
 public:
  Ref<FaceGraphic> emoji;
  int numRate = 0;
  std::vector<Ref<StarGraphic>> listStar;
  kb::Color darkStar = kb::Color::Hex(0x9c8a74);
  kb::Color lightStar = kb::Color::Hex(0xffc83d);

  static Popup* Create(Node* parent);

  void OnClickStar(int index);
  void OnClickClose();
  void Redraw();

 protected:
  void Start() override;
  void AfterDismissed() override;
};

}  // namespace kb
