#pragma once
// The root of an interface: a sorting group whose node maps interface pixels to world units
// (0.01 at the default camera size). A screen canvas is sized to the screen's reference frame and
// sits in front of its camera, following it; a world canvas stays where it is put, in the level.
// Interface nodes under a canvas are seen, drawn and touched through its camera; under a screen
// canvas they must be on the UI layer, as UiFactory makes them, for the interface camera to see
// them.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace kb {

class Engine;
class Node;

class Canvas : public SortingGroup {
 public:
  enum class RenderMode { ScreenSpaceCamera, WorldSpace };
  static constexpr float kPixelsToUnits = 0.01f;

  RenderMode Mode() const { return _mode; }
  void SetMode(RenderMode m) { _mode = m; }
  Camera* WorldCamera() const { return _camera.Get(); }
  void SetWorldCamera(Camera* camera) { _camera.Reset(camera); }
  // The camera touches are seen through: the canvas's camera, else the main camera.
  Camera* EventCamera() const;
  // A screen canvas goes to its camera and takes the screen's size (the layout pass calls this).
  void UpdatePlacement();

  // A canvas covering the screen, seen through `camera` (which it follows), on the UI layer.
  static Canvas* CreateScreenCanvas(Engine& engine, const std::string& name, Camera* camera, int sortingOrder = 0,
                                    Node* parent = nullptr);
  // A canvas of `sizePixels` interface pixels centred on `worldPosition`.
  static Canvas* CreateWorldCanvas(Engine& engine, const std::string& name, Vec2 sizePixels, Vec2 worldPosition,
                                   Camera* camera = nullptr, Node* parent = nullptr);
  // A camera that draws only the UI layer, over the others.
  static Camera* CreateInterfaceCamera(Engine& engine, const std::string& name = "UI Camera", int depth = 10);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  RenderMode _mode = RenderMode::WorldSpace;
  Ref<Camera> _camera;
};

}  // namespace kb
