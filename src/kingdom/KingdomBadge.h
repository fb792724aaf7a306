#pragma once
// The red dot on a kingdom button: on while the coins can build something there. It checks when
// it starts, whenever the coins change, and when asked.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class KingdomBadge : public Component {
 public:
  enum class Kind { Universe, World, Build, Factory };
  Kind kind = Kind::Universe;
  Ref<Node> noti;

  // A badge at the top right corner of a button of that size.
  static KingdomBadge* Attach(Node* button, Vec2 buttonSize, Kind kind);
  void CheckNoti();
  bool IsOn() const { return _on; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  SignalHandle _coins = 0;
  bool _on = false;
};

}  // namespace kb
