#pragma once
// Starting the programs a driver measures, each the same way: its output into a file or thrown
// away, its errors thrown away, optionally one end of a pipe as descriptor 3 (for the programs
// that report a moment down it) and variables added to the environment.
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <time.h>

#include <string>
#include <vector>

extern char** environ;

namespace kb::bench {

constexpr int kChildReportFd = 3;

struct ChildSetup {
  std::string output = "/dev/null";  // the child's standard output
  int reportFd = -1;                 // becomes the child's descriptor 3 (-1: none)
  std::vector<std::string> env;      // NAME=value, over this process's environment
};

inline int64_t MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The child's pid, or -1 when it could not be started.
inline pid_t StartChild(const std::string& exe, std::vector<std::string> args, const ChildSetup& setup = {}) {
  args.insert(args.begin(), exe);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e, name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& own : setup.env) replaced = replaced || own.rfind(name, 0) == 0;
    if (!replaced) envText.push_back(entry);
  }
  envText.insert(envText.end(), setup.env.begin(), setup.env.end());
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, setup.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  if (setup.reportFd >= 0) posix_spawn_file_actions_adddup2(&fa, setup.reportFd, kChildReportFd);  // loses O_CLOEXEC
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  return rc == 0 ? pid : -1;
}

}  // namespace kb::bench
