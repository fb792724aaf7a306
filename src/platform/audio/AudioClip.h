#pragma once
// A sound in memory: mono samples in -1..1 at a sample rate, under a name.
#include <string>
#include <vector>

namespace kb {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples)
      : _name(std::move(name)), _sampleRate(sampleRate > 0 ? sampleRate : 1), _samples(std::move(samples)) {}
  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  const std::vector<float>& Samples() const { return _samples; }
  float Duration() const { return float(_samples.size()) / float(_sampleRate); }

 private:
  std::string _name;
  int _sampleRate;
  std::vector<float> _samples;
};

}  // namespace kb
