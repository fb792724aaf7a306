#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"

namespace kb {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxTimerRunsPerFrame = 100000;
}  // namespace

Engine::Engine() {
  StructureChanged();
  _sceneRoot = MakeRoot("<scene>");
  _persistentRoot = MakeRoot("<persistent>");
  g_current = this;
}

Engine::~Engine() {
  // Destroy hooks run for everything still alive, while every system still exists.
  for (Node* root : {_sceneRoot.get(), _persistentRoot.get()}) {
    for (size_t i = 0; i < root->ChildCount(); ++i) RunDestroyHooks(root->Child(i));
  }
  _sceneRoot.reset();
  _persistentRoot.reset();
  while (!_systems.empty()) {
    auto last = std::max_element(_systems.begin(), _systems.end(),
                                 [](const SystemSlot& a, const SystemSlot& b) { return a.created < b.created; });
    std::unique_ptr<EngineSystem> system = std::move(last->system);
    _systems.erase(last);
    system.reset();
  }
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

std::unique_ptr<Node> Engine::MakeRoot(const std::string& name) {
  std::unique_ptr<Node> root(new Node(*this, name));
  root->_isRoot = true;
  return root;
}

void Engine::StructureChanged() {
  static std::atomic<uint64_t> versions{0};
  _structureVersion = ++versions;
}

Node* Engine::CreateNode(std::string name, Node* parent) {
  std::unique_ptr<Node> node(new Node(*this, std::move(name)));
  Node* raw = node.get();
  (parent ? parent : _sceneRoot.get())->Adopt(std::move(node));
  return raw;
}

void Engine::DontDestroyOnLoad(Node* node) {
  if (!node || node->_isRoot) return;
  Affine world = node->LocalToWorld();
  std::unique_ptr<Node> self = node->Detach();
  _persistentRoot->Adopt(std::move(self));
  node->_localPosition = world.Translation();
  node->_localRotation = world.RotationDeg();
  node->_localScale = world.ScaleXY();
}

void Engine::RegisterComponent(Component* c) {
  c->_createdFrame = _clock.FrameCount();
  c->_sequence = ++_componentSequence;
  for (HookList* list : {&_unstarted, &_updating, &_lateUpdating}) list->entries.push_back({Ref<Component>(c), c->_sequence});
  c->_awoken = true;
  c->Awake();
  RefreshActive(c->_node);
}

void Engine::RefreshSubtree(Node* node, bool parentActive) {
  bool active = parentActive && node->ActiveSelf();
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    bool should = active && c->Enabled() && !c->IsDestroying();
    if (should == c->_effectiveActive) continue;
    c->_effectiveActive = should;
    if (should && c->_parkedHooks) Unpark(c);
    if (should)
      c->OnEnable();
    else
      c->OnDisable();
  }
  for (size_t i = 0; i < node->ChildCount(); ++i) RefreshSubtree(node->Child(i), active);
}

void Engine::RefreshActive(Node* node) {
  if (!node) return;
  StructureChanged();
  bool parentActive = true;
  for (Node* p = node->_parent; p; p = p->_parent)
    if (!p->ActiveSelf()) {
      parentActive = false;
      break;
    }
  RefreshSubtree(node, parentActive);
}

void Engine::Destroy(Object* object) {
  if (!object || object->_isDestroying) return;
  StructureChanged();
  if (auto* node = dynamic_cast<Node*>(object)) {
    if (node->_isRoot) return;
    // Mark the subtree so nothing in it updates again this frame.
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
      Node* n = stack.back();
      stack.pop_back();
      n->_isDestroying = true;
      for (auto& c : n->_components) c->_isDestroying = true;
      for (auto& ch : n->_children) stack.push_back(ch.get());
    }
  } else {
    object->_isDestroying = true;
  }
  _destroyQueue.emplace_back(object);
}

void Engine::RunDestroyHooks(Node* node) {
  StructureChanged();
  for (auto& ch : node->_children) RunDestroyHooks(ch.get());
  for (auto& c : node->_components) {
    if (c->_destroyedHookRan) continue;
    c->_destroyedHookRan = true;
    c->_isDestroying = true;
    if (c->_effectiveActive) {
      c->_effectiveActive = false;
      c->OnDisable();
    }
    CancelTimers(c.get(), nullptr);
    if (c->_awoken) c->OnDestroy();
  }
  node->_isDestroying = true;
}

void Engine::DestroyNow(Node* node) {
  RunDestroyHooks(node);
  std::unique_ptr<Node> owned = node->Detach();
  owned.reset();
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c->_destroyedHookRan) {
    c->_destroyedHookRan = true;
    if (c->_effectiveActive) {
      c->_effectiveActive = false;
      c->OnDisable();
    }
    CancelTimers(c, nullptr);
    if (c->_awoken) c->OnDestroy();
  }
  Node* node = c->_node;
  auto& list = node->_components;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  StructureChanged();
}

