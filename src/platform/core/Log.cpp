#include "platform/core/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <set>

#include "platform/core/FileRotation.h"

namespace kb {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel minLevel = LogLevel::Info;
  bool toStderr = true;
  std::ofstream file;
  std::string filePath;
  uint64_t fileSize = 0;  // bytes in the open file, for its rotation
  Log::Listener listener;
  std::set<std::string> onceKeys;
};

LogState& State() {
  static LogState s;
  return s;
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
    if (level < s.minLevel) return;
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    if (s.file.is_open()) {
      std::time_t now = std::time(nullptr);
      char stamp[32];
      std::tm tmv{};
      localtime_r(&now, &tmv);
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tmv);
      FileRotation::RotateWhenFull(s.file, s.filePath, s.fileSize);
      const std::string text = std::string(stamp) + " [" + LevelName(level) + "] " + line + '\n';
      s.file << text;
      s.file.flush();
      s.fileSize += text.size();
    }
    listener = s.listener;
  }
  if (listener) listener(level, line);
}

void Log::WarnOnce(const std::string& key, const std::string& line) {
  {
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
  if (State().file.is_open()) State().file.close();
  State().filePath = path;
  State().fileSize = path.empty() ? 0 : FileRotation::SizeOf(path);
  if (!path.empty()) State().file.open(path, std::ios::app);
}

Log::Listener Log::SetListener(Listener fn) {
  std::lock_guard lock(State().mutex);
  Listener old = std::move(State().listener);
  State().listener = std::move(fn);
  return old;
}

void Log::Reset() {
  std::lock_guard lock(State().mutex);
  State().onceKeys.clear();
  State().listener = nullptr;
}

}  // namespace kb
