// On Android SDL_main.h renames main to SDL_main, the entry SDL's activity calls in libmain.so.
#include <SDL_main.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "platform/core/Paths.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = kb::CommandLine::Parse(args, &error);
  if (!cl) {
    std::cerr << "keepbreaker: " << error << "\n\n" << kb::CommandLine::Usage();
    return 2;
  }
  if (cl->help) {
    std::cout << kb::CommandLine::Usage();
    return 0;
  }
  kb::Paths::SetExecutablePath(argc > 0 ? argv[0] : "keepbreaker");
  return kb::App::Run(*cl);
}
