/*
 * Connects to the event signal of the skeleton on its own node and passes each event to one of two
 * stored actions by its name. The connection is made in Start and undone in OnDestroy, since the
 * handler captures this object.
 */
#include "enemies/SkeletonAttackHandle.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb {

void SkeletonAttackHandle::Initialize(std::function<void()> onAttackAction, std::function<void()> onEndAttackAction) {
  _onAttackAction = std::move(onAttackAction);
  _onEndAttackAction = std::move(onEndAttackAction);
}

void SkeletonAttackHandle::Awake() { _skeleton = GetNode()->GetComponent<SkeletonRenderer>(); }

void SkeletonAttackHandle::Start() {
  // A skeleton added to the node after Awake is still picked up here.
  if (!_skeleton) _skeleton = GetNode()->GetComponent<SkeletonRenderer>();
  if (!_skeleton) {
    Log::Error("SkeletonAttackHandle on '", GetNode()->Name(), "': no skeleton to listen to");
    return;
  }
  _subscription = _skeleton->State().Event.Connect(
      [this](TrackEntry& entry, const SkeletonEvent& e) { HandleEvent(entry, e); });
}

void SkeletonAttackHandle::OnDestroy() {
  if (_skeleton && _subscription) _skeleton->State().Event.Disconnect(_subscription);
  _subscription = 0;
}

// Events of other names, or with no action set, are ignored.
void SkeletonAttackHandle::HandleEvent(TrackEntry&, const SkeletonEvent& e) {
  if (e.name == onAttack) {
    if (_onAttackAction) _onAttackAction();
  } else if (e.name == endAttack) {
    if (_onEndAttackAction) _onEndAttackAction();
  }
}

}  // namespace kb
