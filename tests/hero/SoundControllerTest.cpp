/*
 * Checks the sound and music controllers by the requests they leave in the engine's AudioSystem
 * and by which clips have been made. Each test gets its own engine, reset clips and preferences
 * opened in memory, and then plays sounds or music through the two components. The switches in
 * Data decide whether a call may be heard, so tests set them before playing.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Preferences.h"
#include "record/Data.h"
#include "services/MusicController.h"
#include "services/SoundController.h"

namespace kb {
namespace {

class SoundControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Reset();
    // The clips and the preferences are reset before the components are added, so that neither
    // starts from what an earlier test left.
    AudioLibrary::Reset();  // fresh clips, none made yet
    Preferences::OpenInMemory();
    sound = engine.CreateNode("SoundController")->AddComponent<SoundController>();
    music = engine.CreateNode("MusicController")->AddComponent<MusicController>();
  }
  void TearDown() override { Preferences::Close(); }
  const std::deque<AudioRequest>& Requests() { return engine.System<AudioSystem>().Requests(); }

  Engine engine;
  SoundController* sound = nullptr;
  MusicController* music = nullptr;
};

// The clip list and the name table share one order, and a SoundType is used as the index into the
// clips. A type added in only one of them breaks this match.
TEST_F(SoundControllerTest, EverySoundTypeHasItsClip) {
  ASSERT_EQ(sound->audioClips.size(), kSoundTypeNames.size());
  for (size_t i = 0; i < kSoundTypeNames.size(); ++i) {
    ASSERT_TRUE(sound->audioClips[i]) << kSoundTypeNames[i];
    EXPECT_EQ(sound->audioClips[i]->Name(), kSoundTypeNames[i]);
  }
  sound->PlayOnce(SoundType::HeroCut);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests().back().clip, "HeroCut");
  EXPECT_EQ(Requests().back().kind, AudioRequest::Kind::PlayOnce);
}

TEST_F(SoundControllerTest, ClipsAreMadeOnlyWhenFirstPlayed) {
  for (const auto& clip : sound->audioClips) EXPECT_FALSE(clip->IsMade()) << clip->Name();
  ASSERT_TRUE(music->music_home && music->music_game);
  EXPECT_FALSE(music->music_home->IsMade());
  sound->PlayOnce(SoundType::Trap);
  music->PlayHome();
  // Playing one sound may make that clip alone, so IsMade has to be true for "Trap" and false for
  // the rest.
  for (const auto& clip : sound->audioClips) EXPECT_EQ(clip->IsMade(), clip->Name() == "Trap") << clip->Name();
  EXPECT_TRUE(music->music_home->IsMade());
  EXPECT_FALSE(music->music_game->IsMade());
  EXPECT_TRUE(music->backgroundMusic->IsPlaying());
}

TEST_F(SoundControllerTest, SoundOffOrAnEmptySlotPlaysNothing) {
  Data::SetSoundState(false);
  for (size_t i = 0; i < kSoundTypeNames.size(); ++i) SoundController::Play(static_cast<SoundType>(i));
  EXPECT_TRUE(Requests().empty());
  // Sound goes back on so that the silence checked next comes from the empty slot and the unknown
  // type, not from the switch.
  Data::SetSoundState(true);
  sound->audioClips[static_cast<size_t>(SoundType::Trap)] = nullptr;
  sound->PlayOnce(SoundType::Trap);
  sound->PlayOnce(static_cast<SoundType>(99));
  EXPECT_TRUE(Requests().empty());
}

// With music off, PlayGame still sets the clip but does not start it. Once the switch is on, a
// second PlayGame makes a looping request for the same clip.
TEST_F(SoundControllerTest, MusicOffSetsTheClipAndStopsThenPlaysFromTheStartWhenOn) {
  Data::SetMusicState(false);
  music->PlayGame();
  EXPECT_EQ(music->backgroundMusic->Clip(), music->music_game);
  EXPECT_FALSE(music->backgroundMusic->IsPlaying());
  Data::SetMusicState(true);
  music->PlayGame();
  EXPECT_TRUE(music->backgroundMusic->IsPlaying());
  ASSERT_FALSE(Requests().empty());
  EXPECT_EQ(Requests().back().kind, AudioRequest::Kind::PlayLoop);
  EXPECT_EQ(Requests().back().clip, "music_game");
}

}  // namespace
}  // namespace kb
