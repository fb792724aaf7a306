#pragma once
// Relays two named events of a skeleton on the same node to two actions: the moment a blow lands
// and the end of the attack. The hero and every enemy kind fight through it.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace kb {

class SkeletonRenderer;
class TrackEntry;
struct SkeletonEvent;

class SkeletonAttackHandle : public Component {
 public:
  void Initialize(std::function<void()> onAttackAction, std::function<void()> onEndAttackAction);

  // Event names; an asset may rename them.
  std::string onAttack = "Start ATK";
  std::string endAttack = "End ATK";

  std::function<void()> _onAttackAction;
  std::function<void()> _onEndAttackAction;

  // Public so a test (or a view without events) can feed it directly.
  void HandleEvent(TrackEntry& entry, const SkeletonEvent& e);
  SkeletonRenderer* Skeleton() const { return _skeleton; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  SkeletonRenderer* _skeleton = nullptr;
  SignalHandle _subscription = 0;
};

}  // namespace kb
