#pragma once
// A multicast notification. Listeners connect and get a handle to disconnect with; emitting
// while listeners connect or disconnect is safe (changes apply to the next emit).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace kb {

using SignalHandle = uint64_t;

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  SignalHandle Connect(Listener fn) {
    SignalHandle h = ++_next;
    _listeners.push_back({h, std::move(fn)});
    return h;
  }
  void Disconnect(SignalHandle h) {
    if (h == 0) return;
    for (auto& l : _listeners)
      if (l.handle == h) l.handle = 0;
    if (_emitting == 0) Compact();
  }
  void DisconnectAll() {
    for (auto& l : _listeners) l.handle = 0;
    if (_emitting == 0) _listeners.clear();
  }
  bool HasListeners() const {
    return std::any_of(_listeners.begin(), _listeners.end(), [](const Entry& e) { return e.handle != 0; });
  }
  size_t ListenerCount() const {
    return std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return e.handle != 0; });
  }
  void Emit(Args... args) {
    ++_emitting;
    size_t n = _listeners.size();
    for (size_t i = 0; i < n; ++i) {
      if (_listeners[i].handle == 0) continue;
      Listener fn = _listeners[i].fn;  // copy: the listener may disconnect itself
      fn(args...);
    }
    if (--_emitting == 0) Compact();
  }

 private:
  struct Entry {
    SignalHandle handle;
    Listener fn;
  };
  void Compact() {
    _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return e.handle == 0; }),
                     _listeners.end());
  }
  std::vector<Entry> _listeners;
  SignalHandle _next = 0;
  int _emitting = 0;
};

}  // namespace kb
