// keepbreaker-levels validate [DIR]: checks every level file of DIR (default assets/levels), proves
// each winnable and prints one line per level. Exits 1 when a level is broken or cannot be won.
#include <cstdio>
#include <filesystem>
#include <string>

#include "level/HeroStranding.h"
#include "level/LevelFormat.h"
#include "level/LevelSolver.h"
#include "platform/core/Paths.h"

namespace {

// The code 2 keeps a wrong call apart from 1, which main returns when levels fail.
int Usage() {
  std::fprintf(stderr,
               "usage: keepbreaker-levels validate [DIR]\n"
               "  checks every LevelN.json of DIR (default assets/levels), proves it winnable or not\n"
               "  and prints per level: winnable or not, the shortest winning plan, how many orders of drops\n"
               "  win (counted up to a budget of states), the smallest power margin along that plan and how\n"
               "  many orders strand the hero (nothing left can end the level). Exits 1 if any level fails.\n");
  return 2;
}

// A folder under the working directory wins over the asset lookup. If neither is found, the
// relative path is returned all the same, so main has a name to report. The error_code overload
// keeps is_directory from throwing.
std::string DefaultDir() {
  std::error_code ec;
  if (std::filesystem::is_directory("assets/levels", ec)) return "assets/levels";
  std::string asset = kb::Paths::Asset("levels");
  return asset.empty() ? "assets/levels" : asset;
}

// The largest value stands for a count that reached the top of the range, so it is printed as a
// bound and not as an exact number.
std::string Count(uint64_t n) {
  return n == UINT64_MAX ? std::string("more than 1.8e19") : std::to_string(n);
}

}  // namespace

int main(int argc, char** argv) {
  kb::Paths::SetExecutablePath(argv[0]);
  if (argc < 2 || std::string(argv[1]) != "validate" || argc > 3) return Usage();
  std::string dir = argc == 3 ? argv[2] : DefaultDir();

  std::vector<kb::LevelError> folderErrors;
  std::vector<std::string> files = kb::LevelFormat::LevelFiles(dir, &folderErrors);
  for (const auto& e : folderErrors) std::printf("%s\n", e.ToString().c_str());
  // Folder errors have been printed by now; this line covers a folder that gave neither errors nor
  // levels.
  if (files.empty() && folderErrors.empty()) std::printf("%s: no level files\n", dir.c_str());

  int winnable = 0, unwinnable = 0, invalid = 0;
  for (const std::string& file : files) {
    std::string name = std::filesystem::path(file).stem().string();
    kb::LevelFormat::Result parsed = kb::LevelFormat::ReadFile(file);
    // The solver calls below dereference parsed.level, so a file with errors must be counted and
    // skipped here.
    if (!parsed.Ok()) {
      for (const auto& e : parsed.errors) std::printf("%s\n", e.ToString().c_str());
      std::printf("%-8s INVALID: %zu problem%s\n", name.c_str(), parsed.errors.size(),
                  parsed.errors.size() == 1 ? "" : "s");
      ++invalid;
      continue;
    }
    kb::SolverResult r = kb::LevelSolver::Solve(*parsed.level);
    kb::PlanCounts counts = kb::LevelSolver::CountPlans(*parsed.level);
    std::string plans = Count(counts.winningPlans) + " of " + Count(counts.plans) + " plans win";
    // A count that stopped early covers only the plans seen so far, hence "at least".
    if (!counts.complete) plans = "at least " + Count(counts.winningPlans) + " of " + Count(counts.plans) + " plans win";
    std::string stranding = Count(kb::HeroStranding::CountStrandingOrders(*parsed.level)) + " strand";
    if (!r.winnable) {
      std::printf("%-8s NOT WINNABLE  %s  %s\n", name.c_str(), plans.c_str(), stranding.c_str());
      ++unwinnable;
      continue;
    }
    std::string margin = r.minMargin ? std::to_string(*r.minMargin) : std::string("-");
    std::printf("%-8s winnable  plan %-24s %-26s margin %-5s %s\n", name.c_str(),
                kb::LevelSolver::PlanText(r.plan).c_str(), plans.c_str(), margin.c_str(), stranding.c_str());
    ++winnable;
  }
  std::printf("%zu levels: %d winnable, %d not winnable, %d invalid\n", files.size(), winnable, unwinnable, invalid);
  // Folder errors and an empty folder fail the run too, so a wrong directory does not pass as a
  // success. With 60 winnable levels and 1 invalid, the result is 1.
  return (unwinnable || invalid || !folderErrors.empty() || files.empty()) ? 1 : 0;
}
