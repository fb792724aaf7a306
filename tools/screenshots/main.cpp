// keepbreaker-screenshots OUT.png home|game|collection [options]: plays a screen of the game offscreen at the
// reference size (1080x1920) on a fresh record and writes a screenshot, so screens that need a
// touch or two (an open list, a tutorial's second round) can be reviewed without a device.
//
//   --level N        the level counter as the player counts it (from 1)
//   --reached N      the highest level reached, as the player counts it
//   --seconds S      play S seconds before anything else (default 1.5)
//   --press NAME     press the button of that name ("A/B/C" for one inside named nodes),
//                    then play 0.5 s; may be given more than once
//   --language CODE  the language of the texts (en, fr, es)
//   --drag PLACE     drag the hero into a room ("A1"), then play --after seconds (default 1)
//   --hold PLACE     drag the hero over a room ("A1") and keep the finger down
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "flow/GameController.h"
#include "flow/GameScenes.h"
#include "flow/OnboardingBuilder.h"
#include "hero/Player.h"
#include "level/LevelMap.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/input/InputInjector.h"
#include "platform/l10n/Localization.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/systems/GameSystems.h"
#include "platform/render/SdlRenderer.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "record/Constants.h"
#include "record/Data.h"

namespace {

using namespace kb;

void Play(Engine& engine, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Step(1.0f / 60);
}

Vec2 ScreenOf(const Node* node) {
  Vec2 world = node->Position();
  if (auto* rect = node->GetComponent<RectTransform>()) world = rect->WorldRect().Center();
  return Camera::Main()->WorldToScreenPoint(world);
}

// Drags the hero to a room; with release false the finger stays down over it (the highlight shows).
bool Drag(Engine& engine, const std::string& place, bool release) {
  GameController* game = GameController::Instance();
  LevelMap* map = game ? game->Map() : nullptr;
  Player* hero = map ? map->GetNode()->GetComponentInChildren<Player>() : nullptr;
  Node* room = map ? OnboardingBuilder::FindRoom(*map, place) : nullptr;
  if (!hero || !room) return false;
  InputInjector input(engine);
  Vec2 from = ScreenOf(hero->GetNode()), to = ScreenOf(room);
  input.PointerDown(from);
  engine.Step(1.0f / 60);
  for (int i = 1; i <= 8; ++i) {
    input.PointerMove(from + (to - from) * (static_cast<float>(i) / 8));
    engine.Step(1.0f / 60);
  }
  if (release) input.PointerUp(to);
  engine.Step(1.0f / 60);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // nothing is heard offscreen
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.png home|game|collection [--language CODE] [--level N] [--reached N] [--seconds S] [--press NAME] "
                         "[--drag PLACE [--after S]] [--hold PLACE]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1], screen = argv[2];
  int level = 1, reached = 1;
  float seconds = 1.5f, after = 1;
  std::vector<std::string> presses;
  std::string drag, language;
  bool release = true;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--level") level = std::atoi(v.c_str());
    else if (k == "--reached") reached = std::atoi(v.c_str());
    else if (k == "--seconds") seconds = std::strtof(v.c_str(), nullptr);
    else if (k == "--after") after = std::strtof(v.c_str(), nullptr);
    else if (k == "--press") presses.push_back(v);
    else if (k == "--language") language = v;
    else if (k == "--drag") drag = v;
    else if (k == "--hold") drag = v, release = false;
    else {
      std::fprintf(stderr, "unknown option %s\n", k.c_str());
      return 2;
    }
  }
  if (screen != "home" && screen != "game" && screen != "collection") {
    std::fprintf(stderr, "the screen is home, game or collection\n");
    return 2;
  }

  std::error_code ec;
  auto dir = std::filesystem::temp_directory_path(ec) / ("keepbreaker-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir, ec);
  Paths::SetDataDir(dir.string());
  Preferences::Open(dir.string());
  Data::SetCurrentLevel(level - 1);
  Data::SetMaxLevel(reached - 1);
  if (!language.empty() && !Localization::SetLanguage(language)) return 2;
  int code = 0;
  {
    Engine engine;
    InstallGameSystems(engine);
    auto& render = engine.System<RenderSystem>();
    render.SetRenderer(SdlRenderer::CreateOffscreen());
    if (!render.GetRenderer()) {
      std::fprintf(stderr, "no offscreen renderer\n");
      code = 1;
    } else {
      RegisterGameScenes(engine);
      engine.LoadSceneNow(screen == "home"         ? Constants::HOME_SCENE
                          : screen == "collection" ? Constants::COLLECTION_SCENE
                                                   : Constants::GAME_SCENE);
      Play(engine, seconds);
      for (const std::string& press : presses) {
        size_t start = 0, slash = press.find('/');
        Node* n = engine.FindNode(press.substr(0, slash));
        while (n && slash != std::string::npos) {
          start = slash + 1;
          slash = press.find('/', start);
          n = n->FindDeep(press.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        }
        Button* b = n ? n->GetComponent<Button>() : nullptr;
        if (!b) std::fprintf(stderr, "no button %s\n", press.c_str()), code = 1;
        else b->Press();
        Play(engine, 0.5f);
      }
      if (!drag.empty()) {
        if (!Drag(engine, drag, release)) std::fprintf(stderr, "cannot drag the hero to %s\n", drag.c_str()), code = 1;
        if (release) Play(engine, after);
      }
      engine.RequestScreenshot(out);
      engine.Step(1.0f / 60);
    }
  }
  Preferences::Close();
  std::filesystem::remove_all(dir, ec);
  return code;
}
