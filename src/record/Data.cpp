/*
 * Gives typed access to the player's record, a key-value preference store. Reads go through
 * GetInt, GetString, GetBool or GetClamped, which supply the default for an unset key; GetClamped
 * also bounds damaged counters and currencies, while the setters store what they are given. Some
 * setters announce the change through EventController after the write. Static selections such as
 * IdCheckUnlocked and AchievementId complete a key, so they must be set before the accessors that
 * use them. The day count rests on the first-start stamp, which StampFirstStart creates or
 * repairs.
 */
#include "record/Data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "record/ConfigResources.h"
#include "record/Constants.h"
#include "record/DateText.h"
#include "record/EventController.h"
#include "record/ResourcesController.h"

namespace kb {

namespace {

constexpr int kMost = std::numeric_limits<int>::max();

std::string DefaultSkinName(const std::shared_ptr<SkinResources>& skins) {
  if (!skins) return {};
  const SkinData* d = skins->SkinDefault();
  return d ? d->SkinName : std::string();
}

}  // namespace

// Data keeps no store of its own: the accessors ask Preferences on each call, so binding another
// store redirects the reads and writes that follow.
void Data::Bind(PreferenceStore* store) { Preferences::Bind(store); }
PreferenceStore* Data::Store() { return &Preferences::Store(); }

// Clears only the selections held in memory; saved preferences stay. Afterwards IsUnlocked()
// answers false until an id is chosen again.
void Data::Reset() {
  IdCheckUnlocked.clear();
  SkinGift.reset();
  LibraryItemInfo = -1;
  AchievementId.clear();
  DailyQuestId.clear();
}

int Data::GetInt(const std::string& key, int defaultValue) { return Preferences::Store().GetInt(key, defaultValue); }
void Data::SetInt(const std::string& key, int value) { Preferences::Store().SetInt(key, value); }
std::string Data::GetString(const std::string& key, const std::string& defaultValue) {
  return Preferences::Store().GetString(key, defaultValue);
}
void Data::SetString(const std::string& key, const std::string& value) { Preferences::Store().SetString(key, value); }
// Reads a value held as a number or as text and forces it into lo to hi. An unset key returns
// defaultValue unclamped, so the default must already lie in the range. The stored value is not
// corrected, so a bad one is judged again at each read.
int Data::GetClamped(const std::string& key, int defaultValue, int lo, int hi) {
  PreferenceStore& store = Preferences::Store();
  if (!store.HasKey(key)) return defaultValue;
  int64_t value = store.GetInt(key, 0);
  // Two reads with different fallbacks tell a stored 0 from a value that is no number: a real 0
  // gives 0 both times, while text gives back each fallback, 0 and then 1.
  if (value == 0 && store.GetInt(key, 1) == 1) {  // held as text
    const std::string text = store.GetString(key);
    int64_t parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be a number: 12 is taken, while 12a, an empty text or a number beyond 64
    // bits gives the default.
    if (ec != std::errc() || end != text.data() + text.size()) {
      Log::WarnOnce("record-text:" + key + ":" + text,
                    "The record's " + key + " holds the text \"" + text + "\", not a number; it reads as " +
                        std::to_string(defaultValue));
      return defaultValue;
    }
    value = parsed;
  }
  // Clamping happens in 64 bits, before the cast to int: for a currency, 3000000000 reads as
  // 2147483647 and -5 reads as 0.
  const int64_t clamped = std::clamp<int64_t>(value, lo, hi);
  if (clamped != value)
    Log::WarnOnce("record-range:" + key + ":" + std::to_string(value),
                  "The record's " + key + " holds " + std::to_string(value) + ", outside " + std::to_string(lo) + " to " +
                      std::to_string(hi) + "; it reads as " + std::to_string(clamped));
  return static_cast<int>(clamped);
}

// The largest counter the level getters return: 60 configured levels give 59 and 80 give 79, while
// 40 still give 59 because the counter runs up to its wrap at 60. The call may load the
// configuration.
int Data::HighestLevelCounter() { return std::max(ConfigResources::MaxLevel(), Constants::LEVEL_COUNTER_WRAP) - 1; }

// One operand is widened before the addition, so the sum cannot overflow: 2147483600 + 100 gives
// 2147483647. It also stops at 0 from below: 30 + -50 gives 0.
int Data::SaturatingSum(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, 0, std::numeric_limits<int>::max()));
}

