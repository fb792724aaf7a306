#pragma once
// The level list of the home screen: one button per level asset (a LevelItem), the current level
// marked, the levels not reached yet locked, and a close button. Made hidden; the home screen's
// OnClickSelectLevel shows it.
namespace kb {

class Node;

class LevelListPanel {
 public:
  // The panel over the whole of `parent` (a screen canvas), hidden.
  static Node* Create(Node* parent);
  // The buttons of a list: every level up to the highest reached (or the current one) is open.
  static bool IsOpen(int levelIndex);

  static constexpr int kColumns = 4;
};

}  // namespace kb
