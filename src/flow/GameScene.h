#pragma once
// The scene that plays levels, and the screen parts the loading and home scenes share.
#include "platform/core/Math.h"

namespace kb {

class Canvas;
class Engine;

// A main camera (which does not draw the interface layer), an interface camera and a screen canvas.
Canvas* CreateScreen(Engine& engine, Color background);
void BuildGameScene(Engine& engine);

}  // namespace kb
