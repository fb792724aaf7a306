#pragma once
// A skeleton on a node, drawn through the renderer with the node's sorting layer and order. The
// engine's SkeletonSystem advances it at the animation step of each frame while it is active and
// enabled; its notifications fire there. Use SkeletonAnimation in the world and SkeletonGraphic
// in the interface; both play the same data the same way.
#include <memory>
#include <string_view>

#include "platform/render/Drawable.h"
#include "platform/skeleton/SkeletonPlayer.h"

namespace kb {

class SkeletonRenderer : public Drawable {
 public:
  // Loads assets/skeletons/NAME.json (cached). One that cannot be read is logged and replaced by
  // SkeletonData::Placeholder, so the character still shows and plays; always true.
  bool SetSkeletonData(std::string_view name);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

  SkeletonPlayer& Player() { return _player; }
  AnimationState& State() { return _player.State(); }
  Skeleton& GetSkeleton() { return _player.GetSkeleton(); }

  // Multiplies every colour of the skeleton (fades, flashes).
  Color Tint() const { return _tint; }
  void SetTint(Color c) { _tint = c; }
  // Local units per skeleton unit.
  float Scale() const { return _scale; }
  void SetScale(float s) { _scale = s; }
  // Advance on unscaled time (keeps playing while the game clock is paused).
  bool UnscaledTime() const { return _unscaled; }
  void SetUnscaledTime(bool on) { _unscaled = on; }

  void Draw(Painter& painter) override;

 protected:
  explicit SkeletonRenderer(float scale) : _scale(scale) {}
  void Awake() override;

 private:
  SkeletonPlayer _player;
  Color _tint = Color::White();
  float _scale;
  bool _unscaled = false;
};

}  // namespace kb
