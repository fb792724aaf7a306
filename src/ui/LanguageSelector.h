#pragma once
// The language one toggle of the language chooser stands for.
#include <string>

#include "platform/core/Component.h"

namespace kb {

class LanguageSelector : public Component {
 public:
  std::string code;  // "en", "fr", ...

  bool IsCurrent() const;
  // Makes it the game's language (remembered as the player's choice).
  void Apply() const;
};

}  // namespace kb
