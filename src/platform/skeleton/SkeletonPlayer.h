#pragma once
// Everything a character's skeleton does, shared by the world-space and interface-space views:
// the posed skeleton, its animation tracks, and skins by name. Names that the data does not have
// log once and change nothing.
//
//   player.SetAnimation(0, "Idle", true);
//   player.AddAnimation(0, "Walk", true);                  // after Idle's current cycle
//   player.CombineSkins("skin", {"Sword", "default", "Knight"});
//   player.SetSlotsToSetupPose();
//   player.Apply();
//   SignalHandle h = player.State().Event.Connect([](TrackEntry&, const SkeletonEvent& e) { ... });
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace kb {

class SkeletonPlayer {
 public:
  explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data = nullptr);

  // New data: a fresh skeleton in its set-up pose and empty tracks (entries end quietly).
  void SetData(std::shared_ptr<const SkeletonData> data);
  bool HasData() const { return _data != nullptr; }
  const SkeletonData* Data() const { return _data.get(); }
  Skeleton& GetSkeleton() { return _skeleton; }
  const Skeleton& GetSkeleton() const { return _skeleton; }
  AnimationState& State() { return *_state; }
  void SetClock(const Clock* clock);

  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void ClearTrack(int track) { _state->ClearTrack(track); }
  void ClearTracks() { _state->ClearTracks(); }
  TrackEntry* Current(int track = 0) const { return _state->Current(track); }
  // The animation playing on a track; empty when none.
  std::string CurrentAnimationName(int track = 0) const;
  bool HasAnimation(std::string_view name) const;
  float TimeScale() const { return _state->TimeScale(); }
  void SetTimeScale(float scale) { _state->SetTimeScale(scale); }

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();

  // A skin of the data, else one made by CombineSkins; null when there is none of that name.
  std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
  bool SetSkin(std::string_view name);
  void SetSkin(std::shared_ptr<const Skin> skin);
  const Skin* CurrentSkin() const { return _skeleton.GetSkin(); }
  // Makes (or remakes) the skin `name` from the named skins in order, later ones winning where
  // they overlap, and sets it. Unknown names are skipped (logged once).
  std::shared_ptr<const Skin> CombineSkins(const std::string& name, const std::vector<std::string>& skins);

  // Poses the skeleton from the tracks as they stand, now.
  void Apply();
  // One frame: advance the tracks, pose, deliver notifications (and pose again if they changed it).
  void Update(float dt);

 private:
  void WarnUnknown(const char* what, std::string_view name) const;
  std::shared_ptr<const SkeletonData> _data;
  Skeleton _skeleton;
  std::shared_ptr<AnimationState> _state;  // shared so a listener may replace the data mid-drain
  std::vector<std::shared_ptr<Skin>> _madeSkins;
  const Clock* _clock = nullptr;
};

}  // namespace kb
