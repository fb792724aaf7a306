#pragma once
// A sound in memory: mono samples in -1..1 at a sample rate, under a name. A clip can be given a
// maker instead of its samples: they are then made the first time they are needed (played, or
// its length asked), once, from any thread, so naming every sound at start-up costs nothing.
// Copies share the samples.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kb {

class AudioClip {
 public:
  using Maker = std::function<std::vector<float>()>;

  AudioClip(std::string name, int sampleRate, std::vector<float> samples);
  AudioClip(std::string name, int sampleRate, Maker maker);

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  const std::vector<float>& Samples() const;
  float Duration() const { return float(Samples().size()) / float(_sampleRate); }
  // The samples exist already (false only for a made-on-use clip not used yet).
  bool IsMade() const { return _body->made.load(std::memory_order_acquire); }

 private:
  struct Body {
    std::once_flag once;
    Maker maker;
    std::vector<float> samples;
    std::atomic<bool> made{false};
  };
  std::string _name;
  int _sampleRate;
  std::shared_ptr<Body> _body;
};

}  // namespace kb
