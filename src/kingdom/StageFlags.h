#pragma once
// The built flags of a list of stages (a castle's stages, a piece's levels), and their text form:
// each flag as True or False, joined by "@". Shared by the castle and furniture catalogues.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/StageData.h"

namespace kb {

class StageFlags {
 public:
  static bool AllUnlocked(const std::vector<StageData>& stages);
  // The last stage, in list order, whose flag is set; null when none is.
  static const StageData* LastUnlocked(const std::vector<StageData>& stages);
  // Sets the flag of the first stage whose flag is not set; false when every one is set.
  static bool UnlockFirstLocked(const std::vector<StageData>& stages);
  static std::string Join(const std::vector<StageData>& stages);
  // The flags of a text written by Join (words compared without regard to case); none, with the
  // reason, when a word is neither true nor false. The empty text holds no flags.
  static std::optional<std::vector<bool>> Parse(std::string_view text, std::string* why);
  // Sets the first min(flags, stages) flags.
  static void Apply(const std::vector<StageData>& stages, const std::vector<bool>& flags);

  // The text between separators, in order ("a|b|" gives a, b and the empty text).
  static std::vector<std::string> Split(std::string_view text, char separator);

  // A list of stage lists (a room's pieces, a world's castles) as one text: each list's own text
  // joined by "|".
  using Groups = std::vector<std::vector<bool>>;
  template <class T>
  static std::string JoinGroups(const std::vector<T>& items) {
    std::string out;
    for (const T& item : items) out += item.ConvertData() + "|";
    if (!out.empty()) out.pop_back();
    return out;
  }
  // The flags of each list of a JoinGroups text; none, with the reason, when one is malformed.
  static std::optional<Groups> ParseGroups(std::string_view text, std::string* why);
  // Sets the flags of the first min(groups, items) items' `stages`.
  template <class T, class Stages>
  static void ApplyGroups(const std::vector<T>& items, Stages T::*stages, const Groups& groups) {
    const size_t n = std::min(groups.size(), items.size());
    for (size_t i = 0; i < n; ++i) Apply(items[i].*stages, groups[i]);
  }
  // Reads a JoinGroups text into `apply`; a malformed text is refused whole, with a log line
  // naming `what`, so a bad import changes nothing.
  static bool ImportGroups(std::string_view text, const std::string& what,
                           const std::function<void(const Groups&)>& apply);
};

}  // namespace kb
