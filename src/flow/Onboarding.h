#pragma once
// The hint rounds of a level: round i is shown from the start of a drag until the hero has been
// moved into a room, then the next one waits for the next drag. After the last round the level's
// flag ("Onboarding" + the level counter) is stored and the component is gone for good. While a
// round is shown the game controller's IsOnboarding is set.
//
// Built by OnboardingBuilder under an inactive node, so the creation steps (first OnEnable) see
// the rounds filled in.
#include <vector>

#include "platform/core/Object.h"
#include "record/Singleton.h"

namespace kb {

class Onboarding : public Singleton<Onboarding> {
 public:
  std::vector<Ref<Node>> Rounds;
  int indexRound = 0;

  // This level's flag, for the level counter of the moment.
  static bool IsDone();
  static void SetIsDone(bool done);

  // Shows the current round (again, if it is already shown); behind a full-screen ad it waits for
  // the ad to close, so the hint is not shown where nobody can read it.
  void StartRound();
  // The hero has been moved into a room: the round goes, and after the last one the onboarding.
  void EndRound();

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Created();
  bool Gone() const;
  void SetOnboarding(bool on);

  bool _created = false;
  bool _holding = false;
  bool _roundWaits = false;  // the current round is to be shown once no full-screen ad is  // this onboarding set the controller's IsOnboarding and has not cleared it
};

}  // namespace kb