// A stored number above 0 counts as true; 0 and negative numbers count as false.
bool Data::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) > 0; }
void Data::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

// Slot 3 gives CACHE_LEVEL_INDEX_3, with the underscore added here. The next two append the number
// directly, as in DAILY_REWARD3, and the shop prefix already ends in an underscore. Changing a
// spelling would orphan the values saved under it.
std::string Data::CacheLevelIndexKey(int slot) { return std::string(Constants::CACHE_LEVEL_INDEX) + "_" + std::to_string(slot); }
std::string Data::DailyRewardKey(int day) { return Constants::DAILY_REWARD + std::to_string(day); }
std::string Data::OnboardingKey(int level) { return Constants::ONBOARDING + std::to_string(level); }
std::string Data::OwnItemShopKey(int item) { return Constants::OWN_ITEM_SHOP + std::to_string(item); }
std::string Data::ActionTimeKey(const std::string& action) { return action + Constants::TIME_SUFFIX; }

// Level progress.
int Data::CurrentLevel() { return GetClamped(Constants::CURRENT_LEVEL, 0, 0, HighestLevelCounter()); }
// The value is stored as given and bounded on the next read: 75 stored with 60 configured levels
// reads back as 59.
void Data::SetCurrentLevel(int v) { SetInt(Constants::CURRENT_LEVEL, v); }
// An asset index, checked against the assets by the level picker; only "none" bounds it below.
int Data::CurrentLoopLevel() { return GetClamped(Constants::CURRENT_LOOP_LEVEL, -1, -1, kMost); }
void Data::SetCurrentLoopLevel(int v) { SetInt(Constants::CURRENT_LOOP_LEVEL, v); }
bool Data::IsWinCurrentLoopLevel() { return GetBool(Constants::IS_WIN_CURRENT_LOOP_LEVEL, false); }
void Data::SetIsWinCurrentLoopLevel(bool v) { SetBool(Constants::IS_WIN_CURRENT_LOOP_LEVEL, v); }
int Data::MaxLevel() { return GetClamped(Constants::MAX_LEVEL, 0, 0, HighestLevelCounter()); }
void Data::SetMaxLevel(int v) { SetInt(Constants::MAX_LEVEL, v); }
int Data::CountPlayLevel() { return GetClamped(Constants::COUNT_PLAY_LEVEL, 0, 0, kMost); }
void Data::SetCountPlayLevel(int v) { SetInt(Constants::COUNT_PLAY_LEVEL, v); }
// A slot never written reads 0, which is also a level index, so the result alone does not tell an
// empty slot from level 0.
int Data::GetCacheLevelIndex(int slot) { return GetInt(CacheLevelIndexKey(slot), 0); }
void Data::SetCacheLevelIndex(int slot, int level) { SetInt(CacheLevelIndexKey(slot), level); }
int Data::UnlockLevel() { return GetInt(Constants::UNLOCK_LEVEL, 0); }
void Data::SetUnlockLevel(int v) { SetInt(Constants::UNLOCK_LEVEL, v); }

// Currencies.
int Data::CoinTotal() { return GetClamped(Constants::COIN_TOTAL, 0, 0, kMost); }
void Data::SetCoinTotal(int v) {
  SetInt(Constants::COIN_TOTAL, v);
  // Emitted after the write, so a listener that reads CoinTotal gets the new amount. It is emitted
  // even when the amount has not changed.
  EventController::CoinTotalChanged.Emit();
}
int Data::CoinPiggyBank() { return GetClamped(Constants::COIN_BIGGY_BANK, 0, 0, kMost); }
void Data::SetCoinPiggyBank(int v) { SetInt(Constants::COIN_BIGGY_BANK, v); }
int Data::TotalGoldMedal() { return GetClamped(Constants::TOTAL_GOLD_MEDAL, 0, 0, kMost); }
void Data::SetTotalGoldMedal(int v) {
  SetInt(Constants::TOTAL_GOLD_MEDAL, v);
  EventController::MedalTotalChanged.Emit();
}

