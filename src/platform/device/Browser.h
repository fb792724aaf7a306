#pragma once
// Opens an address in the player's browser. Only plain https addresses are opened; they are
// handed to xdg-open as one argument, with no shell in between. Tests put a recorder in place
// of the launcher.
#include <functional>
#include <string>

namespace kb {

class Browser {
 public:
  using Launcher = std::function<bool(const std::string& address)>;

  // An https address with a host and none of the characters a shell or a script would read.
  static bool IsAllowedAddress(const std::string& address);
  // False, with a log line, when the address is refused or the browser could not be started.
  static bool Open(const std::string& address);
  // Replaces the launcher; an empty one restores xdg-open.
  static void SetLauncher(Launcher launcher);
  static void Reset() { SetLauncher({}); }
};

}  // namespace kb
