/*
 * Starts a program with posix_spawn, waits for it to end and hands back its exit code and
 * everything it printed. The child writes into a file in a temporary folder instead of a pipe, so
 * the parent can wait first and read afterwards: a pipe nobody drains would fill up and block the
 * child.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

#include "support/TempDir.h"

extern char** environ;

namespace kb::test {

int RunExecutable(const std::string& exe, std::vector<std::string> args, std::string* output,
                  const std::vector<std::string>& setEnv, const std::vector<std::string>& unsetEnv) {
  // Must live until the output has been read, as its destructor deletes the folder.
  TempDir dir;
  const std::string outFile = dir.File("out.txt");
  args.insert(args.begin(), exe);
  std::vector<char*> argv;
  // argv holds pointers into the strings of args, so args must not change from here until the
  // spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> dropped;  // "NAME=" prefixes
  for (const auto& u : unsetEnv) dropped.push_back(u + "=");
  // Keeping the '=' makes the match exact: "AB=1" yields the prefix "AB=", which leaves a variable
  // such as "ABC=2" alone.
  for (const auto& s : setEnv) dropped.push_back(s.substr(0, s.find('=') + 1));
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    bool drop = false;
    for (const auto& prefix : dropped) drop |= kv.rfind(prefix, 0) == 0;
    if (!drop) env.push_back(kv);
  }
  env.insert(env.end(), setEnv.begin(), setEnv.end());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order they were added, so stderr joins the file already opened as
  // stdout. Sharing one file offset, the two streams append instead of overwriting each other.
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(outFile);
  output->assign(std::istreambuf_iterator<char>(in), {});
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

}  // namespace kb::test
