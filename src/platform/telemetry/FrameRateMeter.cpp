/*
 * Each frame goes into two windows at once, one of a second for the corner text and one of the
 * configured period for the log line. A window that reaches its length is summed up and reopened
 * at that same frame, so no time is lost between windows.
 */
#include "platform/telemetry/FrameRateMeter.h"

#include <cmath>
#include <cstdio>

namespace kb {

FrameRateMeter::FrameRateMeter(double periodSeconds, double budgetSeconds)
    : _periodSeconds(periodSeconds), _budget(budgetSeconds) {}

FrameRateMeter::Summary FrameRateMeter::Close(const Window& w, double now) {
  Summary s;
  s.frames = w.frames;
  s.seconds = now - w.start;
  s.fps = s.seconds > 0 ? w.frames / s.seconds : 0;
  s.overBudget = w.frames > 0 ? double(w.over) / w.frames : 0;
  return s;
}

bool FrameRateMeter::Frame(double now, double workSeconds) {
  bool over = workSeconds > _budget;
  // A window opens at its first frame; the frames after it are counted against its length.
  auto add = [&](Window& w, double length) {
    // The opening frame is not counted: 61 frames spaced 1/60 s apart span one second and count as
    // 60, hence 60 fps.
    if (w.start < 0) {
      w = {now, 0, 0};
      return false;
    }
    ++w.frames;
    w.over += over;
    return now - w.start >= length;
  };
  if (add(_short, 1.0)) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f fps", std::round(Close(_short, now).fps));
    _corner = text;
    _short = {now, 0, 0};
  }
  if (!add(_long, _periodSeconds)) return false;
  _period = Close(_long, now);
  _long = {now, 0, 0};
  return true;
}

std::string FrameRateMeter::PeriodLine() const {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f fps, %.1f%% of frames over %.1f ms, over %.1f s", _period.fps,
                _period.overBudget * 100, _budget * 1000, _period.seconds);
  return text;
}

}  // namespace kb
