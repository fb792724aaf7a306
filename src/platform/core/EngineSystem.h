#pragma once
// A per-frame system of the engine (tweens, skeletons, physics, input, drawing, the store's
// commit). Each runs at one step of the frame (its `kPhase`) and, within that step, at its place
// `kOrder`: lower first. The order is therefore the same whichever system happens to be created
// first, in a window, headless and in tests.

namespace kb {

class Engine;

// The frame, step by step. This is the one place the order of a frame (Engine::Step) is written
// down; the steps without a phase are the engine's own.
//   1 Input       systems of this phase
//   2 (engine)    Start, then Update, then LateUpdate of the components, each in creation order
//   3 Tweens      systems of this phase, then the engine's named delayed calls (timers)
//   4 Animation   systems of this phase
//   5 Physics     systems of this phase
//   6 Tasks       the main-thread task queue, then the systems of this phase
//   7 (engine)    deferred destroys, then a scene change asked for during the frame
//   8 Draw        systems of this phase, only when the engine asks for a drawn frame
//   9 FrameEnd    systems of this phase
enum class FramePhase {
  Input = 1,      // pointer and app events, dispatched to nodes
  Tweens = 3,     // tweens and sequences
  Animation = 4,  // skeleton animations, their events and completions
  Physics = 5,    // physics step and contact callbacks
  Tasks = 6,      // after the main-thread task queue ran
  Draw = 8,       // drawing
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
