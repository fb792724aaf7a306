#pragma once
// Puts the win popup's pieces on its card and fills in its references.
namespace kb {

class WinPopup;

class WinPopupLayout {
 public:
  static void Build(WinPopup* popup);
};

}  // namespace kb
