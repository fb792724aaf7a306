#pragma once
// The game's scenes, registered with the engine by name.
namespace kb {

class Engine;

inline constexpr const char* kFirstScene = "LoadingScene";

void RegisterGameScenes(Engine& engine);
// The exit code the game asks for when the main loop ends (the bot reports failures here).
int GameExitCode();

}  // namespace kb
