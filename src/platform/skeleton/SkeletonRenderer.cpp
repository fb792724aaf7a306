/*
 * Puts a player's skeleton on a node and paints it. Awake gives the player the engine clock and
 * registers the view for stepping; Draw only reads the pose left by the last update, walking the
 * slots and painting each attachment's shapes in its bone's space.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/SkeletonSystem.h"

namespace kb {

void SkeletonRenderer::Awake() {
  _player.SetClock(&GetEngine().Time());
  GetEngine().System<SkeletonSystem>().Register(this);
}

bool SkeletonRenderer::SetSkeletonData(std::string_view name) {
  auto data = SkeletonData::Load(name);
  // A skeleton that cannot be read (logged by Load) must not leave the character unseen and
  // unplayable: a plain figure stands in.
  SetSkeletonData(data ? std::move(data) : SkeletonData::Placeholder(name));
  return true;
}

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) { _player.SetData(std::move(data)); }

void SkeletonRenderer::Draw(Painter& painter) {
  if (!_player.HasData()) return;
  const Skeleton& skeleton = _player.GetSkeleton();
  const auto& slots = skeleton.Slots();
  const auto& slotData = skeleton.Data().Slots();
  // The scale sits inside the node's matrix, so it enlarges bone offsets and shapes alike: at
  // scale 100, half a skeleton unit becomes 50 local units.
  const Affine base = painter.Matrix() * Affine::Scale({_scale, _scale});
  // Slot order is paint order, later slots covering earlier ones. The index also picks the slot's
  // set-up data, so both lists must stay parallel.
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    if (!slot.attachment) continue;
    Color slotColor = _tint * slot.color;
    // Tint and slot alpha multiply, so either one at 0 skips the whole slot.
    if (slotColor.a <= 0) continue;
    Painter p(painter, base * skeleton.Bones()[slotData[i].bone].world);
    for (const SkeletonShape& s : slot.attachment->shapes) {
      Color c = slotColor * s.color;
      switch (s.kind) {
        case SkeletonShape::Kind::Polygon: p.FillPolygon(s.points, c); break;
        case SkeletonShape::Kind::Line: p.Polyline(s.points, s.width, c); break;
        case SkeletonShape::Kind::Circle: p.FillCircle(s.center, s.radius, c); break;
        case SkeletonShape::Kind::Ellipse: p.FillEllipse(s.center, s.radii, c); break;
        case SkeletonShape::Kind::Rect:
          if (s.radius > 0)
            p.FillRoundedRect(s.rect, s.radius, c);
          else
            p.FillRect(s.rect, c);
          break;
        case SkeletonShape::Kind::Image:
          // Asked for by path at every draw; a zero id leaves out this image and the other shapes
          // still paint.
          if (TextureId tex = painter.GetRenderer().LoadTexture(Paths::Asset(s.image))) p.Image(tex, s.rect, c);
          break;
      }
    }
  }
}

}  // namespace kb
