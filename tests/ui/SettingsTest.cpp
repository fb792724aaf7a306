// The settings popup and the language chooser on the real scenes, driven by taps.
#include "platform/audio/AudioSystem.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "ui/Analytics.h"
#include "ui/PopupController.h"
#include "ui/PopupSelectLanguage.h"
#include "ui/SettingItem.h"
#include "ui/SettingPopup.h"

namespace kb {
namespace {

// Localization keeps its state outside the fixture, so it is reset on both sides of a test.
// Without that, a language picked in one test would still be in force in the next, or in another
// suite of the same process.
class SettingsTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Localization::Reset();
    Localization::SetLanguage("en");
  }
  void TearDown() override {
    Localization::Reset();
    GameFixture::TearDown();
  }
  // Level 2 is set before Boot so that the game opens on it. Failures here are EXPECTs, which do
  // not end the test, so the result may be null and callers must ASSERT it before use.
  SettingPopup* OpenInGame() {
    Data::SetCurrentLevel(2);
    Boot();
    StartFromHome();
    Seconds(2);
    EXPECT_TRUE(Press("SettingButton"));
    auto* settings = TopIs<SettingPopup>();
    // The null check comes first because the lambda dereferences settings. Opening takes time, and
    // a tap sent before AcceptsTouches holds would not count, hence the wait of up to 60 steps.
    EXPECT_TRUE(settings && StepUntil([&] { return settings->AcceptsTouches(); }, 60));
    return settings;
  }
  // Returns null when the popup has no switch of that type. The tests dereference the result at
  // once, so a removed switch crashes them rather than failing an expectation.
  SettingItem* Switch(SettingPopup* popup, SettingType type) {
    for (auto& item : popup->items)
      if (item->settingType == type) return item.Get();
    return nullptr;
  }
  std::string Title(Popup* popup) { return popup->GetNode()->FindDeep("Title")->GetComponent<Label>()->Text(); }
};

TEST_F(SettingsTest, AFreshInstallHasVibrationOffAndMusicAndSoundOn) {
  SettingPopup* settings = OpenInGame();
  ASSERT_TRUE(settings);
  EXPECT_FALSE(Switch(settings, SettingType::Vibration)->IsOn());
  EXPECT_TRUE(Switch(settings, SettingType::Music)->IsOn());
  EXPECT_TRUE(Switch(settings, SettingType::Sound)->IsOn());
  EXPECT_TRUE(Switch(settings, SettingType::Vibration)->_unActiveIcon->ActiveSelf());
  EXPECT_FALSE(Switch(settings, SettingType::Vibration)->_activeIcon->ActiveSelf());
  ASSERT_TRUE(PressIn(settings, "VibrationSwitch"));
  ASSERT_TRUE(PressIn(settings, "SoundSwitch"));
  EXPECT_TRUE(Data::VibrateState());
  EXPECT_FALSE(Data::SoundState());
  EXPECT_TRUE(Switch(settings, SettingType::Vibration)->_activeIcon->ActiveSelf());
  // Sent holds other events of the run too, so the loop looks for one that matches on name,
  // content and screen together.
  const auto& last = Analytics::Sent();
  bool logged = false;
  for (const auto& e : last)
    logged |= e.name == "vex_select_content_in_game" && e.Text("content_id") == "setting" && e.Text("screen_name") == "play";
  EXPECT_TRUE(logged);
}

TEST_F(SettingsTest, MusicOffInTheGameStopsItAndOnRestartsTheGameTune) {
  SettingPopup* settings = OpenInGame();
  ASSERT_TRUE(settings);
  AudioSystem& audio = engine->System<AudioSystem>();
  // The start of the game has made audio requests of its own. Clearing before each tap leaves only
  // what that tap caused.
  audio.ClearRequests();
  ASSERT_TRUE(PressIn(settings, "MusicSwitch"));
  EXPECT_FALSE(Data::MusicState());
  bool stopped = false;
  for (const AudioRequest& r : audio.Requests()) stopped |= r.kind == AudioRequest::Kind::Stop;
  EXPECT_TRUE(stopped);
  audio.ClearRequests();
  ASSERT_TRUE(PressIn(settings, "MusicSwitch"));
  EXPECT_TRUE(Data::MusicState());
  bool restarted = false;
  for (const AudioRequest& r : audio.Requests()) restarted |= r.kind == AudioRequest::Kind::PlayLoop && r.clip == "music_game";
  EXPECT_TRUE(restarted);
}

TEST_F(SettingsTest, ALanguagePickedIsShownAtOnceBackUndoesItAndOkKeepsIt) {
  SettingPopup* settings = OpenInGame();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(PressIn(settings, "LanguageButton"));
  auto* chooser = TopIs<PopupSelectLanguage>();
  ASSERT_TRUE(chooser);
  EXPECT_FALSE(settings->IsVisible());  // paused underneath
  ASSERT_TRUE(PressWhenShown(chooser, "Language_fr"));
  Steps(1);
  EXPECT_EQ(Localization::Language(), "fr");
  EXPECT_EQ(Title(settings), "Réglages");
  ASSERT_TRUE(PressIn(chooser, "BackButton"));
  EXPECT_EQ(Localization::Language(), "en");
  EXPECT_EQ(Top(), settings);
  // Back puts the settings on top at once, but they take taps only some steps later, and the next
  // press needs that.
  ASSERT_TRUE(StepUntil([&] { return settings->AcceptsTouches(); }, 60));
  EXPECT_EQ(Title(settings), "Settings");

  ASSERT_TRUE(PressIn(settings, "LanguageButton"));
  // The chooser pointer from the first opening is used again, so this relies on the popup object
  // outliving its closing.
  ASSERT_TRUE(PressWhenShown(chooser, "Language_es"));
  Steps(1);
  ASSERT_TRUE(PressIn(chooser, "OkButton"));
  EXPECT_EQ(Localization::Language(), "es");
  EXPECT_EQ(Top(), settings);
  EXPECT_EQ(Title(settings), "Ajustes");
  // The choice outlives the run.
  RestartGame();
  // Spanish differs from the "en" chosen in SetUp, so a restart that fell back to that language
  // would show here.
  EXPECT_EQ(Localization::Language(), "es");
}

}  // namespace
}  // namespace kb
