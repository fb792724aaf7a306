#pragma once
// Animated combatants: the hero, enemies, bosses, the princess, the chest and the lock.
namespace kb {

// The common base of SkeletonGraphic (interface) and SkeletonAnimation (world).
class SkeletonRenderer;

class IAnim {
 public:
  virtual ~IAnim() = default;

  virtual SkeletonRenderer* Skeleton() const = 0;
  virtual void PlayIdle(bool isLoop) = 0;
  virtual void PlayAttack() = 0;
  virtual void PLayMove(bool isLoop) = 0;
  virtual void PlayDead() = 0;
  virtual void PlayWin(bool isLoop) = 0;
  virtual void PlayLose(bool isLoop) = 0;
};

}  // namespace kb
