/*
 * Holds the loaded term tables in one shared state and answers lookups from it: the current table
 * first, then the English one, then the key itself. Switch loads a table completely before it
 * replaces the current one, and raises the signal last. Lookups run Initialize themselves while
 * nothing is set up, and Reset returns to that condition.
 */
#include "platform/l10n/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/storage/Preferences.h"

namespace fs = std::filesystem;

namespace kb {
namespace {

struct Table {
  std::string name;
  std::map<std::string, std::string, std::less<>> terms;
};

struct State {
  bool initialised = false;
  std::string language;
  Table current;
  Table english;  // the fallback for terms a table lacks
  Signal<const std::string&> changed;
};

State& S() {
  // Built at the first call, so it exists even for a caller that runs before main.
  static State s;
  return s;
}

// A code becomes part of a file name, so dots and slashes are refused: "pt-BR" passes, "../en"
// does not. The cast to unsigned char matters because isalnum is undefined for negative values.
bool IsCode(const std::string& code) {
  return !code.empty() && code.size() <= 16 &&
         std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

std::string TablePath(const std::string& code) {
  std::string dir = Paths::Asset("l10n");
  return dir.empty() ? std::string() : (fs::path(dir) / (code + ".json")).string();
}

// Fills out only on success; after a failure the caller's table is as it was.
bool LoadTable(const std::string& code, Table* out, bool logMissing) {
  if (!IsCode(code)) return false;
  std::string path = TablePath(code);
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) {
    if (logMissing) Log::Warn("No term table for the language '", code, "' (", path.empty() ? "no assets folder" : path, ")");
    return false;
  }
  std::string error;
  Json doc = Json::ReadFile(path, &error);
  if (!error.empty() || !doc.Get("terms").IsObject()) {
    Log::Error("The term table ", path, " cannot be used: ", error.empty() ? "it has no \"terms\" object" : error);
    return false;
  }
  Table t;
  t.name = doc.GetString("name", code);
  Json terms = doc.Get("terms");
  for (const std::string& key : terms.Keys()) {
    // A term left out here is treated like a missing one: Term falls back to English or to the
    // key.
    if (terms.Get(key).IsString())
      t.terms[key] = terms.GetString(key);
    else
      Log::Warn("The term table ", path, ": the term '", key, "' is not a text and is left out");
  }
  *out = std::move(t);
  return true;
}

// The pointer leads into the table itself and dies when that table is replaced, so use it at once.
const std::string* Find(const Table& t, const std::string& key) {
  auto it = t.terms.find(key);
  return it == t.terms.end() ? nullptr : &it->second;
}

// Makes code current without remembering it as a choice.
bool Switch(const std::string& code, bool logMissing) {
  State& s = S();
  Table table;
  if (!LoadTable(code, &table, logMissing)) return false;
  // English is loaded at the first switch to another language and then kept. While English is
  // current its terms are in current, so the fallback may stay empty.
  if (s.english.terms.empty() && code != Localization::kDefaultLanguage)
    LoadTable(Localization::kDefaultLanguage, &s.english, true);
  bool changed = s.language != code;
  s.current = std::move(table);
  s.language = code;
  s.initialised = true;
  // Raised last, so a listener that calls Term already gets the new texts. Switching to the same
  // code reloads the table but raises nothing.
  if (changed) s.changed.Emit(code);
  return true;
}

}  // namespace

void Localization::Initialize() {
  State& s = S();
  std::string chosen;
  if (Preferences::IsOpen()) chosen = Preferences::Store().GetString(kStoreKey);
  if (!chosen.empty() && Switch(chosen, true)) return;
  std::string system = SystemLanguage();
  // A system language without a table is an ordinary case, so it is passed over without a warning.
  if (!system.empty() && Switch(system, false)) return;
  if (Switch(kDefaultLanguage, true)) return;
  // No tables at all: terms show their keys.
  s.language = kDefaultLanguage;
  // Set even without a table, or each later Term would search the disk again.
  s.initialised = true;
}

const std::string& Localization::Language() {
  if (!S().initialised) Initialize();
  return S().language;
}

std::vector<std::string> Localization::Languages() {
  std::vector<std::string> codes;
  std::string dir = Paths::Asset("l10n");
  std::error_code ec;
  if (dir.empty()) return codes;
  // The error_code forms end the listing on a disk error instead of throwing; the codes found so
  // far are returned.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && IsCode(it->path().stem().string())) codes.push_back(it->path().stem().string());
  std::sort(codes.begin(), codes.end());
  return codes;
}

// Reads the whole table from disk unless the code is the current one; without a usable table the
// code stands in for the name.
std::string Localization::LanguageName(const std::string& code) {
  if (S().initialised && code == S().language) return S().current.name;
  Table t;
  return LoadTable(code, &t, false) ? t.name : code;
}

bool Localization::SetLanguage(const std::string& code) {
  if (!S().initialised) Initialize();
  if (!Switch(code, true)) return false;
  // Stored only after a successful switch, so a code without a table never replaces the remembered
  // choice.
  if (Preferences::IsOpen()) Preferences::Store().SetString(kStoreKey, code);
  return true;
}

std::string Localization::Term(const std::string& key, const TermParams& params) {
  State& s = S();
  if (!s.initialised) Initialize();
  if (const std::string* text = Find(s.current, key)) return Fill(*text, params);
  if (const std::string* text = Find(s.english, key)) {
    // The id includes the language, so the same gap is reported separately for each language.
    Log::WarnOnce("l10n:" + s.language + ":" + key,
                  "The term '" + key + "' has no " + s.language + " text; the English one is shown");
    return Fill(*text, params);
  }
  Log::WarnOnce("l10n:" + key, "Unknown term '" + key + "': its key is shown instead");
  return key;
}

bool Localization::HasTerm(const std::string& key) {
  if (!S().initialised) Initialize();
  return Find(S().current, key) || Find(S().english, key);
}

// Values go straight to out and are not scanned again, so a value containing braces stays as it
// is. With VALUE = 5, "{{VALUE}}" first yields the unknown name "{VALUE"; one brace is copied, the
// scan resumes at the second, and the result is "{5}".
std::string Localization::Fill(const std::string& text, const TermParams& params) {
  if (params.empty()) return text;
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('{', i);
    // Without an opening brace close is npos too, so one test ends the loop for both cases and the
    // rest is copied below.
    size_t close = open == std::string::npos ? open : text.find('}', open + 1);
    if (close == std::string::npos) break;
    std::string_view name(text.data() + open + 1, close - open - 1);
    auto it = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == name; });
    out.append(text, i, open - i);
    if (it != params.end()) {
      out += it->second;
      i = close + 1;
    } else {
      out += '{';
      i = open + 1;
    }
  }
  out.append(text, i, std::string::npos);
  return out;
}

// The first variable that is not empty decides alone: LC_ALL=C gives an empty result even when
// LANG names a language.
std::string Localization::SystemLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string v(value);
    if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) return {};
    // Cuts off region, encoding and variant, so "pt_BR.UTF-8" becomes "pt"; a value without them
    // is kept whole.
    std::string code = v.substr(0, v.find_first_of("_.@"));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return IsCode(code) ? code : std::string();
  }
  return {};
}

Signal<const std::string&>& Localization::LanguageChanged() { return S().changed; }

// The stored choice is not touched, so the next Initialize finds it again.
void Localization::Reset() {
  State& s = S();
  s.initialised = false;
  s.language.clear();
  s.current = {};
  s.english = {};
}

}  // namespace kb
