// The skeleton file reader, then a player over what it read: every skin set and combined, every
// animation played on two tracks through odd steps (zero, long, many frames) and posed.
// Seeds: assets/skeletons fuzz/seeds/deep_json
// Runs: 400
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPlayer.h"

using namespace kb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  std::string error;
  std::shared_ptr<SkeletonData> skeleton = SkeletonData::FromJson(Json::Parse(fuzz::Text(data, size)), "fuzz.json", &error);
  if (!skeleton) return 0;

  SkeletonPlayer player(skeleton);
  player.SetToSetupPose();
  player.Apply();
  std::vector<std::string> skinNames;
  for (const auto& skin : skeleton->Skins()) {
    skinNames.push_back(skin->Name());
    player.SetSkin(skin->Name());
    player.SetSlotsToSetupPose();
  }
  player.CombineSkins("fuzz-combined", skinNames);
  player.SetSlotsToSetupPose();
  const auto& clips = skeleton->Animations();
  for (size_t i = 0; i < clips.size() && i < 32; ++i) {
    player.SetAnimation(0, clips[i].name, i % 2 == 0);
    player.AddAnimation(1, clips[(i + 1) % clips.size()].name, false, 0.1f);
    for (float dt : {0.0f, 1.0f / 60, 1.0f / 60, 0.5f, 7.0f}) player.Update(dt);
    player.Apply();
  }
  player.ClearTracks();
  player.SetToSetupPose();
  player.Apply();
  return 0;
}
