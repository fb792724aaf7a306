#pragma once
// Small helpers shared across the game: the shared shuffle, list and node operations, the
// countdown texts and the event week's claim state.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Signal.h"

#include "platform/core/Random.h"
#include "record/LocalClock.h"
#include "record/StateClaimDailyEvent.h"

namespace kb {

class Camera;
class Component;
class Node;
class RectTransform;
class SkeletonAnimation;
class SkeletonGraphic;
class SkeletonRenderer;
class TrackEntry;
struct SkeletonEvent;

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
  // "1d 5h" from one whole day on (the units in the player's language: "1j 5h" in French), else
  // "05:03:07". A span already past shows 00:00:00.
  static std::string FormatTime(TimeSpan span);

  // True when the platform reports the network out of reach.
  static bool NotInternet();

  // The state of the event week's item `day` while the week stands at `currentDay`.
  static StateClaimDailyEvent GetStateItemDaily(int day, int currentDay);

  // Skeleton playback on track 0. The world view replays only when another animation is asked for.
  static void Play(SkeletonGraphic* view, const std::string& animationName, bool loop);
  static void Play(SkeletonAnimation* animation, const std::string& animationName, bool loop);
  // Runs onComplete once, when that entry reaches its end.
  static void Play(SkeletonGraphic* view, const std::string& animationName, bool loop, std::function<void()> onComplete);
  // Whole-skin changes: set the skin, reset the slots (the character type is not needed).
  static void ChangeSkin(SkeletonRenderer* view, const std::string& skinName, int characterType = 0);
  static void ChangeSkin2(SkeletonRenderer* view, const std::string& skinName, int characterType = 0);
  // Composite skins named "skin": hero heads over the catalogue's default body; weapons, then the
  // default body, then the worn head; an enemy's weapons over its own skin.
  static void ChangeHead(SkeletonRenderer* view, const std::string& headName);
  static void ChangeSword(SkeletonRenderer* view, const std::vector<std::string>& swordNames);
  static void EquipEnemy(SkeletonRenderer* view, const std::string& currentSkinEnemy,
                         const std::vector<std::string>& swordNames);
  // The skeleton view on a component's node: the world view, else the interface view.
  static SkeletonRenderer* GetSkeletonInterfaces(const Component* component);

  // Handlers added to a skeleton's notifications; keep the result to remove them again.
  struct SkeletonHandlers {
    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;
  };
  struct SkeletonSubscription {
    SignalHandle start = 0, event = 0, complete = 0, end = 0;
  };
  // A missing source logs an error and subscribes nothing.
  static SkeletonSubscription SubscribeEvents(SkeletonRenderer* source, const SkeletonHandlers& handlers);
  static void UnsubscribeEvents(SkeletonRenderer* source, SkeletonSubscription& subscription);

  // World rectangles of interface elements: centred on the element, its size times its world scale.
  static kb::Rect WorldRect(const RectTransform* rect);
  static bool Overlaps(const RectTransform* a, const RectTransform* b, bool allowInverse = false);
  // Whether a screen point, seen through camera, lies inside the rectangle.
  static bool Contains(const RectTransform* rect, Vec2 screenPoint, const Camera* camera);
};

}  // namespace kb
