#pragma once
// Small helpers shared across the game: the shared shuffle, list and node operations, the
// countdown texts and the event week's claim state.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "record/LocalClock.h"
#include "record/StateClaimDailyEvent.h"

namespace kb {

class Node;

class Util {
 public:
  // Swaps each element i (from the last down to 1) with one drawn from 0 .. i - 1: a random
  // cyclic permutation, so no element keeps its place ([0, 1] always becomes [1, 0]).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
      int j = Random::Range(0, i);
      std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

  // A new list one longer, with item appended.
  template <class T>
  static std::vector<T> Add(const std::vector<T>& list, T item) {
    std::vector<T> out;
    out.reserve(list.size() + 1);
    out.insert(out.end(), list.begin(), list.end());
    out.push_back(std::move(item));
    return out;
  }

  // Destroys every child of node (at the frame's end), the last child first.
  static void Clear(Node* node);

  // From now to 23:59:59 today; slightly negative during the day's last second.
  static TimeSpan TimeBeforeNewDay();
  // That span as "hh:mm:ss".
  static std::string SecondsToTimeFormatBeforeNewDay();
  // "1d 5h" from one whole day on, else "05:03:07". A span already past shows 00:00:00.
  static std::string FormatTime(TimeSpan span);

  // True when the platform reports the network out of reach.
  static bool NotInternet();

  // The state of the event week's item `day` while the week stands at `currentDay`.
  static StateClaimDailyEvent GetStateItemDaily(int day, int currentDay);
};

}  // namespace kb
