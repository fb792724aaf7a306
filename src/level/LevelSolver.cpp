#include "level/LevelSolver.h"

#include <limits>
#include <sstream>
#include <unordered_map>

namespace kb {
namespace {

constexpr int64_t kNoMargin = std::numeric_limits<int64_t>::max();

uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

// What can still happen from one state: plan counts and the best winning continuation.
struct Entry {
  uint64_t wins = 0;
  uint64_t plans = 0;
  int length = -1;  // drops of the best winning plan from here; -1: none wins
  int64_t margin = kNoMargin;
  PuzzleDrop first;
};

class Search {
 public:
  std::unordered_map<LevelPuzzle::Key, Entry, LevelPuzzleKeyHash> memo;

  Entry Explore(const LevelPuzzle& state) {
    LevelPuzzle::Key key = state.StateKey();
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    Entry entry;
    bool moved = false;
    for (PuzzleDrop drop : state.ValidDrops()) {
      LevelPuzzle next = state;
      LevelPuzzle::DropReport report = next.Drop(drop);
      Entry child;
      if (next.Outcome() == PuzzleOutcome::Playing) {
        if (next.StateKey() == key) continue;  // the drop changed nothing
        child = Explore(next);
      } else {
        child.plans = 1;
        if (next.Outcome() == PuzzleOutcome::Won) child.wins = 1, child.length = 0;
      }
      moved = true;
      entry.plans = SaturatingAdd(entry.plans, child.plans);
      entry.wins = SaturatingAdd(entry.wins, child.wins);
      if (child.length < 0) continue;
      int length = child.length + 1;
      int64_t margin = std::min(report.margin.value_or(kNoMargin), child.margin);
      // Shortest first; then the one that forgives most; then the first found.
      if (entry.length < 0 || length < entry.length || (length == entry.length && margin > entry.margin)) {
        entry.length = length;
        entry.margin = margin;
        entry.first = drop;
      }
    }
    if (!moved) entry.plans = 1;  // a plan ends here, without a win
    memo.emplace(key, entry);
    return entry;
  }
};

}  // namespace

SolverResult LevelSolver::Solve(const LevelData& level) { return Solve(LevelPuzzle(level)); }

SolverResult LevelSolver::Solve(const LevelPuzzle& start) {
  SolverResult result;
  if (start.Outcome() != PuzzleOutcome::Playing) {
    result.winnable = start.Outcome() == PuzzleOutcome::Won;
    result.plans = 1;
    result.winningPlans = result.winnable ? 1 : 0;
    return result;
  }
  Search search;
  Entry root = search.Explore(start);
  result.states = search.memo.size();
  result.plans = root.plans;
  result.winningPlans = root.wins;
  result.winnable = root.length >= 0;
  if (!result.winnable) return result;
  if (root.margin != kNoMargin) result.minMargin = root.margin;
  LevelPuzzle state = start;
  while (state.Outcome() == PuzzleOutcome::Playing) {
    auto it = search.memo.find(state.StateKey());
    if (it == search.memo.end() || it->second.length < 0) break;
    state.Drop(it->second.first);
    result.plan.push_back(it->second.first);
  }
  return result;
}

std::string LevelSolver::DropText(PuzzleDrop drop) {
  std::string text(1, static_cast<char>('A' + drop.tower));
  text += std::to_string(drop.room + 1);
  return text;
}

std::string LevelSolver::PlanText(const std::vector<PuzzleDrop>& plan) {
  std::string out;
  for (PuzzleDrop d : plan) {
    if (!out.empty()) out += ' ';
    out += DropText(d);
  }
  return out;
}

std::optional<std::vector<PuzzleDrop>> LevelSolver::ParsePlan(std::string_view text) {
  std::vector<PuzzleDrop> plan;
  std::istringstream in{std::string(text)};
  std::string token;
  while (in >> token) {
    if (token.size() < 2 || token[0] < 'A' || token[0] > 'Z' || token[1] == '0' || token.size() > 5)
      return std::nullopt;
    int room = 0;
    for (size_t i = 1; i < token.size(); ++i) {
      if (token[i] < '0' || token[i] > '9') return std::nullopt;
      room = room * 10 + (token[i] - '0');
    }
    plan.push_back(PuzzleDrop{token[0] - 'A', room - 1});
  }
  return plan;
}

}  // namespace kb
