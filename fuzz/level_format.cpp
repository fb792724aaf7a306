// The level-file reader and checker, then the rules model over what it accepted: a level that
// passes every check must be playable by the model without a fault.
// Seeds: assets/levels fuzz/seeds/deep_json
// Runs: 10000
#include "FuzzSupport.h"
#include "level/LevelFormat.h"
#include "level/LevelPuzzle.h"
#include "level/LevelSolver.h"

using namespace kb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  const std::string_view text = fuzz::Text(data, size);
  LevelSolver::ParsePlan(text);
  LevelFormat::Result r = LevelFormat::ParseText(text, "fuzz.json");
  if (r.Ok() != r.errors.empty()) __builtin_trap();
  for (const LevelError& e : r.errors) (void)e.ToString();
  if (!r.Ok()) return 0;
  // Always the first drop that is taken: a bounded walk through the level's rooms.
  LevelPuzzle puzzle(*r.level);
  for (int step = 0; step < 64 && puzzle.Outcome() == PuzzleOutcome::Playing; ++step) {
    std::vector<PuzzleDrop> drops = puzzle.ValidDrops();
    if (drops.empty()) break;
    puzzle.Drop(drops[static_cast<size_t>(step) % drops.size()]);
  }
  return 0;
}
