#pragma once
// Base of the components that exist once (controllers, the catalogue holder). Instance() is the
// live one: the most recently created, else the first found in the loaded scenes. Derive as
// `class GameController : public Singleton<GameController>`.
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace kb {

template <class T>
class Singleton : public Component {
 public:
  // None when no such component is alive; a failed search caches nothing.
  static T* Instance() {
    if (Singleton* s = _instance.Get()) return static_cast<T*>(s);
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    T* found = engine->FindObjectOfType<T>();
    if (found) _instance.Reset(found);
    return found;
  }
  // Forgets the cached instance (tests, between cases).
  static void ResetInstance() { _instance.Reset(); }

 protected:
  // Registering at construction keeps the derived class free to override every hook without
  // having to call back into this base.
  Singleton() { _instance.Reset(this); }
  ~Singleton() override {
    if (_instance.Get() == this) _instance.Reset();
  }

 private:
  static inline Ref<Singleton> _instance;
};

}  // namespace kb
