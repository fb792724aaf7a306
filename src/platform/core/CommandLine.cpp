/*
 * Turns the argument list into a CommandLine value and holds the one the program runs with. Parse
 * reads the arguments from left to right and stops at the first bad one. It leaves the shared copy
 * alone: that changes through SetCurrent, and until then Current gives the defaults.
 */
#include "platform/core/CommandLine.h"

#include <charconv>

namespace kb {
namespace {

CommandLine g_current;

// The whole text must be a number that fits T: \"12x\", \"\", \"+5\" and \" 5\" all fail. After a
// failure *out may still have been written, as \"12x\" stores 12, so callers must not use it.
template <class T>
bool ParseNumber(const std::string& text, T* out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *out);
  return ec == std::errc{} && ptr == end;
}

}  // namespace

std::string CommandLine::Usage() {
  return "Usage: keepbreaker [options]\n"
         "  --headless          run without a window (no display needed)\n"
         "  --frames N          stop after N frames\n"
         "  --fixed-step        advance exactly 1/60 s per frame\n"
         "  --seed S            seed the random source (runs repeat exactly)\n"
         "  --data-dir DIR      keep the save data in DIR\n"
         "  --screenshot FILE   write a PNG of the last frame\n"
         "  --draw              headless: draw every frame offscreen (no file written)\n"
         "  --fps               show the frame rate in the top left corner\n"
         "  --autoplay [N]      let the bot play N levels (default: all), then exit\n"
         "  --level N           start at level N\n"
         "  --offline           behave as if the network were unreachable\n"
         "  --first-frame-fd FD write the clock's time to the pipe FD once the first frame is shown\n"
         "  --debug             offer the debugging popup (coins, level) on the home screen\n"
         "  --help              show this text\n";
}

// The list must not include the program's name, since any word that is not an option fails. When
// an option with a value is repeated, the last one wins.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
  CommandLine cl;
  auto fail = [&](const std::string& why) -> std::optional<CommandLine> {
    // Callers that do not want the reason may pass null.
    if (error) *error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option. Null means the list ended.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) return nullptr;
      (void)what;
      return &args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--fixed-step") {
      cl.fixedStep = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--draw") {
      cl.draw = true;
    } else if (a == "--fps") {
      cl.fps = true;
    } else if (a == "--offline") {
      cl.offline = true;
    } else if (a == "--debug") {
      cl.debug = true;
    } else if (a == "--frames") {
      const std::string* v = value("N");
      int64_t n = 0;
      // The null test comes first because the later ones use *v.
      if (!v || !ParseNumber(*v, &n) || n < 0) return fail("--frames needs a count of frames (0 or more)");
      cl.frames = n;
    } else if (a == "--seed") {
      const std::string* v = value("S");
      uint64_t s = 0;
      // The type is unsigned, so \"-1\" already fails to parse and needs no test of its own.
      if (!v || !ParseNumber(*v, &s)) return fail("--seed needs a whole number");
      cl.seed = s;
    } else if (a == "--data-dir") {
      const std::string* v = value("DIR");
      if (!v || v->empty()) return fail("--data-dir needs a folder");
      cl.dataDir = *v;
    } else if (a == "--screenshot") {
      const std::string* v = value("FILE");
      if (!v || v->empty()) return fail("--screenshot needs a file name");
      cl.screenshot = *v;
    } else if (a == "--level") {
      const std::string* v = value("N");
      int n = 0;
      if (!v || !ParseNumber(*v, &n) || n < 1) return fail("--level needs a level number from 1");
      cl.level = n;
    } else if (a == "--first-frame-fd") {
      const std::string* v = value("FD");
      int fd = 0;
      if (!v || !ParseNumber(*v, &fd) || fd < 0) return fail("--first-frame-fd needs a file descriptor (0 or more)");
      cl.firstFrameFd = fd;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
      int n = 0;
      // The count is optional, so the next argument is only looked at, and skipped if it is a
      // number. \"--autoplay 3\" sets 3; \"--autoplay --fps\" leaves the count absent and --fps
      // for the next round.
      if (i + 1 < args.size() && ParseNumber(args[i + 1], &n)) {
        if (n < 0) return fail("--autoplay needs a count of levels (0 or more)");
        cl.autoplayLevels = n;
        ++i;
      }
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  return cl;
}

const CommandLine& CommandLine::Current() { return g_current; }

// Copies into the same object, so references from Current stay valid and show the new values.
// There is no lock, so set it before other threads read it.
void CommandLine::SetCurrent(const CommandLine& cl) { g_current = cl; }

}  // namespace kb
