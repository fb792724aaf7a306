/*
 * Checks an address against a strict pattern, then passes it to the installed launcher or, without
 * one, to an xdg-open child process. The check comes first in both cases, so a replacement
 * launcher receives only addresses that passed.
 */
#include "platform/device/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace kb {
namespace {

constexpr size_t kMaxLength = 2048;

bool LaunchXdgOpen(const std::string& address) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, hence strerror(rc). Zero means the child was
  // created; whether a browser then opened is not known here.
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Error("Cannot start xdg-open to open ", address, ": ", std::strerror(rc));
    return false;
  }
  // Reap it without holding up the frame.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

Browser::Launcher& CurrentLauncher() {
  static Browser::Launcher launcher;
  return launcher;
}

}  // namespace

bool Browser::IsAllowedAddress(const std::string& address) {
  constexpr std::string_view kScheme = "https://";
  if (address.size() <= kScheme.size() || address.size() > kMaxLength) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) return false;
  // The characters of an address, less those a script might act on (they can be %-encoded).
  static constexpr std::string_view kAllowed =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?#[]@!&()*+,=%";
  if (!std::all_of(address.begin(), address.end(), [](char c) { return kAllowed.find(c) != std::string_view::npos; }))
    return false;
  std::string_view rest(address);
  rest.remove_prefix(kScheme.size());
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // A user part ("https://shop.example@elsewhere") hides where the address really goes.
  return !authority.empty() && authority.find('@') == std::string_view::npos && authority.front() != '.' &&
         authority.front() != ':';
}

bool Browser::Open(const std::string& address) {
  if (!IsAllowedAddress(address)) {
    // Cut to 200 characters, so an overlong address doesn't flood the log.
    Log::Error("Refused to open the address '", address.substr(0, 200), "': only plain https:// addresses are opened");
    return false;
  }
  Launcher& launcher = CurrentLauncher();
  return launcher ? launcher(address) : LaunchXdgOpen(address);
}

void Browser::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

}  // namespace kb