// Skins.
std::string Data::CurrentSkinHero() { return GetString(Constants::CURRENT_SKIN_HERO, DefaultSkinName(ResourcesController::Hero)); }
void Data::SetCurrentSkinHero(const std::string& v) {
  SetString(Constants::CURRENT_SKIN_HERO, v);
  EventController::CurrentSkinHeroChanged.Emit();
}
std::string Data::currentSkinHeroId() { return GetString(Constants::CURRENT_SKIN_HERO_ID, ""); }
void Data::SetCurrentSkinHeroId(const std::string& v) { SetString(Constants::CURRENT_SKIN_HERO_ID, v); }
std::string Data::CurrentSkinPrincess() {
  return GetString(Constants::CURRENT_SKIN_PRINCESS, DefaultSkinName(ResourcesController::Princess));
}
void Data::SetCurrentSkinPrincess(const std::string& v) {
  SetString(Constants::CURRENT_SKIN_PRINCESS, v);
  EventController::CurrentSkinPrincessChanged.Emit();
}
bool Data::IsUnlockAllSkins() { return GetBool(Constants::IS_UNLOCK_ALL_SKINS, false); }
void Data::SetIsUnlockAllSkins(bool v) { SetBool(Constants::IS_UNLOCK_ALL_SKINS, v); }

// Answers for the id last put in IdCheckUnlocked. The id itself is the preference key, with no
// prefix.
bool Data::IsUnlocked() { return !IdCheckUnlocked.empty() && GetBool(IdCheckUnlocked, false); }
void Data::SetIsUnlocked(bool v) {
  // An empty key means the caller forgot to name the flag; writing it would mark nothing.
  if (IdCheckUnlocked.empty()) {
    Log::Warn("Unlock flag written with no key chosen; ignored");
    return;
  }
  SetBool(IdCheckUnlocked, v);
}
// Also changes the shared selection: after a call with one id, calls without an id read or write
// that id's flag. Code that selects an id for later use must not ask about another in between.
bool Data::IsUnlocked(const std::string& id) {
  IdCheckUnlocked = id;
  return IsUnlocked();
}
void Data::SetIsUnlocked(const std::string& id, bool v) {
  IdCheckUnlocked = id;
  SetIsUnlocked(v);
}

// Switches.
bool Data::SoundState() { return GetBool(Constants::SOUND_STATE, true); }
void Data::SetSoundState(bool v) { SetBool(Constants::SOUND_STATE, v); }
bool Data::MusicState() { return GetBool(Constants::MUSIC_STATE, true); }
void Data::SetMusicState(bool v) { SetBool(Constants::MUSIC_STATE, v); }
// Off until it is switched on, unlike sound and music, which start on.
bool Data::VibrateState() { return GetBool(Constants::VIBRATE_STATE, false); }
void Data::SetVibrateState(bool v) { SetBool(Constants::VIBRATE_STATE, v); }

// Purchases.
bool Data::IsRemovedAds() { return GetBool(Constants::IS_REMOVE_ADS, false); }
void Data::SetIsRemovedAds(bool v) { SetBool(Constants::IS_REMOVE_ADS, v); }
bool Data::IsVip() { return GetBool(Constants::IS_VIP, false); }
void Data::SetIsVip(bool v) { SetBool(Constants::IS_VIP, v); }
bool Data::IsGold1() { return GetBool(Constants::IS_GOLD_1, false); }
void Data::SetIsGold1(bool v) { SetBool(Constants::IS_GOLD_1, v); }
bool Data::IsGold2() { return GetBool(Constants::IS_GOLD_2, false); }
void Data::SetIsGold2(bool v) { SetBool(Constants::IS_GOLD_2, v); }
bool Data::IsGold3() { return GetBool(Constants::IS_GOLD_3, false); }
void Data::SetIsGold3(bool v) { SetBool(Constants::IS_GOLD_3, v); }

// Daily reward, events, popups.
std::string Data::DateTimeStart() { return GetString(Constants::DATE_TIME_START, ""); }
void Data::SetDateTimeStart(const std::string& v) { SetString(Constants::DATE_TIME_START, v); }
std::string Data::DateTimeStartRescueParty() { return GetString(Constants::DATE_TIME_START_RESCUE_PARTY, ""); }
void Data::SetDateTimeStartRescueParty(const std::string& v) { SetString(Constants::DATE_TIME_START_RESCUE_PARTY, v); }

