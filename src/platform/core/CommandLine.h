#pragma once
// The game's command line, parsed once at start-up and readable by every subsystem.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kb {

struct CommandLine {
  bool headless = false;
  bool fixedStep = false;
  bool help = false;
  bool offline = false;
  bool debug = false;  // the home screen offers the debugging popup
  std::optional<int64_t> frames;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string screenshot;
  bool draw = false;  // headless: draw every frame offscreen, as a window would, without a file
  bool fps = false;   // show the frame rate in the screen's corner
  bool autoplay = false;
  std::optional<int> autoplayLevels;  // absent: every level
  std::optional<int> level;           // start at this level (as the player counts, from 1)
  std::optional<int> firstFrameFd;    // a pipe told when the first frame is presented

  // Parses argv; on a bad argument returns nullopt and writes the reason to *error.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
  static std::string Usage();
  static const CommandLine& Current();
  static void SetCurrent(const CommandLine& cl);
};

}  // namespace kb
