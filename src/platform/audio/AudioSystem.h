#pragma once
// The engine's sound: picks SDL2_mixer when a device opens, else the silent back end (always when
// headless or with SDL's dummy audio driver). Every request is also written to a short log, in
// both cases, so tests and the bot can see what the game asked to hear.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

namespace kb {

struct AudioRequest {
  enum class Kind { PlayOnce, PlayLoop, Stop, Volume } kind = Kind::PlayOnce;
  uint64_t frame = 0;
  std::string clip;    // empty for Stop and Volume
  std::string source;  // name of the node of the source
  float volume = 1;
};

class AudioSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::FrameEnd;
  static constexpr int kOrder = 20;
  static constexpr size_t kLogLength = 512;

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  const char* BackendName() const { return _backend->Name(); }
  bool IsSilent() const { return _silent; }

  int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop, const std::string& source);
  void Stop(int voice, const std::string& source);
  void SetVolume(int voice, float volume, const std::string& source);
  bool IsPlaying(int voice) const { return voice > 0 && _backend->IsPlaying(voice); }

  // The latest requests, oldest first.
  const std::deque<AudioRequest>& Requests() const { return _requests; }
  void ClearRequests() { _requests.clear(); }

  void Step() override;

 private:
  void Record(AudioRequest r);
  std::unique_ptr<AudioBackend> _backend;
  bool _silent = true;
  std::deque<AudioRequest> _requests;
};

}  // namespace kb
