#pragma once
// The kind of a menu button's badge. A kind served by a later layer (the kingdom's factory)
// registers its condition with ButtonNoti::SetCondition at start-up; a kind with none stays off.
namespace kb {

enum class NotiType {
  Universe = 0,
  World = 1,
  Build = 2,
  Skin = 3,
  Daily = 4,
  Achievement = 5,
  DailyQuest = 6,
  Facebook = 7,
  Leaderboard = 8,
  AchievementDailyQuest = 9,
  RescueParty = 10,
  LuckySpin = 11,
  ThanksGiving = 12,
  ThanksGiving2 = 13,
  Factory = 14,
};

}  // namespace kb
