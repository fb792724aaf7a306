/*
 * Plays clips on a fixed set of SDL2_mixer channels. Open checks for a device and the library
 * before it creates the object. Play converts a clip on first use, caches the chunk and ties a
 * fresh voice number to the channel that took it. The other calls look that number up again, so a
 * voice whose channel has since been reused is simply not found.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"

namespace kb {
namespace {
constexpr int kMixChannels = 32;
constexpr const char* kNoAudio = "no audio device, sound off";

bool Exists(const std::string& path) {
  // With an error code passed in, a path that cannot be examined counts as missing instead of
  // throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

// Without a sound card SDL falls through to ALSA, which prints a screenful of errors before it
// fails. A chosen driver is left to SDL; otherwise some sign of a sound server or card must exist.
bool AudioMayWork() {
  if (const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER); driver && *driver) return true;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string dir = runtime;
    if (Exists(dir + "/pulse/native") || Exists(dir + "/pipewire-0")) return true;
  }
  if (const char* home = std::getenv("HOME"); home && Exists(std::string(home) + "/.asoundrc")) return true;
  if (Exists("/etc/asound.conf")) return true;
  std::error_code ec;
  // If the folder cannot be opened, ec takes the error and the loop has nothing to visit.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
    if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
  return false;
}
// Opened before any backend exists (Open checks), so it is there for every call after.
const MixerLibrary& Mixer() { return *MixerLibrary::Get(); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (!AudioMayWork()) {
    Log::Info(kNoAudio);
    return nullptr;
  }
  // Has to precede the first use of Mixer(), which dereferences this pointer without a check.
  if (!MixerLibrary::Get()) {
    Log::Info(kNoAudio, " (no SDL2_mixer)");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(kNoAudio, " (", SDL_GetError(), ")");
    return nullptr;
  }
  if (Mixer().OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Info(kNoAudio, " (", Mix_GetError(), ")");
    // No object exists yet whose destructor would undo the SDL_InitSubSystem above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // The device may run at other settings than those asked for, so ChunkFor converts to what is
  // read back here.
  Mixer().QuerySpec(&backend->_frequency, &backend->_format, &backend->_channels);
  Mixer().AllocateChannels(kMixChannels);
  // 0 marks a channel without a voice; real voices count from 1.
  backend->_channelVoice.assign(kMixChannels, 0);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels stop first, as they may still be reading the chunks freed next; the device and SDL's
  // audio follow in the reverse order of Open.
  Mixer().HaltChannel(-1);
  for (auto& [key, c] : _chunks) Mixer().FreeChunk(c->chunk);
  _chunks.clear();
  Mixer().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache is keyed by the clip's address. Each entry holds the clip too, so that address cannot
// pass to another clip while the entry exists.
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
  // SDL converts in place, so the buffer needs room for the largest stage. For example, 1000 mono
  // floats at 22050 Hz (4000 bytes) become about 2000 stereo 16-bit frames at 44100 Hz (8000
  // bytes).
  c->buffer.resize(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
  std::memcpy(c->buffer.data(), samples.data(), size_t(bytes));
  cvt.buf = c->buffer.data();
  cvt.len = bytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warn("Cannot convert the clip '", clip->Name(), "': ", SDL_GetError());
    return nullptr;
  }
  int length = cvt.needed ? cvt.len_cvt : bytes;
  // The chunk points into this buffer without copying it, so the buffer must not be resized or
  // freed before the chunk. Moving c into the map leaves the bytes where they are.
  c->chunk = Mixer().QuickLoad_RAW(c->buffer.data(), Uint32(length));
  if (!c->chunk) return nullptr;
  Mix_Chunk* chunk = c->chunk;
  _chunks[clip.get()] = std::move(c);
  return chunk;
}

int MixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  if (!clip || clip->Samples().empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  // Channel -1 asks for a free one; a loop count of -1 repeats without end, 0 plays once.
  int channel = Mixer().PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= int(_channelVoice.size())) return 0;  // every channel busy
  Mixer().Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  // Overwriting the entry retires the voice that used this channel before.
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
    Mixer().HaltChannel(ch);
    _channelVoice[ch] = 0;
  }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Mixer().Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
  int ch = ChannelOf(voice);
  // A clip that ends by itself leaves its voice in the table, so the mixer has to be asked as
  // well.
  return ch >= 0 && Mixer().Playing(ch);
}

}  // namespace kb
