/*
 * Formats log lines and sends them to stderr and an optional file under one lock, then hands each
 * to a listener after the lock is released. All settings and counters sit in one shared LogState.
 * WarnOnce filters by key and passes what is left to Write. A failing file does not stop the
 * logging: Write counts the lines the file missed and reports the number once an append succeeds
 * again.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>

#include "platform/core/LineFile.h"

namespace kb {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel minLevel = LogLevel::Info;
  bool toStderr = true;
  std::string filePath;
  LineFile file;
  // Set by the first failed append and cleared by the next good one, so one outage gives one
  // warning.
  bool fileFailing = false;
  size_t linesLeftOut = 0;
  Log::Listener listener;
  std::set<std::string> onceKeys;
};

// Never destroyed: threads still running while the program ends (and destructors of other
// statics) may log to the very end.
LogState& State() {
  static LogState* s = new LogState;
  return *s;
}

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  LogState& s = State();
  Listener listener;
  {
    std::lock_guard lock(s.mutex);
    // A line below the minimum level reaches the listener no more than it reaches the outputs.
    if (level < s.minLevel) return;
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    if (!s.filePath.empty()) {
      std::time_t now = std::time(nullptr);
      char stamp[32];
      std::tm tmv{};
      localtime_r(&now, &tmv);
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tmv);
      const std::string text = std::string(stamp) + " [" + LevelName(level) + "] " + line + '\n';
      std::string error;
      if (!s.file.Append(s.filePath, text, &error)) {
        // Said once, on stderr (the file is what fails); the next line tries the file again.
        if (!s.fileFailing)
          std::fprintf(stderr, "[warning] The log file %s cannot be written (%s); lines are left out until it can\n",
                       s.filePath.c_str(), error.c_str());
        s.fileFailing = true;
        ++s.linesLeftOut;
      } else if (s.fileFailing) {
        s.fileFailing = false;
        // The current line is already in the file, so the note follows it. After three failed
        // appends it reports 3.
        const std::string note =
            "[info] The log file is written again (" + std::to_string(s.linesLeftOut) + " line(s) were left out)\n";
        s.linesLeftOut = 0;
        if (s.toStderr) std::fprintf(stderr, "%s", note.c_str());
        s.file.Append(s.filePath, std::string(stamp) + " " + note, nullptr);
      }
    }
    // Copied here and called after unlocking: the mutex is not recursive, so a listener that logs
    // would otherwise deadlock.
    listener = s.listener;
  }
  if (listener) listener(level, line);
}

void Log::WarnOnce(const std::string& key, const std::string& line) {
  {
    // The lock must end before Write, which takes it again. The key stays recorded even when Write
    // drops the line for its level.
    std::lock_guard lock(State().mutex);
    if (!State().onceKeys.insert(key).second) return;
  }
  Write(LogLevel::Warning, line);
}

void Log::SetMinLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().minLevel = level;
}

void Log::SetStderr(bool on) {
  std::lock_guard lock(State().mutex);
  State().toStderr = on;
}

void Log::SetFile(const std::string& path) {
  std::lock_guard lock(State().mutex);
  // With an empty path Write never reaches Append, so this is what releases the old file.
  State().file.Close();
  State().filePath = path;
  State().fileFailing = false;
  State().linesLeftOut = 0;
}

Log::Listener Log::SetListener(Listener fn) {
  std::lock_guard lock(State().mutex);
  Listener old = std::move(State().listener);
  State().listener = std::move(fn);
  return old;
}

// Level, stderr switch and log file keep their settings.
void Log::Reset() {
  std::lock_guard lock(State().mutex);
  State().onceKeys.clear();
  State().listener = nullptr;
}

}  // namespace kb
