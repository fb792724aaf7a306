#pragma once
// The frame loop of a window. The game steps 60 times a second of real time (at most a few steps
// to catch up after a stall) and draws the last step of each batch, at most once a display
// refresh. While the window is out of view (minimised, hidden, the app in the background) it
// neither steps nor draws: it sleeps until the system reports something, hands that to the game
// in one undrawn step, and goes on from where it stood once the window is shown again.
#include <cstdint>

namespace kb {

class Engine;
struct CommandLine;

class WindowLoop {
 public:
  WindowLoop(Engine& engine, const CommandLine& cl);
  // Until the game asks to quit, or after --frames steps.
  void Run();

 private:
  // Out of view: asleep on the system's events, one undrawn step for each wake-up.
  void SleepOutOfView();
  bool AtLimit() const { return _limit >= 0 && _frames >= _limit; }

  Engine& _engine;
  const CommandLine& _cl;
  int64_t _frames = 0;
  int64_t _limit;
  double _last = 0;
  double _accumulator = 0;
};

}  // namespace kb
