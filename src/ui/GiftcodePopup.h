#pragma once
// The gift-code entry: a field of 12 characters (upper-cased as typed), the use button covered
// until the code is complete, and the gift-code skin for the one right code. A wrong code shows
// a warning and changes nothing.
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "record/SkinData.h"
#include "ui/Popup.h"

namespace kb {

class InputField;

class GiftcodePopup : public Popup {
 public:
  Ref<InputField> input;
  Ref<Node> textWarning;
  Ref<Node> useButtonDeactive;
  std::optional<SkinData> skinGiftcode;

  static constexpr int kCodeLength = 12;

  static Popup* Create(Node* parent);

  void OnChangeInput();
  void OnClickUseButton();
  void OnClickCommunityGroupButton();

  // Characters (not bytes) of a UTF-8 text.
  static int CountCharacters(const std::string& text);
  // ASCII letters upper-cased; everything else as it is.
  static std::string UpperCase(const std::string& text);

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;
};

}  // namespace kb
