/*
 * Checks the sound synthesiser against a slow reference written here and against stored loudness
 * figures. RefSweep builds a sound one sample at a time from RefWave and RefEnvelope, and
 * MaxDifference reduces its distance from AudioSynth::Sweep to one number that must stay under
 * 1e-5. A second test holds AddSweep to the exact floats that Sweep followed by Mix gives. The
 * last one measures the built-in clips by their length and by the RMS of four equal quarters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/BuiltInSounds.h"

namespace kb {
namespace {

using W = AudioSynth::Wave;
using Env = AudioSynth::Envelope;

// The plain per-sample synthesis the fast one must sound like: std::sin, and the envelope worked
// out afresh for every sample.
double RefEnvelope(const Env& env, double t, double length) {
  // Times are in seconds. The level climbs to 1 over the attack, falls to sustain over the decay,
  // then holds. With attack 0.1, decay 0.1 and sustain 0.5, t = 0.15 gives 1 - 0.5 * 0.5 = 0.75.
  double level;
  if (t < env.attack) level = env.attack > 0 ? t / env.attack : 1;
  else if (t < env.attack + env.decay) level = 1 - (1 - env.sustain) * ((t - env.attack) / std::max(1e-6f, env.decay));
  else level = env.sustain;
  // The release is counted back from the end and scales whatever level was reached, so it may
  // overlap the attack. For a 0.05 s sound with attack 0.1 and release 0.2, t = 0.025 gives 0.25 *
  // 0.125 = 0.03125.
  double untilEnd = length - t;
  if (untilEnd < env.release) level *= std::max(0.0, untilEnd / std::max(1e-6f, env.release));
  return level;
}

double RefWave(W wave, double phase) {
  // One unit of phase is one cycle, so 2.25 and 0.25 give the same sample.
  double f = phase - std::floor(phase);
  switch (wave) {
    case W::Sine: return std::sin(6.283185307179586 * f);
    case W::Square: return f < 0.5 ? 0.8 : -0.8;
    case W::Triangle: return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
    case W::Saw: return (2 * f - 1) * 0.8;
  }
  return 0;
}

std::vector<float> RefSweep(W wave, float f0, float f1, float seconds, const Env& env, float volume) {
  const int n = AudioSynth::Samples(seconds);
  std::vector<float> out(static_cast<size_t>(n));
  // Both pitches are raised to at least 1 Hz, which keeps the ratio below from dividing by zero.
  double phase = 0, freq = std::max(1.0f, f0);
  // The pitch glides by a constant factor and reaches f1 at the last sample: from 100 to 400 in 3
  // samples the factor is 2, giving 100, 200, 400. A single sample has no step to take, and n - 1
  // would be zero.
  const double step = n > 1 ? std::pow(double(std::max(1.0f, f1)) / freq, 1.0 / (n - 1)) : 1.0;
  for (int i = 0; i < n; ++i) {
    out[size_t(i)] = float(RefWave(wave, phase) * RefEnvelope(env, double(i) / AudioSynth::kSampleRate, seconds) * volume);
    // Adding up the phase keeps the wave continuous while the pitch moves.
    phase += freq / AudioSynth::kSampleRate;
    freq *= step;
  }
  return out;
}

// Reads b at a's indexes, so b must be at least as long; the caller asserts equal sizes first.
float MaxDifference(const std::vector<float>& a, const std::vector<float>& b) {
  float worst = 0;
  for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
  return worst;
}

TEST(AudioSynthTest, TonesAndSweepsMatchThePlainSynthesis) {
  struct Case {
    W wave;
    float f0, f1, seconds;
    Env env;
  } cases[] = {
      {W::Sine, 440, 440, 0.5f, {}},
      {W::Sine, 1400, 900, 0.05f, {0.001f, 0.02f, 0.3f, 0.02f}},
      {W::Sine, 120, 45, 0.16f, {0.001f, 0.04f, 0.3f, 0.05f}},
      {W::Triangle, 261.6f, 261.6f, 2.4f, {0.3f, 0.3f, 0.6f, 0.4f}},
      {W::Triangle, 400, 1200, 0.35f, {0.03f, 0.1f, 0.8f, 0.12f}},
      {W::Square, 220, 220, 0.3f, {0.004f, 0.08f, 0.35f, 0.06f}},
      {W::Square, 440, 70, 0.7f, {0.01f, 0.1f, 0.6f, 0.2f}},
      {W::Saw, 110, 110, 0.45f, {0.004f, 0.08f, 0.35f, 0.06f}},
      {W::Sine, 660, 660, 0.1f, {0, 0, 1, 0}},          // no attack, decay or release
      {W::Triangle, 300, 300, 0.05f, {0.1f, 0.1f, 0.5f, 0.2f}},  // envelope longer than the sound
      {W::Sine, 0, 0, 0.01f, {}},                        // pitch below 1 Hz is held at 1 Hz
  };
  for (const Case& c : cases) {
    std::vector<float> fast = AudioSynth::Sweep(c.wave, c.f0, c.f1, c.seconds, c.env, 0.7f);
    std::vector<float> ref = RefSweep(c.wave, c.f0, c.f1, c.seconds, c.env, 0.7f);
    ASSERT_EQ(fast.size(), ref.size()) << int(c.wave) << " " << c.f0;
    EXPECT_LT(MaxDifference(fast, ref), 1e-5f) << int(c.wave) << " " << c.f0 << " -> " << c.f1;
  }
  EXPECT_TRUE(AudioSynth::Sweep(W::Sine, 440, 440, 0, {}, 1).empty());
}

TEST(AudioSynthTest, AddSweepIsMixingASweep) {
  // The target already holds 0.25 and the sound runs well past its 100 samples, so both ways must
  // agree on adding to old content and on what happens at the end.
  std::vector<float> mixed(100, 0.25f), added = mixed;
  AudioSynth::Mix(mixed, AudioSynth::Sweep(W::Saw, 300, 150, 0.2f, {}, 0.5f), 0.01f, 0.5f);
  AudioSynth::AddSweep(added, 0.01f, W::Saw, 300, 150, 0.2f, {}, 0.5f, 0.5f);
  EXPECT_EQ(added, mixed);
}

// Each built-in sound as the plain synthesis made it: its length and the loudness (RMS) of each
// quarter. Any change to how a sound is made that a listener could hear moves these.
TEST(AudioSynthTest, BuiltInSoundsSoundAsTheyAlwaysDid) {
  struct Print {
    const char* name;
    size_t samples;
    float rms[4];
  } prints[] = {
      {"ButtonClick", 1103, {0.341026f, 0.179099f, 0.115773f, 0.047720f}},
      {"EnemyCut", 3087, {0.254604f, 0.163632f, 0.104033f, 0.040955f}},
      {"EnemyDie", 8820, {0.357646f, 0.343821f, 0.331715f, 0.163322f}},
      {"EnemyHit", 2646, {0.371661f, 0.160720f, 0.127426f, 0.047871f}},
      {"HeroCut", 4410, {0.241418f, 0.174692f, 0.121305f, 0.039564f}},
      {"HeroDie", 15435, {0.501285f, 0.415051f, 0.411076f, 0.209695f}},
      {"HeroHit", 3969, {0.332855f, 0.151980f, 0.151896f, 0.075241f}},
      {"HeroLevelUp", 12789, {0.390595f, 0.341183f, 0.265034f, 0.118398f}},
      {"Lose", 23153, {0.166372f, 0.179557f, 0.392641f, 0.310927f}},
      {"LosePopUp", 17640, {0.383448f, 0.305949f, 0.376733f, 0.290223f}},
      {"PickItem", 4631, {0.340149f, 0.337583f, 0.264437f, 0.085685f}},
      {"Trap", 6615, {0.266398f, 0.125853f, 0.122843f, 0.094943f}},
      {"Win", 16538, {0.270866f, 0.267302f, 0.167210f, 0.129038f}},
      {"WinPopUp", 19845, {0.264245f, 0.252741f, 0.205805f, 0.085874f}},
      {"music_game", 352800, {0.086226f, 0.086089f, 0.086010f, 0.086430f}},
      {"music_home", 441000, {0.174478f, 0.174053f, 0.174051f, 0.174054f}},
  };
  // A sound added or removed fails here until the table follows.
  ASSERT_EQ(std::size(prints), BuiltInSounds::Names().size());
  for (const Print& p : prints) {
    const AudioClip clip = BuiltInSounds::Make(p.name);
    const std::vector<float>& s = clip.Samples();
    ASSERT_EQ(s.size(), p.samples) << p.name;
    // Up to three samples at the end go unmeasured: 1103 samples give four quarters of 275,
    // leaving 3.
    const size_t q = s.size() / 4;
    for (size_t k = 0; k < 4; ++k) {
      // Summed in double because a music quarter adds up 88,200 squares or more.
      double energy = 0;
      for (size_t i = k * q; i < (k + 1) * q; ++i) energy += double(s[i]) * s[i];
      EXPECT_NEAR(std::sqrt(energy / double(q)), p.rms[k], 2e-6) << p.name << " quarter " << k;
    }
  }
}

}  // namespace
}  // namespace kb
