#pragma once
// The engine systems the game runs with, installed in one place so the window, a headless run,
// the tests, the tools and the benchmark drivers all step the same systems in the same order.
namespace kb {

class Engine;

// Creates every system of the game that is not there yet. Their order within a frame comes from
// each system's phase and place (FramePhase, kOrder), not from the order of creation here.
void InstallGameSystems(Engine& engine);

}  // namespace kb
