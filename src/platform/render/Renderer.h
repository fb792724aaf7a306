#pragma once
// The drawing back end. Everything is drawn as triangles in target pixels (the 1080x1920
// reference frame, origin top-left, y down); Painter turns shapes in a node's space into them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace kb {

using TextureId = int;  // 0: no texture

struct Vertex {
  Vec2 position;  // target pixels
  Color color;
  Vec2 uv;
};

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  int outlinePixels = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Size of the reference frame everything is drawn in.
  virtual Vec2 TargetSize() const = 0;
  virtual void BeginFrame(Color clear) = 0;
  virtual void EndFrame() = 0;
  virtual void DrawTriangles(const Vertex* vertices, int count, TextureId texture = 0) = 0;
  // A filled polygon in one colour, points in order (where it crosses itself, the nonzero
  // winding rule decides). False when this back end leaves it to DrawTriangles.
  virtual bool FillPolygon(const Vec2* /*points*/, int /*count*/, Color /*c*/) { return false; }
  // Clip to a rectangle in target pixels (x, y top-left, w, h); null removes the clip.
  virtual void SetClip(const Rect* pixels) = 0;
  // A texture from an image file; 0 (and one log line) when it cannot be read.
  virtual TextureId LoadTexture(const std::string& path) = 0;
  virtual Vec2 TextureSize(TextureId id) const = 0;
  // A white texture of the text (colour it through the vertices); cached by the back end.
  virtual TextureId TextTexture(const std::string& utf8, const TextStyle& style, Vec2* pixelSize) = 0;
  virtual Vec2 MeasureText(const std::string& utf8, const TextStyle& style) = 0;
  // The next frame will be read back (a screenshot, ReadPixels): every row of it is drawn, also
  // where a window shows fewer rows than the frame has. Call before its BeginFrame.
  virtual void DrawNextFrameWhole() {}
  // Writes the last drawn frame as a PNG. False (and a log line) on failure.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // The last drawn frame as 0xRRGGBBAA per pixel, row by row from the top.
  virtual std::vector<uint32_t> ReadPixels() = 0;
  // Converts a point of the window (pixels, top-left) to target pixels (top-left).
  virtual Vec2 WindowToTarget(Vec2 windowPixels) const { return windowPixels; }
};

}  // namespace kb
