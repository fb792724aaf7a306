#pragma once
// The game's languages: one term table per language in assets/l10n/<code>.json,
//   {"name": "Français", "terms": {"NewDayIn": "Nouveau jour dans {VALUE}", ...}}
// and the current language: the player's choice, else the system's (LC_ALL, LC_MESSAGES,
// LANG), else English. The choice is kept under this package's own key in the preference
// store, not in the player record. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"

namespace kb {

// Named parameters of a term: {"VALUE", "03:12:45"} fills "{VALUE}".
using TermParams = std::vector<std::pair<std::string, std::string>>;

class Localization {
 public:
  static constexpr const char* kDefaultLanguage = "en";
  static constexpr const char* kStoreKey = "l10n.language";

  // Picks the current language; runs by itself at the first Term if boot did not call it.
  // Boot calls it after the preference store is open, so the player's choice is seen.
  static void Initialize();
  static const std::string& Language();
  // Codes that have a term table, sorted, and a table's own name for its language.
  static std::vector<std::string> Languages();
  static std::string LanguageName(const std::string& code);
  // Makes code current and remembers it as the player's choice. False, with a log line and
  // nothing changed, when it has no term table.
  static bool SetLanguage(const std::string& code);

  // The term's text in the current language (else English) with its parameters filled in.
  // An unknown term shows its key, and is logged once.
  static std::string Term(const std::string& key, const TermParams& params = {});
  static bool HasTerm(const std::string& key);
  // Fills each {NAME} of text from params in one pass; unknown names stay as written.
  static std::string Fill(const std::string& text, const TermParams& params);

  // The language asked for by the environment ("fr_FR.UTF-8" gives "fr"); empty for C/POSIX.
  static std::string SystemLanguage();

  // Raised with the new code after the current language changed.
  static Signal<const std::string&>& LanguageChanged();
  // Forgets the tables and the current language (tests); listeners stay connected.
  static void Reset();
};

}  // namespace kb
