#pragma once
// What a particle system emits and how each particle lives: a burst when it plays (and an optional
// rate while it emits), lifetime, speed and direction, gravity, size and colour over its life.
// Ranges are drawn uniformly from the game's random source.
#include <vector>

#include "platform/core/Math.h"

namespace kb {

struct ParticleSettings {
  enum class Shape { Circle, Square, Triangle, Spark };

  int burstCount = 12;         // emitted at once by Play
  float rateOverTime = 0;      // further particles per second while emitting
  float duration = 1;          // seconds of emission after Play
  bool looping = false;        // emit again after each duration (the burst repeats)
  bool playOnAwake = false;     // plays by itself on its first frame
  bool worldSpace = true;      // particles stay where they were born when the node moves
  int maxParticles = 400;

  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 1, speedMax = 3;    // units per second
  float angle = 90;                    // direction of emission in degrees (90: up), plus the node's
  float spread = 360;                  // width of the emission cone in degrees
  float emitRadius = 0;                // born anywhere within this distance of the node
  Vec2 gravity{0, 0};                  // units per second squared
  float drag = 0;                      // fraction of speed lost per second

  float sizeMin = 0.1f, sizeMax = 0.2f;  // width of a particle at birth
  float endSize = 1;                     // size at death, as a factor of the birth size
  float spinMin = 0, spinMax = 0;        // degrees per second

  Color startColor = Color::White();
  std::vector<Color> palette;            // when set, each particle takes one of these instead
  Color startTint = Color::White();      // colour over life: from this tint...
  Color endTint{1, 1, 1, 0};             // ...to this one
  Shape shape = Shape::Circle;
};

}  // namespace kb