// Makes sure both date stamps exist and can be parsed. A readable stamp is left alone, since
// moving the first start would shift every day index counted from it.
void Data::StampFirstStart() {
  const LocalClock::TimePoint now = LocalClock::Now();
  const std::string start = DateTimeStart();
  if (start.empty()) {
    SetDateTimeStart(DateText::Format(now));
  } else if (!DateText::Parse(start, Constants::DATE_TIME_START)) {
    // A damaged first-start stamp would otherwise restart the day count at 0 and hold back
    // the daily reward until it passed the last claimed day again: restart it so that today
    // is the day after the last claim.
    // A claim day so far out (a damaged counter) that no date text could hold the start is
    // capped at the first day a date text can hold.
    const int lastClaim = LastDayClaimedReward();
    // With day 11 claimed last, days is 12, so TotalDays then gives 12 and 11 < 12 opens today's
    // reward. With no claim (-1) the start becomes now, which is day 0. The widening comes before
    // the + 1 because the stored claim may be the largest int.
    const int64_t days = lastClaim >= 0 ? int64_t{lastClaim} + 1 : 0;
    // A claim day of 5000000 exceeds the whole days since year 1, so the start stops there. The
    // claim then lies after today, and DailyRewardResources::IsClaimableToday pulls it back to
    // today.
    const int64_t mostDays = std::chrono::floor<std::chrono::days>(now - LocalClock::Make(1, 1, 1)).count();
    SetDateTimeStart(DateText::Format(now - std::chrono::days{std::min(days, mostDays)}));
  }
  const std::string rescue = DateTimeStartRescueParty();
  if (rescue.empty() || !DateText::Parse(rescue, Constants::DATE_TIME_START_RESCUE_PARTY))
    SetDateTimeStartRescueParty(DateText::Format(now));
}

int Data::DailyRewardCurrent() { return GetInt(Constants::DAILY_REWARD_CURRENT, 0); }
void Data::SetDailyRewardCurrent(int v) { SetInt(Constants::DAILY_REWARD_CURRENT, v); }
// The default -1 lies before day 0, so a new player's first reward can be claimed on day 0.
int Data::LastDayClaimedReward() { return GetInt(Constants::LASTDAY_CLAIMED_REWARD, -1); }
void Data::SetLastDayClaimedReward(int v) { SetInt(Constants::LASTDAY_CLAIMED_REWARD, v); }
int Data::DailyRewardEventCurrent() { return GetInt(Constants::DAILY_REWARD_EVENT_CURRENT, 0); }
std::string Data::lastTimeClaimDailyEvent() { return GetString(Constants::LAST_TIME_CLAIM_DAILY_EVENT, ""); }
bool Data::ClickedTop100Button() { return GetBool(Constants::CLICKED_TOP_100_BUTTON, false); }
void Data::SetClickedTop100Button(bool v) { SetBool(Constants::CLICKED_TOP_100_BUTTON, v); }
// True while the key is unset, and it stays true until a caller writes false; the getter does not
// clear it. The flag for the home screen works the same way.
bool Data::FirstOpenRescuePartyInGame() { return GetBool(Constants::FIRST_OPEN_RESCUE_PARTY_IN_GAME, true); }
void Data::SetFirstOpenRescuePartyInGame(bool v) { SetBool(Constants::FIRST_OPEN_RESCUE_PARTY_IN_GAME, v); }
bool Data::FirstOpenRescuePartyInHome() { return GetBool(Constants::FIRST_OPEN_RESCUE_PARTY_IN_HOME, true); }
void Data::SetFirstOpenRescuePartyInHome(bool v) { SetBool(Constants::FIRST_OPEN_RESCUE_PARTY_IN_HOME, v); }
int Data::PercentProgressGift() { return GetInt(Constants::PERCENT_PROGRESS_GIFT, 0); }
void Data::SetPercentProgressGift(int v) { SetInt(Constants::PERCENT_PROGRESS_GIFT, v); }
int Data::JoinFbProgress() { return GetInt(Constants::JOIN_FB_PROGRESS, 0); }
void Data::SetJoinFbProgress(int v) { SetInt(Constants::JOIN_FB_PROGRESS, v); }

// Kingdom.
int Data::WorldCurrent() { return GetInt(Constants::WORLD_CURRENT, 1); }
// The factory catalogue's default room is its first room type, 0.
int Data::RoomCurrent() { return GetInt(Constants::ROOM_CURRENT, 0); }
void Data::SetRoomCurrent(int v) { SetInt(Constants::ROOM_CURRENT, v); }
bool Data::IsBuildFirstKingdomItem() { return GetBool(Constants::BUILD_FIRST_KINGDOM_ITEM, false); }
void Data::SetIsBuildFirstKingdomItem(bool v) { SetBool(Constants::BUILD_FIRST_KINGDOM_ITEM, v); }

