/*
 * Pins how the record's values travel between the Data accessors and the preference store: key
 * names, defaults, range limits, change signals, day counts and date texts. Most checks write on
 * one side and read on the other, either through an accessor and then the raw key in Store(), or
 * the reverse. Time-dependent cases move the fixed local clock themselves, because stamps and day
 * counts are taken from it. The collected `problems` separate a default that is returned silently
 * from one that is returned with a warning.
 */
#include <optional>
#include <limits>
#include <functional>

#include "record/Constants.h"
#include "record/DateText.h"
#include "record/PrefManager.h"
#include "record/RecordFixture.h"

namespace kb::test {
namespace {

using DataTest = RecordTest;

// One row for a number: what `get` must return while the key is absent, and how to write it.
// std::function lets plain Data functions and lambdas that bind an index, such as level 3, share
// one table.
struct IntKey {
  const char* key;
  int defaultValue;
  std::function<int()> get;
  std::function<void(int)> set;  // empty: nothing in the game writes it
};
struct FlagKey {
  const char* key;
  bool defaultValue;
  std::function<bool()> get;
  std::function<void(bool)> set;
};
// There is no default column here because the loop expects the empty text from each row before the
// first write.
struct TextKey {
  const char* key;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};

// The three tables share one store. A setter that wrote under the key of a later row would
// therefore fail that row's HasKey check, which makes a mixed-up key name visible as well as a
// misspelt one.
TEST_F(DataTest, EveryKeyHasItsDefaultAndRoundTripsUnderItsExactName) {
  const IntKey ints[] = {
      {"CURRENT_LEVEL", 0, Data::CurrentLevel, Data::SetCurrentLevel},
      {"CURRENT_LOOP_LEVEL", -1, Data::CurrentLoopLevel, Data::SetCurrentLoopLevel},
      {"MAX_LEVEL", 0, Data::MaxLevel, Data::SetMaxLevel},
      {"COUNT_PLAY_LEVEL", 0, Data::CountPlayLevel, Data::SetCountPlayLevel},
      {"UNLOCK_LEVEL", 0, Data::UnlockLevel, Data::SetUnlockLevel},
      {"COIN_TOTAL", 0, Data::CoinTotal, Data::SetCoinTotal},
      {"COIN_BIGGY_BANK", 0, Data::CoinPiggyBank, Data::SetCoinPiggyBank},
      {"TOTAL_GOLD_MEDAL", 0, Data::TotalGoldMedal, Data::SetTotalGoldMedal},
      {"DAILY_REWARD_CURRENT", 0, Data::DailyRewardCurrent, Data::SetDailyRewardCurrent},
      {"LASTDAY_CLAIMED_REWARD", -1, Data::LastDayClaimedReward, Data::SetLastDayClaimedReward},
      {"DAILY_REWARD_EVENT_CURRENT_VALENTINE_2022", 0, Data::DailyRewardEventCurrent, {}},
      {"PERCENT_PROGRESS_GIFT", 0, Data::PercentProgressGift, Data::SetPercentProgressGift},
      {"JOIN_FB_PROGRESS", 0, Data::JoinFbProgress, Data::SetJoinFbProgress},
      {"WORLD_CURRENT", 1, Data::WorldCurrent, {}},
      {"ROOM_CURRENT", 0, Data::RoomCurrent, Data::SetRoomCurrent},
      {"DATA_VERSION", 0, Data::DataVersion, Data::SetDataVersion},
      {"ACHIEVEMENT_NUMBER_TARGET", 10, Data::AchievementNumberTarget, Data::SetAchievementNumberTarget},
      {"ACHIEVEMENT_NUMBER_CURRENT", 0, Data::AchievementNumberCurrent, Data::SetAchievementNumberCurrent},
      {"DAILY_QUEST_NUMBER_CURRENT", 0, Data::DailyQuestNumberCurrent, Data::SetDailyQuestNumberCurrent},
      {"CACHE_LEVEL_INDEX_3", 0, [] { return Data::GetCacheLevelIndex(3); }, [](int v) { Data::SetCacheLevelIndex(3, v); }},
  };
  const FlagKey flags[] = {
      {"IS_WIN_CURRENT_LOOP_LEVEL", false, Data::IsWinCurrentLoopLevel, Data::SetIsWinCurrentLoopLevel},
      {"IS_UNLOCK_ALL_SKINS", false, Data::IsUnlockAllSkins, Data::SetIsUnlockAllSkins},
      {"SOUND_STATE", true, Data::SoundState, Data::SetSoundState},
      {"MUSIC_STATE", true, Data::MusicState, Data::SetMusicState},
      {"VIBRATE_STATE", false, Data::VibrateState, Data::SetVibrateState},
      {"IS_REMOVE_ADS", false, Data::IsRemovedAds, Data::SetIsRemovedAds},
      {"IS_VIP", false, Data::IsVip, Data::SetIsVip},
      {"IS_GOLD_1", false, Data::IsGold1, Data::SetIsGold1},
      {"IS_GOLD_2", false, Data::IsGold2, Data::SetIsGold2},
      {"IS_GOLD_3", false, Data::IsGold3, Data::SetIsGold3},
      {"CLICKED_TOP_100_BUTTON", false, Data::ClickedTop100Button, Data::SetClickedTop100Button},
      {"FIRST_OPEN_RESCUE_PARTY_IN_GAME", true, Data::FirstOpenRescuePartyInGame, Data::SetFirstOpenRescuePartyInGame},
      {"FIRST_OPEN_RESCUE_PARTY_IN_HOME", true, Data::FirstOpenRescuePartyInHome, Data::SetFirstOpenRescuePartyInHome},
      {"BUILD_FIRST_KINGDOM_ITEM", false, Data::IsBuildFirstKingdomItem, Data::SetIsBuildFirstKingdomItem},
      {"DONT_SHOW_UPDATE_AGAIN", false, Data::DontShowUpdateAgain, Data::SetDontShowUpdateAgain},
      {"CLAIM_FIRST_DAILY_QUEST", false, Data::IsClaimFirstDailyQuest, Data::SetIsClaimFirstDailyQuest},
      {"first_open", false, Data::FirstOpen, Data::SetFirstOpen},
      {"first_time_visit_castle", false, Data::FlagFirstTimeVisitCastle, Data::SetFlagFirstTimeVisitCastle},
      {"FIRST_OPEN_LANGUAGE", true, Data::FirstOpenLanguage, Data::SetFirstOpenLanguage},
      {"IS_INTRO", true, Data::IsIntro, Data::SetIsIntro},
      {"play_level_1", false, [] { return Data::FlagPlayLevel(1); }, [](bool v) { Data::SetFlagPlayLevel(1, v); }},
      {"play_level_20", false, [] { return Data::FlagPlayLevel(20); }, [](bool v) { Data::SetFlagPlayLevel(20, v); }},
      {"Onboarding0", false, [] { return Data::IsUnlocked("Onboarding0"); }, [](bool v) { Data::SetIsUnlocked("Onboarding0", v); }},
  };
  const TextKey texts[] = {
      {"CURRENT_SKIN_HERO_Id", Data::currentSkinHeroId, Data::SetCurrentSkinHeroId},
      {"DATE_TIME_START", Data::DateTimeStart, Data::SetDateTimeStart},
      {"DATE_TIME_START_RESCUE_PARTY", Data::DateTimeStartRescueParty, Data::SetDateTimeStartRescueParty},
      {"LAST_TIME_CLAIM_DAILY_EVENT_VALENTINE_2022", Data::lastTimeClaimDailyEvent, {}},
      {"PLAYER_ID", Data::PlayerId, Data::SetPlayerId},
      {"CUSTOM_ID", Data::CustomId, Data::SetCustomId},
      // No catalogue published: the worn skins default to the empty text.
      {"CURRENT_SKIN_HERO", Data::CurrentSkinHero, Data::SetCurrentSkinHero},
      {"CURRENT_SKIN_PRINCESS", Data::CurrentSkinPrincess, Data::SetCurrentSkinPrincess},
  };

  // The order inside the loop matters: the default is read while the key is absent, then HasKey
  // proves that reading did not create it, and only then is a value written.
  for (const auto& k : ints) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(k.get(), k.defaultValue);
    EXPECT_FALSE(Store().HasKey(k.key));
    // Adding 7 gives a value that differs from the default and lies within the range the getter
    // accepts; the loop level goes from -1 to 6, for example.
    const int value = k.defaultValue + 7;
    // An empty std::function tests as false, so a row without a setter writes through Data::SetInt
    // under the same key and its getter is still exercised.
    k.set ? k.set(value) : Data::SetInt(k.key, value);
    // The fallback -999 is no row's expected value, so a missing key cannot pass as a stored one.
    EXPECT_EQ(Store().GetInt(k.key, -999), value);
    EXPECT_EQ(k.get(), value);
  }
  for (const auto& k : flags) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(k.get(), k.defaultValue);
    EXPECT_FALSE(Store().HasKey(k.key));
    k.set(!k.defaultValue);
    // Flags are stored as integers. Writing the opposite of the default gives 0 for SOUND_STATE,
    // which starts as true, and 1 for IS_VIP, which starts as false.
    EXPECT_EQ(Store().GetInt(k.key, -999), k.defaultValue ? 0 : 1);
    EXPECT_EQ(k.get(), !k.defaultValue);
  }
  for (const auto& k : texts) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(k.get(), "");
    EXPECT_FALSE(Store().HasKey(k.key));
    // The accented letter and the quotes show that the text is stored and read back unchanged,
    // without escaping left in it.
    k.set ? k.set("value é\"1\"") : Data::SetString(k.key, "value é\"1\"");
    EXPECT_EQ(Store().GetString(k.key, "?"), "value é\"1\"");
    EXPECT_EQ(k.get(), "value é\"1\"");
  }

  // Everything above is on disk for the next run.
  Reopen();
  // One value of each kind is enough here: -1 + 7 is 6, the sound flag was flipped from true to
  // false, and the text kept its quotes.
  EXPECT_EQ(Data::CurrentLoopLevel(), 6);
  EXPECT_FALSE(Data::SoundState());
  EXPECT_EQ(Data::PlayerId(), "value é\"1\"");
}

