#pragma once
// The language chooser: one toggle per language. Picking one shows the game in it at once; OK
// keeps it, Back puts the language of before back.
#include <vector>

#include "platform/core/Object.h"
#include "ui/Popup.h"

namespace kb {

class Button;
class Toggle;

class PopupSelectLanguage : public Popup {
 public:
  Ref<Button> btnOk;
  Ref<Node> languageGroup;
  std::vector<Ref<Toggle>> tgLanguage;
  Ref<Toggle> selectLanguage;
  Ref<Toggle> currentLanguage;

  static Popup* Create(Node* parent);

  void SelectLanguage();
  void Back();

 protected:
  void Start() override;
  void Update() override;

 private:
  static std::string CodeOf(const Toggle* toggle);
};

}  // namespace kb
