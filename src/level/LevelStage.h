#pragma once
// What a built level needs around it outside the game scene (tests, tools, fuzzing): the engine
// systems it runs on and the main camera it is seen through.
namespace kb {

class Camera;
class Engine;

class LevelStage {
 public:
  // The systems the game runs with (InstallGameSystems).
  static void StartSystems(Engine& engine);
  // The camera tagged "MainCamera" at the game's orthographic size.
  static Camera* CreateMainCamera(Engine& engine);
};

}  // namespace kb
