/*
 * Declares a unit whose attack, movement, lose and darkness hooks are empty, so shared unit code
 * can call them on her without effect. Setup, the start step and the remaining clips are defined
 * elsewhere. Her locked state is not stored as a flag but read from the first lock image.
 */
#pragma once
// The captive: free, or locked in a cage whose lock the hero's key opens. She never fights; a
// rescue wins the level whatever its condition.
#include "level/IAnim.h"
#include "level/Unit.h"
#include "platform/core/Object.h"

namespace kb {

class Collider2D;
class Image;
class Rigidbody2D;

class Princess : public Unit, public IAnim {
 public:
  EUnitType Type() const override { return _type; }
  void OnBeingAttacked() override {}
  // The callback is dropped uncalled, so no caller may wait on it.
  void OnAttack(int, std::function<void()>) override {}
  void DarknessRise() override {}
  void LightReturn() override {}
  void Setup(const LevelUnit& data) override;

  SkeletonRenderer* Skeleton() const override { return skeleton.Get(); }
  void PlayIdle(bool isLoop) override;
  void PlayAttack() override {}
  void PLayMove(bool) override {}
  void PlayDead() override;
  void PlayWin(bool isLoop) override;
  void PlayLose(bool) override {}
  void PlayOpen();
  void PlayOpenCage();

  Image* LockObj() const { return lockObj.Get(); }
  void SetLockObj(Image* image);
  Image* LockObj2() const { return lockObj2.Get(); }
  void SetLockObj2(Image* image);
  // Only lockObj counts: with lockObj empty she is free even if lockObj2 still holds an image.
  bool IsLocked() const { return static_cast<bool>(lockObj); }
  bool HasLockImage() const override { return IsLocked(); }

  Ref<SkeletonRenderer> skeleton;
  Ref<Rigidbody2D> rigid2D;
  Ref<Collider2D> coll2D;
  Ref<Image> lockObj;
  Ref<Image> lockObj2;
  Ref<Node> groundLock;
  Ref<Node> helpIcon;

 protected:
  void SetType(EUnitType type) override { _type = type; }
  void StartUnit() override;

 private:
  void Play(const char* name, bool loop);
  EUnitType _type = EUnitType::Princess;
  bool _wantsLock = false, _wantsLock2 = false;
};

}  // namespace kb
