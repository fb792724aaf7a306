#pragma once
// Keeps the interface laid out, after the frame's updates, tweens and physics and before it is
// drawn: screen canvases follow their cameras, rectangles catch up with re-parenting, and layout
// groups and size fitters rebuild when any of their inputs changed (children added, removed,
// shown, hidden or resized, padding or spacing changed, a fitter switched on). The rebuild runs
// as a whole, sizes bottom-up and then placement top-down, one axis after the other, so the result
// depends only on the current inputs. LayoutRebuilder::ForceRebuild does the same at once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace kb {

class Canvas;
class ContentSizeFitter;
class LayoutGroup;
class RectTransform;

class LayoutSystem : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Tasks;
  static constexpr int kOrder = 20;
  explicit LayoutSystem(Engine& engine) : EngineSystem(engine) {}

  void Step() override;
  // Places canvases, validates rectangles and rebuilds every layout now.
  void RebuildNow();
  void MarkDirty() { _dirty = true; }
  size_t RebuildCount() const { return _rebuilds; }

 private:
  // The layout's components sign themselves in and out.
  friend class RectTransform;
  friend class LayoutGroup;
  friend class ContentSizeFitter;
  friend class Canvas;
  void Register(RectTransform* rt);
  void Unregister(RectTransform* rt);
  void Register(LayoutGroup* g);
  void Unregister(LayoutGroup* g);
  void Register(ContentSizeFitter* f);
  void Unregister(ContentSizeFitter* f);
  void Register(Canvas* c);
  void Unregister(Canvas* c);

  uint64_t Signature() const;
  void Rebuild();
  void PlaceCanvases();

  std::vector<RectTransform*> _rects;
  std::vector<LayoutGroup*> _groups;
  std::vector<ContentSizeFitter*> _fitters;
  std::vector<Canvas*> _canvases;
  uint64_t _signature = 0;
  bool _dirty = true;
  size_t _rebuilds = 0;
};

}  // namespace kb
