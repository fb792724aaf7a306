#pragma once
// The level progress bar of the game screen: levels go in groups of five, four small marks and a
// large one for the fifth. Marks of the group already reached show the reached look, the mark of
// the level being played pulses ("Anim"); the others rest ("Default").
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Image;

// How a mark is drawn: its face and its edge.
struct ProgressIcon {
  Color face;
  Color edge;
  bool operator==(const ProgressIcon&) const = default;
};

class ProgressLevel : public Component {
 public:
  static constexpr int kMarks = 5;
  // The last bar created.
  static inline Ref<ProgressLevel> instance;

  // Four small marks, then the large one; each carries a ProgressMark.
  std::array<Ref<Image>, kMarks> listLevel;
  ProgressIcon yellowIconSmall{Color::Hex(0xffc83d), Color::Hex(0x2a1a0e)};
  ProgressIcon blackIconSmall{Color::Hex(0x2b356e), Color::Hex(0xe9edff)};
  ProgressIcon yellowIconBig{Color::Hex(0xff8a3d), Color::Hex(0x2a1a0e)};
  ProgressIcon blackIconBig{Color::Hex(0x2b356e), Color::Hex(0xe9edff)};

  // Redraws the bar for the player's level counter.
  void UpdateProgress();

  // The bar as the game screen shows it, centred in `parent`.
  static ProgressLevel* Create(Node* parent);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void Show(Image* mark, const ProgressIcon& icon);
};

}  // namespace kb
