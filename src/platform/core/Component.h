#pragma once
// A behaviour attached to a node. The engine calls the hooks; none of them needs to call a base.
//   Awake      when the component is added (fields set after AddComponent are not seen yet)
//   OnEnable   each time it becomes active and enabled (first right after Awake)
//   Start      once, at the first frame after it was added, before its first Update
//   Update     every frame while active and enabled, in creation order
//   LateUpdate after every Update of the frame
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  once, when the deferred destroy runs at the end of the frame
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"

namespace kb {

class Engine;
class Node;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  Node* GetNode() const { return _node; }
  Engine& GetEngine() const;
  const Clock& Time() const;
  float DeltaTime() const { return Time().DeltaTime(); }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // The same as last reported through OnEnable / OnDisable, without walking up the parents.
  bool IsEffectivelyActive() const { return _effectiveActive; }
  bool HasStarted() const { return _started; }

  // Named delayed calls on game time; cancelled when the component is destroyed.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Destroys this component at the end of the frame.
  void Destroy();

  // Bits a class sets once for the systems that walk every component each frame (the renderer
  // looks for drawables and groups): a bit test where a type lookup per component would cost.
  uint32_t Roles() const { return _roles; }

 protected:
  void AddRoles(uint32_t roles) { _roles |= roles; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  // The empty hooks note that they were reached, so the engine stops calling a component that
  // has nothing to do in a phase (most components draw or hold data and never update).
  virtual void Start() {}
  virtual void Update() { _idleHooks |= kIdleUpdate; }
  virtual void LateUpdate() { _idleHooks |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class Node;
  Node* _node = nullptr;
  bool _enabled = true;
  bool _started = false;
  bool _awoken = false;
  bool _effectiveActive = false;  // last state reported through OnEnable / OnDisable
  bool _destroyedHookRan = false;
  uint64_t _createdFrame = 0;
  static constexpr uint8_t kIdleUpdate = 1, kIdleLateUpdate = 2;
  uint8_t _idleHooks = 0;
  uint8_t _parkedHooks = 0;  // the engine's hook lists it was parked out of while inactive
  uint64_t _sequence = 0;    // creation order, the order of the hook lists
  uint32_t _roles = 0;
};

}  // namespace kb
