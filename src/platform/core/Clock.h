#pragma once
// Game time of the engine: scaled and unscaled deltas of the current frame, totals, frame count.
#include <cstdint>

namespace kb {

class Clock {
 public:
  float DeltaTime() const { return _delta; }
  float UnscaledDeltaTime() const { return _unscaledDelta; }
  double Time() const { return _time; }
  double UnscaledTime() const { return _unscaledTime; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
  uint64_t FrameCount() const { return _frame; }

  void Advance(float unscaledDt) {
    _unscaledDelta = unscaledDt;
    _delta = unscaledDt * _timeScale;
    _time += _delta;
    _unscaledTime += unscaledDt;
    ++_frame;
  }

 private:
  float _delta = 0, _unscaledDelta = 0, _timeScale = 1;
  double _time = 0, _unscaledTime = 0;
  uint64_t _frame = 0;
};

}  // namespace kb
