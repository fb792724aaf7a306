#pragma once
// The boss's description card of the collection book: the boss large, its name, its level and its
// power. Four figures stand ready on the card, one per group of boss levels; the level's group
// decides which one shows, and the figure takes the level's boss and its skins.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Label;
class SkeletonGraphic;

class DescriptionPopUp : public Component {
 public:
  Ref<Label> _nameBoss, _level, _power;
  // Named after the boss each first stood for.
  Ref<SkeletonGraphic> figureColossus, figureWidow, figureVoidWalker, figureGrinner;
  std::vector<int> listLevelColossus = {5, 25, 45};
  std::vector<int> listLevelWidow = {10, 30, 50};
  std::vector<int> listLevelVoidWalker = {15, 35, 55};
  std::vector<int> listLevelGrinner = {20, 40, 60};
  std::vector<std::string> headNames;
  // The body that scales in and out.
  Ref<Node> card;

  static constexpr float kHideSeconds = 0.5f;
  static constexpr float kFigureHeight = 480;

  void ShowDialog(const std::string& name, int32_t level, int32_t power, const std::string& currentSkin,
                  const std::string& headName, const std::string& skeleton = "EnemyBoss");
  void OnClickClose();

  // "show_dialog" or "hide_dialog", the card's last presentation.
  const std::string& State() const { return _state; }
  // The figure shown now (none before the first card, or for a level of no group).
  SkeletonGraphic* ShownFigure() const;

 private:
  std::string _state;
  int _hideRequest = 0;
};

}  // namespace kb
