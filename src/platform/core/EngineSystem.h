#pragma once
// A per-frame system of the engine (tweens, skeletons, physics, input, drawing, the store's
// commit). Each runs at one step of the frame, in the order the systems were created.

namespace kb {

class Engine;

enum class FramePhase {
  Input = 1,      // pointer and app events, dispatched to nodes
  Tweens = 3,     // tweens and sequences (the engine's named delayed calls run right after)
  Animation = 4,  // skeleton animations, their events and completions
  Physics = 5,    // physics step and contact callbacks
  Tasks = 6,      // after the main-thread task queue ran
  Draw = 8,       // drawing (only when the engine asks for a drawn frame)
  FrameEnd = 9,   // after everything: durable writes of the frame
};

class EngineSystem {
 public:
  explicit EngineSystem(Engine& engine) : _engine(engine) {}
  virtual ~EngineSystem() = default;
  virtual void Step() = 0;
  // Called when a scene is about to be replaced (after its nodes were destroyed).
  virtual void OnSceneUnloaded() {}
  Engine& GetEngine() const { return _engine; }

 private:
  Engine& _engine;
};

}  // namespace kb
