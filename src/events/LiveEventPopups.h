#pragma once
// The live events' popups and the screen widgets that open them, for the scenes to add.
#include <vector>

#include "platform/core/Math.h"
#include "ui/PopupController.h"

namespace kb {

class Node;

class LiveEventPopups {
 public:
  static std::vector<PopupController::PopupTemplate> Templates();

  // The medal counter that opens the rescue party ("RescuePartyButton"); shown while the party runs.
  static Node* RescuePartyButton(Node* parent, Vec2 anchor, Vec2 anchoredPosition);
  // The seasonal token counter ("TGButton"): shown while the event runs, opens its popup.
  static Node* TokenCounter(Node* parent, Vec2 anchor, Vec2 anchoredPosition);
  // The events' buttons of the home screen, and those of the game screen; each shows only while
  // its event runs. The game screen's rescue-party button is returned for the game controller.
  static void AddToHome(Node* root);
  static Node* AddToGame(Node* ui);
  // The node under the game screen's canvas that holds its event counters.
  static constexpr const char* kGameCountersName = "EventCounters";
};

}  // namespace kb