// The two readers disagree on purpose in this check: Data takes a stored 2 as true, while
// PrefManager accepts 1 and refuses 2. A flag that both may read has to be stored as 1, which is
// what the setters checked in this file write.
TEST_F(DataTest, AFlagStoredAsTwoIsTrueForTheRecordAndFalseForPrefManager) {
  Store().SetInt("SOUND_STATE", 2);
  EXPECT_TRUE(Data::SoundState());
  EXPECT_TRUE(Data::GetBool("SOUND_STATE"));
  EXPECT_FALSE(PrefManager::GetBool("SOUND_STATE"));
  Store().SetInt("SOUND_STATE", 1);
  EXPECT_TRUE(PrefManager::GetBool("SOUND_STATE"));
  // Only the default's 1 counts for PrefManager too.
  EXPECT_TRUE(PrefManager::GetBool("first_to_play", true));
  // The default passed in the call above was not stored, so the same key without a default reads
  // as false.
  EXPECT_FALSE(PrefManager::GetBool("first_to_play"));
  PrefManager::SetBool("first_to_play", true);
  EXPECT_EQ(Store().GetInt("first_to_play", -1), 1);
}

// The key families join their parts differently: an underscore before the level index, nothing
// before the daily reward number, a suffix after the action name. These texts are the names under
// which values are already stored, so changing a separator would make existing values read as
// unset.
TEST_F(DataTest, CompositeKeys) {
  EXPECT_EQ(Data::CacheLevelIndexKey(3), "CACHE_LEVEL_INDEX_3");
  EXPECT_EQ(Data::DailyRewardKey(5), "DAILY_REWARD5");
  EXPECT_EQ(Data::OnboardingKey(12), "Onboarding12");
  EXPECT_EQ(Data::OwnItemShopKey(4), "OWN_ITEM_SHOP_4");
  EXPECT_EQ(Data::ActionTimeKey("time_in_home_screen"), "time_in_home_screen_time");

  // The unlock flag goes to whatever key was chosen just before.
  Data::IdCheckUnlocked = Data::DailyRewardKey(2);
  Data::SetIsUnlocked(true);
  EXPECT_EQ(Store().GetInt("DAILY_REWARD2", 0), 1);
  Data::IdCheckUnlocked = "DAILY_REWARD3";
  // The getter without arguments uses the same chosen key as the setter. DAILY_REWARD3 was never
  // written, so the flag stored for DAILY_REWARD2 must not show through.
  EXPECT_FALSE(Data::IsUnlocked());
  // No key chosen: nothing is written under the empty key.
  Data::IdCheckUnlocked.clear();
  Data::SetIsUnlocked(true);
  EXPECT_FALSE(Store().HasKey(""));
  EXPECT_TRUE(Logged("no key chosen"));

  // The counters' suffixes are empty unless set.
  Data::SetAchievementNumberCurrent(4);
  EXPECT_EQ(Store().GetInt("ACHIEVEMENT_NUMBER_CURRENT", 0), 4);
  // The id is appended to the key, so the same getter now reads ACHIEVEMENT_NUMBER_CURRENTkills.
  // That counter has no value yet and gives 0, although 4 was stored under the bare key.
  Data::AchievementId = "kills";
  EXPECT_EQ(Data::AchievementNumberCurrent(), 0);
  Data::SetAchievementNumberCurrent(9);
  EXPECT_EQ(Store().GetInt("ACHIEVEMENT_NUMBER_CURRENTkills", 0), 9);
}

