#pragma once
// "Go home?" asked by the game screen's home button: yes leaves the level, no stays.
#include "ui/Popup.h"

namespace kb {

class BackToHome : public Popup {
 public:
  static Popup* Create(Node* parent);

  void OnClickYes();
  void OnClickNo();

 protected:
  void BeforeShow() override { _asked = false; }

 private:
  bool _asked = false;  // a second yes while the ad comes asks nothing more
};

}  // namespace kb