void Engine::FlushDestroys() {
  while (!_destroyQueue.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(_destroyQueue);
    for (auto& ref : batch) {
      Object* obj = ref.Get();
      if (!obj) continue;
      if (auto* node = dynamic_cast<Node*>(obj))
        DestroyNow(node);
      else if (auto* comp = dynamic_cast<Component*>(obj))
        DestroyComponentNow(comp);
    }
  }
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _sceneBuilders[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("No scene named '", name, "' is registered");
    return;
  }
  _pendingScene = name;
}

void Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("No scene named '", name, "' is registered");
    return;
  }
  if (_inStep) {
    // The scene being stepped cannot go away under the frame: its end replaces it.
    Log::Error("Scene '", name, "' asked for at once inside a frame; it replaces the scene at the frame's end");
    _pendingScene = name;
    return;
  }
  _pendingScene = name;
  ApplySceneChange();
}

void Engine::ApplySceneChange() {
  if (_pendingScene.empty()) return;
  std::string name = std::exchange(_pendingScene, {});
  for (size_t i = 0; i < _sceneRoot->ChildCount(); ++i) RunDestroyHooks(_sceneRoot->Child(i));
  FlushDestroys();  // destroys asked for by the hooks themselves
  _sceneRoot = MakeRoot("<scene>");
  StructureChanged();
  FlushDestroys();
  for (auto& slot : _systems) slot.system->OnSceneUnloaded();
  _activeScene = name;
  _sceneBuilders[name](*this);
  SceneLoaded.Emit(name);
}

Node* Engine::FindNode(std::string_view name) const {
  for (Node* root : {_sceneRoot.get(), _persistentRoot.get()}) {
    std::vector<Node*> stack;
    for (size_t i = root->ChildCount(); i-- > 0;) stack.push_back(root->Child(i));
    while (!stack.empty()) {
      Node* n = stack.back();
      stack.pop_back();
      if (!n->ActiveSelf()) continue;
      if (n->Name() == name) return n;
      for (size_t i = n->ChildCount(); i-- > 0;) stack.push_back(n->Child(i));
    }
  }
  return nullptr;
}

void Engine::AddSystem(FramePhase phase, int order, std::type_index type, std::unique_ptr<EngineSystem> sys) {
  _systemIndex.insert_or_assign(type, sys.get());
  auto at = std::find_if(_systems.begin(), _systems.end(), [&](const SystemSlot& s) {
    return s.phase > phase || (s.phase == phase && s.order > order);
  });
  const size_t index = static_cast<size_t>(at - _systems.begin());
  _systems.insert(at, SystemSlot{phase, order, type, ++_systemsCreated, std::move(sys)});
  // A system created while the systems run (by one of them or by what it calls) runs this very
  // frame when its place is still ahead, and the one running now is not run twice.
  if (_runningSystems && index <= _runningSystem) ++_runningSystem;
}

std::vector<std::type_index> Engine::SystemTypes() const {
  std::vector<std::type_index> types;
  types.reserve(_systems.size());
  for (const SystemSlot& slot : _systems) types.push_back(slot.type);
  return types;
}

void Engine::RunSystems(FramePhase phase) {
  _runningSystems = true;
  for (_runningSystem = 0; _runningSystem < _systems.size(); ++_runningSystem)
    if (_systems[_runningSystem].phase == phase) _systems[_runningSystem].system->Step();
  _runningSystems = false;
}

// Runs one hook over a list of components in creation order. `run` calls the hook; `stays` says,
// afterwards, whether the component remains on the list. Components gone or dropped leave it, and
// inactive ones are parked out of it; those added meanwhile (which wait for the next frame) stay at
// its end. A hook may add components, so the list is only ever read by index, and a component
// destroyed outright inside its hook (a scene loaded at once) is seen through its handle.
template <class Run, class Stays>
void Engine::RunHookList(HookList& list, Run run, Stays stays) {
  const uint64_t frame = _clock.FrameCount();
  std::vector<HookEntry>& out = list.scratch;
  out.clear();
  // The list and the components returning to it, merged in creation order. Both may grow while a
  // hook runs: a component made now is appended (and waits for the next frame), one shown now
  // comes back in its place; if that place has been passed already, it waits for the next frame
  // too, as it would have in the list.
  size_t i = 0;
  uint64_t passed = 0;
  while (i < list.entries.size() || !list.returning.empty()) {
    const bool returning =
        !list.returning.empty() && (i >= list.entries.size() || list.returning.back().sequence < list.entries[i].sequence);
    HookEntry e = returning ? std::move(list.returning.back()) : std::move(list.entries[i]);
    if (returning)
      list.returning.pop_back();
    else
      ++i;
    Component* c = e.ref.Get();
    if (!c) continue;
    if (e.sequence < passed) {
      out.insert(std::upper_bound(out.begin(), out.end(), e.sequence,
                                  [](uint64_t s, const HookEntry& x) { return s < x.sequence; }),
                 std::move(e));
      continue;
    }
    passed = e.sequence;
    // _effectiveActive is what OnEnable / OnDisable last reported: active and enabled, without
    // walking up the parents of every component every frame.
    if (!c->_isDestroying && !c->_effectiveActive) {
      c->_parkedHooks |= list.parkedBit;
      continue;
    }
    bool keep = true;
    if (!c->_isDestroying && c->_createdFrame < frame && run(c)) {
      Component* after = e.ref.Get();
      keep = after && stays(after);
    }
    if (keep) out.push_back(std::move(e));
  }
  list.entries.swap(out);
}