// Listeners may read the record from inside the signal, so a setter has to store the value before
// it raises. Each row pairs a signal with the write that raises it and a check that is run within
// the listener.
TEST_F(DataTest, NotifyingSettersRaiseAfterWritingAndOthersStayQuiet) {
  struct Row {
    Signal<>* signal;
    std::function<void()> write;
    std::function<bool()> seen;  // the new value is readable from the listener
  };
  const Row rows[] = {
      {&EventController::CoinTotalChanged, [] { Data::SetCoinTotal(120); }, [] { return Data::CoinTotal() == 120; }},
      {&EventController::MedalTotalChanged, [] { Data::SetTotalGoldMedal(3); }, [] { return Data::TotalGoldMedal() == 3; }},
      {&EventController::CurrentSkinHeroChanged, [] { Data::SetCurrentSkinHero("head_ninja"); },
       [] { return Data::CurrentSkinHero() == "head_ninja"; }},
      {&EventController::CurrentSkinPrincessChanged, [] { Data::SetCurrentSkinPrincess("princess_ice"); },
       [] { return Data::CurrentSkinPrincess() == "princess_ice"; }},
      {&EventController::LoginLeaderBoard, [] { Data::SetPlayerId("p1"); }, [] { return Data::PlayerId() == "p1"; }},
  };
  for (const auto& r : rows) {
    int calls = 0;
    bool seen = false;
    // The listener holds references to `calls` and `seen`, which end with this pass of the loop,
    // so it must be disconnected before then.
    SignalHandle h = r.signal->Connect([&] { ++calls, seen = r.seen(); });
    r.write();
    r.signal->Disconnect(h);
    r.write();  // no listener: stored, nobody told
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seen);
  }
  int coins = 0;
  // No handle is kept for this listener; EventController::Reset is what drops it, and the second
  // write below proves that by leaving `coins` at 0.
  EventController::CoinTotalChanged.Connect([&] { ++coins; });
  // The piggy bank is a separate amount from the coin total, so filling it must not tell listeners
  // that the total changed.
  Data::SetCoinPiggyBank(50);
  EXPECT_EQ(coins, 0);
  EventController::Reset();
  Data::SetCoinTotal(1);
  EXPECT_EQ(coins, 0);
}

