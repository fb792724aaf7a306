#pragma once
// The long-lived services every scene relies on: the catalogue holder, the level bridge, the
// popup controller with the game's popups, and the sound and music players. The loading scene
// creates them; any scene started on its own (tests, --level) gets the missing ones too.
namespace kb {

class Engine;

class GameServices {
 public:
  static void Ensure(Engine& engine);
};

}  // namespace kb
