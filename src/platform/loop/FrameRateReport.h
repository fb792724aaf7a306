#pragma once
// The frame rate of a run, logged every 10 s in a window (with the frames in which nothing on the
// screen changed) and, with --fps, shown in the screen's corner.
#include <cstdint>

#include "platform/telemetry/FrameRateMeter.h"

namespace kb {

class Engine;
class RenderSystem;
struct CommandLine;

class FrameRateReport {
 public:
  FrameRateReport(Engine& engine, const CommandLine& cl, bool log);
  // A frame shown at `now` (seconds on a steady clock) that took `work` seconds to make.
  void Frame(double now, double work);
  // Starts a new period: the time the window was out of view is no frame time.
  void Restart();

 private:
  RenderSystem& _render;
  FrameRateMeter _meter;
  bool _corner, _log;
  uint64_t _still = 0;
};

}  // namespace kb
