#pragma once
// Turns SDL's pointer events (mouse and touch, real or injected) into fingers and pointer events
// at step 1 of the frame. For each finger going down it finds the topmost node under it
// (PointerRaycaster), selects the FingerSelectable there, and sends PointerHandler events: enter
// and exit as it moves over nodes, down, up, click, and drags once it moved further than the
// drag threshold.
//
// Two switches: TouchEnabled turns the finger gestures off as a whole (no selection, filters see
// no finger), which is how a level stops being dragged under a popup or during a camera move;
// PointerEventsEnabled turns off the pointer events as well (interface buttons included).
//
// Text typed (SDL_TEXTINPUT) and a few keys are passed on through TextInput and KeyDown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/input/Finger.h"
#include "platform/input/InputKey.h"
#include "platform/input/PointerRaycaster.h"

union SDL_Event;

namespace kb {

class Component;
class FingerSelectable;

class InputSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Input;
  static constexpr int kOrder = 30;
  // Touch events with this touch id carry screen points (x, y) instead of window fractions: the
  // way tests and the bot inject exact positions through the same path as SDL events.
  static constexpr int64_t kInjectedTouchId = -0x4b42;
  static constexpr int kMouseFinger = -1;

  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  void Step() override;
  void OnSceneUnloaded() override;

  bool TouchEnabled() const { return _touchEnabled; }
  void SetTouchEnabled(bool on);
  bool PointerEventsEnabled() const { return _pointerEventsEnabled; }
  void SetPointerEventsEnabled(bool on) { _pointerEventsEnabled = on; }
  // Whether trigger colliders take touches (they do by default).
  bool HitTriggers() const { return _hitTriggers; }
  void SetHitTriggers(bool on) { _hitTriggers = on; }
  // Screen points a pointer must travel before a drag begins.
  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float points) { _dragThreshold = points; }

  // Fingers on the screen, and those that went up this frame, in the order they went down.
  std::vector<const Finger*> Fingers() const;
  const Finger* FindFinger(int index) const;

  // The pointer as one thing, for code that polls: any finger held, gone down or up this frame,
  // and the position of the first held finger (else the last known position).
  bool PointerHeld() const;
  bool PointerWentDown() const { return _wentDown; }
  bool PointerWentUp() const { return _wentUp; }
  Vec2 PointerPosition() const;

  std::optional<PointerHit> RaycastScreen(Vec2 screenPoint) const;
  // Window pixels (top-left origin) to screen points, through the renderer's letterboxing.
  Vec2 WindowToScreen(Vec2 windowPixels) const;

  Signal<const std::string&> TextInput;
  Signal<InputKey> KeyDown;
  // The component typed text is meant for (an input field); a press elsewhere clears it.
  Component* TextFocus() const;
  void SetTextFocus(Component* c);

 private:
  // Selectables sign themselves in and out.
  friend class FingerSelectable;
  void Register(FingerSelectable* s);
  void Unregister(FingerSelectable* s);

  struct Impl;
  struct Pointer;
  void OnEvent(const SDL_Event& e);
  void Down(int index, Vec2 screen);
  void Move(int index, Vec2 screen);
  void Up(int index, Vec2 screen);
  void FlushMove(Pointer& p);
  void UpdateHover(Pointer& p, Node* hit);
  Pointer* FindPointer(int index) const;

  std::unique_ptr<Impl> _impl;
  SignalHandle _pumpHandle = 0;
  bool _touchEnabled = true;
  bool _pointerEventsEnabled = true;
  bool _hitTriggers = true;
  float _dragThreshold = 10;
  bool _wentDown = false;
  bool _wentUp = false;
  Vec2 _lastPosition{};
};

}  // namespace kb
