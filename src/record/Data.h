#pragma once
// The player record: every persistent value of the game, one typed accessor per key. Nothing is
// cached: each read goes to the bound preference store and each write goes straight to it, so a
// value written by one screen is what the next read anywhere sees.
//
// Encodings: integers as 32-bit values; flags as 1 or 0, read here as true above 0; moments as
// date text (see DateText, empty = not set); lists as {"items":[...]} (see JsonHelper).
#include <optional>
#include <string>

#include "record/LocalClock.h"
#include "record/SkinData.h"

namespace kb {

class PreferenceStore;

class Data {
 public:
  // The record lives in the store bound through Preferences (boot opens it in the data folder;
  // tests open one in a temporary folder). Bind is the same as Preferences::Bind.
  static void Bind(PreferenceStore* store);
  static PreferenceStore* Store();
  // Clears the class-level fields below (the store stays bound).
  static void Reset();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetString(const std::string& key, const std::string& value);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static void SetBool(const std::string& key, bool value);
  // A stored number read within [lo, hi]: one out of range reads as the nearest bound, a text
  // reads as its number (else as the default), each said once in the log. Damaged counters then
  // cannot run the game past its levels or overflow a sum.
  static int GetClamped(const std::string& key, int defaultValue, int lo, int hi);
  // The highest level counter the game can reach: the configured levels or the counter's wrap,
  // whichever is more, less one.
  static int HighestLevelCounter();
  // a + b within [0, the 32-bit limit]: coins, medals and counts never wrap round.
  static int SaturatingSum(int a, int b);

  // Class-level fields, not stored.
  // The key of the next IsUnlocked access; set it and access IsUnlocked in the same step.
  static inline std::string IdCheckUnlocked;
  // The skin handed from the progress gift to the gift popup.
  static inline std::optional<SkinData> SkinGift;
  // The library character handed from its entry to the information popup, by its place in the
  // library catalogue (-1: none).
  static inline int LibraryItemInfo = -1;
  // Suffixes of the achievement and daily-quest counter keys (nothing sets them).
  static inline std::string AchievementId, DailyQuestId;

  // Composite keys.
  static std::string CacheLevelIndexKey(int slot);     // CACHE_LEVEL_INDEX_3
  static std::string DailyRewardKey(int day);          // DAILY_REWARD5
  static std::string OnboardingKey(int level);         // Onboarding2
  static std::string OwnItemShopKey(int item);         // OWN_ITEM_SHOP_4
  static std::string ActionTimeKey(const std::string& action);  // time_in_home_screen_time

  // Level progress.
  static int CurrentLevel();
  static void SetCurrentLevel(int v);
  static int CurrentLoopLevel();
  static void SetCurrentLoopLevel(int v);
  static bool IsWinCurrentLoopLevel();
  static void SetIsWinCurrentLoopLevel(bool v);
  static int MaxLevel();
  static void SetMaxLevel(int v);
  static int CountPlayLevel();
  static void SetCountPlayLevel(int v);
  static int GetCacheLevelIndex(int slot);
  static void SetCacheLevelIndex(int slot, int level);
  static int UnlockLevel();
  static void SetUnlockLevel(int v);

  // Currencies. CoinTotal and TotalGoldMedal notify their listeners after writing.
  static int CoinTotal();
  static void SetCoinTotal(int v);
  static int CoinPiggyBank();
  static void SetCoinPiggyBank(int v);
  static int TotalGoldMedal();
  static void SetTotalGoldMedal(int v);

  // Skins. The worn skins default to their catalogue's default skin and notify on change.
  static std::string CurrentSkinHero();
  static void SetCurrentSkinHero(const std::string& v);
  static std::string currentSkinHeroId();
  static void SetCurrentSkinHeroId(const std::string& v);
  static std::string CurrentSkinPrincess();
  static void SetCurrentSkinPrincess(const std::string& v);
  static bool IsUnlockAllSkins();
  static void SetIsUnlockAllSkins(bool v);

