#pragma once
// A small synthesiser for the game's sounds: tones and pitch sweeps of a few waveforms, filtered
// noise, ADSR envelopes, and mixing of parts at times. Everything is mono at kSampleRate and
// deterministic (the noise has its own fixed generator).
#include <cstdint>
#include <vector>

namespace kb {

class AudioSynth {
 public:
  static constexpr int kSampleRate = 22050;
  enum class Wave { Sine, Square, Triangle, Saw };

  struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.05f;    // seconds down to the sustain level
    float sustain = 0.7f;   // level held until the release
    float release = 0.08f;  // seconds to silence at the end of the sound
  };

  // A tone gliding from f0 to f1 Hz (exponentially) over the duration; f0 == f1 holds the pitch.
  static std::vector<float> Sweep(Wave wave, float f0, float f1, float seconds, const Envelope& env, float volume);
  static std::vector<float> Tone(Wave wave, float frequency, float seconds, const Envelope& env, float volume) {
    return Sweep(wave, frequency, frequency, seconds, env, volume);
  }
  // The same as Mix(dst, Sweep(...), atSeconds, gain), without the temporary clip.
  static void AddSweep(std::vector<float>& dst, float atSeconds, Wave wave, float f0, float f1, float seconds,
                       const Envelope& env, float volume, float gain = 1);
  // White noise through a one-pole low-pass; brightness 1 is unfiltered, near 0 is a rumble.
  static std::vector<float> Noise(float seconds, const Envelope& env, float volume, float brightness, uint32_t seed = 1);

  // Adds src into dst starting at a time, growing dst when needed.
  static void Mix(std::vector<float>& dst, const std::vector<float>& src, float atSeconds, float gain = 1);
  // Scales so the loudest sample reaches peak (silence stays silence).
  static void Normalize(std::vector<float>& samples, float peak);
  // Frequency of a note: 0 is A4 (440 Hz), each step a semitone.
  static float Semitone(int fromA4);
  static int Samples(float seconds);
};

}  // namespace kb
