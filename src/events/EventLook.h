#pragma once
// Building blocks the live events' screens share: texts bound to terms of assets/l10n (they follow
// the chosen language live), the popups' frame with a translated title, and the close button.
#include <string>

#include "platform/core/Math.h"
#include "platform/l10n/Localization.h"

namespace kb {

class Button;
class Label;
class Node;
class Popup;

class EventLook {
 public:
  // Binds the label to the term (with its parameters); returns the label.
  static Label* Bind(Label* label, const std::string& termKey, const TermParams& params = {});
  // Sets one parameter of a label bound by Bind (no-op for an unbound label).
  static void SetParameter(Label* label, const std::string& name, const std::string& value);
  static Label* TermText(Node* parent, const std::string& name, const std::string& termKey, float fontSize, Vec2 size,
                         Color color, Vec2 anchoredPosition = {});
  static Button* TermButton(Node* parent, const std::string& name, const std::string& termKey, Vec2 size, Color face,
                            Vec2 anchoredPosition = {});
  static Label* Caption(Button* button);
  // The popup's ribbon title as a term.
  static void Title(Popup* popup, const std::string& termKey);
  // A round red button at the card's top right corner that closes the popup ("CloseButton").
  static Button* CloseButton(Popup* popup, Vec2 cardSize);

  // Icons drawn from shapes: the candy of the lucky spin (the rescue party's medal) and the
  // seasonal token. The node is named "Candy" / "Turkey".
  static Node* CandyIcon(Node* parent, float diameter, Vec2 anchoredPosition = {});
  static Node* TurkeyIcon(Node* parent, float diameter, Vec2 anchoredPosition = {});
  // A dark pill with an icon and a number, named `name`; the icon is its child "Candy" / "Turkey".
  static Node* Pill(Node* parent, const std::string& name, Node* (*icon)(Node*, float, Vec2), Vec2 anchoredPosition,
                    Label** value);
  // The pill with the live medal count (MedalTotal).
  static Node* MedalCounter(Node* parent, const std::string& name, Vec2 anchoredPosition = {});
  // Makes a pill a button.
  static Button* MakeButton(Node* pill);
};

}  // namespace kb
