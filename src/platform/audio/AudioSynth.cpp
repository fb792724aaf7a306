#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace kb {
namespace {

constexpr double kTau = 6.283185307179586;

// The index of the first sample at or after a time (as a sample's time, i / kSampleRate, reads).
int FirstSampleFrom(double seconds, int n) {
  auto at = [](int i) { return double(i) / AudioSynth::kSampleRate; };
  int i = std::clamp(int(std::ceil(seconds * AudioSynth::kSampleRate)), 0, n);
  while (i > 0 && at(i - 1) >= seconds) --i;
  while (i < n && at(i) < seconds) ++i;
  return i;
}

// The envelope of n samples, piece by piece: a ramp up over the attack, down over the decay to
// the sustain level, held, and scaled down to silence over the release at the end.
void EnvelopeInto(float* out, int n, const AudioSynth::Envelope& env, double length) {
  const double rate = AudioSynth::kSampleRate;
  const double attack = env.attack, decay = std::max(1e-6f, env.decay), release = std::max(1e-6f, env.release);
  const int endAttack = FirstSampleFrom(attack, n);
  const int endDecay = std::max(endAttack, FirstSampleFrom(double(env.attack + env.decay), n));
  int i = 0;
  for (; i < endAttack; ++i) out[i] = static_cast<float>((i / rate) / attack);  // empty when attack is 0
  const double fall = 1 - env.sustain;  // in float, as the level always was
  for (; i < endDecay; ++i) out[i] = static_cast<float>(1 - fall * ((i / rate - attack) / decay));
  for (; i < n; ++i) out[i] = env.sustain;
  // The release takes the samples whose time left, length - t, is under its length.
  int fromRelease = n;
  while (fromRelease > 0 && length - (fromRelease - 1) / rate < env.release) --fromRelease;
  for (i = fromRelease; i < n; ++i)
    out[i] = static_cast<float>(double(out[i]) * std::max(0.0, (length - i / rate) / release));
}

// sin(2 pi f) for f in [0, 1): folded to a quarter turn around 0, then an odd polynomial (the sine's
// series to x^11, off by under 1e-7 there, well below a sample's resolution).
inline double SinOfCycles(double f) {
  const double r = 0.5 - f;                      // sin(2 pi f) = sin(2 pi r), r in (-1/2, 1/2]
  const double a = std::fabs(r);
  const double x = kTau * std::copysign(std::min(a, 0.5 - a), r), x2 = x * x;  // sin(pi - y) = sin(y)
  return x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 + x2 * (-1.0 / 39916800))))));
}

template <AudioSynth::Wave W>
inline float WaveAt(double f) {  // f: the phase's fraction, in [0, 1)
  if constexpr (W == AudioSynth::Wave::Sine) return static_cast<float>(SinOfCycles(f));
  if constexpr (W == AudioSynth::Wave::Square) return f < 0.5 ? 0.8f : -0.8f;  // a little softer than the others
  if constexpr (W == AudioSynth::Wave::Triangle) return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
  if constexpr (W == AudioSynth::Wave::Saw) return static_cast<float>(2 * f - 1) * 0.8f;
  return 0;
}

// Adds the wave times the envelope into dst. The phase runs in cycles and is never wrapped, so
// every sample's phase is the same sum whatever the pitch; a held pitch has a fixed step.
template <AudioSynth::Wave W, bool Glide>
void AddWave(float* dst, const float* env, int n, double f0, double ratio, float volume, float gain) {
  double phase = 0, freq = f0;
  const double held = f0 / AudioSynth::kSampleRate;
  if constexpr (!Glide && (W == AudioSynth::Wave::Sine || W == AudioSynth::Wave::Triangle)) {
    // A held, smooth wave: each phase on its own, i * step, so the loop runs several samples at
    // once; it drifts from the running sum by far less than a sample's resolution.
    for (int i = 0; i < n; ++i) {
      const double p = i * held;
      const double f = p - double(static_cast<int32_t>(p));  // a note never runs 2^31 cycles
      dst[i] += (WaveAt<W>(f) * env[i] * volume) * gain;
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    const double f = phase - double(static_cast<int64_t>(phase));  // phase >= 0: floor
    const float v = WaveAt<W>(f) * env[i] * volume;
    dst[i] += v * gain;
    if constexpr (Glide) {
      phase += freq / AudioSynth::kSampleRate;
      freq *= ratio;
    } else {
      phase += held;
    }
  }
}

template <AudioSynth::Wave W>
void AddWave(float* dst, const float* env, int n, double f0, double ratio, float volume, float gain) {
  if (ratio == 1.0) AddWave<W, false>(dst, env, n, f0, ratio, volume, gain);
  else AddWave<W, true>(dst, env, n, f0, ratio, volume, gain);
}

std::vector<float>& Scratch(size_t n) {
  thread_local std::vector<float> scratch;
  if (scratch.size() < n) scratch.resize(n);
  return scratch;
}

}  // namespace

int AudioSynth::Samples(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }

float AudioSynth::Semitone(int fromA4) { return 440.0f * std::pow(2.0f, fromA4 / 12.0f); }

std::vector<float> AudioSynth::Sweep(Wave wave, float f0, float f1, float seconds, const Envelope& env, float volume) {
  std::vector<float> out(size_t(Samples(seconds)), 0.0f);
  AddSweep(out, 0, wave, f0, f1, seconds, env, volume);
  return out;
}

void AudioSynth::AddSweep(std::vector<float>& dst, float atSeconds, Wave wave, float f0, float f1, float seconds,
                          const Envelope& env, float volume, float gain) {
  const int n = Samples(seconds);
  const size_t at = size_t(Samples(std::max(0.0f, atSeconds)));
  if (dst.size() < at + size_t(n)) dst.resize(at + size_t(n), 0.0f);
  if (n == 0) return;
  f0 = std::max(1.0f, f0);
  f1 = std::max(1.0f, f1);
  const double ratio = n > 1 ? std::pow(double(f1) / f0, 1.0 / (n - 1)) : 1.0;  // exponential glide
  float* shape = Scratch(size_t(n)).data();
  EnvelopeInto(shape, n, env, seconds);
  float* out = dst.data() + at;
  switch (wave) {
    case Wave::Sine: AddWave<Wave::Sine>(out, shape, n, f0, ratio, volume, gain); break;
    case Wave::Square: AddWave<Wave::Square>(out, shape, n, f0, ratio, volume, gain); break;
    case Wave::Triangle: AddWave<Wave::Triangle>(out, shape, n, f0, ratio, volume, gain); break;
    case Wave::Saw: AddWave<Wave::Saw>(out, shape, n, f0, ratio, volume, gain); break;
  }
}

std::vector<float> AudioSynth::Noise(float seconds, const Envelope& env, float volume, float brightness, uint32_t seed) {
  const int n = Samples(seconds);
  std::vector<float> out(static_cast<size_t>(n));
  EnvelopeInto(out.data(), n, env, seconds);
  uint32_t state = seed ? seed : 1;
  float low = 0;
  const float k = std::clamp(brightness, 0.01f, 1.0f);
  for (int i = 0; i < n; ++i) {
    state = state * 1664525u + 1013904223u;
    float white = float(state >> 8) / float(1u << 24) * 2 - 1;
    low += k * (white - low);
    out[i] = low * out[i] * volume;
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
