/*
 * Turns play and stop requests on a node into voices of the engine's AudioSystem. _voice holds the
 * clip started by Play, 0 when there is none, and _oneShots the effects laid over it; Stop ends
 * both.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace kb {

AudioSystem& AudioSource::Audio() const { return GetEngine().System<AudioSystem>(); }

const std::string& AudioSource::SourceName() const { return GetNode()->Name(); }

bool AudioSource::SetClip(std::string_view name) {
  auto clip = AudioLibrary::Find(name);
  if (!clip) return false;
  // A voice already playing is untouched; Play picks up the new clip.
  _clip = std::move(clip);
  return true;
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  // One-shots keep the volume they started with.
  if (_voice) Audio().SetVolume(_voice, _volume, SourceName());
}

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;
  AudioSystem& audio = Audio();
  if (_voice) audio.Stop(_voice, SourceName());
  _voice = audio.Play(_clip, _volume, _loop, SourceName());
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip || !IsActiveAndEnabled()) return;
  AudioSystem& audio = Audio();
  // Forgets finished effects first, so the list does not grow with each shot.
  std::erase_if(_oneShots, [&](int v) { return !audio.IsPlaying(v); });
  // At volume 0.5 and scale 0.5 the effect starts at 0.25; a 0 voice is not stored.
  if (int v = audio.Play(clip, Clamp01(_volume * volumeScale), false, SourceName())) _oneShots.push_back(v);
}

void AudioSource::Stop() {
  if (!_voice && _oneShots.empty()) return;
  AudioSystem& audio = Audio();
  audio.Stop(_voice, SourceName());
  for (int v : _oneShots) audio.Stop(v, SourceName());
  _voice = 0;
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  if (!GetNode()) return false;
  AudioSystem& audio = Audio();
  return audio.IsPlaying(_voice) ||
         std::any_of(_oneShots.begin(), _oneShots.end(), [&](int v) { return audio.IsPlaying(v); });
}

}  // namespace kb
