#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace kb {
namespace {
constexpr int kMixChannels = 32;
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("No audio device (", SDL_GetError(), "); sound is off");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Info("Cannot open audio (", Mix_GetError(), "); sound is off");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  Mix_QuerySpec(&backend->_frequency, &backend->_format, &backend->_channels);
  Mix_AllocateChannels(kMixChannels);
  backend->_channelVoice.assign(kMixChannels, 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [key, c] : _chunks) Mix_FreeChunk(c->chunk);
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = _chunks.find(clip.get()); it != _chunks.end()) return it->second->chunk;
  const std::vector<float>& samples = clip->Samples();
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->SampleRate(), _format, Uint8(_channels), _frequency) < 0) {
    Log::Warn("Cannot convert the clip '", clip->Name(), "': ", SDL_GetError());
    return nullptr;
  }
  auto c = std::make_unique<Converted>();
  c->clip = clip;
  const int bytes = int(samples.size() * sizeof(float));
  c->buffer.resize(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
  std::memcpy(c->buffer.data(), samples.data(), size_t(bytes));
  cvt.buf = c->buffer.data();
  cvt.len = bytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warn("Cannot convert the clip '", clip->Name(), "': ", SDL_GetError());
    return nullptr;
  }
  int length = cvt.needed ? cvt.len_cvt : bytes;
  c->chunk = Mix_QuickLoad_RAW(c->buffer.data(), Uint32(length));
  if (!c->chunk) return nullptr;
  Mix_Chunk* chunk = c->chunk;
  _chunks[clip.get()] = std::move(c);
  return chunk;
}

int MixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!clip || clip->Samples().empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= int(_channelVoice.size())) return 0;  // every channel busy
  Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  _channelVoice[channel] = ++_next;
  return _next;
}

int MixerAudioBackend::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  for (size_t i = 0; i < _channelVoice.size(); ++i)
    if (_channelVoice[i] == voice) return int(i);
  return -1;
}

void MixerAudioBackend::Stop(int voice) {
  int ch = ChannelOf(voice);
  if (ch >= 0) {
    Mix_HaltChannel(ch);
    _channelVoice[ch] = 0;
  }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch);
}

}  // namespace kb
