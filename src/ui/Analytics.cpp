/*
 * Searches the sent events one by one for an exact name match.
 */
#include "ui/Analytics.h"

#include <algorithm>

namespace kb {

bool Analytics::WasSent(const std::string& name) {
  const auto& sent = Sent();
  return std::any_of(sent.begin(), sent.end(), [&](const Event& e) { return e.name == name; });
}

}  // namespace kb
