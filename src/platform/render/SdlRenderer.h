#pragma once
// Renderer over SDL2 (SDL_RenderGeometry), with two back ends: a resizable window, and an
// offscreen surface that needs no display. Both draw the reference frame into a target of
// 1080x1920; the window shows it scaled to fit.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/ScanlineRaster.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace kb {

class SdlRenderer : public Renderer {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  // A window of windowW x windowH pixels; null (and a log line) when no display is available.
  static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, int windowW, int windowH);
  // An offscreen target; works with SDL's dummy video driver.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width = kReferenceWidth, int height = kReferenceHeight);
  ~SdlRenderer() override;
  // Offscreen: rows drawn the same as last frame are left as they are (on by default); off,
  // every row is written each frame, as when the whole scene moves.
  void SetReuseUnchangedRows(bool on) { _raster.SetReuseUnchangedRows(on); }

  Vec2 TargetSize() const override { return {float(_width), float(_height)}; }
  void BeginFrame(Color clear) override;
  void EndFrame() override;
  void DrawTriangles(const Vertex* vertices, int count, TextureId texture) override;
  bool FillPolygon(const Vec2* points, int count, Color c) override;
  void SetClip(const Rect* pixels) override;
  TextureId LoadTexture(const std::string& path) override;
  Vec2 TextureSize(TextureId id) const override;
  TextureId TextTexture(const std::string& utf8, const TextStyle& style, Vec2* pixelSize) override;
  Vec2 MeasureText(const std::string& utf8, const TextStyle& style) override;
  bool SaveScreenshot(const std::string& path) override;
  std::vector<uint32_t> ReadPixels() override;
  // Writes RGBA8888 pixels (as ReadPixels gives them, alpha kept) as a PNG.
  static bool SavePng(const std::string& path, std::vector<uint32_t> pixels, int width, int height);
  Vec2 WindowToTarget(Vec2 windowPixels) const override;
  bool IsWindowed() const { return _window != nullptr; }
  SDL_Window* Window() const { return _window; }

 private:
  struct Texture;
  SdlRenderer() = default;
  bool InitCommon();
  TTF_Font* Font(int pixelSize, bool bold, int outline);
  void LetterboxRect(int* x, int* y, int* w, int* h) const;
  // Takes the texture and, offscreen, an ARGB8888 copy of its pixels (freeing any other surface).
  TextureId AddTexture(SDL_Texture* tex, int w, int h, SDL_Surface* pixels);
  bool DrawImageQuad(const Vertex* vertices, int count, const Texture& image);
  void EvictTextCache();
  // Before SDL draws over these rows: what the raster holds for them goes first.
  void BeforeSdlDraws(const Vertex* vertices, int count);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _surface = nullptr;  // offscreen back end
  SDL_Texture* _target = nullptr;   // windowed back end: the reference frame
  int _width = kReferenceWidth, _height = kReferenceHeight;
  bool _ttfStarted = false;
  // Offscreen: untextured one-colour triangles go straight into _surface, the rest through SDL.
  ScanlineRaster _raster;

  struct Texture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    SDL_Surface* pixels = nullptr;  // offscreen: the raster draws from it
    std::shared_ptr<const ScanlineRaster::ImageRuns> runs;  // of pixels
  };
  std::vector<Texture> _textures{Texture{}};
  std::vector<TextureId> _freeIds;
  std::map<std::string, TextureId> _fileTextures;
  std::map<std::tuple<int, bool, int>, TTF_Font*> _fonts;
  struct TextEntry {
    TextureId id;
    Vec2 size;
    uint64_t lastFrame;
  };
  std::map<std::tuple<std::string, int, bool, int>, TextEntry> _textCache;
  uint64_t _frame = 0;
};

}  // namespace kb