  // The owned / done flag under IdCheckUnlocked; the overloads set the key themselves.
  static bool IsUnlocked();
  static void SetIsUnlocked(bool v);
  static bool IsUnlocked(const std::string& id);
  static void SetIsUnlocked(const std::string& id, bool v);

  // The player's switches.
  static bool SoundState();
  static void SetSoundState(bool v);
  static bool MusicState();
  static void SetMusicState(bool v);
  static bool VibrateState();
  static void SetVibrateState(bool v);

  // Purchases.
  static bool IsRemovedAds();
  static void SetIsRemovedAds(bool v);
  static bool IsVip();
  static void SetIsVip(bool v);
  static bool IsGold1();
  static void SetIsGold1(bool v);
  static bool IsGold2();
  static void SetIsGold2(bool v);
  static bool IsGold3();
  static void SetIsGold3(bool v);

  // Daily reward, events, popups.
  static std::string DateTimeStart();
  static void SetDateTimeStart(const std::string& v);
  static std::string DateTimeStartRescueParty();
  static void SetDateTimeStartRescueParty(const std::string& v);
  // Stamps the first start (both keys) when not set; see Data.cpp for a damaged stamp.
  static void StampFirstStart();
  static int DailyRewardCurrent();
  static void SetDailyRewardCurrent(int v);
  static int LastDayClaimedReward();
  static void SetLastDayClaimedReward(int v);
  static int DailyRewardEventCurrent();
  static std::string lastTimeClaimDailyEvent();
  static bool ClickedTop100Button();
  static void SetClickedTop100Button(bool v);
  static bool FirstOpenRescuePartyInGame();
  static void SetFirstOpenRescuePartyInGame(bool v);
  static bool FirstOpenRescuePartyInHome();
  static void SetFirstOpenRescuePartyInHome(bool v);
  static int PercentProgressGift();
  static void SetPercentProgressGift(int v);
  static int JoinFbProgress();
  static void SetJoinFbProgress(int v);

  // Kingdom and onboarding.
  static int WorldCurrent();
  static int RoomCurrent();
  static void SetRoomCurrent(int v);
  static bool IsBuildFirstKingdomItem();
  static void SetIsBuildFirstKingdomItem(bool v);

  // Declared keys that no feature uses yet.
  static std::string PlayerId();
  static void SetPlayerId(const std::string& v);  // notifies LoginLeaderBoard
  static std::string CustomId();
  static void SetCustomId(const std::string& v);
  static int DataVersion();
  static void SetDataVersion(int v);
  static int AchievementNumberTarget();
  static void SetAchievementNumberTarget(int v);
  static int AchievementNumberCurrent();
  static void SetAchievementNumberCurrent(int v);
  static int DailyQuestNumberCurrent();
  static void SetDailyQuestNumberCurrent(int v);
  static bool DontShowUpdateAgain();
  static void SetDontShowUpdateAgain(bool v);
  static bool IsClaimFirstDailyQuest();
  static void SetIsClaimFirstDailyQuest(bool v);
  static bool FirstOpen();
  static void SetFirstOpen(bool v);
  // The "play_level_N" flags exist for N = 1..10, 15 and 20; FlagPlayLevel(N) reads them.
  static bool FlagPlayLevel(int n);
  static void SetFlagPlayLevel(int n, bool v);
  static bool FlagFirstTimeVisitCastle();
  static void SetFlagFirstTimeVisitCastle(bool v);
  static bool FirstOpenLanguage();
  static void SetFirstOpenLanguage(bool v);
  static bool IsIntro();
  static void SetIsIntro(bool v);

  // Whole days since the first start, truncated (36 hours give 1); 0 while not set.
  static int TotalDays();
  // From now to the rescue party's start, 2021-11-15 00:00:00 local; negative once passed.
  static TimeSpan TimeToRescueParty();
};

}  // namespace kb
