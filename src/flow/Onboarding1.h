#pragma once
// The tutorial of the very first level. Round 1: a hand drags from the hero to a room, again and
// again, with growing arrows. Once the hero has been moved into a room, round 2 reveals the labels
// about the hero and the enemy one after the other; 3.3 s later the tutorial marks itself done
// ("Onboarding0") and goes. While it runs the game controller's IsOnboarding holds the hero's
// fight. A tutorial already done removes itself as soon as it is created.
//
// Built by OnboardingBuilder under an inactive node, so the creation steps (first OnEnable) see
// the references filled in.
#include <memory>

#include "flow/OnboardingHandLoop.h"
#include "platform/core/Object.h"
#include "record/Singleton.h"

namespace kb {

class Sequence;
class SkeletonData;

class Onboarding1 : public Singleton<Onboarding1> {
 public:
  OnboardingHandLoop hand{*this};
  Ref<Node> Round1, Round2;
  Ref<Node> TextBackgroundHero, TextBackgroundEnemy, Arrow, Text2;
  // The part of round 2 laid over the room the hero was moved into: labels on him and his enemy.
  Ref<Node> RoomLabels;
  Ref<Node> Hero;

  static constexpr const char* kDoneKey = "Onboarding0";
  static bool IsDone();
  static void SetIsDone(bool done);
  std::shared_ptr<const SkeletonData> SkeletonDataAsset() const { return hand.skeletonDataAsset; }

  // The hero has been moved into a room: the hand stops and the labels are revealed.
  void ShowRound2();
  bool IsShowingRound2() const { return _round2; }

  // Seconds from ShowRound2 to the end: 0.3 + 0.5 + 0.5 + 0.5 + 1.5.
  static constexpr float kRound2Seconds = 3.3f;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Created();
  void Finish();
  void SetOnboarding(bool on);
  void PlaceRound2();

  bool _created = false;
  bool _round2 = false;
  bool _holding = false;  // this tutorial set the controller's IsOnboarding and has not cleared it
  Ref<Sequence> _reveal;
};

}  // namespace kb
