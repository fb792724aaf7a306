/*
 * Draws one frame per step. The node trees are walked once into a flat list of drawables, each
 * carrying its inherited alpha, clips and sort key, and the list is sorted. Each camera, lowest
 * depth first, then goes through it twice: once to gather opaque rectangles, and once to draw with
 * the rectangles of later entries as occluders. A corner label and any screenshot follow before
 * the frame ends. Without a renderer nothing is drawn.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

namespace kb {
namespace {

using ClipChain = std::vector<std::pair<Affine, Rect>>;  // world transform and local rectangle

// What a node inherits from its ancestors. It is passed by value, so a change made in one subtree
// does not leak into its siblings.
struct WalkState {
  bool hasGroup = false;
  int groupLayer = 0, groupOrder = 0;
  float alpha = 1;
  ClipChain clips;
};

struct Entry {
  Drawable* drawable;
  int layer;
  // Compared left to right: group layer, group order, own layer, own order, then position in the
  // walk. The first two are the drawable's own when it has no group.
  std::tuple<int, int, int, int, size_t> key;
  float alpha;
  ClipChain clips;
};

// The components are read twice because a group, fade or clip may sit after a drawable on the same
// node and still has to apply to it. Disabled components contribute nothing, while an inactive
// node hides its whole subtree.
void Collect(Node* node, WalkState state, std::vector<Entry>& out) {
  if (!node->ActiveSelf()) return;
  uint32_t roles = 0;
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    if (!c->Enabled() || c->IsDestroying()) continue;
    roles |= c->Roles();
    if (c->Roles() & kSortingGroupRole) {
      auto* g = static_cast<SortingGroup*>(c);
      state.hasGroup = true;
      state.groupLayer = g->SortingLayer();
      state.groupOrder = g->SortingOrder();
    } else if (c->Roles() & kCanvasGroupRole) {
      state.alpha *= static_cast<CanvasGroup*>(c)->Alpha();
    } else if (c->Roles() & kClipRectRole) {
      state.clips.push_back({node->LocalToWorld(), static_cast<ClipRect*>(c)->LocalRect()});
    }
  }
  // Alpha only multiplies on the way down, so nothing below can become visible again.
  if (state.alpha <= 0.0f) return;
  for (size_t i = 0; roles & kDrawableRole && i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    if (!(c->Roles() & kDrawableRole) || !c->Enabled() || c->IsDestroying()) continue;
    auto* d = static_cast<Drawable*>(c);
    int gl = state.hasGroup ? state.groupLayer : d->SortingLayer();
    int go = state.hasGroup ? state.groupOrder : d->SortingOrder();
    out.push_back({d, node->Layer(), {gl, go, d->SortingLayer(), d->SortingOrder(), out.size()}, state.alpha,
                   state.clips});
  }
  for (size_t i = 0; i < node->ChildCount(); ++i) Collect(node->Child(i), state, out);
}

// Pixel bounds of a local rectangle under a local-to-pixels transform.
Rect PixelBounds(const Affine& toPixels, const Rect& r) {
  Vec2 pts[4] = {toPixels.Apply({r.x, r.y}), toPixels.Apply({r.x + r.w, r.y}),
                 toPixels.Apply({r.x + r.w, r.y + r.h}), toPixels.Apply({r.x, r.y + r.h})};
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a width or height of zero, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
  _renderer = std::move(renderer);
  if (_renderer) Screen::SetSize(_renderer->TargetSize());
}

void RenderSystem::Step() {
  Engine& engine = GetEngine();
  // Taken before the renderer is checked, so a request made while there is none is used up rather
  // than left for a later frame.
  std::string shot = engine.TakeScreenshotRequest();
  if (!_renderer) return;

  std::vector<Camera*> cameras;
  for (Camera* c : engine.FindObjectsOfType<Camera>())
    if (c->IsActiveAndEnabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });

  if (!shot.empty()) _renderer->DrawNextFrameWhole();
  _renderer->BeginFrame(cameras.empty() ? Color::Black() : cameras.front()->BackgroundColor());

  std::vector<Entry> entries;
  Collect(engine.SceneRoot(), WalkState{}, entries);
  Collect(engine.PersistentRoot(), WalkState{}, entries);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

  size_t drawn = 0;
  std::vector<size_t> occluderEntry;
  std::vector<Rect> occluders;
  for (Camera* cam : cameras) {
    Affine toPixels = cam->WorldToPixels();
    // What later drawables cover whole with opaque colour, in target pixels, so that earlier ones
    // skip what would be hidden anyway.
    occluderEntry.clear();
    occluders.clear();
    const Rect screen{0, 0, Screen::Width(), Screen::Height()};
    for (size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      Rect local;
      // A faded or clipped drawable may leave what is behind it visible, so it cannot hide
      // anything. One outside this camera's mask is not drawn here at all.
      if (e.alpha < 1 || !e.clips.empty() || !(cam->CullingMask() & Layers::Mask(e.layer)) ||
          !e.drawable->OpaqueArea(&local))
        continue;
      Affine m = toPixels * e.drawable->GetNode()->LocalToWorld();
      if (m.b != 0 || m.c != 0) continue;  // turned: its pixels are no rectangle
      // Two pixels in from each side: the back ends round corners to whole pixels.
      Rect px = PixelBounds(m, local);
      px = {px.x + 2, px.y + 2, px.w - 4, px.h - 4};
      if (!(px.w > 0 && px.h > 0) || !px.Overlaps(screen)) continue;
      occluderEntry.push_back(i);
      occluders.push_back(px);
    }
    // Occluder indices ascend, so this only moves forward. With occluders at entries 3 and 7,
    // entry 3 skips its own and is tested against 7 alone, and entry 8 has none left.
    size_t later = 0;  // the first occluder of an entry after the current one
    for (size_t i = 0; i < entries.size(); ++i) {
      Entry& e = entries[i];
      if (!(cam->CullingMask() & Layers::Mask(e.layer))) continue;
      while (later < occluderEntry.size() && occluderEntry[later] <= i) ++later;
      Painter painter(*_renderer, toPixels * e.drawable->GetNode()->LocalToWorld(), e.alpha);
      painter.SetOccluders(occluders.data() + later, occluders.size() - later);
      if (!e.clips.empty()) {
        Rect clip{0, 0, Screen::Width(), Screen::Height()};
        // Nested clips narrow one another. A turned clip counts as the upright box around it,
        // since the renderer takes a plain rectangle.
        for (auto& [world, r] : e.clips) clip = Intersect(clip, PixelBounds(toPixels * world, r));
        if (clip.w <= 0 || clip.h <= 0) continue;
        _renderer->SetClip(&clip);
        painter.SetView(clip);
      }
      e.drawable->Draw(painter);
      // Cleared at once, because the next entry may have no clip and would otherwise inherit this
      // one.
      if (!e.clips.empty()) _renderer->SetClip(nullptr);
      // Counted per camera, so a drawable seen by two cameras counts twice, and one whose shapes
      // were all hidden still counts.
      ++drawn;
    }
  }
  _lastDrawCount = drawn;
  if (!_cornerText.empty()) {
    // In target pixels, y up from the bottom edge; on a dark plate, over whatever is there.
    const float height = _renderer->TargetSize().y;
    Painter painter(*_renderer, Affine{1, 0, 0, -1, 0, height});
    TextOptions text;
    text.size = 34;
    text.bold = true;
    text.align = TextAlign::Left;
    text.valign = TextVAlign::Middle;
    const Vec2 size = painter.MeasureText(_cornerText, text);
    // With a height of 1000 the plate spans 940 to 992 upwards, so 8 to 60 pixels below the top
    // edge. The text starts at 20, leaving 12 pixels of plate on either side of its measured
    // width.
    painter.FillRoundedRect({8, height - 60, size.x + 24, 52}, 10, Color(0, 0, 0, 0.6f));
    painter.Text(_cornerText, {20, height - 60, size.x + 4, 52}, text);
  }
  // Comes after the corner text, so a screenshot includes it.
  if (!shot.empty()) _renderer->SaveScreenshot(shot);
  _renderer->EndFrame();
  Presented.Emit();
}

}  // namespace kb
