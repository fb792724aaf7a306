#pragma once
// Moves the held hero with the finger that selected him: each frame the finger's screen movement
// (times `sensitivity`) is added to his screen position, optionally smoothed by `damping` and
// carried on by `inertia` after the finger lifts. After every step that moved an interface object
// it calls `valiateAction`, which the hero sets to his room check.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/FingerFilter.h"
#include "platform/render/Camera.h"

namespace kb {



class PlayerDragTranslate : public Component {
 public:
  std::function<void()> valiateAction;
  FingerFilter Use{false, FingerFilter::Mode::AllFingers};

  bool DragTranslateFlag() const { return _dragTranslateFlag; }
  void SetDragTranslateFlag(bool on) { _dragTranslateFlag = on; }
  Camera* GetCamera() const { return _camera.Get(); }
  void SetCamera(Camera* camera) { _camera.Reset(camera); }
  float Sensitivity() const { return sensitivity; }
  void SetSensitivity(float s) { sensitivity = s; }
  float Damping() const { return damping; }
  void SetDamping(float d) { damping = d; }
  float Inertia() const { return inertia; }
  void SetInertia(float i) { inertia = i; }

  void AddFinger(int finger) { Use.AddFinger(finger); }
  void RemoveFinger(int finger) { Use.RemoveFinger(finger); }
  void RemoveAllFingers() { Use.RemoveAllFingers(); }

  float sensitivity = 1;
  float damping = -1;  // below 0: no smoothing
  float inertia = 0;
  Vec2 remainingTranslation{};

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TranslateInterface(Vec2 screenDelta);
  void TranslateWorld(Vec2 screenDelta);

  bool _dragTranslateFlag = false;
  Ref<Camera> _camera;
};

}  // namespace kb
