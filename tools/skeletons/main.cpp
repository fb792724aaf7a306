// keepbreaker-skeletons: checks the character skeletons and renders line-ups of them to PNG.
//
//   keepbreaker-skeletons check [DIR]
//   keepbreaker-skeletons render OUT.png [--cols N] [--cell W H] [--zoom Z] ITEM...
//
// An ITEM is NAME[:ANIMATION[@SECONDS]][+SKIN,SKIN...] (the skins are combined in that order,
// later ones winning, as the game does), e.g. hero:ATK_Sword1@0.5+sword,hero_base,head_knight.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace {

using namespace kb;

int Check(const std::string& dir) {
  int bad = 0, files = 0;
  std::vector<std::filesystem::path> paths;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".json") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) {
    ++files;
    std::string error;
    auto data = SkeletonData::ReadFile(p.string(), &error);
    if (!data) {
      std::printf("%s: %s\n", p.filename().c_str(), error.c_str());
      ++bad;
      continue;
    }
    for (const auto& clip : data->Animations())
      for (const auto& ev : clip.events)
        if (ev.time > clip.duration + 1e-4f) {
          std::printf("%s: %s: event '%s' at %.3f after the end %.3f\n", p.filename().c_str(), clip.name.c_str(),
                      ev.name.c_str(), ev.time, clip.duration);
          ++bad;
        }
    std::printf("%-22s %3zu bones %3zu slots %3zu skins %3zu animations\n", p.filename().c_str(), data->Bones().size(),
                data->Slots().size(), data->Skins().size(), data->Animations().size());
  }
  std::printf("%d files, %d problems\n", files, bad);
  return bad ? 1 : 0;
}

struct Item {
  std::string name, animation, label;
  float time = 0;
  std::vector<std::string> skins;
};

Item ParseItem(const std::string& text) {
  Item it;
  it.label = text;
  std::string rest = text;
  if (auto plus = rest.find('+'); plus != std::string::npos) {
    std::string skins = rest.substr(plus + 1);
    rest = rest.substr(0, plus);
    size_t start = 0;
    while (start <= skins.size()) {
      size_t comma = skins.find(',', start);
      std::string s = skins.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (!s.empty()) it.skins.push_back(s);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (auto colon = rest.find(':'); colon != std::string::npos) {
    it.animation = rest.substr(colon + 1);
    rest = rest.substr(0, colon);
    if (auto at = it.animation.find('@'); at != std::string::npos) {
      it.time = std::stof(it.animation.substr(at + 1));
      it.animation = it.animation.substr(0, at);
    }
  }
  it.name = rest;
  return it;
}

int Render(int argc, char** argv) {
  std::string out = argv[2];
  int cols = 4;
  float cellW = 2.6f, cellH = 2.6f, zoom = 1;
  std::vector<Item> items;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--cols" && i + 1 < argc) cols = std::stoi(argv[++i]);
    else if (a == "--cell" && i + 2 < argc) {
      cellW = std::stof(argv[++i]);
      cellH = std::stof(argv[++i]);
    } else if (a == "--zoom" && i + 1 < argc) zoom = std::stof(argv[++i]);
    else items.push_back(ParseItem(a));
  }
  if (items.empty()) return 2;
  int rows = int((items.size() + cols - 1) / cols);
  float worldW = cols * cellW, worldH = rows * cellH;
  int pxW = int(worldW * 100 * zoom), pxH = int(worldH * 100 * zoom);
  Engine engine;
  auto& render = engine.System<RenderSystem>();
  render.SetRenderer(SdlRenderer::CreateOffscreen(pxW, pxH));
  if (!render.GetRenderer()) return 1;
  Node* camNode = engine.CreateNode("cam");
  camNode->SetLocalPosition({worldW / 2, -worldH / 2});
  auto* cam = camNode->AddComponent<Camera>();
  cam->SetOrthographicSize(worldH / 2);
  cam->SetBackgroundColor(Color::Hex(0x8fb7d9));
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    float cx = (float(i % cols) + 0.5f) * cellW, top = -float(i / cols) * cellH;
    Node* floor = engine.CreateNode("floor");
    floor->SetLocalPosition({cx, top - cellH + 0.35f});
    auto* shape = floor->AddComponent<ShapeRenderer>();
    shape->AddRect({-cellW / 2 + 0.05f, -0.35f, cellW - 0.1f, 0.35f}, Color::Hex(0x6b4f3a));
    shape->AddRect({-cellW / 2 + 0.05f, -0.05f, cellW - 0.1f, 0.05f}, Color::Hex(0x8a6a4e));
    Node* n = engine.CreateNode(it.name);
    n->SetLocalPosition({cx, top - cellH + 0.35f});
    auto* view = n->AddComponent<SkeletonAnimation>();
    if (!view->SetSkeletonData(it.name)) {
      std::printf("cannot load %s\n", it.name.c_str());
      return 1;
    }
    auto& player = view->Player();
    if (!it.skins.empty()) player.CombineSkins("skin", it.skins);
    player.SetToSetupPose();
    if (!it.animation.empty()) {
      const AnimationClip* clip = player.Data()->FindAnimation(it.animation);
      if (!clip) {
        std::printf("%s has no animation %s\n", it.name.c_str(), it.animation.c_str());
        return 1;
      }
      clip->Apply(player.GetSkeleton(), it.time);
      player.GetSkeleton().UpdateWorldTransform();
    }
    Node* label = engine.CreateNode("label");
    label->SetLocalPosition({cx, top - cellH + 0.15f});
    auto* text = label->AddComponent<TextRenderer>();
    std::string caption = it.name + (it.animation.empty() ? "" : " " + it.animation);
    if (!it.skins.empty()) caption += " " + it.skins.back();
    text->SetText(caption);
    text->SetBox({-cellW / 2, -0.12f, cellW, 0.24f});
    text->Options().size = 0.16f;
  }
  engine.RequestScreenshot(out);
  engine.Step(1.0f / 60);
  return std::filesystem::exists(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  kb::Paths::SetExecutablePath(argv[0]);
  if (argc >= 2 && std::string(argv[1]) == "check")
    return Check(argc >= 3 ? argv[2] : kb::Paths::Asset("skeletons"));
  if (argc >= 4 && std::string(argv[1]) == "render") return Render(argc, argv);
  std::printf(
      "usage: keepbreaker-skeletons check [DIR]\n"
      "       keepbreaker-skeletons render OUT.png [--cols N] [--cell W H] [--zoom Z] "
      "NAME[:ANIM[@SECONDS]][+SKIN,...]...\n");
  return 2;
}
