/*
 * Runs audio sources, the audio system and the clip library inside a real Engine whose back end
 * makes no sound. The playback tests attach an AudioSource to a node, drive it, and read the
 * outcome from IsPlaying and from the requests the audio system records. Time passes only through
 * Steps, so a sound ends after a set number of frames and not by the clock. The last two tests
 * look at the library: its built-in clips, and names that are unknown or registered by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/BuiltInSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace kb {
namespace {

// The engine is new for each test, but Log is static and has to be reset by hand.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Reset(); }
  void TearDown() override { Log::Reset(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0f / 60);
  }
  AudioSystem& Audio() { return engine.System<AudioSystem>(); }
  Engine engine;
};

TEST_F(AudioTest, TestsRunOnTheSilentBackEnd) {
  EXPECT_TRUE(Audio().IsSilent());
  EXPECT_STREQ(Audio().BackendName(), "silent");
}

TEST_F(AudioTest, AOneShotIsRecordedAndSoundsForItsLength) {
  auto* sfx = engine.CreateNode("SoundController")->AddComponent<AudioSource>();
  auto clip = AudioLibrary::Find("ButtonClick");
  ASSERT_TRUE(clip);
  sfx->PlayOneShot(clip, 0.5f);
  ASSERT_EQ(Audio().Requests().size(), 1u);
  const AudioRequest& r = Audio().Requests().back();
  EXPECT_EQ(r.kind, AudioRequest::Kind::PlayOnce);
  EXPECT_EQ(r.clip, "ButtonClick");
  EXPECT_EQ(r.source, "SoundController");
  EXPECT_FLOAT_EQ(r.volume, 0.5f);
  EXPECT_TRUE(sfx->IsPlaying());
  // The length is rounded up to whole frames, plus one to spare: a clip of 0.06 s is 3.6 frames,
  // so 5 are stepped.
  Steps(int(std::ceil(clip->Duration() * 60)) + 1);
  EXPECT_FALSE(sfx->IsPlaying());
}

TEST_F(AudioTest, MusicLoopsUntilStoppedAndSwapsClips) {
  auto* music = engine.CreateNode("MusicController")->AddComponent<AudioSource>();
  music->SetLoop(true);
  ASSERT_TRUE(music->SetClip("music_home"));
  music->Play();
  Steps(60 * 30);
  EXPECT_TRUE(music->IsPlaying());
  ASSERT_TRUE(music->SetClip("music_game"));
  music->Play();
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  std::vector<std::pair<AudioRequest::Kind, std::string>> seen;
  for (const AudioRequest& r : Audio().Requests()) seen.push_back({r.kind, r.clip});
  using K = AudioRequest::Kind;
  // The test calls Stop once, so the first Stop listed comes from changing clips during play. A
  // stop carries no clip name.
  EXPECT_EQ(seen, (std::vector<std::pair<K, std::string>>{
                      {K::PlayLoop, "music_home"}, {K::Stop, ""}, {K::PlayLoop, "music_game"}, {K::Stop, ""}}));
}

TEST_F(AudioTest, ADisabledSourceIsQuietAndDisablingStopsIt) {
  auto* music = engine.CreateNode("music")->AddComponent<AudioSource>();
  music->SetClip("music_game");
  music->SetLoop(true);
  music->Play();
  music->GetNode()->SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
  // Playing while the node is inactive must leave no request, which the count below confirms.
  music->Play();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(Audio().Requests().size(), 2u);  // the play and the stop on disable
}

TEST_F(AudioTest, EveryBuiltInSoundIsDistinctAndInRange) {
  // Whole sample vectors are compared, so two names with identical sound would collapse into one
  // entry and the final count would fall short.
  std::set<std::vector<float>> distinct;
  for (const std::string& name : BuiltInSounds::Names()) {
    auto clip = AudioLibrary::Find(name);
    ASSERT_TRUE(clip) << name;
    ASSERT_FALSE(clip->Samples().empty()) << name;
    float peak = 0;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    // Matches only at the start of the name. The single comparison below works both ways: music
    // must last over 8 seconds and the other sounds must not.
    bool music = name.rfind("music_", 0) == 0;
    EXPECT_EQ(music, clip->Duration() > 8) << name << " lasts " << clip->Duration();
    distinct.insert(clip->Samples());
  }
  EXPECT_EQ(distinct.size(), BuiltInSounds::Names().size());
  EXPECT_EQ(BuiltInSounds::Names().size(), 16u);
}

TEST_F(AudioTest, UnknownClipsLogOnceAndRegisteredOnesAreFound) {
  int warnings = 0;
  Log::SetListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
  auto* src = engine.CreateNode("src")->AddComponent<AudioSource>();
  EXPECT_FALSE(src->SetClip("Kazoo"));
  EXPECT_FALSE(src->SetClip("Kazoo"));
  EXPECT_EQ(warnings, 1);
  AudioLibrary::Register(std::make_shared<AudioClip>("Kazoo", 22050, std::vector<float>(100, 0.5f)));
  EXPECT_TRUE(src->SetClip("Kazoo"));
  // Reset drops the clip registered by hand, while built-in ones can still be found.
  AudioLibrary::Reset();
  EXPECT_FALSE(AudioLibrary::Has("Kazoo"));
  EXPECT_TRUE(AudioLibrary::Has("Win"));
}

}  // namespace
}  // namespace kb