// Getters go back to the store on each read: 4 is written through Data, 9 directly into the store,
// and the getter returns 9. Code that writes the store directly needs no step to refresh the
// accessors.
TEST_F(DataTest, NothingIsCached) {
  Data::SetCurrentLevel(4);
  Store().SetInt("CURRENT_LEVEL", 9);
  EXPECT_EQ(Data::CurrentLevel(), 9);
  // A value stored with the other type reads as the key's default.
  Store().SetString("COIN_TOTAL", "lots");
  EXPECT_EQ(Data::CoinTotal(), 0);
}

// A day here is a full 24 hours since the stamp, not a change of date. With a start at 22:00, two
// hours later is already the next date but still day 0; 23 hours gives 0, 24 and 36 give 1, and 72
// gives 3.
TEST_F(DataTest, TotalDaysCountsWholeLocalDaysSinceTheFirstStart) {
  EXPECT_EQ(Data::TotalDays(), 0);  // not set yet
  SetLocalNow(2024, 3, 10, 22, 0, 0);
  Data::StampFirstStart();
  EXPECT_EQ(Data::DateTimeStart(), "2024-03-10 22:00:00");
  EXPECT_EQ(Data::DateTimeStartRescueParty(), "2024-03-10 22:00:00");
  const struct {
    int h;
    int days;
  } rows[] = {{2, 0}, {23, 0}, {24, 1}, {36, 1}, {72, 3}};
  for (const auto& r : rows) {
    // Advance is relative, so the clock returns to the start for each row. Otherwise the second
    // row would stand at 2 + 23 = 25 hours and count one day.
    SetLocalNow(2024, 3, 10, 22, 0, 0);
    WallClock::Advance(std::chrono::hours{r.h});
    EXPECT_EQ(Data::TotalDays(), r.days) << r.h << " hours";
  }
  // A later start keeps the first stamp.
  Data::StampFirstStart();
  // The clock is 72 hours past the start by now, so a stamp that had been written again would show
  // 13 March.
  EXPECT_EQ(Data::DateTimeStart(), "2024-03-10 22:00:00");
}

