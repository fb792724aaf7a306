#pragma once
// Reads and checks a level file. Every problem found is reported with the file, the place in it
// ("visitTowers[1].rooms[0].units[2]") and what is wrong; a level with any problem gives no
// LevelData, so a broken level never reaches the game. The format is described in docs/levels.md.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelData.h"

namespace kb {

struct LevelError {
  std::string file;
  std::string place;    // empty for the file as a whole
  std::string problem;
  std::string ToString() const;  // "file: place: problem"
};

class LevelFormat {
 public:
  struct Result {
    std::optional<LevelData> level;  // set only when errors is empty
    std::vector<LevelError> errors;
    bool Ok() const { return level.has_value(); }
  };

  static Result Parse(const Json& doc, const std::string& file);
  static Result ParseText(std::string_view text, const std::string& file);
  static Result ReadFile(const std::string& path);

  // The kind of a unit or item class, or none when the class is unknown.
  static std::optional<EUnitType> ClassType(std::string_view className);
  // The boss kinds that fight by taps and do not die from one blow.
  static bool IsTapFightBoss(std::string_view className);

  // The level files of a folder, "Level1.json", "Level2.json", ... in number order. Other .json
  // files and gaps in the numbering (the loader asks for Level1..LevelN) are reported in errors.
  static std::vector<std::string> LevelFiles(const std::string& dir, std::vector<LevelError>* errors = nullptr);

  // The most things the visit towers of one level may hold, and the most rooms they may have.
  static constexpr int kMaxThings = 128;
  static constexpr int kMaxRooms = 128;
  // What the screen shows. In play the camera stands still over the home tower and the current
  // visit tower, and five rooms stand between a tower's foot and the top of the screen: a sixth
  // could not be dragged to. The camera pans one tower at a time; the opening look over the
  // level takes a second a tower, and eight are as many as a player follows there.
  static constexpr int kMaxRoomsPerTower = 5;
  static constexpr int kMaxVisitTowers = 8;
};

}  // namespace kb
