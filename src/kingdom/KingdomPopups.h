#pragma once
// The popups of the kingdom's screens, added to the popup controller by the first scene that
// needs them (the controller itself belongs to a lower layer and cannot name them).
namespace kb {

class PopupController;

class KingdomPopups {
 public:
  static void Ensure(PopupController* popups);
};

}  // namespace kb
