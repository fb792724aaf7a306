/*
 * Looks up animations and skins by name in the current data and passes what it finds to one posed
 * skeleton and one track state. Starting an animation touches only the tracks; the bones follow at
 * the next Apply or Update. SetData replaces skeleton and tracks together, so a skin chosen
 * earlier has to be set again.
 */
#include "platform/skeleton/SkeletonPlayer.h"

#include "platform/core/Log.h"

namespace kb {

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _skeleton(_data), _state(std::make_shared<AnimationState>(_data)) {}

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
  _data = std::move(data);
  _skeleton = Skeleton(_data);
  _state = std::make_shared<AnimationState>(_data);
  // The new state knows no clock yet; without this the one given to SetClock would be lost on a
  // change of data.
  _state->SetClock(_clock);
  // Made skins key their attachments by slot index, which means nothing in other data.
  _madeSkins.clear();
}

void SkeletonPlayer::SetClock(const Clock* clock) {
  _clock = clock;
  _state->SetClock(clock);
}

void SkeletonPlayer::WarnUnknown(const char* what, std::string_view name) const {
  if (_data && _data->IsPlaceholder()) return;  // its one line was said when the real one failed
  std::string owner = _data ? _data->Name() : std::string("(no data)");
  // The key joins kind, skeleton and name, as in "skeleton-skin:Knight:Hat", so players sharing a
  // skeleton log a missing name once between them.
  Log::WarnOnce(std::string("skeleton-") + what + ":" + owner + ":" + std::string(name),
                "Skeleton '" + owner + "' has no " + what + " named '" + std::string(name) + "'");
}

TrackEntry* SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop) {
  const AnimationClip* clip = _data ? _data->FindAnimation(name) : nullptr;
  if (!clip) {
    WarnUnknown("animation", name);
    return nullptr;
  }
  return _state->SetAnimation(track, *clip, loop);
}

TrackEntry* SkeletonPlayer::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const AnimationClip* clip = _data ? _data->FindAnimation(name) : nullptr;
  if (!clip) {
    WarnUnknown("animation", name);
    return nullptr;
  }
  return _state->AddAnimation(track, *clip, loop, delay);
}

std::string SkeletonPlayer::CurrentAnimationName(int track) const {
  TrackEntry* e = _state->Current(track);
  return e ? e->AnimationName() : std::string();
}

bool SkeletonPlayer::HasAnimation(std::string_view name) const { return _data && _data->FindAnimation(name); }

void SkeletonPlayer::SetToSetupPose() {
  _skeleton.SetToSetupPose();
  _skeleton.UpdateWorldTransform();
}

void SkeletonPlayer::SetBonesToSetupPose() {
  _skeleton.SetBonesToSetupPose();
  _skeleton.UpdateWorldTransform();
}

void SkeletonPlayer::SetSlotsToSetupPose() { _skeleton.SetSlotsToSetupPose(); }

std::shared_ptr<const Skin> SkeletonPlayer::FindSkin(std::string_view name) const {
  // The data's skins come first: a made skin with the same name is not found here.
  if (_data)
    if (auto skin = _data->FindSkin(name)) return skin;
  for (const auto& s : _madeSkins)
    if (s->Name() == name) return s;
  return nullptr;
}

bool SkeletonPlayer::SetSkin(std::string_view name) {
  auto skin = FindSkin(name);
  if (!skin) {
    WarnUnknown("skin", name);
    return false;
  }
  _skeleton.SetSkin(std::move(skin));
  return true;
}

void SkeletonPlayer::SetSkin(std::shared_ptr<const Skin> skin) { _skeleton.SetSkin(std::move(skin)); }

std::shared_ptr<const Skin> SkeletonPlayer::CombineSkins(const std::string& name, const std::vector<std::string>& skins) {
  auto made = std::make_shared<Skin>(name);
  for (const std::string& part : skins) {
    if (auto skin = FindSkin(part))
      made->AddSkin(*skin);
    else
      WarnUnknown("skin", part);
  }
  // Runs after the parts are gathered, so a remade skin may list its own old version as a part,
  // and before the push, which it would otherwise undo.
  std::erase_if(_madeSkins, [&](const std::shared_ptr<Skin>& s) { return s->Name() == name; });
  _madeSkins.push_back(made);
  _skeleton.SetSkin(made);
  return made;
}

void SkeletonPlayer::Apply() {
  _state->Apply(_skeleton);
  _skeleton.UpdateWorldTransform();
}

void SkeletonPlayer::Update(float dt) {
  std::shared_ptr<AnimationState> state = _state;
  state->Update(dt);
  Apply();
  state->Drain();
  // Asks _state, not the local copy: if a listener called SetData during Drain, the new tracks
  // decide whether to pose again.
  if (_state->Changed()) Apply();
}

}  // namespace kb
