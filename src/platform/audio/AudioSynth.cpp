#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace kb {
namespace {

constexpr double kTau = 6.283185307179586;

float EnvelopeAt(const AudioSynth::Envelope& env, double t, double length) {
  double level;
  if (t < env.attack)
    level = env.attack > 0 ? t / env.attack : 1;
  else if (t < env.attack + env.decay)
    level = 1 - (1 - env.sustain) * ((t - env.attack) / std::max(1e-6f, env.decay));
  else
    level = env.sustain;
  double untilEnd = length - t;
  if (untilEnd < env.release) level *= std::max(0.0, untilEnd / std::max(1e-6f, env.release));
  return static_cast<float>(level);
}

float WaveAt(AudioSynth::Wave wave, double phase) {  // phase in cycles
  double f = phase - std::floor(phase);
  switch (wave) {
    case AudioSynth::Wave::Sine: return static_cast<float>(std::sin(kTau * f));
    case AudioSynth::Wave::Square: return f < 0.5 ? 0.8f : -0.8f;  // a little softer than the others
    case AudioSynth::Wave::Triangle: return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
    case AudioSynth::Wave::Saw: return static_cast<float>(2 * f - 1) * 0.8f;
  }
  return 0;
}

}  // namespace

int AudioSynth::Samples(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }

float AudioSynth::Semitone(int fromA4) { return 440.0f * std::pow(2.0f, fromA4 / 12.0f); }

std::vector<float> AudioSynth::Sweep(Wave wave, float f0, float f1, float seconds, const Envelope& env, float volume) {
  const int n = Samples(seconds);
  std::vector<float> out(n);
  f0 = std::max(1.0f, f0);
  f1 = std::max(1.0f, f1);
  double phase = 0, freq = f0;
  const double step = n > 1 ? std::pow(double(f1) / f0, 1.0 / (n - 1)) : 1.0;  // exponential glide
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    out[i] = WaveAt(wave, phase) * EnvelopeAt(env, t, seconds) * volume;
    phase += freq / kSampleRate;
    freq *= step;
  }
  return out;
}

std::vector<float> AudioSynth::Noise(float seconds, const Envelope& env, float volume, float brightness, uint32_t seed) {
  const int n = Samples(seconds);
  std::vector<float> out(n);
  uint32_t state = seed ? seed : 1;
  float low = 0;
  const float k = std::clamp(brightness, 0.01f, 1.0f);
  for (int i = 0; i < n; ++i) {
    state = state * 1664525u + 1013904223u;
    float white = float(state >> 8) / float(1u << 24) * 2 - 1;
    low += k * (white - low);
    out[i] = low * EnvelopeAt(env, double(i) / kSampleRate, seconds) * volume;
  }
  return out;
}

void AudioSynth::Mix(std::vector<float>& dst, const std::vector<float>& src, float atSeconds, float gain) {
  size_t at = size_t(Samples(std::max(0.0f, atSeconds)));
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void AudioSynth::Normalize(std::vector<float>& samples, float peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::fabs(s));
  if (top <= 1e-6f) return;
  float k = peak / top;
  for (float& s : samples) s *= k;
}

}  // namespace kb