// The daily reward is open while the last claimed day is lower than TotalDays. Replacing a damaged
// stamp with the present moment would give day 0 against a last claim of 4, and the reward would
// stay closed until day 5. The repair therefore places the start far enough back that today is day
// 4 + 1 = 5.
TEST_F(DataTest, ADamagedFirstStartStampIsRepairedWithoutLockingTheDailyReward) {
  Data::SetDateTimeStart("10/03/2024 22:00:00");  // some device culture's form
  Data::SetDateTimeStartRescueParty("soon");
  Data::SetLastDayClaimedReward(4);
  // Until the repair runs, an unreadable stamp gives day 0 with a warning, the same number as a
  // stamp that was never set.
  EXPECT_EQ(Data::TotalDays(), 0);
  EXPECT_TRUE(Logged("counts as not set"));

  Data::StampFirstStart();
  EXPECT_EQ(Data::TotalDays(), 5);  // the day after the last claim: today's reward is open
  EXPECT_LT(Data::LastDayClaimedReward(), Data::TotalDays());
  EXPECT_TRUE(DateText::Parse(Data::DateTimeStartRescueParty()));
}

// The two moments fix the target at local midnight on 15 November 2021: one day before it gives
// 86400 seconds, and 30 seconds after it gives -30. The result is not cut off at zero, so callers
// must expect negative values; Util::FormatTime shows those as 00:00:00.
TEST_F(DataTest, TimeToRescuePartyCountsToItsLocalStart) {
  SetLocalNow(2021, 11, 14, 0, 0, 0);
  EXPECT_DOUBLE_EQ(Data::TimeToRescueParty().count(), 86400.0);
  SetLocalNow(2021, 11, 15, 0, 0, 30);
  EXPECT_DOUBLE_EQ(Data::TimeToRescueParty().count(), -30.0);
}

TEST_F(DataTest, DateTextReadsBackWhatItWritesAndNothingElse) {
  const auto t = LocalClock::Make(2024, 2, 29, 7, 5, 9);
  EXPECT_EQ(DateText::Format(t), "2024-02-29 07:05:09");
  EXPECT_EQ(DateText::Parse(DateText::Format(t)), t);
  // Fractions of a second are dropped, not rounded up. Parse therefore gives back the exact moment
  // only when it was a whole second.
  EXPECT_EQ(DateText::Format(t + std::chrono::milliseconds{999}), "2024-02-29 07:05:09");
  EXPECT_FALSE(DateText::Parse(""));
  EXPECT_TRUE(problems.empty());  // the empty text is simply "not set"

  // Each text departs from the fixed form in some way: a day the month does not have, month 13,
  // hour 24, a T between date and time, a trailing space, year 0000, or a sign where a digit
  // belongs. Parsing must refuse them instead of rolling over to a neighbouring date.
  for (const char* bad : {"3/10/2024 10:00:00 PM", "2024-02-30 10:00:00", "2023-02-29 10:00:00", "2024-13-01 00:00:00",
                          "2024-01-01 24:00:00", "2024-01-01T10:00:00", "2024-01-01 10:00:00 ", "0000-01-01 00:00:00",
                          "+024-01-01 00:00:00", "garbage"}) {
    problems.clear();
    // The second argument names the key in the warning, so the log tells which stored value was
    // unreadable.
    EXPECT_FALSE(DateText::Parse(bad, "TEST_KEY")) << bad;
    EXPECT_TRUE(Logged("TEST_KEY")) << bad;
  }
}

}  // namespace
}  // namespace kb::test

