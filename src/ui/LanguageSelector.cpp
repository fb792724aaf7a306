/*
 * Compares its code with the current language and sets the language only when they differ.
 */
#include "ui/LanguageSelector.h"

#include "platform/l10n/Localization.h"

namespace kb {

bool LanguageSelector::IsCurrent() const { return Localization::Language() == code; }

void LanguageSelector::Apply() const {
  if (!IsCurrent()) Localization::SetLanguage(code);
}

}  // namespace kb
