/*
 * Stores attachments in a map ordered by slot, then name, which makes lookups exact and lets skins
 * be layered entry by entry.
 */
#include "platform/skeleton/Skin.h"

namespace kb {

void Skin::SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment) {
  // Null removes the entry, so Size and Keys never count an empty one.
  if (attachment)
    _entries[{slot, name}] = std::move(attachment);
  else
    _entries.erase({slot, name});
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
  auto it = _entries.find({slot, std::string(name)});
  return it == _entries.end() ? nullptr : it->second.get();
}

void Skin::AddSkin(const Skin& other) {
  // Only pointers are copied; both skins share the attachments.
  for (const auto& [key, attachment] : other._entries) _entries[key] = attachment;
}

std::vector<std::pair<int, std::string>> Skin::Keys() const {
  std::vector<std::pair<int, std::string>> out;
  out.reserve(_entries.size());
  for (const auto& entry : _entries) out.push_back(entry.first);
  return out;
}

}  // namespace kb
