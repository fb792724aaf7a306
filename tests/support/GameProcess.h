#pragma once
// Runs the built game executable as a player would start it, for tests of whole runs.
#include <string>
#include <utility>
#include <vector>

namespace kb::test {

// Runs the executable with args and waits for it. setEnv entries ("NAME=value") are added
// to this process's environment or replace a variable of that name; unsetEnv names are removed.
// Returns the exit status (-1: it could not start, -2: it ended by a signal), with stdout and
// stderr together in output.
int RunExecutable(const std::string& exe, std::vector<std::string> args, std::string* output,
                  const std::vector<std::string>& setEnv = {}, const std::vector<std::string>& unsetEnv = {});

#ifdef KB_TEST_BINARY_DIR  // set for the test executables, not for this support library
// The game built next to the tests.
inline int RunGame(std::vector<std::string> args, std::string* output, const std::vector<std::string>& setEnv = {},
                   const std::vector<std::string>& unsetEnv = {}) {
  return RunExecutable(std::string(KB_TEST_BINARY_DIR) + "/keepbreaker", std::move(args), output, setEnv, unsetEnv);
}
#endif

}  // namespace kb::test
