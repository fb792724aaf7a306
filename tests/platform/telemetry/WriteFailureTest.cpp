// The analytics events and the log on a disk that fills up and frees again: they stop with one
// line, never leave half a line, and carry on once there is room.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "support/TempDir.h"

namespace kb {
namespace {

// The most a file of this process may grow to, as a nearly full disk allows.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &_old);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_old); }
  void Set(uintmax_t bytes) {
    rlimit r = _old;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  void Lift() { setrlimit(RLIMIT_FSIZE, &_old); }

 private:
  rlimit _old{};
};

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    Log::SetListener([this](LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogLines() { Log::SetListener(nullptr); }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
};

TEST(WriteFailure, AnalyticsStopWithOneLineAndResumeWhenThereIsRoom) {
  test::TempDir dir;
  const std::string path = dir.File(AnalyticsClient::kFileName);
  AnalyticsClient::Reset();
  AnalyticsClient::SetFile(path);
  FileSizeLimit limit;
  LogLines log;
  AnalyticsClient::LogEvent("first");
  const auto before = std::filesystem::file_size(path);
  limit.Set(before + 10);  // room for part of the next line only
  AnalyticsClient::LogEvent("second", {{"level", std::string(200, 'x')}});
  EXPECT_EQ(std::filesystem::file_size(path), before);  // nothing of it stays
  AnalyticsClient::LogEvent("third");
  EXPECT_EQ(log.Count("cannot write"), 1);
  limit.Lift();
  AnalyticsClient::LogEvent("fourth");
  AnalyticsClient::LogEvent("fifth");
  EXPECT_EQ(log.Count("is written again (2 event(s) were dropped)"), 1);
  std::vector<std::string> names;
  for (const std::string& line : Lines(path)) names.push_back(Json::Parse(line).GetString("name", "(torn)"));
  EXPECT_EQ(names, (std::vector<std::string>{"first", "fourth", "fifth"}));
  AnalyticsClient::Reset();
}

TEST(WriteFailure, TheLogFileResumesWithWholeLines) {
  test::TempDir dir;
  const std::string path = dir.File("keepbreaker.log");
  Log::SetStderr(false);
  Log::SetFile(path);
  FileSizeLimit limit;
  Log::Info("before the disk filled");
  limit.Set(std::filesystem::file_size(path) + 12);
  Log::Info("a line that does not fit ", std::string(100, '-'));
  Log::Info("nor does this one");
  limit.Lift();
  Log::Info("after there was room");
  Log::SetFile("");
  Log::SetStderr(true);
  const std::vector<std::string> lines = Lines(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("[info] before the disk filled"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("[info] after there was room"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("written again (2 line(s) were left out)"), std::string::npos) << lines[2];
}

}  // namespace
}  // namespace kb