namespace kb::test {
namespace {

// A stored number outside its range reads as the nearest bound: -7 as level 0, the largest int as
// the last level, -6 as loop level -1. Text that is a whole number, such as "12", is accepted
// silently, while other text gives the key's default. The `said` column marks the rows that must
// also warn.
TEST_F(DataTest, StoredNumbersReadWithinTheirRangeAndSayWhenTheyWereNot) {
  const int most = std::numeric_limits<int>::max();
  // The upper bound comes from Data, so the rows stay right when the number of levels changes.
  const int lastLevel = Data::HighestLevelCounter();
  struct Case {
    const char* key;
    std::optional<int> number;  // else stored as text
    const char* text;
    int (*read)();
    int expected;
    bool said;
  } cases[] = {
      {Constants::CURRENT_LEVEL, 7, "", Data::CurrentLevel, 7, false},
      {Constants::CURRENT_LEVEL, -7, "", Data::CurrentLevel, 0, true},
      {Constants::CURRENT_LEVEL, most, "", Data::CurrentLevel, lastLevel, true},
      {Constants::CURRENT_LEVEL, std::nullopt, "12", Data::CurrentLevel, 12, false},
      {Constants::CURRENT_LEVEL, std::nullopt, "level 3", Data::CurrentLevel, 0, true},
      {Constants::MAX_LEVEL, lastLevel + 1, "", Data::MaxLevel, lastLevel, true},
      {Constants::CURRENT_LOOP_LEVEL, -6, "", Data::CurrentLoopLevel, -1, true},
      {Constants::CURRENT_LOOP_LEVEL, 40, "", Data::CurrentLoopLevel, 40, false},  // the level picker checks it
      {Constants::CURRENT_LOOP_LEVEL, -1, "", Data::CurrentLoopLevel, -1, false},
      {Constants::COUNT_PLAY_LEVEL, -3, "", Data::CountPlayLevel, 0, true},
      {Constants::COIN_TOTAL, most, "", Data::CoinTotal, most, false},
      {Constants::COIN_TOTAL, -50, "", Data::CoinTotal, 0, true},
      {Constants::COIN_TOTAL, std::nullopt, "lots", Data::CoinTotal, 0, true},
      {Constants::COIN_BIGGY_BANK, std::numeric_limits<int>::min(), "", Data::CoinPiggyBank, 0, true},
      {Constants::TOTAL_GOLD_MEDAL, -1, "", Data::TotalGoldMedal, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + (c.number ? std::to_string(*c.number) : c.text));
    problems.clear();
    // Warnings are given once and several rows provoke one for the same key, so that memory has to
    // be cleared for each row. The listener is installed after the reset, in the same order as in
    // the fixture's SetUp.
    Log::Reset();
    Log::SetListener([this](LogLevel level, const std::string& line) {
      if (level >= LogLevel::Warning) problems.push_back(line);
    });
    if (c.number)
      Store().SetInt(c.key, *c.number);
    else
      Store().SetString(c.key, c.text);
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(c.read(), c.expected);  // said once, however often it is read
    // This has to be an ASSERT, because the check below reads problems[0], which does not exist
    // when no warning arrived.
    ASSERT_EQ(problems.size(), c.said ? 1u : 0u) << ::testing::PrintToString(problems);
    if (c.said) {
      EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
    }
  }
  // The listener captured the fixture object, so it is detached here; TearDown then puts the
  // earlier listener back.
  Log::SetListener(nullptr);
}

// Adding 50 to a total that is 20 below the largest int would overflow, which is undefined for
// signed numbers, so the sum stops at the maximum. It also stops at the bottom: 10 - 50 gives 0,
// not -40, so a total never turns negative through this function.
TEST_F(DataTest, SumsOfCoinsAndCountsSaturate) {
  const int most = std::numeric_limits<int>::max();
  EXPECT_EQ(Data::SaturatingSum(most - 20, 50), most);
  EXPECT_EQ(Data::SaturatingSum(most, most), most);
  EXPECT_EQ(Data::SaturatingSum(1000, 50), 1050);
  EXPECT_EQ(Data::SaturatingSum(10, -50), 0);
}

}  // namespace
}  // namespace kb::test
