/*
 * Builds each look from a default ParticleSettings and overrides only the fields that differ. What
 * a preset leaves out therefore follows the defaults, such as a full-circle spread and an end tint
 * that fades to transparent.
 */
#include "platform/fx/ParticlePresets.h"

namespace kb {

ParticleSettings ParticlePresets::Blood() {
  ParticleSettings s;
  s.burstCount = 18;
  s.lifetimeMin = 0.35f;
  s.lifetimeMax = 0.7f;
  s.speedMin = 1.5f;
  s.speedMax = 4;
  s.angle = 90;
  s.spread = 140;
  // The spread is centred on the angle: 90 plus or minus 70 gives directions from 20 to 160
  // degrees, a fan above the node.
  s.gravity = {0, -12};
  s.sizeMin = 0.06f;
  s.sizeMax = 0.16f;
  s.endSize = 0.6f;
  s.startColor = Color::Hex(0xb3121f);
  s.endTint = {0.6f, 0.6f, 0.6f, 0};
  return s;
}

ParticleSettings ParticlePresets::Hit() {
  ParticleSettings s;
  s.burstCount = 10;
  s.lifetimeMin = 0.15f;
  s.lifetimeMax = 0.3f;
  s.speedMin = 3;
  s.speedMax = 6;
  // At 60 frames per second each step keeps about 1 - 4/60 = 0.93 of the speed, so sparks burst
  // out fast and slow quickly.
  s.drag = 4;
  s.sizeMin = 0.05f;
  s.sizeMax = 0.1f;
  s.startColor = Color::Hex(0xfff3b0);
  s.shape = ParticleSettings::Shape::Spark;
  return s;
}

ParticleSettings ParticlePresets::Smoke() {
  ParticleSettings s;
  s.burstCount = 14;
  s.lifetimeMin = 0.6f;
  s.lifetimeMax = 1.2f;
  s.speedMin = 0.3f;
  s.speedMax = 1;
  s.emitRadius = 0.3f;
  // Positive y pulls upward, so the smoke rises.
  s.gravity = {0, 0.8f};
  s.drag = 1.5f;
  s.sizeMin = 0.3f;
  s.sizeMax = 0.6f;
  // A puff born 0.5 wide grows to 1.1 by the end of its life.
  s.endSize = 2.2f;
  s.startColor = Color(0.85f, 0.85f, 0.85f, 0.8f);
  return s;
}

ParticleSettings ParticlePresets::Explosion() {
  ParticleSettings s;
  s.burstCount = 40;
  s.lifetimeMin = 0.3f;
  s.lifetimeMax = 0.9f;
  s.speedMin = 2;
  s.speedMax = 7;
  s.drag = 2.5f;
  s.gravity = {0, -3};
  s.sizeMin = 0.12f;
  s.sizeMax = 0.35f;
  s.endSize = 0.3f;
  // A palette takes the place of startColor, so none is set here.
  s.palette = {Color::Hex(0xffd23f), Color::Hex(0xff8c1a), Color::Hex(0xe63e1c), Color::Hex(0x5a5a5a)};
  return s;
}

ParticleSettings ParticlePresets::Sparkles() {
  ParticleSettings s;
  s.burstCount = 16;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 1.0f;
  s.speedMin = 0.3f;
  s.speedMax = 1.2f;
  s.emitRadius = 0.5f;
  s.sizeMin = 0.06f;
  s.sizeMax = 0.14f;
  // A range around zero lets particles turn either way.
  s.spinMin = -180;
  s.spinMax = 180;
  s.startColor = Color::Hex(0xfff7c2);
  s.startTint = {1, 1, 1, 1};
  s.endTint = {1, 0.9f, 0.5f, 0};
  s.shape = ParticleSettings::Shape::Square;
  return s;
}

ParticleSettings ParticlePresets::Confetti() {
  ParticleSettings s;
  s.burstCount = 60;
  s.lifetimeMin = 1.5f;
  s.lifetimeMax = 2.5f;
  s.speedMin = 4;
  s.speedMax = 9;
  s.angle = 90;
  s.spread = 70;
  s.gravity = {0, -6};
  s.drag = 1.2f;
  s.sizeMin = 0.12f;
  s.sizeMax = 0.2f;
  s.spinMin = -360;
  s.spinMax = 360;
  // Alpha ends at 0.6, so the pieces are still visible when their lifetime removes them.
  s.endTint = {1, 1, 1, 0.6f};
  s.palette = {Color::Hex(0xff5e5b), Color::Hex(0xffd23f), Color::Hex(0x3bceac), Color::Hex(0x4d9de0),
               Color::Hex(0xb15dff)};
  s.shape = ParticleSettings::Shape::Square;
  return s;
}

}  // namespace kb
