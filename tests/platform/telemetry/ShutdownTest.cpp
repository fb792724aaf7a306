// The program ending while the remote configuration's read still runs on its thread.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "support/TempDir.h"

namespace kb {
namespace {

TEST(Shutdown, AReadStillRunningAtExitLogsSafely) {
  test::TempDir dir;
  {
    // Long to read, and refused at its very end: the read logs as the program ends.
    std::ofstream out(dir.File(RemoteConfigClient::kFileName));
    out << "{\"values\": [";
    for (int i = 0; i < 300000; ++i) out << "\"" << std::string(20, 'v') << "\", ";
    out << "\"last\"], \"end\": }";
  }
  const std::string logFile = dir.File("keepbreaker.log");
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Log::SetStderr(false);
    Log::SetFile(logFile);
    Paths::SetDataDir(dir.Path());
    RemoteConfigClient::DefaultInstance().FetchAsync(std::chrono::seconds(0), {});
    std::exit(0);  // at once: the read is still under way while the program ends
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the program ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(logFile);
  const std::string log((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(log.find("Remote config: fetch failed"), std::string::npos) << log;
}

}  // namespace
}  // namespace kb
