#include "kingdom/StageFlags.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace kb {

bool StageFlags::AllUnlocked(const std::vector<StageData>& stages) {
  return std::all_of(stages.begin(), stages.end(), [](const StageData& s) { return s.IsUnlocked(); });
}

const StageData* StageFlags::LastUnlocked(const std::vector<StageData>& stages) {
  const StageData* last = nullptr;
  for (const StageData& s : stages)
    if (s.IsUnlocked()) last = &s;
  return last;
}

bool StageFlags::UnlockFirstLocked(const std::vector<StageData>& stages) {
  for (const StageData& s : stages)
    if (!s.IsUnlocked()) {
      s.SetIsUnlocked(true);
      return true;
    }
  return false;
}

std::string StageFlags::Join(const std::vector<StageData>& stages) {
  std::string out;
  for (const StageData& s : stages) out += std::string(s.IsUnlocked() ? "True" : "False") + "@";
  if (!out.empty()) out.pop_back();
  return out;
}

std::vector<std::string> StageFlags::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
    parts.emplace_back(text.substr(start, at - start));
  parts.emplace_back(text.substr(start));
  return parts;
}

std::optional<std::vector<bool>> StageFlags::Parse(std::string_view text, std::string* why) {
  std::vector<bool> flags;
  if (text.empty()) return flags;
  for (std::string word : Split(text, '@')) {
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower != "true" && lower != "false") {
      if (why) *why = "\"" + word + "\" is neither True nor False";
      return std::nullopt;
    }
    flags.push_back(lower == "true");
  }
  return flags;
}

void StageFlags::Apply(const std::vector<StageData>& stages, const std::vector<bool>& flags) {
  const size_t n = std::min(stages.size(), flags.size());
  for (size_t i = 0; i < n; ++i) stages[i].SetIsUnlocked(flags[i]);
}

std::optional<StageFlags::Groups> StageFlags::ParseGroups(std::string_view text, std::string* why) {
  Groups out;
  for (const std::string& part : Split(text, '|')) {
    auto flags = Parse(part, why);
    if (!flags) return std::nullopt;
    out.push_back(std::move(*flags));
  }
  return out;
}

bool StageFlags::ImportGroups(std::string_view text, const std::string& what,
                              const std::function<void(const Groups&)>& apply) {
  std::string why;
  auto groups = ParseGroups(text, &why);
  if (!groups) {
    Log::Warn(what, " import refused, nothing changed: ", why);
    return false;
  }
  apply(*groups);
  return true;
}

}  // namespace kb