// Declared keys.
std::string Data::PlayerId() { return GetString(Constants::PLAYER_ID, ""); }
void Data::SetPlayerId(const std::string& v) {
  SetString(Constants::PLAYER_ID, v);
  EventController::LoginLeaderBoard.Emit();
}
std::string Data::CustomId() { return GetString(Constants::CUSTOM_ID, ""); }
void Data::SetCustomId(const std::string& v) { SetString(Constants::CUSTOM_ID, v); }
int Data::DataVersion() { return GetInt(Constants::DATA_VERSION, 0); }
void Data::SetDataVersion(int v) { SetInt(Constants::DATA_VERSION, v); }
// AchievementId is appended to the key, so it must be chosen before these four accessors are
// called: with id 7 the target is kept under ACHIEVEMENT_NUMBER_TARGET7. An unset target reads 10
// and an unset progress 0. The daily quest count uses DailyQuestId in the same way.
int Data::AchievementNumberTarget() { return GetInt(Constants::ACHIEVEMENT_NUMBER_TARGET + AchievementId, 10); }
void Data::SetAchievementNumberTarget(int v) { SetInt(Constants::ACHIEVEMENT_NUMBER_TARGET + AchievementId, v); }
int Data::AchievementNumberCurrent() { return GetInt(Constants::ACHIEVEMENT_NUMBER_CURRENT + AchievementId, 0); }
void Data::SetAchievementNumberCurrent(int v) { SetInt(Constants::ACHIEVEMENT_NUMBER_CURRENT + AchievementId, v); }
int Data::DailyQuestNumberCurrent() { return GetInt(Constants::DAILY_QUEST_NUMBER_CURRENT + DailyQuestId, 0); }
void Data::SetDailyQuestNumberCurrent(int v) { SetInt(Constants::DAILY_QUEST_NUMBER_CURRENT + DailyQuestId, v); }
bool Data::DontShowUpdateAgain() { return GetBool(Constants::DONT_SHOW_UPDATE_AGAIN, false); }
void Data::SetDontShowUpdateAgain(bool v) { SetBool(Constants::DONT_SHOW_UPDATE_AGAIN, v); }
bool Data::IsClaimFirstDailyQuest() { return GetBool(Constants::CLAIM_FIRST_DAILY_QUEST, false); }
void Data::SetIsClaimFirstDailyQuest(bool v) { SetBool(Constants::CLAIM_FIRST_DAILY_QUEST, v); }
bool Data::FirstOpen() { return GetBool(Constants::FIRST_OPEN, false); }
void Data::SetFirstOpen(bool v) { SetBool(Constants::FIRST_OPEN, v); }
bool Data::FlagPlayLevel(int n) { return GetBool(Constants::PLAY_LEVEL + std::to_string(n), false); }
void Data::SetFlagPlayLevel(int n, bool v) { SetBool(Constants::PLAY_LEVEL + std::to_string(n), v); }
bool Data::FlagFirstTimeVisitCastle() { return GetBool(Constants::FIRST_TIME_VISIT_CASTLE, false); }
void Data::SetFlagFirstTimeVisitCastle(bool v) { SetBool(Constants::FIRST_TIME_VISIT_CASTLE, v); }
bool Data::FirstOpenLanguage() { return GetBool(Constants::FIRST_OPEN_LANGUAGE, true); }
void Data::SetFirstOpenLanguage(bool v) { SetBool(Constants::FIRST_OPEN_LANGUAGE, v); }
bool Data::IsIntro() { return GetBool(Constants::IS_INTRO, true); }
void Data::SetIsIntro(bool v) { SetBool(Constants::IS_INTRO, v); }

// Counts whole 24-hour spans since the first-start stamp: 47 hours after it gives 1, and 48 gives
// 2.
int Data::TotalDays() {
  auto start = DateText::Parse(DateTimeStart(), Constants::DATE_TIME_START);
  // Without a readable stamp today counts as day 0, just as after a first start, so
  // StampFirstStart has to run before the count can advance.
  if (!start) return 0;
  const double days = std::chrono::duration<double, std::ratio<86400>>(LocalClock::Now() - *start).count();
  // A stamp centuries away (a damaged clock) must not overflow the day count.
  return static_cast<int>(std::clamp(std::trunc(days), -2.0e9, 2.0e9));
}

// Measured to a moment fixed in the code, not to the saved rescue-party stamp; the span is
// negative once that moment has passed.
TimeSpan Data::TimeToRescueParty() { return LocalClock::Make(2021, 11, 15) - LocalClock::Now(); }

}  // namespace kb
