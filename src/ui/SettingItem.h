#pragma once
// One switch of the settings popup (vibration, music or sound): it shows the stored state and
// flips it. Turning music on starts the scene's tune from its beginning; off stops it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/SettingType.h"

namespace kb {

class SettingItem : public Component {
 public:
  SettingType settingType = SettingType::Sound;
  Ref<Node> _activeIcon, _unActiveIcon;

  void Toggle();
  void Refresh();
  bool IsOn() const;

 protected:
  void Start() override { Refresh(); }
  void OnEnable() override { Refresh(); }
};

}  // namespace kb
