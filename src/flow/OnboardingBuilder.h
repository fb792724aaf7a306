#pragma once
// Builds the tutorial of a level from the `tutorial` block of its file, over the finished level
// map, under the map's canvas (node "Tutorial"). One of:
//
//   {"class": "Onboarding1", "to": "A1", "round1": "...", "hero": "...", "enemy": "...", "text2": "..."}
//   {"class": "Onboarding", "rounds": [{"text": "...", "to": "A2"}, {"text": "..."}]}
//   {"class": "OnboardingHand", "to": "A1"}
//   {"class": "Tutorial", "text": "..."}
//
// "to" names a room as the level notes write drops: the visit tower's letter and the room's
// number from the top as in the file. The hand always starts at the hero. A text that is a term
// of the term tables is shown translated, any other as written. A block that is not understood
// builds nothing and says why in the log; the level plays on without it.
#include "platform/json/Json.h"

namespace kb {

class LevelMap;
class Node;
class OnboardingBuilder {
 public:
  static void Build(LevelMap& map, const Json& tutorial);

  // The room of a visit tower, from its letter and number ("B2"); null when there is none.
  static Node* FindRoom(LevelMap& map, const std::string& place);

  // Where the hint texts stand on the level's canvas (pixels from the map's origin): on the
  // ground, under the towers and above the banner, where they cover no roof and no number.
  static constexpr float kHintY = -718;
  // Sorting order of everything the tutorials draw: over the towers and the units.
  static constexpr int kSortingOrder = 60;
};

}  // namespace kb
