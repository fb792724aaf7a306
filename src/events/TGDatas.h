#pragma once
// The seasonal event's stored values. Tokens picked up in a level are provisional
// (TotalTurkeyText) until the level is won, when they are committed (TotalTurkey); the next level
// starts from the committed count, so those of a lost level are gone.
#include <string>
#include <vector>

#include "record/LocalClock.h"

namespace kb {

class TGDatas {
 public:
  static int TotalTurkey();
  static void SetTotalTurkey(int v);  // notifies TurkeyTotalChanged
  static int TotalTurkeyText();
  static void SetTotalTurkeyText(int v);  // notifies TurkeyTotalTextChanged
  // The shared spin moment of both wheels.
  static std::string LuckySpinTimeStart();
  static void SetLuckySpinTimeStart(const std::string& v);
  static std::vector<std::string> ClaimedItems();
  static void SetClaimedItems(const std::vector<std::string>& v);
  static bool IsClaimedGoldEventThanksGiving();
  static void SetIsClaimedGoldEventThanksGiving(bool v);

  // From now to the event's end; negative once it has passed.
  static TimeSpan TimeToTG();
  static bool IsInTG();

  // A level is installed / won.
  static void BeginLevel();
  static void CommitLevel();
};

}  // namespace kb
