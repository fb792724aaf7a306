/*
 * Plays one particle system in an engine stepped at a fixed 1/60 s, so that lifetimes and emission
 * can be counted in frames. The fixture seeds the random numbers and sets a burst of 12, and each
 * test changes the settings before it plays or restarts. Drawing is switched on in the preset test
 * alone, which needs a renderer and a camera first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"

namespace kb {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(7);
    fx = engine.CreateNode("fx")->AddComponent<ParticleSystem>();
    ParticleSettings& s = fx->Settings();
    s.burstCount = 12;
    // Equal bounds take the chance out of the lifetime: 0.5 s is 30 steps for each particle.
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    s.duration = 1;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
  Engine engine;
  // Points at the component on the "fx" node, so it is good only as long as the engine lives.
  ParticleSystem* fx = nullptr;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetime) {
  fx->SetStartColor(Color(1, 0, 0));
  fx->Play();
  EXPECT_EQ(fx->ParticleCount(), 12u);
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_TRUE(std::all_of(fx->Particles().begin(), fx->Particles().end(),
                          [](const Particle& p) { return p.color == Color(1, 0, 0); }));
  // 29 steps are 0.483 s, just short of the lifetime; the next one reaches 0.5 s.
  Steps(29);
  EXPECT_EQ(fx->ParticleCount(), 12u);
  Steps(1);
  EXPECT_EQ(fx->ParticleCount(), 0u);
  EXPECT_TRUE(fx->IsPlaying());  // still emitting until its duration is over
  // 30 + 30 steps make the full second of the duration.
  Steps(30);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndRestartBurstsAgain) {
  fx->Settings().rateOverTime = 30;
  fx->Play();
  Steps(10);
  size_t alive = fx->ParticleCount();
  EXPECT_EQ(alive, 12u + 5u);  // the burst and 10/60 s at 30 a second
  fx->Stop();
  EXPECT_FALSE(fx->IsPlaying());
  Steps(1);
  EXPECT_EQ(fx->ParticleCount(), alive);  // nothing new, nothing died yet
  fx->Restart();
  EXPECT_EQ(fx->ParticleCount(), 12u);
  // Stop(true) also removes the living particles, where the plain Stop above let them live on.
  fx->Stop(true);
  EXPECT_EQ(fx->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, GravityPullsAndTheCapHolds) {
  ParticleSettings& s = fx->Settings();
  // Without a starting speed gravity alone moves the particles, so x must stay at the node's 2.
  s.speedMin = s.speedMax = 0;
  s.gravity = {0, -10};
  // Smaller than the burst of 12, so the burst itself is cut to 5.
  s.maxParticles = 5;
  fx->GetNode()->SetPosition({2, 3});
  fx->Play();
  EXPECT_EQ(fx->ParticleCount(), 5u);
  Steps(6);
  for (const Particle& p : fx->Particles()) {
    EXPECT_FLOAT_EQ(p.position.x, 2);
    EXPECT_LT(p.position.y, 3);
  }
}

TEST_F(ParticleSystemTest, EveryPresetDrawsWithoutTrouble) {
  auto& render = engine.System<RenderSystem>();
  render.SetRenderer(SdlRenderer::CreateOffscreen(108, 192));
  ASSERT_TRUE(render.GetRenderer());
  engine.CreateNode("camera")->AddComponent<Camera>();
  engine.SetDrawEnabled(true);
  for (auto make : {ParticlePresets::Blood, ParticlePresets::Hit, ParticlePresets::Smoke, ParticlePresets::Explosion,
                    ParticlePresets::Sparkles, ParticlePresets::Confetti}) {
    fx->SetSettings(make());
    fx->Restart();
    Steps(5);
    EXPECT_GT(fx->ParticleCount(), 0u);
  }
  // The particles of the last frame went out as one draw, not one per particle.
  EXPECT_EQ(render.LastDrawCount(), 1u);
}

}  // namespace
}  // namespace kb
