#include "level/LevelSolver.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>
#include <sstream>
#include <unordered_map>

namespace kb {
namespace {

constexpr int64_t kNoMargin = std::numeric_limits<int64_t>::max();

uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

// Every order of drops, each state (power included) met once: how many plans there are and win.
class OrderCount {
 public:
  explicit OrderCount(size_t maxStates) : _maxStates(maxStates) {}
  struct Counts {
    uint64_t wins = 0;
    uint64_t plans = 0;
  };
  std::unordered_map<LevelPuzzle::Key, Counts, LevelPuzzleKeyHash> memo;
  bool complete = true;

  Counts Explore(const LevelPuzzle& state) {
    LevelPuzzle::Key key = state.StateKey();
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    Counts counts;
    if (memo.size() >= _maxStates) {
      complete = false;
      return counts;
    }
    bool moved = false;
    for (PuzzleDrop drop : state.ValidDrops()) {
      LevelPuzzle next = state;
      next.Drop(drop);
      Counts child;
      if (next.Outcome() == PuzzleOutcome::Playing) {
        if (next.StateKey() == key) continue;  // the drop changed nothing
        child = Explore(next);
      } else {
        child.plans = 1;
        child.wins = next.Outcome() == PuzzleOutcome::Won ? 1 : 0;
      }
      moved = true;
      counts.plans = SaturatingAdd(counts.plans, child.plans);
      counts.wins = SaturatingAdd(counts.wins, child.wins);
    }
    if (!moved) counts.plans = 1;  // a plan ends here, without a win
    memo.emplace(key, counts);
    return counts;
  }

 private:
  size_t _maxStates;
};

// One way of reaching a state of the level: its power, how many drops it took and the smallest
// lead on the way. A state keeps the ways no other beats on both power and drops (leaving a room
// of a tower behind saves a drop but not its power); between two with the same power and drops,
// the safer one.
struct Reached {
  LevelPuzzle state;
  int parent = -1;
  PuzzleDrop drop;
  int length = 0;
  int64_t margin = kNoMargin;
};

int Popcount(const LevelPuzzle::Key& k) {
  int n = 0;
  for (uint64_t w : k.spent) n += __builtin_popcountll(w);
  return n;
}

// Whether way a makes way b needless.
bool Beats(int32_t power, int length, int64_t margin, const Reached& b) {
  if (power < b.state.Power() || length > b.length) return false;
  if (power == b.state.Power() && length == b.length) return margin >= b.margin;
  return true;
}

}  // namespace

SolverResult LevelSolver::Solve(const LevelData& level) { return Solve(LevelPuzzle(level)); }

SolverResult LevelSolver::Solve(const LevelPuzzle& start) {
  SolverResult result;
  if (start.Outcome() != PuzzleOutcome::Playing) {
    result.winnable = start.Outcome() == PuzzleOutcome::Won;
    return result;
  }
  // Every drop that changes something spends a thing or moves on to a later tower, so states are
  // taken in the order (tower, things spent): every way into a state is known before it is taken.
  using Order = std::tuple<int, int, int, int>;  // tower, spent, boss, arrival: smallest first
  std::priority_queue<std::pair<Order, int>, std::vector<std::pair<Order, int>>, std::greater<>> open;
  struct State {
    std::vector<int> ways;  // into reached
    bool expanded = false;
  };
  std::unordered_map<LevelPuzzle::Key, int, LevelPuzzleKeyHash> index;  // into states
  std::vector<State> states;
  std::vector<Reached> reached;
  auto arrive = [&](const LevelPuzzle::Key& key, Reached way) {
    auto [it, fresh] = index.emplace(key, static_cast<int>(states.size()));
    if (fresh) {
      states.push_back({});
      open.push({Order{key.index, Popcount(key), key.bossFought, it->second}, it->second});
    }
    std::vector<int>& ways = states[it->second].ways;
    for (int w : ways)
      if (Beats(reached[w].state.Power(), reached[w].length, reached[w].margin, way)) return;
    std::erase_if(ways, [&](int w) { return Beats(way.state.Power(), way.length, way.margin, reached[w]); });
    ways.push_back(static_cast<int>(reached.size()));
    reached.push_back(std::move(way));
  };
  arrive(start.ProgressKey(), Reached{start, -1, PuzzleDrop{}, 0, kNoMargin});

  int bestWin = -1;  // the way the winning drop is made from
  PuzzleDrop winDrop;
  int winLength = 0;
  int64_t winMargin = kNoMargin;
  std::vector<int> ways;
  while (!open.empty()) {
    int id = open.top().second;
    open.pop();
    if (states[id].expanded) continue;
    states[id].expanded = true;
    ways = states[id].ways;  // arrivals below go to later states only
    for (int w : ways) {
      const LevelPuzzle::Key key = reached[w].state.ProgressKey();
      for (PuzzleDrop drop : reached[w].state.ValidDrops()) {
        LevelPuzzle next = reached[w].state;
        LevelPuzzle::DropReport report = next.Drop(drop);
        const int length = reached[w].length + 1;
        const int64_t margin = std::min(report.margin.value_or(kNoMargin), reached[w].margin);
        if (next.Outcome() == PuzzleOutcome::Won) {
          if (bestWin < 0 || length < winLength || (length == winLength && margin > winMargin))
            bestWin = w, winDrop = drop, winLength = length, winMargin = margin;
          continue;
        }
        if (next.Outcome() != PuzzleOutcome::Playing) continue;  // lost, or searching for ever
        LevelPuzzle::Key nextKey = next.ProgressKey();
        if (nextKey == key) continue;  // the drop changed nothing
        arrive(nextKey, Reached{std::move(next), w, drop, length, margin});
      }
    }
  }
  result.states = states.size();
  if (bestWin < 0) return result;
  result.winnable = true;
  if (winMargin != kNoMargin) result.minMargin = winMargin;
  result.plan.push_back(winDrop);
  for (int w = bestWin; reached[w].parent >= 0; w = reached[w].parent) result.plan.push_back(reached[w].drop);
  std::reverse(result.plan.begin(), result.plan.end());
  return result;
}

PlanCounts LevelSolver::CountPlans(const LevelData& level, size_t maxStates) {
  PlanCounts counts;
  LevelPuzzle start(level);
  if (start.Outcome() != PuzzleOutcome::Playing) {
    counts.plans = 1;
    counts.winningPlans = start.Outcome() == PuzzleOutcome::Won ? 1 : 0;
    return counts;
  }
  OrderCount search(maxStates);
  OrderCount::Counts root = search.Explore(start);
  counts.winningPlans = root.wins;
  counts.plans = root.plans;
  counts.states = search.memo.size();
  counts.complete = search.complete;
  return counts;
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
