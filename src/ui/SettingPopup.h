#pragma once
// The settings: the vibration, music and sound switches, the language chooser and the gift code.
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class SettingItem;

class SettingPopup : public Popup {
 public:
  bool isClose = false;
  std::vector<Ref<SettingItem>> items;

  static Popup* Create(Node* parent);

  // The language chooser over this popup, which comes back when it closes.
  void OnClickShowPopupSelect();
  void OnClickGiftcode();
  void OnClickClose();

 protected:
  void BeforeShow() override {}
};

}  // namespace kb
