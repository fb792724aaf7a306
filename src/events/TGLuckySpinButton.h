#pragma once
// The button that opens the seasonal wheel; shown, when its screen is built, while the event runs.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kb {

class TGLuckySpinButton : public Component {
 public:
  void OnClick();
  static TGLuckySpinButton* Create(Node* parent, Vec2 anchor, Vec2 anchoredPosition);

 protected:
  void Start() override;
};

}  // namespace kb
