// keepbreaker-levelshot LEVEL.json OUT.png [SECONDS [CAMERA_X CAMERA_Y [SIZE]]]: builds a level offscreen at the
// reference size (1080x1920), plays it SECONDS (default 0.5) and writes a screenshot, so the look
// of a level can be reviewed without a device.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "level/LevelFormat.h"
#include "level/LevelMap.h"
#include "level/LevelRoot.h"
#include "level/LevelStage.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"

int main(int argc, char** argv) {
  using namespace kb;
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // nothing is heard offscreen
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s LEVEL.json OUT.png [SECONDS [CAMERA_X CAMERA_Y [SIZE]]]\n", argv[0]);
    return 2;
  }
  LevelFormat::Result r = LevelFormat::ReadFile(argv[1]);
  for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
  if (!r.Ok()) return 1;
  float seconds = argc > 3 ? std::strtof(argv[3], nullptr) : 0.5f;

  Preferences::OpenInMemory();
  int code = 0;
  {
    Engine engine;
    auto& render = engine.System<RenderSystem>();
    render.SetRenderer(SdlRenderer::CreateOffscreen());
    if (!render.GetRenderer()) {
      std::fprintf(stderr, "no offscreen renderer\n");
      code = 1;
    } else {
      LevelStage::StartSystems(engine);
      Camera* camera = LevelStage::CreateMainCamera(engine);
      auto* root = engine.CreateNode("LevelRoot")->AddComponent<LevelRoot>();
      root->Initialized(0, std::make_shared<const LevelData>(std::move(*r.level)));
      root->Install();
      int frames = static_cast<int>(seconds * 60 + 0.5f);
      for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
      // A closer look: move the camera (and zoom with a smaller orthographic size).
      if (argc > 5) camera->GetNode()->SetPosition({std::strtof(argv[4], nullptr), std::strtof(argv[5], nullptr)});
      if (argc > 6) camera->SetOrthographicSize(std::strtof(argv[6], nullptr));
      engine.RequestScreenshot(argv[2]);
      engine.Step(1.0f / 60);
    }
  }
  Preferences::Close();
  return code;
}
