#pragma once
// The badge on a menu button: on while something waits behind the button (an affordable skin,
// today's reward). It is checked when it starts, on every notification that can change it, and
// when the day moves on while the game is open.
#include <functional>
#include <map>

#include "events/NotiType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class ButtonNoti : public Component {
 public:
  NotiType notiType = NotiType::Skin;
  Ref<Node> noti;  // the badge; may be absent

  // A red dot at the top-right corner of `button`, with this component on the button.
  static ButtonNoti* Attach(Node* button, NotiType type);

  void CheckNoti();
  bool IsShown() const { return _isOn; }

  // The condition of a kind, for kinds that live above this layer (the kingdom's factory):
  // register it at start-up. Kinds with no condition never show.
  using Condition = std::function<bool()>;
  static void SetCondition(NotiType type, Condition condition);
  static bool IsOn(NotiType type);
  static void ResetConditions();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static std::map<NotiType, Condition>& Conditions();

  bool _isOn = false;
  int _day = 0;
  SignalHandle _coin = 0, _login = 0, _medal = 0, _spin = 0, _daily = 0;
};

}  // namespace kb
