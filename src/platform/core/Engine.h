#pragma once
// The engine: scenes of nodes, the frame loop, game clock, timers, systems and the main-thread
// task queue. The steps of one frame (Step) are listed beside FramePhase (EngineSystem.h).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Node.h"
#include "platform/core/Signal.h"
#include "platform/core/TaskQueue.h"

namespace kb {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The most recently created engine that is still alive (the game has exactly one).
  static Engine* Current();

  void Step(float dt);
  const Clock& Time() const { return _clock; }
  Clock& MutableTime() { return _clock; }
  TaskQueue& Tasks() { return _tasks; }

  // Drawing: a frame is drawn when drawing is on, or once when a screenshot is asked for.
  bool DrawEnabled() const { return _drawEnabled; }
  void SetDrawEnabled(bool on) { _drawEnabled = on; }
  bool ShouldDrawThisFrame() const { return _drawEnabled || !_screenshotPath.empty(); }
  void RequestScreenshot(const std::string& path) { _screenshotPath = path; }
  // The pending screenshot path; the drawing system takes it when it writes the file.
  std::string TakeScreenshotRequest() { return std::exchange(_screenshotPath, {}); }

  // Nodes. A new node is created at the top level of the current scene.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  // Moves a top-level node (or the node itself) into the set that survives scene changes.
  void DontDestroyOnLoad(Node* node);
  void Destroy(Object* object);
  Node* SceneRoot() const { return _sceneRoot.get(); }
  Node* PersistentRoot() const { return _persistentRoot.get(); }

  // Scenes are built by registered builders and loaded by name.
  using SceneBuilder = std::function<void(Engine&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return _sceneBuilders.count(name) > 0; }
  // Replaces the current scene at the end of this frame.
  void LoadScene(const std::string& name);
  // Replaces the current scene now (boot and tests, outside a frame). Asked for inside a frame,
  // it logs an error and replaces the scene at the end of the frame, as LoadScene does.
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return _activeScene; }
  Signal<const std::string&> SceneLoaded;

  // Search of both the current scene and the surviving objects.
  // Results are kept until the scene's structure changes (nodes or components added, removed,
  // moved, switched on or off), so asking every frame costs a look-up, not a walk of the scene.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    SearchCache& cache = Search<T>(includeInactive, true);
    if (cache.version != _structureVersion) {
      cache.found.clear();
      for (Node* root : {_sceneRoot.get(), _persistentRoot.get()})
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
          cache.found.push_back(t);
          break;
        }
      cache.version = _structureVersion;
    }
    return cache.found.empty() ? nullptr : static_cast<T*>(cache.found.front());
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    SearchCache& cache = Search<T>(includeInactive, false);
    if (cache.version != _structureVersion) {
      cache.found.clear();
      for (Node* root : {_sceneRoot.get(), _persistentRoot.get()})
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) cache.found.push_back(t);
      cache.version = _structureVersion;
    }
    std::vector<T*> out;
    out.reserve(cache.found.size());
    for (void* p : cache.found) out.push_back(static_cast<T*>(p));
    return out;
  }
  // Changes whenever the structure does; unique across engines. Lets a component keep what it
  // found among its parents or children until something moves.
  uint64_t StructureVersion() const { return _structureVersion; }
  // The first active node of this name, depth first.
  Node* FindNode(std::string_view name) const;

  // Systems, created on first use: T(Engine&) with `static constexpr FramePhase kPhase` and
  // `static constexpr int kOrder` (its place within the phase, lower first).
  template <class T>
  T& System() {
    auto it = _systemIndex.find(std::type_index(typeid(T)));
    if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    AddSystem(T::kPhase, T::kOrder, std::type_index(typeid(T)), std::move(sys));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = _systemIndex.find(std::type_index(typeid(T)));
    return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
  }
  // The systems in the order they run, phase by phase.
  std::vector<std::type_index> SystemTypes() const;

 private:
  // Nodes and components tell the engine what changes in the scene and ask it for timers.
  friend class Node;
  friend class Component;
  // Whenever the scene's structure changes.
  void StructureChanged();
  void RegisterComponent(Component* c);
  void RefreshActive(Node* node);
  void AddTimer(Component* owner, const std::string& name, float delay, float repeat, bool repeating,
                std::function<void()> fn);
  void CancelTimers(const Component* owner, const std::string* name);
  bool HasTimer(const Component* owner, const std::string& name) const;

  void AddSystem(FramePhase phase, int order, std::type_index type, std::unique_ptr<EngineSystem> sys);
  void RunSystems(FramePhase phase);
  void UpdateComponents();
  struct HookList;
  template <class Run, class Stays>
  void RunHookList(HookList& list, Run run, Stays stays);
  void Unpark(Component* c);
  void RunTimers();
  void FlushDestroys();
  void DestroyNow(Node* node);
  void DestroyComponentNow(Component* c);
  void RunDestroyHooks(Node* node);
  void ApplySceneChange();
  void RefreshSubtree(Node* node, bool parentActive);
  std::unique_ptr<Node> MakeRoot(const std::string& name);
  struct SearchCache {
    uint64_t version = 0;  // of the structure the result was found in
    std::vector<void*> found;
  };
  // One cache per searched type. Versions are unique across engines, so a cache filled by one
  // engine never passes for another's.
  template <class T>
  static SearchCache& Search(bool includeInactive, bool first) {
    static SearchCache caches[4];
    return caches[(includeInactive ? 2 : 0) + (first ? 1 : 0)];
  }

  Clock _clock;
  TaskQueue _tasks;
  std::unique_ptr<Node> _sceneRoot;
  std::unique_ptr<Node> _persistentRoot;
  std::map<std::string, SceneBuilder> _sceneBuilders;
  std::string _activeScene;
  std::string _pendingScene;

  uint64_t _structureVersion = 0;

  // Components waiting for Start, and those whose Update / LateUpdate may do something; each in
  // creation order. Handles of destroyed components drop out as the lists are run. A component
  // that is not active is parked out of a list when the list is run (the hidden popups hold most
  // of the components) and comes back into its place in the order when it is active again.
  struct HookEntry {
    Ref<Component> ref;
    uint64_t sequence;  // creation order
  };
  struct HookList {
    uint8_t parkedBit;
    std::vector<HookEntry> entries;
    std::vector<HookEntry> returning;  // back from parking, last in order first
    std::vector<HookEntry> scratch;
  };
  HookList _unstarted{1, {}, {}, {}}, _updating{2, {}, {}, {}}, _lateUpdating{4, {}, {}, {}};
  uint64_t _componentSequence = 0;
  std::vector<Ref<Object>> _destroyQueue;

  struct Timer {
    Ref<Component> owner;
    std::string name;
    double due;
    float repeat;
    bool repeating;
    bool cancelled;
    uint64_t order;
    std::function<void()> fn;
  };
  std::vector<Timer> _timers;
  uint64_t _timerOrder = 0;

  struct SystemSlot {
    FramePhase phase;
    int order;
    std::type_index type;
    uint64_t created;  // systems are destroyed last created first
    std::unique_ptr<EngineSystem> system;
  };
  std::vector<SystemSlot> _systems;  // sorted by phase, then order
  // The slot RunSystems is at; a system created meanwhile before it moves it along.
  size_t _runningSystem = 0;
  bool _runningSystems = false;
  uint64_t _systemsCreated = 0;
  std::map<std::type_index, EngineSystem*> _systemIndex;

  bool _drawEnabled = false;
  bool _inStep = false;
  std::string _screenshotPath;
};

}  // namespace kb
