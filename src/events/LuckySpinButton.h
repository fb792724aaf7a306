#pragma once
// The button that opens the lucky spin. The wheel belongs to the rescue party's season: the button
// shows itself, when the screen is built, only while the party runs.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace kb {

class LuckySpinButton : public Component {
 public:
  void OnClick();
  // A round button with a small wheel, named "LuckySpinButton".
  static LuckySpinButton* Create(Node* parent, Vec2 anchor, Vec2 anchoredPosition);

 protected:
  void Start() override;
};

}  // namespace kb
