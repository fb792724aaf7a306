// The analytics file and the log stop at a size limit: the full file is kept as "<name>.1" (one
// previous file only) and writing goes on, whole lines, in a fresh file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FileRotation.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "support/TempDir.h"

namespace kb {
namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

struct Writer {
  const char* name;
  const char* file;
  std::function<void(const std::string& dir)> open;
  std::function<void(int i)> write;  // one line that names i
  std::function<void()> close;
};

class FileRotationTest : public ::testing::TestWithParam<Writer> {
 protected:
  void SetUp() override {
    Paths::SetDataDir(dir.Path());
    FileRotation::SetLimitBytes(4096);
  }
  void TearDown() override {
    GetParam().close();
    FileRotation::SetLimitBytes(0);
    Paths::SetDataDir("");
  }
  test::TempDir dir;
};

TEST_P(FileRotationTest, AFullFileIsKeptOnceAndWritingGoesOnInAFreshOne) {
  const Writer& w = GetParam();
  const std::string path = dir.File(w.file);
  // An earlier run's file counts towards the limit.
  std::ofstream(path) << std::string(4000, 'x') << '\n';
  w.open(dir.Path());
  const int n = 400;  // several limits' worth
  for (int i = 0; i < n; ++i) w.write(i);
  w.close();

  const auto current = Lines(path), previous = Lines(path + FileRotation::kPreviousSuffix);
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
  EXPECT_LE(std::filesystem::file_size(path), 4096u + 200u);
  EXPECT_LE(std::filesystem::file_size(path + FileRotation::kPreviousSuffix), 4096u + 200u);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(previous.empty());
  // The newest line is in the fresh file, and the two files hold consecutive whole lines.
  EXPECT_NE(current.back().find("event_" + std::to_string(n - 1) + ";"), std::string::npos) << current.back();
  const std::string lastOfPrevious = previous.back(), firstOfCurrent = current.front();
  auto number = [](const std::string& line) {
    size_t at = line.find("event_");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + 6));
  };
  EXPECT_EQ(number(firstOfCurrent), number(lastOfPrevious) + 1) << lastOfPrevious << "\n" << firstOfCurrent;
  for (const auto& line : current) EXPECT_NE(line.find("event_"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, FileRotationTest,
    ::testing::Values(
        Writer{"Analytics", AnalyticsClient::kFileName, [](const std::string&) { AnalyticsClient::Reset(); },
               [](int i) { AnalyticsClient::LogEvent("vex_test", {{"id", "event_" + std::to_string(i) + ";"}}); },
               [] { AnalyticsClient::Reset(); }},
        Writer{"Log", "keepbreaker.log",
               [](const std::string& d) {
                 Log::SetStderr(false);
                 Log::SetFile(d + "/keepbreaker.log");
               },
               [](int i) { Log::Info("wrote event_", i, ";"); },
               [] {
                 Log::SetFile("");
                 Log::SetStderr(true);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kb
