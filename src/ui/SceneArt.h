#pragma once
// The painted backdrop of the loading and home screens: a sky fading to the horizon, a sun,
// clouds, rolling hills and the castle keep the game is named after.
namespace kb {

class Node;

class SceneArt {
 public:
  // Fills the parent (a screen canvas) with the backdrop, drawn behind everything added later.
  static Node* CreateBackdrop(Node* parent);
  // The game's name in big friendly letters, centred at the position.
  static Node* CreateLogo(Node* parent, float y);
};

}  // namespace kb
