#pragma once
// Preference keys, scene and asset names shared across the game. The key spellings are what
// installed games have stored, so they never change (mixed and lower case included).
namespace kb {

struct Constants {
  // The level counter starts over after this many levels won (the assets past the configured
  // levels are replayed in between).
  static constexpr int LEVEL_COUNTER_WRAP = 60;

  // Level progress.
  static constexpr const char* CURRENT_LEVEL = "CURRENT_LEVEL";
  static constexpr const char* CURRENT_LOOP_LEVEL = "CURRENT_LOOP_LEVEL";
  static constexpr const char* IS_WIN_CURRENT_LOOP_LEVEL = "IS_WIN_CURRENT_LOOP_LEVEL";
  static constexpr const char* MAX_LEVEL = "MAX_LEVEL";
  static constexpr const char* COUNT_PLAY_LEVEL = "COUNT_PLAY_LEVEL";
  static constexpr const char* CACHE_LEVEL_INDEX = "CACHE_LEVEL_INDEX";
  static constexpr const char* UNLOCK_LEVEL = "UNLOCK_LEVEL";

  // Currencies.
  static constexpr const char* COIN_TOTAL = "COIN_TOTAL";
  static constexpr const char* COIN_BIGGY_BANK = "COIN_BIGGY_BANK";
  static constexpr const char* TOTAL_GOLD_MEDAL = "TOTAL_GOLD_MEDAL";
  static constexpr const char* TOTAL_LETTER = "TOTAL_LETTER";
  static constexpr const char* TOTAL_LETTER_TEXT = "TOTAL_LETTER_TEXT";

  // Skins.
  static constexpr const char* CURRENT_SKIN_HERO = "CURRENT_SKIN_HERO";
  static constexpr const char* CURRENT_SKIN_HERO_ID = "CURRENT_SKIN_HERO_Id";
  static constexpr const char* CURRENT_SKIN_PRINCESS = "CURRENT_SKIN_PRINCESS";
  static constexpr const char* CURRENT_ID_SKIN = "CURRENT_ID_SKIN";
  static constexpr const char* FIRST_PLAY = "first_play";
  static constexpr const char* IS_UNLOCK_ALL_SKINS = "IS_UNLOCK_ALL_SKINS";

  // Player switches.
  static constexpr const char* SOUND_STATE = "SOUND_STATE";
  static constexpr const char* MUSIC_STATE = "MUSIC_STATE";
  static constexpr const char* VIBRATE_STATE = "VIBRATE_STATE";

  // Purchases.
  static constexpr const char* IS_REMOVE_ADS = "IS_REMOVE_ADS";
  static constexpr const char* IS_VIP = "IS_VIP";
  static constexpr const char* IS_GOLD_1 = "IS_GOLD_1";
  static constexpr const char* IS_GOLD_2 = "IS_GOLD_2";
  static constexpr const char* IS_GOLD_3 = "IS_GOLD_3";

  // Daily reward, events and popups.
  static constexpr const char* DATE_TIME_START = "DATE_TIME_START";
  static constexpr const char* DATE_TIME_START_RESCUE_PARTY = "DATE_TIME_START_RESCUE_PARTY";
  static constexpr const char* DAILY_REWARD_CURRENT = "DAILY_REWARD_CURRENT";
  static constexpr const char* LASTDAY_CLAIMED_REWARD = "LASTDAY_CLAIMED_REWARD";
  static constexpr const char* DAILY_REWARD = "DAILY_REWARD";
  static constexpr const char* DAILY_REWARD_EVENT_CURRENT = "DAILY_REWARD_EVENT_CURRENT_VALENTINE_2022";
  static constexpr const char* LAST_TIME_CLAIM_DAILY_EVENT = "LAST_TIME_CLAIM_DAILY_EVENT_VALENTINE_2022";
  static constexpr const char* LUCKY_SPIN_TIME_START = "LUCKY_SPIN_TIME_START";
  static constexpr const char* TOTAL_ITEM_CLAIMED = "TOTAL_ITEM_CLAIMED";
  static constexpr const char* IS_CLAIMED_GOLD_EVENT_THANKS_GIVING = "IsClaimedGoldEventThanksGiving";
  static constexpr const char* CLICKED_TOP_100_BUTTON = "CLICKED_TOP_100_BUTTON";
  static constexpr const char* FIRST_OPEN_RESCUE_PARTY_IN_GAME = "FIRST_OPEN_RESCUE_PARTY_IN_GAME";
  static constexpr const char* FIRST_OPEN_RESCUE_PARTY_IN_HOME = "FIRST_OPEN_RESCUE_PARTY_IN_HOME";
  static constexpr const char* PERCENT_PROGRESS_GIFT = "PERCENT_PROGRESS_GIFT";
  static constexpr const char* JOIN_FB_PROGRESS = "JOIN_FB_PROGRESS";
  static constexpr const char* FIRST_TO_PLAY = "first_to_play";
  static constexpr const char* OWN_ITEM_SHOP = "OWN_ITEM_SHOP_";

  // Kingdom and onboarding.
  static constexpr const char* WORLD_CURRENT = "WORLD_CURRENT";
  static constexpr const char* ROOM_CURRENT = "ROOM_CURRENT";
  static constexpr const char* BUILD_FIRST_KINGDOM_ITEM = "BUILD_FIRST_KINGDOM_ITEM";
  static constexpr const char* ONBOARDING = "Onboarding";

  // Declared for completeness; nothing in the game reads or writes most of them.
  static constexpr const char* PLAYER_ID = "PLAYER_ID";
  static constexpr const char* CUSTOM_ID = "CUSTOM_ID";
  static constexpr const char* DATA_VERSION = "DATA_VERSION";
  static constexpr const char* ACHIEVEMENT_NUMBER_TARGET = "ACHIEVEMENT_NUMBER_TARGET";
  static constexpr const char* ACHIEVEMENT_NUMBER_CURRENT = "ACHIEVEMENT_NUMBER_CURRENT";
  static constexpr const char* DAILY_QUEST_NUMBER_CURRENT = "DAILY_QUEST_NUMBER_CURRENT";
  static constexpr const char* DONT_SHOW_UPDATE_AGAIN = "DONT_SHOW_UPDATE_AGAIN";
  static constexpr const char* CLAIM_FIRST_DAILY_QUEST = "CLAIM_FIRST_DAILY_QUEST";
  static constexpr const char* FIRST_OPEN = "first_open";
  static constexpr const char* FIRST_TIME_VISIT_CASTLE = "first_time_visit_castle";
  static constexpr const char* FIRST_OPEN_LANGUAGE = "FIRST_OPEN_LANGUAGE";
  static constexpr const char* IS_INTRO = "IS_INTRO";
  static constexpr const char* PLAY_LEVEL = "play_level_";

  // Suffix of an action's time stamp key.
  static constexpr const char* TIME_SUFFIX = "_time";

  // Asset key of a level, formatted with the level's asset index + 1.
  static constexpr const char* LEVEL_FORMAT = "Level{0}";
  static constexpr const char* LOADING_SCENE = "LoadingScene";
  static constexpr const char* HOME_SCENE = "HomeScene";
  static constexpr const char* GAME_SCENE = "GameScene";
  static constexpr const char* COLLECTION_SCENE = "Collection";

  // The weapon the hero is using; it selects attack and death animations.
  static constexpr const char* BLADE = "blade";
  static constexpr const char* SWORD = "sword";
  static constexpr const char* HAMMER = "hammer";
  static constexpr const char* KNUCKLE = "knuckle";
  static constexpr const char* HAND = "hand";
  static constexpr const char* LEG = "leg";
};

}  // namespace kb
