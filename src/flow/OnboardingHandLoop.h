#pragma once
// The looping drag hint of the first levels: the hand presses at the start point, a ring flashes
// at the fingertip, the hand drags to the end point while the arrows grow behind it, and it all
// starts over. Onboarding1 and OnboardingHand each own one and drive it from their hooks.
//
//   1 PutHandAtStart()   2 Press(): play HandAnim once, wait for its completion
//   3 play FX, wait its duration   4 drag to EndObject over `duration`, arrows 0 -> sizeDelta; 1
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class Component;
class Node;
class ParticleSystem;
class RectTransform;
class Sequence;
class SkeletonData;
class SkeletonRenderer;

class OnboardingHandLoop {
 public:
  std::shared_ptr<const SkeletonData> skeletonDataAsset;
  Ref<Node> StartObject, EndObject;
  Ref<SkeletonRenderer> HandObject;
  std::string HandAnim = "Press";
  float duration = 1;
  Ref<ParticleSystem> FX;
  Ref<RectTransform> Arrows;
  // The arrows' full size, remembered from their layout; they grow to it on every drag.
  Vec2 sizeDelta{};
  // The pending timer between the press and the drag.
  Ref<Sequence> sequence;

  // `owner` is the component the loop belongs to: its timers stop when it is destroyed.
  explicit OnboardingHandLoop(Component& owner) : _owner(owner) {}
  ~OnboardingHandLoop();
  OnboardingHandLoop(const OnboardingHandLoop&) = delete;
  OnboardingHandLoop& operator=(const OnboardingHandLoop&) = delete;

  // Lays the arrows from the start to the end point, remembers their size and folds them to zero.
  void RememberArrows();
  void PutHandAtStart();
  void Press();
  // Stops the pending timer only.
  void StopTimer();
  // Stops the timer, the press listener and the tweens of the hand and of the arrows.
  void Stop();

  // Where a drag starts and ends: the centre of the object's rectangle, else its position.
  static Vec2 PointOf(const Node* node);

 private:
  void Pressed();
  void Drag();
  void Unlisten();
  void LayArrows();

  Component& _owner;
  Ref<SkeletonRenderer> _listening;  // the hand whose completion is awaited
  SignalHandle _completeHandle = 0;
};

}  // namespace kb
