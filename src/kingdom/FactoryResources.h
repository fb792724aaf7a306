#pragma once
// The factory's rooms in opening order, which room is current, which one is being worked on, and
// the factory badge.
#include <string>
#include <string_view>
#include <vector>

#include "kingdom/RoomResources.h"

namespace kb {

class Json;

struct FactoryResources {
  std::vector<RoomResources> Rooms;

  // The room the record names; none stored gives RoomDefault, and a stored value that names no
  // room gives RoomDefault too (logged).
  const RoomResources* RoomCurrent() const;
  const RoomResources* RoomDefault() const;
  // The first room not complete; null when all are.
  const RoomResources* RoomLatest() const;
  std::vector<const RoomResources*> RoomsNotCurrent() const;
  const RoomResources* Find(RoomType type) const;
  int IndexOf(RoomType type) const;  // -1 when absent

  // Badge: a piece of RoomLatest whose second level is not unlocked and the coins pay for it.
  bool HasNotiRoom() const;

  std::string ConvertData() const;
  bool TransformData(std::string_view text) const;

  static FactoryResources FromJson(const Json& root, const std::string& source);
};

}  // namespace kb
