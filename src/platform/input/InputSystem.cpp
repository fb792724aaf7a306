/*
 * Works in two stages. OnEvent converts SDL events to screen points and queues them as the pump
 * emits them; Step later plays the queue through Down, Move and Up, so pointer handlers run inside
 * the frame's input step. Each finger has a Pointer record that remembers what it pressed, may
 * drag and hovers over. Moves only mark the record, and FlushMove turns them into events at the
 * end of the step or just before an up. A lifted finger stays listed until the next Step, so that
 * polling code can see it go.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/FingerSelectable.h"
#include "platform/input/PointerHandler.h"
#include "platform/render/EventPump.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"

namespace kb {

// Lives from a finger's down to the Step after its up. The press and drag targets are chosen once,
// at the down, and are not searched for again while the finger moves.
struct InputSystem::Pointer {
  Finger finger;
  Ref<Node> press;   // took the down (or, without a down handler, would take the click)
  Ref<Node> drag;    // would take drags
  Ref<Camera> camera;
  std::vector<Ref<Node>> hovered;  // under the pointer, deepest first
  // Base for the `delta` of the next event. It advances with each flushed move, unlike
  // finger.lastScreenPosition, which advances once per Step.
  Vec2 lastEventPosition;
  bool eligibleForClick = false;
  bool dragging = false;
  bool movePending = false;
};

struct InputSystem::Impl {
  // An event waiting for Step, with its position already in screen points. Text and key events
  // leave the index and position unused.
  struct Raw {
    enum Kind { Down, Move, Up, Text, Key } kind;
    int index = 0;
    Vec2 position;
    std::string text;
    InputKey key = InputKey::Other;
    Raw(Kind k, int i, Vec2 p) : kind(k), index(i), position(p) {}
  };
  struct Touch {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int index;
  };
  std::vector<Raw> queue;
  // Held by unique_ptr so that a record's address, which Fingers() and FindFinger() hand out,
  // survives growth of the list.
  std::vector<std::unique_ptr<Pointer>> pointers;
  std::vector<FingerSelectable*> selectables;
  std::vector<Touch> touches;
  Ref<Component> textFocus;

  // Maps SDL's touch and finger ids to the lowest free index: with 0 and 1 down, lifting 0 gives
  // the next finger 0 again. Only a down creates an entry; for an unknown finger the result is
  // otherwise -2, as -1 is the mouse.
  int TouchIndex(SDL_TouchID t, SDL_FingerID f, bool create) {
    for (auto& x : touches)
      if (x.touch == t && x.finger == f) return x.index;
    if (!create) return -2;
    int index = 0;
    while (std::any_of(touches.begin(), touches.end(), [&](const Touch& x) { return x.index == index; })) ++index;
    touches.push_back({t, f, index});
    return index;
  }
  void ForgetTouch(SDL_TouchID t, SDL_FingerID f) {
    std::erase_if(touches, [&](const Touch& x) { return x.touch == t && x.finger == f; });
  }
};

namespace {

InputKey KeyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_BACKSPACE: return InputKey::Backspace;
    case SDLK_DELETE: return InputKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputKey::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return InputKey::Escape;
    default: return InputKey::Other;
  }
}

// The nearest node from `from` upwards with a live handler for `kind`.
Node* FindHandler(Node* from, uint32_t kind) {
  for (Node* n = from; n; n = n->Parent())
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
      Component* c = n->ComponentAt(i);
      // Casts across from Component to the handler interface; null for a component that does not
      // implement it.
      auto* h = dynamic_cast<PointerHandler*>(c);
      if (h && (h->PointerEvents() & kind) && c->IsActiveAndEnabled() && !c->IsDestroying()) return n;
    }
  return nullptr;
}

void Call(PointerHandler* h, uint32_t kind, const PointerEventData& e) {
  switch (kind) {
    case PointerHandler::kDown: h->OnPointerDown(e); break;
    case PointerHandler::kUp: h->OnPointerUp(e); break;
    case PointerHandler::kClick: h->OnPointerClick(e); break;
    case PointerHandler::kEnter: h->OnPointerEnter(e); break;
    case PointerHandler::kExit: h->OnPointerExit(e); break;
    case PointerHandler::kBeginDrag: h->OnBeginDrag(e); break;
    case PointerHandler::kDrag: h->OnDrag(e); break;
    case PointerHandler::kEndDrag: h->OnEndDrag(e); break;
    default: break;
  }
}

// Every live handler of `kind` on the node.
void Deliver(Node* n, uint32_t kind, const PointerEventData& e) {
  if (!n) return;
  // Targets are gathered before any call, because a handler may change the node's components. Each
  // one is looked up and checked again just before its own call, so one disabled by an earlier
  // handler is passed over.
  std::vector<Ref<Component>> targets;
  for (size_t i = 0; i < n->ComponentCount(); ++i) {
    Component* c = n->ComponentAt(i);
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h && (h->PointerEvents() & kind)) targets.emplace_back(c);
  }
  for (auto& t : targets) {
    Component* c = t.Get();
    if (c && c->IsActiveAndEnabled() && !c->IsDestroying()) Call(dynamic_cast<PointerHandler*>(c), kind, e);
  }
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : EngineSystem(engine), _impl(std::make_unique<Impl>()) {
  _pumpHandle = engine.System<EventPump>().Events.Connect([this](const SDL_Event& e) { OnEvent(e); });
}

InputSystem::~InputSystem() {
  // Disconnects the lambda, which captures `this`, if the pump still exists.
  if (auto* pump = GetEngine().FindSystem<EventPump>()) pump->Events.Disconnect(_pumpHandle);
}

Vec2 InputSystem::WindowToScreen(Vec2 windowPixels) const {
  Vec2 target = windowPixels;
  if (auto* rs = GetEngine().FindSystem<RenderSystem>(); rs && rs->GetRenderer())
    target = rs->GetRenderer()->WindowToTarget(windowPixels);
  // Window y grows downwards and screen y upwards: at a screen height of 1000, a target y of 200
  // becomes 800.
  return {target.x, Screen::Height() - target.y};
}

void InputSystem::OnEvent(const SDL_Event& e) {
  using Raw = Impl::Raw;
  auto touchPoint = [&](const SDL_TouchFingerEvent& t) -> Vec2 {
    if (t.touchId == kInjectedTouchId) return {t.x, t.y};
    // Real touches come as fractions of the window.
    if (auto* rs = GetEngine().FindSystem<RenderSystem>())
      if (auto* sdl = dynamic_cast<SdlRenderer*>(rs->GetRenderer()); sdl && sdl->Window()) {
        // Fractions are scaled to window pixels first so that letterboxing applies as it does for
        // the mouse: (0.5, 0.25) in an 800 by 600 window is pixel (400, 150).
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl->Window(), &w, &h);
        return WindowToScreen({t.x * w, t.y * h});
      }
    // Without an SDL window the fractions apply to the screen itself, with y flipped here since
    // WindowToScreen is not used.
    return {t.x * Screen::Width(), (1 - t.y) * Screen::Height()};
  };
  auto& q = _impl->queue;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as synthesised mouse events; they are handled as touches.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      q.emplace_back(e.type == SDL_MOUSEBUTTONDOWN ? Raw::Down : Raw::Up, kMouseFinger,
                   WindowToScreen({float(e.button.x), float(e.button.y)}));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      q.emplace_back(Raw::Move, kMouseFinger, WindowToScreen({float(e.motion.x), float(e.motion.y)}));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& t = e.tfinger;
      int index = t.touchId == kInjectedTouchId
                      ? static_cast<int>(t.fingerId)
                      : _impl->TouchIndex(t.touchId, t.fingerId, e.type == SDL_FINGERDOWN);
      // A motion or up from a finger whose down was not seen is ignored.
      if (index == -2) return;
      Raw::Kind kind = e.type == SDL_FINGERDOWN ? Raw::Down : e.type == SDL_FINGERUP ? Raw::Up : Raw::Move;
      q.emplace_back(kind, index, touchPoint(t));
      // The index is freed as soon as the up is queued, before Step plays it. A new finger may
      // therefore reuse it within the same queue, which works because the entries are played in
      // order.
      if (e.type == SDL_FINGERUP && t.touchId != kInjectedTouchId) _impl->ForgetTouch(t.touchId, t.fingerId);
      break;
    }
    case SDL_TEXTINPUT: {
      Raw r(Raw::Text, 0, {});
      // The length is bounded by the array in case the text has no terminator.
      r.text = std::string(e.text.text, strnlen(e.text.text, sizeof e.text.text));
      q.push_back(std::move(r));
      break;
    }
    case SDL_KEYDOWN: {
      Raw r(Raw::Key, 0, {});
      r.key = KeyOf(e.key.keysym.sym);
      q.push_back(std::move(r));
      break;
    }
    default: break;
  }
}

void InputSystem::Step() {
  // A new frame: forget the fingers that went up, remember where the others were.
  auto& pointers = _impl->pointers;
  // Fingers lifted in the previous Step have been visible for one frame and go now.
  std::erase_if(pointers, [](const std::unique_ptr<Pointer>& p) { return p->finger.up; });
  float dt = GetEngine().Time().UnscaledDeltaTime();
  for (auto& p : pointers) {
    p->finger.lastScreenPosition = p->finger.screenPosition;
    p->finger.down = false;
    p->finger.age += dt;
  }
  _wentDown = _wentUp = false;
  std::vector<Impl::Raw> queue;
  // Anything queued while handlers run lands in the emptied member and waits for the next Step,
  // leaving the list being walked untouched.
  queue.swap(_impl->queue);
  for (auto& r : queue) {
    switch (r.kind) {
      case Impl::Raw::Down: Down(r.index, r.position); break;
      case Impl::Raw::Move: Move(r.index, r.position); break;
      case Impl::Raw::Up: Up(r.index, r.position); break;
      case Impl::Raw::Text: TextInput.Emit(r.text); break;
      case Impl::Raw::Key: KeyDown.Emit(r.key); break;
    }
  }
  // Moves are flushed after the whole queue, so motions to x = 10, 14 and 20 in one frame give one
  // event at 20.
  for (size_t i = 0; i < pointers.size(); ++i)
    if (pointers[i]->movePending) FlushMove(*pointers[i]);
}

// Drops the links to the old scene's nodes without sending exit, up or end-drag events. The
// fingers themselves remain held, and their later up finds no press to click.
void InputSystem::OnSceneUnloaded() {
  for (auto& p : _impl->pointers) {
    p->press.Reset();
    p->drag.Reset();
    p->hovered.clear();
    p->dragging = false;
  }
}

// Finds held fingers only. A lifted record may share its index with a newer finger until the next
// Step.
InputSystem::Pointer* InputSystem::FindPointer(int index) const {
  for (auto& p : _impl->pointers)
    if (p->finger.index == index && !p->finger.up) return p.get();
  return nullptr;
}

std::optional<PointerHit> InputSystem::RaycastScreen(Vec2 screenPoint) const {
  return PointerRaycaster::Raycast(GetEngine(), screenPoint, _hitTriggers);
}

// Compares the chain from the hit node up to the root with the nodes hovered before. Nodes that
// left the chain get exit first, then new ones get enter, deepest first. Moving from one button to
// its sibling leaves their common parent without either event; a null hit sends exit to everything
// hovered.
void InputSystem::UpdateHover(Pointer& p, Node* hit) {
  std::vector<Node*> chain;
  for (Node* n = hit; n; n = n->Parent()) chain.push_back(n);
  PointerEventData e;
  e.pointerId = p.finger.index;
  e.position = p.finger.screenPosition;
  e.pressPosition = p.finger.startScreenPosition;
  e.camera = p.camera.Get();
  if (e.camera) e.worldPosition = e.camera->ScreenToWorldPoint(e.position);
  e.hitNode = hit;
  e.pressNode = p.press.Get();
  std::vector<Ref<Node>> old;
  old.swap(p.hovered);
  for (auto& o : old) {
    Node* n = o.Get();
    if (n && std::find(chain.begin(), chain.end(), n) == chain.end()) Deliver(n, PointerHandler::kExit, e);
  }
  for (Node* n : chain) {
    bool was = std::any_of(old.begin(), old.end(), [n](const Ref<Node>& r) { return r.Get() == n; });
    if (!was) Deliver(n, PointerHandler::kEnter, e);
  }
  for (Node* n : chain) p.hovered.emplace_back(n);
}

void InputSystem::Down(int index, Vec2 screen) {
  // Runs the whole up sequence, so the old press, drag and selections end before the new record
  // starts.
  if (Pointer* stale = FindPointer(index)) Up(index, stale->finger.screenPosition);  // its up was lost
  auto owned = std::make_unique<Pointer>();
  Pointer& p = *owned;
  p.finger.index = index;
  p.finger.screenPosition = p.finger.lastScreenPosition = p.finger.startScreenPosition = screen;
  p.finger.down = true;
  p.lastEventPosition = screen;
  // Listed before any event goes out, because SelectFinger looks the finger up to pass it to its
  // listeners.
  _impl->pointers.push_back(std::move(owned));
  _wentDown = true;
  _lastPosition = screen;
  // With both switches off the finger is still tracked for polling, but nothing is hit or
  // notified.
  if (!_pointerEventsEnabled && !_touchEnabled) return;

  std::optional<PointerHit> hit = RaycastScreen(screen);
  Node* hitNode = hit ? hit->node : nullptr;
  p.finger.startedOverGui = hit && hit->overInterface;
  p.camera.Reset(hit ? hit->camera : Camera::Main());
  // A press anywhere but on the field being typed into takes the keyboard away.
  if (Component* f = TextFocus(); f && (!hitNode || (hitNode != f->GetNode() && !hitNode->IsChildOf(f->GetNode()))))
    SetTextFocus(nullptr);
  // Comes before the down event, so a node hears enter before down.
  if (_pointerEventsEnabled) UpdateHover(p, hitNode);
  if (_touchEnabled)
    for (Node* n = hitNode; n; n = n->Parent())
      if (auto* s = n->GetComponent<FingerSelectable>(); s && s->IsActiveAndEnabled()) {
        // Only the nearest enabled selectable is taken; a disabled one is passed over and the
        // search goes on upwards.
        s->SelectFinger(index);
        break;
      }
  if (!_pointerEventsEnabled || !hitNode) return;
  PointerEventData e;
  e.pointerId = index;
  e.position = e.pressPosition = screen;
  e.camera = p.camera.Get();
  e.worldPosition = hit->worldPosition;
  e.hitNode = hitNode;
  // The nearest down handler takes the press even if a click handler sits closer to the hit node.
  // Only when no down handler exists does the nearest click handler take it, without receiving a
  // down event.
  Node* press = FindHandler(hitNode, PointerHandler::kDown);
  e.pressNode = press;
  Deliver(press, PointerHandler::kDown, e);
  if (!press) press = FindHandler(hitNode, PointerHandler::kClick);
  p.press.Reset(press);
  // Searched separately from the press, so a button inside a draggable list can be pressed while
  // the list stands ready to be dragged.
  p.drag.Reset(FindHandler(hitNode, PointerHandler::kDrag));
  p.eligibleForClick = true;
}

void InputSystem::Move(int index, Vec2 screen) {
  if (index == kMouseFinger) _lastPosition = screen;
  Pointer* p = FindPointer(index);
  // A mouse with no button held has no record: only the polled position follows it, and no enter
  // or exit is sent.
  if (!p) return;
  p->finger.screenPosition = screen;
  p->movePending = true;
  _lastPosition = screen;
}

void InputSystem::FlushMove(Pointer& p) {
  p.movePending = false;
  if (!_pointerEventsEnabled) return;
  // The hit serves hover and hitNode only; drag events keep going to the node chosen at the down,
  // wherever the finger is now.
  std::optional<PointerHit> hit = RaycastScreen(p.finger.screenPosition);
  Node* hitNode = hit ? hit->node : nullptr;
  UpdateHover(p, hitNode);
  PointerEventData e;
  e.pointerId = p.finger.index;
  e.position = p.finger.screenPosition;
  e.pressPosition = p.finger.startScreenPosition;
  e.delta = p.finger.screenPosition - p.lastEventPosition;
  // Still the camera chosen at the down, so world positions stay in one camera's view when the
  // finger passes over something shown by another.
  e.camera = p.camera.Get();
  if (e.camera) e.worldPosition = e.camera->ScreenToWorldPoint(e.position);
  e.hitNode = hitNode;
  e.pressNode = p.press.Get();
  // The threshold is measured in a straight line from the start, not along the path. With the
  // default 10, a press at (100, 100) becomes a drag at (106, 108), where the distance is exactly
  // 10.
  Node* drag = p.drag.Get();
  if (drag && !p.dragging &&
      (p.finger.screenPosition - p.finger.startScreenPosition).Length() >= _dragThreshold) {
    p.dragging = true;
    e.dragging = true;
    Deliver(drag, PointerHandler::kBeginDrag, e);
    // The press turned into a drag: the pressed control lets go and will not click.
    if (Node* press = p.press.Get(); press && press != drag) {
      // A node that takes both press and drag is exempt: it keeps the press, gets its up when the
      // finger lifts and may still click.
      Deliver(press, PointerHandler::kUp, e);
      p.press.Reset();
      p.eligibleForClick = false;
    }
  }
  // The target is read again because the begin-drag handler may have destroyed it. The first drag
  // event follows begin-drag in the same flush and carries the same delta.
  if (p.dragging && (drag = p.drag.Get())) {
    e.dragging = true;
    Deliver(drag, PointerHandler::kDrag, e);
  }
  p.lastEventPosition = p.finger.screenPosition;
}

void InputSystem::Up(int index, Vec2 screen) {
  Pointer* found = FindPointer(index);
  if (!found) return;
  Pointer& p = *found;
  // A lift at a new place counts as a last move and is flushed before the up. A press at (0, 0)
  // lifted at (30, 0) with no motion between them thus still begins a drag at the default
  // threshold.
  if (screen != p.finger.screenPosition) {
    p.finger.screenPosition = screen;
    p.movePending = true;
  }
  if (p.movePending) FlushMove(p);
  // Set before listeners run, so they already see the finger as lifted, though FindFinger can
  // still return it.
  p.finger.up = true;
  p.finger.set = false;
  _wentUp = true;
  _lastPosition = screen;
  // A copy is walked because a Deselected listener may create a selectable, which adds itself to
  // the list.
  std::vector<FingerSelectable*> selectables = _impl->selectables;
  for (FingerSelectable* s : selectables)
    if (s->IsSelectedBy(index) && s->DeselectOnUp()) s->RemoveFinger(index);
  if (_pointerEventsEnabled) {
    std::optional<PointerHit> hit = RaycastScreen(screen);
    Node* hitNode = hit ? hit->node : nullptr;
    PointerEventData e;
    e.pointerId = index;
    e.position = screen;
    e.pressPosition = p.finger.startScreenPosition;
    e.delta = screen - p.lastEventPosition;
    e.camera = p.camera.Get();
    if (e.camera) e.worldPosition = e.camera->ScreenToWorldPoint(screen);
    e.hitNode = hitNode;
    e.pressNode = p.press.Get();
    e.dragging = p.dragging;
    Node* press = p.press.Get();
    if (press) Deliver(press, PointerHandler::kUp, e);
    // A click needs the node under the lift to lead to the same handler that took the press.
    // Sliding off a button and lifting elsewhere gives it an up but no click. The press is read
    // once more after the up, whose handler may have destroyed the node.
    Node* clickHandler = hitNode ? FindHandler(hitNode, PointerHandler::kClick) : nullptr;
    if (press && p.eligibleForClick && clickHandler == press && p.press.Get()) Deliver(press, PointerHandler::kClick, e);
    if (p.dragging)
      if (Node* drag = p.drag.Get()) Deliver(drag, PointerHandler::kEndDrag, e);
    // Lifting ends the hover, for the mouse as for touches, so every node still hovered gets its
    // exit after up, click and end-drag.
    UpdateHover(p, nullptr);
  }
  p.dragging = false;
  p.press.Reset();
  p.drag.Reset();
}

void InputSystem::SetTouchEnabled(bool on) {
  // Changed before deselecting, so a Deselected listener cannot select again through SelectFinger.
  // Switching touch back on restores nothing: a finger still held must go down anew to select.
  _touchEnabled = on;
  if (on) return;
  std::vector<FingerSelectable*> selectables = _impl->selectables;
  for (FingerSelectable* s : selectables) s->Deselect();
}

std::vector<const Finger*> InputSystem::Fingers() const {
  std::vector<const Finger*> out;
  for (auto& p : _impl->pointers) out.push_back(&p->finger);
  return out;
}

// Prefers a held finger, then falls back to one lifted this frame, which matters when both carry
// the same index.
const Finger* InputSystem::FindFinger(int index) const {
  if (Pointer* p = FindPointer(index)) return &p->finger;
  for (auto& p : _impl->pointers)
    if (p->finger.index == index) return &p->finger;
  return nullptr;
}

bool InputSystem::PointerHeld() const {
  return std::any_of(_impl->pointers.begin(), _impl->pointers.end(),
                     [](const std::unique_ptr<Pointer>& p) { return p->finger.set; });
}

Vec2 InputSystem::PointerPosition() const {
  for (auto& p : _impl->pointers)
    if (p->finger.set) return p->finger.screenPosition;
  return _lastPosition;
}

Component* InputSystem::TextFocus() const { return _impl->textFocus.Get(); }

void InputSystem::SetTextFocus(Component* c) {
  // Setting the same component again does not restart text input.
  if (_impl->textFocus.Get() == c) return;
  _impl->textFocus.Reset(c);
  // Without SDL's video subsystem only the focus is recorded, and SDL's text input is left alone.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (c)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

void InputSystem::Register(FingerSelectable* s) { _impl->selectables.push_back(s); }

void InputSystem::Unregister(FingerSelectable* s) {
  auto& v = _impl->selectables;
  // Register does not check for duplicates; this removes every matching entry.
  v.erase(std::remove(v.begin(), v.end(), s), v.end());
}

}  // namespace kb
