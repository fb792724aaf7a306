#pragma once
// The engine's logger: levelled lines to stderr and to a file in the data folder.
// Log::Info("loaded ", n, " levels") streams its arguments.
#include <functional>
#include <sstream>
#include <string>

namespace kb {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  template <class... A> static void Debug(const A&... a) { Write(LogLevel::Debug, Join(a...)); }
  template <class... A> static void Info(const A&... a) { Write(LogLevel::Info, Join(a...)); }
  template <class... A> static void Warn(const A&... a) { Write(LogLevel::Warning, Join(a...)); }
  template <class... A> static void Error(const A&... a) { Write(LogLevel::Error, Join(a...)); }
  // Writes the line only the first time this key is seen (until Reset).
  static void WarnOnce(const std::string& key, const std::string& line);

  static void Write(LogLevel level, const std::string& line);
  static void SetMinLevel(LogLevel level);
  static void SetStderr(bool on);
  // Appends every line to this file from now on (empty path closes it).
  static void SetFile(const std::string& path);
  // Tests listen to the lines written; returns the previous listener.
  using Listener = std::function<void(LogLevel, const std::string&)>;
  static Listener SetListener(Listener fn);
  static void Reset();

  template <class... A>
  static std::string Join(const A&... a) {
    std::ostringstream out;
    (out << ... << a);
    return out.str();
  }
};

}  // namespace kb
