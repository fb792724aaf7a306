/*
 * Feeds frame times to the meter, logs a line when the meter completes a period, and passes the
 * corner text to the render system.
 */
#include "platform/loop/FrameRateReport.h"

#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"

namespace kb {

FrameRateReport::FrameRateReport(Engine& engine, const CommandLine& cl, bool log)
    : _render(engine.System<RenderSystem>()), _corner(cl.fps), _log(log) {}

void FrameRateReport::Frame(double now, double work) {
  // The meter comes first in the condition, so it counts frames even when logging is off.
  if (_meter.Frame(now, work) && _log) {
    // Frames in which nothing on the screen changed, and so nothing was sent to the display.
    auto* sdl = dynamic_cast<SdlRenderer*>(_render.GetRenderer());
    uint64_t still = sdl ? sdl->StillFrames() : 0;
    // StillFrames is a running count: 150 now after 120 at the last line logs 30.
    Log::Info("Frame rate: ", _meter.PeriodLine(), ", ", still - _still, " frames unchanged");
    _still = still;
  }
  if (_corner) _render.SetCornerText(_meter.CornerText());
}

void FrameRateReport::Restart() {
  _meter = FrameRateMeter();
  auto* sdl = dynamic_cast<SdlRenderer*>(_render.GetRenderer());
  _still = sdl ? sdl->StillFrames() : 0;
}

}  // namespace kb
