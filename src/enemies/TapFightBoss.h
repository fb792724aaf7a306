#pragma once
// A boss of the tap-driven fight. The hero's landed taps only mark it as being hit, it strikes
// back when he lets it (never while it attacks or is being hit), and it dies only when the fight
// orders PlayDie(). Each blow of its own plays the hero's "Die2" and, at the attack's end, sends
// the hero back to idle. PlayChainIdle() runs "Idle", "Idle2", "Idle", "Idle3", then "Idle" for
// good, one cycle each.
#include <string>

#include "enemies/EnemyUnit.h"

namespace kb {

class TapFightBoss : public EnemyUnit {
 public:
  int _cnt = 1;  // position in the idle chain

  void PlayAttack() override;
  void OnBeingAttacked() override;
  void PlayHurt() override;
  void PlayDie() override;
  void PlayChainIdle() override;
  void StopAnimation() override;
  void PlayDead() override {}

 protected:
  TapFightBoss(std::string death, bool heroIdleLoops, bool clearsTracksOnStop);
  void OnAttackLanded() override;
  void OnAttackEnded() override;
  // The hero of the level (the one unit of kind Hero), found once.
  Unit* Hero();

 private:
  bool _heroIdleLoops;
  bool _clearsTracksOnStop;
  Ref<Unit> _hero;
};

}  // namespace kb
