#pragma once
// Tells the player, once a run for each kind of trouble, that progress is not reaching the disk
// (a full disk, a store that cannot be written); the game plays on with its progress in memory.
#include "record/Singleton.h"

namespace kb {

class SaveProblemNotice : public Singleton<SaveProblemNotice> {
 public:
  static constexpr float kSeconds = 4.0f;
  // The term told for the store's problem now; empty when all is well.
  static const char* TermForProblem();
  // Forgets what was told (tests).
  static void ResetTold();

 protected:
  void Update() override;
};

}  // namespace kb
