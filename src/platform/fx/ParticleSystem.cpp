/*
 * Simulates and draws short-lived particles. Play resets the emission clock and emits the burst;
 * each Update then calls Simulate, which moves and removes the living particles before adding new
 * ones from the rate or a repeated burst. Draw derives size and colour from each particle's age
 * and changes no state.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Random.h"

namespace kb {
namespace {
// Float frame deltas summed up land a hair short of round times; within this they count as there.
constexpr float kTimeEps = 1e-4f;
}  // namespace

void ParticleSystem::Start() {
  if (_settings.playOnAwake && !_playing) Play();
}

void ParticleSystem::Update() { Simulate(_unscaled ? Time().UnscaledDeltaTime() : DeltaTime()); }

void ParticleSystem::Play() {
  _playing = true;
  _emitting = true;
  _emitTime = 0;
  _rateDebt = 0;
  Emit(_settings.burstCount);
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  _emitting = false;
  if (clear) _particles.clear();
}

void ParticleSystem::Restart() {
  Stop(true);
  Play();
}

void ParticleSystem::Emit(int count) {
  // At maxParticles the remaining count is dropped, not postponed.
  for (int i = 0; i < count && int(_particles.size()) < _settings.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  const ParticleSettings& s = _settings;
  Node* node = GetNode();
  // World-space particles need the node's rotation added now; local ones get it from the matrix
  // when drawn.
  float baseAngle = s.angle + (s.worldSpace && node ? node->Rotation() : 0.0f);
  float dir = (baseAngle + Random::Range(-s.spread / 2, s.spread / 2)) * kDegToRad;
  float speed = Random::Range(s.speedMin, s.speedMax);
  Particle p;
  // The square root spreads births evenly over the disc: a Value of 0.25 gives half the radius,
  // which encloses a quarter of the area.
  float r = s.emitRadius > 0 ? s.emitRadius * std::sqrt(Random::Value()) : 0.0f;
  float a = Random::Range(0.0f, 2 * kPi);
  Vec2 offset{r * std::cos(a), r * std::sin(a)};
  p.position = (s.worldSpace && node) ? node->Position() + offset : offset;
  p.velocity = {speed * std::cos(dir), speed * std::sin(dir)};
  // The lower limit keeps the age / lifetime division in Draw away from zero.
  p.lifetime = std::max(0.01f, Random::Range(s.lifetimeMin, s.lifetimeMax));
  p.size = Random::Range(s.sizeMin, s.sizeMax);
  p.rotation = Random::Range(0.0f, 360.0f);
  p.spin = Random::Range(s.spinMin, s.spinMax);
  p.color = s.palette.empty() ? s.startColor : s.palette[Random::Range(0, int(s.palette.size()))];
  _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const ParticleSettings& s = _settings;
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity += s.gravity * dt;
    // Without the lower limit a long step would reverse the motion: drag 4 over 0.3 s gives a
    // factor of -0.2.
    if (s.drag > 0) p.velocity *= std::max(0.0f, 1 - s.drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Removed before emitting, so the dead free their places under maxParticles and newborns are not
  // aged in this step.
  std::erase_if(_particles, [](const Particle& p) { return p.age + kTimeEps >= p.lifetime; });

  if (_emitting) {
    float before = _emitTime;
    _emitTime += dt;
    // Counts only time within the duration: from 0.9 with a step of 0.2 and a duration of 1, 0.1 s
    // emits.
    float until = std::min(_emitTime, s.duration);
    if (s.rateOverTime > 0 && until > before) {
      _rateDebt += (until - before) * s.rateOverTime;
      int n = static_cast<int>(_rateDebt + kTimeEps);
      // The fraction carries over: at 10 per second and 0.016 s steps, the seventh step reaches
      // 1.12, emits one and keeps 0.12.
      _rateDebt -= n;
      Emit(n);
    }
    if (_emitTime + kTimeEps >= s.duration) {
      if (s.looping && s.duration > 0) {
        _emitTime = std::fmod(_emitTime, s.duration);
        Emit(s.burstCount);
      } else {
        _emitting = false;
      }
    }
  }
  // Emission may end well before this; playing lasts until the last particle has gone.
  if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Draw(Painter& painter) {
  if (_particles.empty()) return;
  const ParticleSettings& s = _settings;
  // World positions first go through the node's inverse, because the painter's matrix applies the
  // node's transform again.
  Painter p(painter, s.worldSpace ? painter.Matrix() * GetNode()->WorldToLocal() : painter.Matrix());
  for (const Particle& q : _particles) {
    float t = Clamp01(q.age / q.lifetime);
    Color c = q.color * Color::Lerp(s.startTint, s.endTint, t);
    if (c.a <= 0) continue;
    float half = q.size * Lerp(1, s.endSize, t) / 2;
    if (half <= 0) continue;
    switch (s.shape) {
      case ParticleSettings::Shape::Circle: p.FillCircle(q.position, half, c); break;
      case ParticleSettings::Shape::Spark: {
        // The streak trails behind the motion, six half-widths long; a particle almost at rest has
        // no direction and gets a short horizontal one.
        Vec2 tail = q.velocity.SqrLength() > 1e-8f ? q.velocity.Normalized() * (half * 6) : Vec2{half * 2, 0};
        p.Line(q.position - tail, q.position, half, c);
        break;
      }
      case ParticleSettings::Shape::Square:
      case ParticleSettings::Shape::Triangle: {
        int corners = s.shape == ParticleSettings::Shape::Square ? 4 : 3;
        // For a square, half times the root of 2 is the centre-to-corner distance, so its side
        // equals the particle's size. The 45 degrees added below make it upright at rotation 0.
        float radius = corners == 4 ? half * 1.41421356f : half * 1.2f;
        std::vector<Vec2> pts;
        for (int k = 0; k < corners; ++k) {
          float ang = (q.rotation + 45.0f + k * 360.0f / corners) * kDegToRad;
          pts.push_back(q.position + Vec2{radius * std::cos(ang), radius * std::sin(ang)});
        }
        p.FillPolygon(pts, c);
        break;
      }
    }
  }
}

}  // namespace kb
