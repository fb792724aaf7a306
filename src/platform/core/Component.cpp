/*
 * Links a component to the engine, which it reaches through its node. Timers and destruction are
 * passed on with the component's own pointer, so the engine can tell whose they are; only the
 * enabled flag is handled here.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace kb {

// Needs a node; Time, the timer calls and Destroy all pass through here and share that condition.
Engine& Component::GetEngine() const { return _node->GetEngine(); }

const Clock& Component::Time() const { return GetEngine().Time(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Without a node only the flag is stored, as there is no engine to tell yet.
  if (_node) GetEngine().RefreshActive(_node);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _node && _node->ActiveInHierarchy(); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
  GetEngine().AddTimer(this, name, delaySeconds, 0, false, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                                std::function<void()> fn) {
  GetEngine().AddTimer(this, name, delaySeconds, repeatSeconds, true, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { GetEngine().CancelTimers(this, &name); }

void Component::CancelInvoke() { GetEngine().CancelTimers(this, nullptr); }

bool Component::IsInvoking(const std::string& name) const { return GetEngine().HasTimer(this, name); }

void Component::Destroy() { GetEngine().Destroy(this); }

}  // namespace kb
