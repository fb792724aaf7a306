#pragma once
// Base of everything that lives in a scene, and Ref<T>, the weak handle to it.
#include <memory>

namespace kb {

class Object {
 public:
  Object() : _life(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // True once a destroy was asked for; the object stays usable until the frame's end.
  bool IsDestroying() const { return _isDestroying; }
  std::weak_ptr<char> LifeToken() const { return _life; }

 protected:
  friend class Engine;
  friend class Node;
  bool _isDestroying = false;

 private:
  std::shared_ptr<char> _life;
};

// A reference that reads as empty once its object is destroyed. Never owns.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* obj) { Reset(obj); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  void Reset(T* obj = nullptr) {
    _ptr = obj;
    _life = obj ? static_cast<const Object*>(obj)->LifeToken() : std::weak_ptr<char>{};
  }
  T* Get() const { return _life.expired() ? nullptr : _ptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Alive and not being destroyed this frame.
  bool IsAlive() const { T* p = Get(); return p && !static_cast<const Object*>(p)->IsDestroying(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<char> _life;
};

}  // namespace kb
