#pragma once
// A particle effect on a node (blood, hits, smoke, explosions, sparkles, confetti), drawn as
// shapes with the node's sorting layer and order. Play emits the burst and starts the emission;
// Stop ends the emission and lets the living particles finish (or clears them).
#include <vector>

#include "platform/fx/ParticleSettings.h"
#include "platform/render/Drawable.h"

namespace kb {

struct Particle {
  Vec2 position;  // world or local, as the settings say
  Vec2 velocity;
  float age = 0, lifetime = 1;
  float size = 0.1f;
  float rotation = 0, spin = 0;
  Color color;
};

class ParticleSystem : public Drawable {
 public:
  ParticleSettings& Settings() { return _settings; }
  void SetSettings(const ParticleSettings& s) { _settings = s; }
  Color StartColor() const { return _settings.startColor; }
  void SetStartColor(Color c) { _settings.startColor = c; }

  void Play();
  void Stop(bool clear = false);
  // Stop, clear, Play.
  void Restart();
  void Clear() { _particles.clear(); }
  // Emits count particles now, playing or not.
  void Emit(int count);

  // From Play until Stop, or until a non-looping emission ended and its last particle died.
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _emitting; }
  size_t ParticleCount() const { return _particles.size(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  bool UnscaledTime() const { return _unscaled; }
  void SetUnscaledTime(bool on) { _unscaled = on; }

  // Moves time on by dt seconds (the engine does it every frame).
  void Simulate(float dt);
  void Draw(Painter& painter) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void EmitOne();
  ParticleSettings _settings;
  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  bool _unscaled = false;
  float _emitTime = 0;
  float _rateDebt = 0;
};

}  // namespace kb
