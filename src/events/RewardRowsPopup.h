#pragma once
// What the event popups with a row per reward share: the time left and the hint at the top, the
// leaderboard button whose dot stays until it is first pressed, and the record of claims the rows
// write to.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "record/SkinData.h"
#include "ui/Popup.h"

namespace kb {

class Button;
class Label;

class RewardRowsPopup : public Popup {
 public:
  Ref<Node> noti;
  std::string lastClaimed;  // what the last claimed row paid: its skin's or its row's name
  int claims = 0;           // rows claimed since the game started

  // Each row shows its state again.
  virtual void Reset() = 0;
  void CheckNoti();

 protected:
  void BeforeShow() override;

  // The "Countdown" line of the time left (returned, for the event's countdown) and the hint.
  static Label* BuildHeader(Node* card, const char* hintTerm);
  // The leaderboard button at `at` with its dot.
  Button* BuildLeaderboard(Node* card, Vec2 at);
  // The leaderboard has been seen: the dot goes for good.
  void LeaderboardOpened();

  // Gives each row the skin of its kind (`kind` is the field of SkinData naming it), or none.
  template <class Row, class Owner, class Kind>
  static void InitRows(const std::vector<Ref<Row>>& rows, const std::vector<std::optional<SkinData>>& skins,
                       Kind SkinData::*kind, Owner* owner) {
    for (const auto& ref : rows) {
      Row* row = ref.Get();
      if (!row) continue;
      std::optional<SkinData> skin;
      for (const auto& s : skins)
        if (s && (*s).*kind == row->Type) {
          skin = s;
          break;
        }
      row->Init(skin, owner);
    }
  }

  template <class Row>
  static void ResetRows(const std::vector<Ref<Row>>& rows) {
    for (const auto& ref : rows)
      if (Row* row = ref.Get()) row->Reset();
  }
};

}  // namespace kb
