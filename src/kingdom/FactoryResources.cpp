/*
 * Looks up rooms, decides the badge, and moves the factory's progress to and from text. FromJson
 * builds the room list from the catalogue; the queries then scan it in order, so its order decides
 * which room is default, latest or next. Progress itself lives in the stage flags below the rooms,
 * which ConvertData writes out and TransformData sets.
 */
#include "kingdom/FactoryResources.h"

#include <set>

#include "kingdom/KingdomCatalogue.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/DataModel.h"
#include "record/JsonHelper.h"
#include "record/PrefManager.h"

namespace kb {

// The pointer leads into Rooms, so adding or removing rooms may leave it dangling.
const RoomResources* FactoryResources::Find(RoomType type) const {
  for (const RoomResources& r : Rooms)
    if (r.roomType == type) return &r;
  return nullptr;
}

int FactoryResources::IndexOf(RoomType type) const {
  for (size_t i = 0; i < Rooms.size(); ++i)
    if (Rooms[i].roomType == type) return static_cast<int>(i);
  return -1;
}

const RoomResources* FactoryResources::RoomDefault() const {
  for (const RoomResources& r : Rooms)
    if (r.isDefaultRoom) return &r;
  // With no room marked as default the first one serves, and null comes back only for an empty
  // factory.
  return Rooms.empty() ? nullptr : &Rooms.front();
}

const RoomResources* FactoryResources::RoomCurrent() const {
  // Asked before reading, so a player with no stored room gets the default without a warning.
  if (!PrefManager::HasKey(Constants::ROOM_CURRENT)) return RoomDefault();
  const int stored = Data::RoomCurrent();
  if (const RoomResources* r = Find(static_cast<RoomType>(stored))) return r;
  // Remembers the bad values already logged, so repeated calls warn once for each value.
  static std::set<int> reported;
  if (reported.insert(stored).second)
    Log::Warn("ROOM_CURRENT ", stored, " names no room of the factory; the default room is shown");
  return RoomDefault();
}

const RoomResources* FactoryResources::RoomLatest() const {
  for (const RoomResources& r : Rooms)
    if (!r.IsComplete()) return &r;
  return nullptr;
}

std::vector<const RoomResources*> FactoryResources::RoomsNotCurrent() const {
  std::vector<const RoomResources*> out;
  const RoomResources* current = RoomCurrent();
  for (const RoomResources& r : Rooms)
    if (!current || r.roomType != current->roomType) out.push_back(&r);
  return out;
}

bool FactoryResources::HasNotiRoom() const {
  const RoomResources* latest = RoomLatest();
  if (!latest) return false;
  const int coins = Data::CoinTotal();
  for (const FurnitureResources& piece : latest->Funitures) {
    // Only the second level raises the badge, so a piece with a single level is passed over. With
    // 500 coins, a locked second level costing 300 lights it; one costing 600 does not.
    if (piece.FurnitureLevels.size() < 2) continue;
    const FurnitureData& second = piece.FurnitureLevels[1];
    if (!second.IsUnlocked() && coins >= second.Cost) return true;
  }
  return false;
}

std::string FactoryResources::ConvertData() const {
  std::vector<DataModel> records;
  // One record per room in list order, with no room type beside it, so reordering Rooms would
  // change what a saved text means.
  for (const RoomResources& r : Rooms) records.push_back({r.ConvertData()});
  return JsonHelper::ToJson(records);
}

bool FactoryResources::TransformData(std::string_view text) const {
  // Everything is collected here first and applied only when all records have parsed, so a bad
  // record cannot leave a half-done import.
  std::vector<std::vector<std::vector<bool>>> rooms;
  std::string why;
  if (!KingdomCatalogue::ParseRecords(text, &why, [&](const std::string& data, std::string* reason) {
        auto pieces = RoomResources::Parse(data, reason);
        if (pieces) rooms.push_back(std::move(*pieces));
        return pieces.has_value();
      })) {
    Log::Warn("Factory import refused, nothing changed: ", why);
    return false;
  }
  // Records match rooms by position up to the shorter list: with 3 records and 5 rooms, the last
  // two keep their flags.
  for (size_t i = 0; i < rooms.size() && i < Rooms.size(); ++i) Rooms[i].Apply(rooms[i]);
  return true;
}

FactoryResources FactoryResources::FromJson(const Json& root, const std::string& source) {
  FactoryResources out;
  Json rooms = root.Get("Rooms");
  if (!root.IsObject() || !rooms.IsArray()) {
    Log::Error(source, ": not a factory catalogue (needs an object with a \"Rooms\" array); no rooms loaded");
    return out;
  }
  for (size_t i = 0; i < rooms.Size(); ++i) {
    const Json r = rooms.At(i);
    // Counts places in the source array, skipped entries included, so a logged index can be found
    // in the file.
    const std::string place = source + ": Rooms[" + std::to_string(i) + "]";
    auto type = RoomTypeFromName(r.GetString("roomType"));
    if (!type) {
      Log::Error(place, " left out: roomType \"", r.GetString("roomType"), "\" is not a room");
      continue;
    }
    // The first listing is kept; Find stops at the first match and would never reach a second.
    if (out.Find(*type)) {
      Log::Error(place, " left out: room ", RoomTypeName(*type), " is listed twice");
      continue;
    }
    RoomResources room;
    room.roomType = *type;
    room.upgradedFrame = r.GetString("upgradedFrame");
    room.unUpgradedFrame = r.GetString("unUpgradedFrame");
    room.isDefaultRoom = r.GetBool("isDefaultRoom");
    Json pieces = r.Get("Funitures");
    for (size_t p = 0; p < pieces.Size(); ++p) {
      FurnitureResources piece;
      piece.FurnitureLevels =
          KingdomCatalogue::ReadStages(pieces.At(p).Get("FurnitureLevels"), place + ".Funitures[" + std::to_string(p) + "].FurnitureLevels");
      room.Funitures.push_back(std::move(piece));
    }
    out.Rooms.push_back(std::move(room));
  }
  return out;
}

}  // namespace kb
