/*
 * Holds a sound's samples in a shared Body, filled at construction or by a maker on first use.
 */
#include "platform/audio/AudioClip.h"

namespace kb {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _sampleRate(sampleRate > 0 ? sampleRate : 1), _body(std::make_shared<Body>()) {
  _body->samples = std::move(samples);
  _body->made.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int sampleRate, Maker maker)
    : _name(std::move(name)), _sampleRate(sampleRate > 0 ? sampleRate : 1), _body(std::make_shared<Body>()) {
  _body->maker = std::move(maker);
  // An empty maker counts as made, giving a clip with no samples.
  if (!_body->maker) _body->made.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::Samples() const {
  if (!_body->made.load(std::memory_order_acquire)) {
    Body& b = *_body;
    // Threads racing here wait for one maker call; the acquire load above lets later calls skip
    // this.
    std::call_once(b.once, [&b] {
      if (b.maker) b.samples = b.maker();
      b.maker = nullptr;  // frees what the maker captured
      b.made.store(true, std::memory_order_release);
    });
  }
  return _body->samples;
}

}  // namespace kb