void Engine::Unpark(Component* c) {
  for (HookList* list : {&_unstarted, &_updating, &_lateUpdating}) {
    if (!(c->_parkedHooks & list->parkedBit)) continue;
    c->_parkedHooks &= ~list->parkedBit;
    auto& back = list->returning;  // last in order first
    back.insert(std::upper_bound(back.begin(), back.end(), c->_sequence,
                                 [](uint64_t s, const HookEntry& x) { return s > x.sequence; }),
                {Ref<Component>(c), c->_sequence});
  }
}

void Engine::UpdateComponents() {
  RunHookList(
      _unstarted,
      [](Component* c) {
        c->_started = true;
        c->Start();
        return true;
      },
      [](Component*) { return false; });
  RunHookList(
      _updating,
      [](Component* c) {
        if (c->_started) c->Update();
        return c->_started;
      },
      [](Component* c) { return !(c->_idleHooks & Component::kIdleUpdate); });
  RunHookList(
      _lateUpdating,
      [](Component* c) {
        if (c->_started) c->LateUpdate();
        return c->_started;
      },
      [](Component* c) { return !(c->_idleHooks & Component::kIdleLateUpdate); });
}

void Engine::AddTimer(Component* owner, const std::string& name, float delay, float repeat, bool repeating,
                      std::function<void()> fn) {
  _timers.push_back({Ref<Component>(owner), name, _clock.Time() + std::max(0.0f, delay), repeat, repeating, false,
                     ++_timerOrder, std::move(fn)});
}

void Engine::CancelTimers(const Component* owner, const std::string* name) {
  for (auto& t : _timers)
    if (t.owner.Get() == owner && (!name || t.name == *name)) t.cancelled = true;
}

bool Engine::HasTimer(const Component* owner, const std::string& name) const {
  return std::any_of(_timers.begin(), _timers.end(),
                     [&](const Timer& t) { return !t.cancelled && t.owner.Get() == owner && t.name == name; });
}

void Engine::RunTimers() {
  const double now = _clock.Time();
  for (int runs = 0; runs < kMaxTimerRunsPerFrame; ++runs) {
    Timer* next = nullptr;
    for (auto& t : _timers) {
      if (t.cancelled || t.due > now) continue;
      if (!t.owner.IsAlive()) {
        t.cancelled = true;
        continue;
      }
      if (!next || t.due < next->due || (t.due == next->due && t.order < next->order)) next = &t;
    }
    if (!next) break;
    std::function<void()> fn = next->fn;
    if (next->repeating) {
      // A repeat of zero means every frame; otherwise catch up exactly on the repeat grid.
      next->due = next->repeat > 0 ? next->due + next->repeat : now + 1e-9;
      next->order = ++_timerOrder;
    } else {
      next->cancelled = true;
    }
    if (fn) fn();
  }
  _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const Timer& t) { return t.cancelled; }),
                _timers.end());
}

void Engine::Step(float dt) {
  struct InStep {
    bool& flag;
    explicit InStep(bool& f) : flag(f) { flag = true; }
    ~InStep() { flag = false; }
  } inStep(_inStep);
  _clock.Advance(dt);
  RunSystems(FramePhase::Input);
  UpdateComponents();
  RunSystems(FramePhase::Tweens);
  RunTimers();
  RunSystems(FramePhase::Animation);
  RunSystems(FramePhase::Physics);
  _tasks.Drain();
  RunSystems(FramePhase::Tasks);
  FlushDestroys();
  ApplySceneChange();
  if (ShouldDrawThisFrame()) RunSystems(FramePhase::Draw);
  RunSystems(FramePhase::FrameEnd);
}

}  // namespace kb
