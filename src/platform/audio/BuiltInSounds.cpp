/*
 * Builds effects and music as mono float samples from synthesiser parts. Each effect mixes tones,
 * sweeps and noise at times in seconds, then has its loudest sample scaled to a set peak; the
 * music goes through Score, which counts in beats and does the same at the end. A table maps names
 * to these recipes, and Make gives the clip the recipe rather than its samples.
 */
#include "platform/audio/BuiltInSounds.h"

#include <functional>
#include <map>
#include <tuple>

#include "platform/audio/AudioSynth.h"

namespace kb {
namespace {

using W = AudioSynth::Wave;
using Env = AudioSynth::Envelope;
using Samples = std::vector<float>;

// Semitones from A4 of the notes the tunes use.
enum Note : int {
  // Twelve steps make an octave: A3 is -12, and C5, three steps above A4, is about 523 Hz. Notes
  // without a name here are reached by arithmetic, as in D4 + 1.
  A1 = -36, C2 = -33, D2 = -31, E2 = -29, F2 = -28, G2 = -26, A2 = -24, C3 = -21, D3 = -19, E3 = -17, F3 = -16,
  G3 = -14, A3 = -12, C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7,
  F5 = 8, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C7 = 27,
};

float Hz(int note) { return AudioSynth::Semitone(note); }

// The values are attack, decay, sustain and release in that order: kPluck rises in 4 ms, drops to
// 35% over 80 ms and fades in 60 ms.
constexpr Env kPluck{0.004f, 0.08f, 0.35f, 0.06f};
constexpr Env kSoft{0.03f, 0.1f, 0.8f, 0.12f};
constexpr Env kHit{0.001f, 0.04f, 0.3f, 0.05f};

// Because the whole mix is rescaled here, the volumes given to the parts set only their balance;
// peak alone decides how loud the result is.
Samples Finish(Samples s, float peak = 0.8f) {
  AudioSynth::Normalize(s, peak);
  return s;
}

Samples ButtonClick() { return Finish(AudioSynth::Sweep(W::Sine, 1400, 900, 0.05f, {0.001f, 0.02f, 0.3f, 0.02f}, 1), 0.6f); }

Samples Win() {
  Samples s;
  int notes[] = {C5, E5, G5, C6};
  // Notes start 0.1 s apart but last 0.14 s, so they overlap; the last starts at 0.3 s and is held
  // for 0.45 s.
  for (int i = 0; i < 4; ++i)
    AudioSynth::Mix(s, AudioSynth::Tone(W::Triangle, Hz(notes[i]), i == 3 ? 0.45f : 0.14f, kPluck, 1), i * 0.1f);
  AudioSynth::Mix(s, AudioSynth::Tone(W::Square, Hz(C4), 0.7f, kSoft, 0.25f), 0);
  return Finish(s);
}

Samples Lose() {
  Samples s;
  AudioSynth::Mix(s, AudioSynth::Tone(W::Saw, Hz(G4), 0.25f, kSoft, 0.6f), 0);
  AudioSynth::Mix(s, AudioSynth::Tone(W::Saw, Hz(D4 + 1), 0.25f, kSoft, 0.6f), 0.25f);
  // A factor of 0.94 lets the pitch sag by about a semitone. The start at 0.5 s follows directly
  // on the two notes of 0.25 s each.
  AudioSynth::Mix(s, AudioSynth::Sweep(W::Triangle, Hz(C4), Hz(C4) * 0.94f, 0.55f, kSoft, 0.9f), 0.5f);
  return Finish(s);
}

Samples HeroHit() {
  Samples s = AudioSynth::Sweep(W::Sine, 160, 55, 0.18f, kHit, 1);
  // Mixed in at 0, the 0.1 s noise colours only the start of the 0.18 s sweep. The fixed seed
  // makes the sound the same on every run.
  AudioSynth::Mix(s, AudioSynth::Noise(0.1f, kHit, 0.6f, 0.35f, 7), 0);
  return Finish(s);
}

Samples EnemyCut() {
  Samples s = AudioSynth::Noise(0.14f, {0.01f, 0.05f, 0.4f, 0.06f}, 0.7f, 0.9f, 11);
  AudioSynth::Mix(s, AudioSynth::Sweep(W::Sine, 1800, 700, 0.1f, kHit, 0.3f), 0);
  return Finish(s, 0.7f);
}

Samples HeroDie() {
  Samples s = AudioSynth::Sweep(W::Square, 440, 70, 0.7f, {0.01f, 0.1f, 0.6f, 0.2f}, 0.6f);
  AudioSynth::Mix(s, AudioSynth::Noise(0.3f, kSoft, 0.3f, 0.15f, 5), 0);
  return Finish(s);
}

Samples EnemyDie() {
  Samples s = AudioSynth::Sweep(W::Triangle, 700, 140, 0.4f, kSoft, 0.8f);
  AudioSynth::Mix(s, AudioSynth::Noise(0.25f, kHit, 0.4f, 0.5f, 3), 0);
  return Finish(s);
}

Samples HeroCut() {
  Samples s = AudioSynth::Noise(0.2f, {0.03f, 0.05f, 0.5f, 0.1f}, 0.7f, 0.7f, 13);
  AudioSynth::Mix(s, AudioSynth::Sweep(W::Sine, 900, 300, 0.15f, kHit, 0.35f), 0.02f);
  return Finish(s);
}

Samples Trap() {
  Samples s = AudioSynth::Tone(W::Square, 220, 0.3f, kPluck, 0.5f);
  // 220 and 233 Hz lie about a semitone apart, so together they beat roughly 13 times a second and
  // sound harsh.
  AudioSynth::Mix(s, AudioSynth::Tone(W::Square, 233, 0.3f, kPluck, 0.5f), 0);
  AudioSynth::Mix(s, AudioSynth::Noise(0.04f, kHit, 0.8f, 1, 17), 0);
  return Finish(s);
}

Samples PickItem() {
  Samples s = AudioSynth::Tone(W::Sine, Hz(A5), 0.08f, kPluck, 1);
  // Starts 10 ms before the first note's 0.08 s are over, so no gap is heard between the two.
  AudioSynth::Mix(s, AudioSynth::Tone(W::Sine, Hz(E6), 0.14f, kPluck, 1), 0.07f);
  return Finish(s, 0.7f);
}

Samples EnemyHit() {
  Samples s = AudioSynth::Sweep(W::Sine, 220, 90, 0.12f, kHit, 1);
  AudioSynth::Mix(s, AudioSynth::Noise(0.08f, kHit, 0.5f, 0.4f, 23), 0);
  return Finish(s);
}

Samples HeroLevelUp() {
  Samples s = AudioSynth::Sweep(W::Triangle, 400, 1200, 0.35f, kSoft, 0.8f);
  AudioSynth::Mix(s, AudioSynth::Tone(W::Sine, Hz(G6), 0.12f, kPluck, 0.5f), 0.3f);
  AudioSynth::Mix(s, AudioSynth::Tone(W::Sine, Hz(C7), 0.2f, kPluck, 0.5f), 0.38f);
  return Finish(s);
}

Samples WinPopUp() {
  Samples s;
  // All three notes start at 0 and form a chord; the slow 0.08 s attack makes it swell in before
  // the higher note enters at 0.3 s.
  for (int n : {C5, E5, G5}) AudioSynth::Mix(s, AudioSynth::Tone(W::Sine, Hz(n), 0.9f, {0.08f, 0.2f, 0.7f, 0.4f}, 0.5f), 0);
  AudioSynth::Mix(s, AudioSynth::Tone(W::Triangle, Hz(C6), 0.5f, kPluck, 0.6f), 0.3f);
  return Finish(s);
}

Samples LosePopUp() {
  Samples s = AudioSynth::Tone(W::Triangle, Hz(D4), 0.3f, kSoft, 1);
  AudioSynth::Mix(s, AudioSynth::Tone(W::Triangle, Hz(A3), 0.5f, kSoft, 1), 0.3f);
  return Finish(s);
}

// A tune written as notes on a beat grid; the result is exactly `bars` long, so it loops cleanly.
struct Score {
  float bpm;
  int bars;
  Samples out = {};
  // Seconds per beat: 0.5 at 120 bpm, 0.625 at 96 bpm.
  float Beat() const { return 60.0f / bpm; }
  void Reserve() { out.reserve(size_t(AudioSynth::Samples((bars * 4 + 1) * Beat()))); }  // room for a ringing last note
  // A tune repeats its notes: each different one is made once and mixed in wherever it sounds.
  std::map<std::tuple<W, int, float, float, float, float, float, float>, Samples> voices = {};
  // Both beat and beats count in beats, beat from the start of the tune. The key holds every input
  // that shapes the tone; the tempo can stay out because it is fixed within a Score, and so can
  // beat, which only places the note. A new parameter that changes the sound must join the key, or
  // different notes would share samples.
  void Play(W wave, int note, float beat, float beats, const Env& env, float volume) {
    auto key = std::make_tuple(wave, note, beats, env.attack, env.decay, env.sustain, env.release, volume);
    auto it = voices.find(key);
    if (it == voices.end())
      it = voices.emplace(key, AudioSynth::Tone(wave, Hz(note), beats * Beat(), env, volume)).first;
    AudioSynth::Mix(out, it->second, beat * Beat());
  }
  Samples Done(float peak) {
    // Cuts a tail that rings past the last bar, or pads a short ending with silence: 8 bars at 120
    // bpm are 32 beats, so 16 s. This comes before Normalize so that a peak in the cut tail cannot
    // lower the rest.
    out.resize(size_t(AudioSynth::Samples(bars * 4 * Beat())), 0.0f);
    AudioSynth::Normalize(out, peak);
    // A member is not moved by a plain return, so the move is written out to save copying the
    // whole tune. The Score is spent afterwards.
    return std::move(out);
  }
};

Samples MusicHome() {
  Score s{96, 8};
  // Has to come before the first note to be of use, since mixing grows the buffer.
  s.Reserve();
  const int roots[8] = {C3, A2, F2, G2, C3, A2, F2, G2};
  // B4 - 12 is the B an octave down, which has no name in the enum. Entry n of roots, thirds and
  // fifths together gives the chord of bar n.
  const int thirds[8] = {E4, C4, A3, B4 - 12, E4, C4, A3, B4 - 12};
  const int fifths[8] = {G4, E4, C4, D4, G4, E4, C4, D4};
  // Melody: {bar, beat, beats, note}.
  const int melody[][4] = {{0, 0, 1, E5}, {0, 1, 1, G5}, {0, 2, 1, E5}, {0, 3, 1, D5}, {1, 0, 2, C5},
                           {1, 2, 1, E5}, {1, 3, 1, A4}, {2, 0, 1, A4}, {2, 1, 1, C5}, {2, 2, 1, D5},
                           {2, 3, 1, C5}, {3, 0, 2, D5}, {3, 2, 2, G4}, {4, 0, 1, E5}, {4, 1, 1, G5},
                           {4, 2, 1, A5}, {4, 3, 1, G5}, {5, 0, 2, E5}, {5, 2, 2, C5}, {6, 0, 1, D5},
                           {6, 1, 1, C5}, {6, 2, 1, A4}, {6, 3, 1, C5}, {7, 0, 2, D5}, {7, 2, 2, C5}};
  for (int bar = 0; bar < 8; ++bar) {
    float b = bar * 4.0f;
    s.Play(W::Sine, roots[bar], b, 1.8f, kSoft, 0.5f);
    s.Play(W::Sine, roots[bar], b + 2, 1.8f, kSoft, 0.4f);
    for (int n : {thirds[bar], fifths[bar]}) s.Play(W::Triangle, n, b, 3.9f, {0.3f, 0.3f, 0.6f, 0.4f}, 0.12f);
  }
  // Bar and beat become one position: {4, 2, 1, A5} lands on beat 4 * 4 + 2 = 18, which is 11.25 s
  // in at 96 bpm. Holding 0.95 of the written length sets repeated notes apart.
  for (const auto& m : melody) s.Play(W::Triangle, m[3], m[0] * 4.0f + m[1], m[2] * 0.95f, kPluck, 0.45f);
  return s.Done(0.6f);
}

Samples MusicGame() {
  Score s{120, 8};
  s.Reserve();
  const int roots[8] = {A2, F2, C3, G2, A2, F2, C3, E2};
  const int melody[][4] = {{0, 0, 1, A4}, {0, 1, 1, C5}, {0, 2, 1, E5}, {0, 3, 1, D5}, {1, 0, 2, C5},
                           {1, 2, 1, A4}, {1, 3, 1, C5}, {2, 0, 1, G4}, {2, 1, 1, C5}, {2, 2, 1, E5},
                           {2, 3, 1, G5}, {3, 0, 3, D5}, {4, 0, 1, A4}, {4, 1, 1, C5}, {4, 2, 1, E5},
                           {4, 3, 1, A5}, {5, 0, 2, G5}, {5, 2, 1, F5}, {5, 3, 1, E5}, {6, 0, 1, E5},
                           {6, 1, 1, D5}, {6, 2, 1, C5}, {6, 3, 1, D5}, {7, 0, 3, B4}};
  // Kick on every beat, a soft hat between (one per beat of the bar).
  const Samples kick = AudioSynth::Sweep(W::Sine, 120, 45, 0.16f, kHit, 0.7f);
  Samples hats[4];
  // Each beat of the bar has its own seed, 29 to 32, so the four hats differ slightly but repeat
  // the same way in every bar.
  for (int beat = 0; beat < 4; ++beat) hats[beat] = AudioSynth::Noise(0.05f, kHit, 0.15f, 1, 29 + beat);
  for (int bar = 0; bar < 8; ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      float b = bar * 4.0f + beat;
      s.Play(W::Saw, roots[bar], b, 0.45f, kPluck, 0.35f);
      // Adding 12 plays the root an octave higher, half a beat after the low one, which gives the
      // bass its bounce.
      s.Play(W::Saw, roots[bar] + 12, b + 0.5f, 0.4f, kPluck, 0.2f);
      // The drums are finished samples, so they skip Play and its tone cache; Mix wants seconds,
      // hence the factor Beat().
      AudioSynth::Mix(s.out, kick, b * s.Beat());
      AudioSynth::Mix(s.out, hats[beat], (b + 0.5f) * s.Beat());
    }
  }
  for (const auto& m : melody) s.Play(W::Square, m[3], m[0] * 4.0f + m[1], m[2] * 0.9f, kPluck, 0.22f);
  return s.Done(0.6f);
}

// Built on the first call, so it does not depend on the order in which static objects are set up.
// A new sound needs an entry here to be found by Names and Make.
const std::map<std::string, std::function<Samples()>>& Makers() {
  static const std::map<std::string, std::function<Samples()>> makers = {
      {"ButtonClick", ButtonClick}, {"Win", Win},           {"Lose", Lose},         {"HeroHit", HeroHit},
      {"EnemyCut", EnemyCut},       {"HeroDie", HeroDie},   {"EnemyDie", EnemyDie}, {"HeroCut", HeroCut},
      {"Trap", Trap},               {"PickItem", PickItem}, {"EnemyHit", EnemyHit}, {"HeroLevelUp", HeroLevelUp},
      {"WinPopUp", WinPopUp},       {"LosePopUp", LosePopUp}, {"music_home", MusicHome}, {"music_game", MusicGame},
  };
  return makers;
}

}  // namespace

// The order is that of the map, sorted by character code: names with a capital come before
// \"music_game\" and \"music_home\".
const std::vector<std::string>& BuiltInSounds::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, maker] : Makers()) out.push_back(name);
    return out;
  }();
  return names;
}

AudioClip BuiltInSounds::Make(const std::string& name) {
  auto it = Makers().find(name);
  // An unknown name still yields a usable clip under that name; with no samples, both back ends
  // answer its Play with voice 0.
  if (it == Makers().end()) return AudioClip(name, AudioSynth::kSampleRate, Samples{});
  return AudioClip(name, AudioSynth::kSampleRate, AudioClip::Maker(it->second));
}

}  // namespace kb
