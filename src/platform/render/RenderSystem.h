#pragma once
// Draws every camera's view at step 8 of a frame the engine wants drawn, and writes a pending
// screenshot. Without a renderer attached (plain headless runs) it does nothing.
#include <memory>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/core/Signal.h"
#include "platform/render/Renderer.h"

namespace kb {

class Camera;

class RenderSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Draw;
  static constexpr int kOrder = 10;
  explicit RenderSystem(Engine& engine) : EngineSystem(engine) {}

  void SetRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* GetRenderer() const { return _renderer.get(); }
  void Step() override;
  // Number of drawables drawn in the last frame (for tests and benchmarks).
  size_t LastDrawCount() const { return _lastDrawCount; }
  // A line drawn over everything in the top left corner (the frame rate); empty for none.
  void SetCornerText(std::string text) { _cornerText = std::move(text); }
  // After each frame is presented (every row of it written out).
  Signal<> Presented;

 private:
  std::unique_ptr<Renderer> _renderer;
  size_t _lastDrawCount = 0;
  std::string _cornerText;
};

}  // namespace kb
