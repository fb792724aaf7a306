#pragma once
// Renderer over SDL2, with two back ends: the game's own raster into a surface in memory (used
// offscreen, where it needs no display, and in a window without a real GPU, where the surface is
// shown through the window's own pixels), and SDL's accelerated renderer (SDL_RenderGeometry) in
// a window on a GPU. Both draw the reference frame into a target of 1080x1920; the window shows
// it scaled to fit.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/ScanlineRaster.h"
#include "platform/render/ZeroPages.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;
typedef struct _TTF_Font TTF_Font;

namespace kb {

class SdlRenderer : public Renderer {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  // How a window draws. Auto takes SDL's accelerated renderer on a GPU and the raster when SDL's
  // renderer is its software one or OpenGL on a software rasteriser (llvmpipe, softpipe, swrast).
  enum class WindowDraw { Auto, Raster, Sdl };
  // "raster", "sdl", or anything else for Auto (the KEEPBREAKER_DRAW variable).
  static WindowDraw ParseWindowDraw(const char* text);
  // A window of windowW x windowH pixels; null (and a log line) when no display is available.
  static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, int windowW, int windowH,
                                                     WindowDraw draw = WindowDraw::Auto);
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
  void DrawNextFrameWhole() override { _wholeNext = true; }
  bool SaveScreenshot(const std::string& path) override;
  std::vector<uint32_t> ReadPixels() override;
  // Writes RGBA8888 pixels (as ReadPixels gives them, alpha kept) as a PNG.
  static bool SavePng(const std::string& path, std::vector<uint32_t> pixels, int width, int height);
  Vec2 WindowToTarget(Vec2 windowPixels) const override;
  bool IsWindowed() const { return _window != nullptr; }
  // A window drawn by the raster: what the screen shows is exactly what an offscreen run draws.
  bool DrawsWithRaster() const { return _surface != nullptr; }
  SDL_Window* Window() const { return _window; }
  // Frames whose pixels were the same as the frame before, so nothing was sent to the window.
  uint64_t StillFrames() const { return _stillFrames; }

 private:
  struct Texture;
  SdlRenderer() = default;
  bool InitCommon();
  bool InitSurface();
  // The window's size in pixels (the target's size offscreen).
  void OutputSize(int* w, int* h) const;
  // Raster in a window: at a frame's start, which rows of the frame the window shows and where;
  // at its end, the rows that changed, scaled into the window's pixels and sent.
  void PrepareWindowRows();
  void LayOutWindow(SDL_Surface* window);
  void PresentToWindow();
  static void TakeWindowRow(void* self, int y, const uint32_t* row);
  // Window row wy (of the letterboxed frame) from a row of the frame, or one already scaled.
  void CopyRowToWindow(SDL_Surface* window, int wy, const uint32_t* row, bool scaled);
  // At half the frame's size the raster puts together only the window's columns.
  bool TakesOddColumns() const { return 2 * _boxW == _width && _rowStride == 2 && _rowPhase == 1; }
  static int WatchWindow(void* self, SDL_Event* e);
  TTF_Font* Font(int pixelSize, bool bold, int outline);
  void LetterboxRect(int* x, int* y, int* w, int* h) const;
  // Takes the texture and, offscreen, an ARGB8888 copy of its pixels (freeing any other surface).
  TextureId AddTexture(SDL_Texture* tex, int w, int h, SDL_Surface* pixels);
  // Vertices in one colour (the caller checks).
  bool DrawImageQuad(const Vertex* vertices, int count, const Texture& image);
  // SDL's copy of a texture, made when SDL first draws it.
  SDL_Texture* SdlTexture(Texture& t);
  void EvictTextCache();
  // Before SDL draws over these rows: what the raster holds for them goes first.
  void BeforeSdlDraws(const Vertex* vertices, int count);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<ZeroPages> _pixels;  // _surface's
  SDL_Surface* _surface = nullptr;  // the raster's target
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
  struct OpenFont {
    TTF_Font* font = nullptr;
    int size = 0;  // the pixel size it is set to now
  };
  std::map<std::tuple<bool, int>, OpenFont> _fonts;  // by bold, outline
  struct TextEntry {
    TextureId id;
    Vec2 size;
    uint64_t lastFrame;
  };
  std::map<std::tuple<std::string, int, bool, int>, TextEntry> _textCache;
  uint64_t _frame = 0;
  uint64_t _stillFrames = 0;
  int _presentedW = 0, _presentedH = 0;  // the window size the last frame was shown at
  // The window's pixels while a frame is drawn straight into them (null: drawn into _surface), and
  // where the frame stands in them (letterboxed).
  SDL_Surface* _windowPixels = nullptr;
  int _boxX = 0, _boxY = 0, _boxW = 0, _boxH = 0;
  std::vector<int> _columnOf;          // window column -> frame column
  std::vector<int> _frameRowOf;        // window row -> frame row
  std::vector<int> _windowRowsFrom;    // frame row y shows in window rows [from[y], from[y + 1])
  int _rowStride = 1, _rowPhase = 0;   // the frame rows shown, when at a steady step
  std::vector<uint8_t> _sentRows;      // per window row: written this frame
  bool _sendWholeWindow = false;       // the letterbox too (a new size)
  bool _wholeNext = false;             // the next frame is read back: every row of it drawn
  bool _watching = false;
};

}  // namespace kb
