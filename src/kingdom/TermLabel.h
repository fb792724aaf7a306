#pragma once
// Keeps a label in the player's language: the label shows a term (with its named parameters) and
// follows every change of language.
#include <string>

#include "platform/core/Math.h"
#include "platform/l10n/Localization.h"

namespace kb {

class Button;
class Label;
class LocalizedTerm;
class Node;

class TermLabel {
 public:
  // Binds the label to the term (a second call re-points the same binding).
  static LocalizedTerm* Bind(Label* label, const std::string& term, const TermParams& params = {});
  // Binds the label to the term when the tables have it, else shows the text as it is (a name
  // without a term of its own).
  static void BindOr(Label* label, const std::string& term, const std::string& fallback);
  // The game's chunky button (UiStyle) with its caption bound to a term.
  static Button* CreateButton(Node* parent, const std::string& name, const std::string& term, Vec2 size, Color face,
                              Vec2 anchoredPosition = {});
};

}  // namespace kb
