/*
 * Routes sound requests to one back end, chosen in the constructor and kept for the system's
 * lifetime, so _backend is never null afterwards. Play, Stop and SetVolume log the request before
 * passing it on. Step then gives the back end the frame's time.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Engine.h"

namespace kb {
namespace {

bool WantsSilence() {
  if (CommandLine::Current().headless) return true;
  const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  const char* env = std::getenv("SDL_AUDIODRIVER");
  return (hint && std::strcmp(hint, "dummy") == 0) || (env && std::strcmp(env, "dummy") == 0);
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : EngineSystem(engine) {
  // With silence wanted, the mixer's Open is not even tried, so no device is touched.
  if (!WantsSilence()) _backend = MixerAudioBackend::Open();
  _silent = !_backend;
  if (!_backend) _backend = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

// Stamps the frame itself, which is why callers pass 0; the 513th entry pushes out the first.
void AudioSystem::Record(AudioRequest r) {
  r.frame = GetEngine().Time().FrameCount();
  _requests.push_back(std::move(r));
  while (_requests.size() > kLogLength) _requests.pop_front();
}

int AudioSystem::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, const std::string& source) {
  if (!clip) return 0;
  Record({loop ? AudioRequest::Kind::PlayLoop : AudioRequest::Kind::PlayOnce, 0, clip->Name(), source, volume});
  return _backend->Play(clip, volume, loop);
}

void AudioSystem::Stop(int voice, const std::string& source) {
  Record({AudioRequest::Kind::Stop, 0, {}, source, 0});
  // Voice 0 is what Play returns when nothing started, so it is logged but goes no further.
  if (voice > 0) _backend->Stop(voice);
}

void AudioSystem::SetVolume(int voice, float volume, const std::string& source) {
  Record({AudioRequest::Kind::Volume, 0, {}, source, volume});
  if (voice > 0) _backend->SetVolume(voice, volume);
}

// Unscaled time lets silent voices run out even while the time scale is 0.
void AudioSystem::Step() { _backend->Update(GetEngine().Time().UnscaledDeltaTime()); }

}  // namespace kb
