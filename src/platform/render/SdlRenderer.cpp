#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/assets/AssetFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/ImageLibrary.h"

namespace kb {
namespace {

constexpr uint64_t kTextCacheFrames = 30;  // half a second: a counting number leaves a text a frame

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

uint32_t Argb(const Color& c) {
  return uint32_t(ToByte(c.a)) << 24 | uint32_t(ToByte(c.r)) << 16 | uint32_t(ToByte(c.g)) << 8 | ToByte(c.b);
}

// Every vertex in the colour of the first.
bool OneColour(const Vertex* v, int count) {
  const Color& c = v[0].color;
  for (int i = 1; i < count; ++i) {
    const Color& o = v[i].color;
    if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
  }
  return true;
}

bool FileReadable(const std::string& p) {
  SDL_RWops* rw = AssetFile::Open(p);
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

std::string FontPath(bool bold) {
  std::string name = bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
  std::string p = Paths::Asset(name);
  if (!p.empty() && FileReadable(p)) return p;
  return std::string("/usr/share/fonts/truetype/dejavu/") + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

}  // namespace

SdlRenderer::WindowDraw SdlRenderer::ParseWindowDraw(const char* text) {
  std::string t = text ? text : "";
  if (t == "raster") return WindowDraw::Raster;
  if (t == "sdl") return WindowDraw::Sdl;
  if (!t.empty() && t != "auto") Log::Warn("KEEPBREAKER_DRAW is raster, sdl or auto, not \"", t, "\": auto");
  return WindowDraw::Auto;
}

namespace {

// SDL's renderer draws on the CPU: its software renderer, or OpenGL on a software rasteriser.
bool DrawsOnTheCpu(SDL_Renderer* renderer, std::string* name) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  *name = info.name ? info.name : "";
  if (info.flags & SDL_RENDERER_SOFTWARE || *name == "software") return true;
  if (name->rfind("opengl", 0) != 0) return false;
  // The renderer's context is current: the GL renderer string names the rasteriser.
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* gl = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  std::string glName = gl ? reinterpret_cast<const char*>(gl) : "";
  *name += " (" + glName + ")";
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast"})
    if (glName.find(cpu) != std::string::npos) return true;
  return false;
}

// A GPU shows up as a device node of the kernel's DRM (Mesa's drivers, NVIDIA's with modesetting)
// or of NVIDIA's own driver; without one, or told to, Mesa's OpenGL draws on the CPU.
bool MayHaveAGpu() {
  const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  if (software && *software && std::string(software) != "0") return false;
  std::error_code ec;
  for (const char* dir : {"/dev/dri", "/dev"}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      std::string name = entry.path().filename().string();
      if ((std::string(dir) == "/dev/dri" && (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0)) ||
          (std::string(dir) == "/dev" && name.rfind("nvidia", 0) == 0))
        return true;
    }
  }
  return false;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title, int windowW, int windowH,
                                                         WindowDraw draw) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("No display found (", SDL_GetError(), ").");
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  auto open = [&] {
    r->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->_window) Log::Error("Cannot open a window: ", SDL_GetError());
    return r->_window != nullptr;
  };
  if (!open()) return nullptr;
  if (draw == WindowDraw::Auto && !MayHaveAGpu()) {
    // Asking OpenGL would only load a software rasteriser, which stays loaded with its threads
    // and some 60 MB: the raster it is, without asking.
    Log::Info("No GPU device found: drawing with the game's raster");
    draw = WindowDraw::Raster;
  }
  if (draw != WindowDraw::Raster) {
    r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                          SDL_RENDERER_TARGETTEXTURE);
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE);
    std::string name;
    bool cpu = r->_renderer && DrawsOnTheCpu(r->_renderer, &name);
    if (r->_renderer && (draw == WindowDraw::Sdl || !cpu)) {
      Log::Info("Drawing with SDL's renderer ", name);
    } else {
      // Shapes as SDL geometry on a CPU cost many times the game's own raster: draw with that.
      if (r->_renderer) Log::Info("SDL's renderer ", name, " draws on the CPU: drawing with the game's raster");
      if (r->_renderer) SDL_DestroyRenderer(r->_renderer);
      r->_renderer = nullptr;
    }
  }
  if (!r->_renderer) {
    // The window's own pixels, not a texture of an SDL renderer behind them (OpenGL again).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(r->_window)) {
      Log::Error("Cannot draw into the window: ", SDL_GetError());
      return nullptr;
    }
    // The window's pixels are kept by the display only while it is in view: shown again, it
    // is sent whole once more.
    SDL_AddEventWatch(&SdlRenderer::WatchWindow, r.get());
    r->_watching = true;
    if (!r->InitSurface() || !r->InitCommon()) return nullptr;
    return r;
  }
  r->_target = SDL_CreateTexture(r->_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, r->_width,
                                 r->_height);
  if (!r->_target) {
    Log::Error("Cannot create the frame texture: ", SDL_GetError());
    return nullptr;
  }
  if (!r->InitCommon()) return nullptr;
  return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->_width = width;
  r->_height = height;
  if (!r->InitSurface() || !r->InitCommon()) return nullptr;
  return r;
}

bool SdlRenderer::InitSurface() {
  // Pixels of our own: fresh zero pages from the kernel, touched first by the first frame's rows
  // rather than cleared once more beforehand, and faulted in while the game starts.
  _pixels = std::make_unique<ZeroPages>(size_t(_width) * size_t(_height) * sizeof(uint32_t), true);
  if (_pixels->Data())
    _surface = SDL_CreateRGBSurfaceWithFormatFrom(_pixels->Data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!_surface) {
    Log::Error("Cannot create the frame surface: ", SDL_GetError());
    return false;
  }
  _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (!_renderer) {
    Log::Error("Cannot create the frame renderer: ", SDL_GetError());
    return false;
  }
  // A fresh ARGB8888 surface is never RLE-encoded, so its pixels can be written without locking.
  _raster.SetTarget(static_cast<uint32_t*>(_surface->pixels), _width, _height, _surface->pitch / 4);
  _raster.SetImagesKeepTheirPixels(true);  // textures never change; EvictTextCache invalidates
  return true;
}

bool SdlRenderer::InitCommon() {
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  if (TTF_Init() != 0) {
    Log::Error("Cannot start the font library: ", TTF_GetError());
    return false;
  }
  _ttfStarted = true;
  return true;
}

int SdlRenderer::WatchWindow(void* self, SDL_Event* e) {
  auto* r = static_cast<SdlRenderer*>(self);
  if (e->type == SDL_WINDOWEVENT && e->window.windowID == SDL_GetWindowID(r->_window) &&
      (e->window.event == SDL_WINDOWEVENT_EXPOSED || e->window.event == SDL_WINDOWEVENT_SHOWN ||
       e->window.event == SDL_WINDOWEVENT_RESTORED))
    r->_presentedW = 0;
  return 0;
}

SdlRenderer::~SdlRenderer() {
  if (_watching) SDL_DelEventWatch(&SdlRenderer::WatchWindow, this);
  for (auto& [key, font] : _fonts)
    if (font.font) TTF_CloseFont(font.font);
  for (auto& t : _textures) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    if (t.pixels) SDL_FreeSurface(t.pixels);
  }
  if (_target) SDL_DestroyTexture(_target);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
  if (_window) SDL_DestroyWindow(_window);
  if (_ttfStarted) TTF_Quit();
}

void SdlRenderer::BeginFrame(Color clear) {
  ++_frame;
  if (_target) SDL_SetRenderTarget(_renderer, _target);
  SDL_RenderSetClipRect(_renderer, nullptr);
  if (_surface) {
    if (_window) PrepareWindowRows();
    _raster.SetClip(nullptr);
    _raster.Clear(Argb(clear));
    return;
  }
  SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255);
  SDL_RenderClear(_renderer);
}

void SdlRenderer::BeforeSdlDraws(const Vertex* v, int count) {
  if (!_surface) return;
  float y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  int first = 0, end = _height;
  if (std::isfinite(y0) && std::isfinite(y1)) {
    // A row of margin: SDL snaps and rounds on its own.
    float limit = float(_height) + 2.0f;
    first = int(std::floor(std::clamp(y0, -2.0f, limit))) - 1;
    end = int(std::ceil(std::clamp(y1, -2.0f, limit))) + 2;
  }
  _raster.FlushRows(first, end);
  _raster.Invalidate(first, end);  // SDL draws on them next
}


void SdlRenderer::OutputSize(int* w, int* h) const {
  if (_window && _surface) {
    SDL_GetWindowSizeInPixels(_window, w, h);
  } else {
    SDL_GetRendererOutputSize(_renderer, w, h);
  }
}

void SdlRenderer::LetterboxRect(int* x, int* y, int* w, int* h) const {
  int ow = 0, oh = 0;
  OutputSize(&ow, &oh);
  float scale = std::min(float(ow) / _width, float(oh) / _height);
  *w = int(_width * scale);
  *h = int(_height * scale);
  *x = (ow - *w) / 2;
  *y = (oh - *h) / 2;
}

void SdlRenderer::EndFrame() {
  if (_target) {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_Rect dst;
    LetterboxRect(&dst.x, &dst.y, &dst.w, &dst.h);
    SDL_RenderCopy(_renderer, _target, nullptr, &dst);
    SDL_RenderPresent(_renderer);
  } else {
    _raster.FlushAll(true);
    SDL_RenderPresent(_renderer);
    if (_window) PresentToWindow();
  }
  EvictTextCache();
}

namespace {

bool WindowTakesFramePixels(const SDL_Surface* window) {
  const uint32_t format = window->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

// A new size, or the display lost what it showed: where the frame stands in the window, which of
// its rows and columns show where, and everything sent again, the letterbox too.
void SdlRenderer::LayOutWindow(SDL_Surface* window) {
  _presentedW = window->w;
  _presentedH = window->h;
  SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  _sendWholeWindow = true;
  LetterboxRect(&_boxX, &_boxY, &_boxW, &_boxH);
  _boxW = std::clamp(_boxW, 0, window->w - std::max(_boxX, 0));
  _boxH = std::clamp(_boxH, 0, window->h - std::max(_boxY, 0));
  _boxX = std::max(_boxX, 0), _boxY = std::max(_boxY, 0);
  _columnOf.resize(size_t(_boxW));
  for (int i = 0; i < _boxW; ++i) _columnOf[size_t(i)] = int((int64_t(2 * i + 1) * _width) / (2 * int64_t(_boxW)));
  _frameRowOf.resize(size_t(_boxH));
  for (int wy = 0; wy < _boxH; ++wy)
    _frameRowOf[size_t(wy)] = std::min(_height - 1, int((int64_t(2 * wy + 1) * _height) / (2 * int64_t(_boxH))));
  _windowRowsFrom.assign(size_t(_height) + 1, _boxH);
  for (int y = 0, wy = 0; y < _height; ++y) {
    while (wy < _boxH && _frameRowOf[size_t(wy)] < y) ++wy;
    _windowRowsFrom[size_t(y)] = wy;
  }
  // Rows shown at a steady step (every other one at half size) are the only ones drawn; at
  // other sizes every row is drawn and those shown are taken.
  auto shown = [&](int y) { return _windowRowsFrom[size_t(y) + 1] > _windowRowsFrom[size_t(y)]; };
  _rowPhase = 0;
  while (_rowPhase < _height && !shown(_rowPhase)) ++_rowPhase;
  _rowStride = 1;
  while (_rowPhase + _rowStride < _height && !shown(_rowPhase + _rowStride)) ++_rowStride;
  for (int y = 0; y < _height; ++y)
    if (shown(y) != (y >= _rowPhase && (y - _rowPhase) % _rowStride == 0)) _rowStride = 1;
  if (_rowStride == 1) _rowPhase = 0;
  _sentRows.resize(size_t(_boxH));
  _raster.Invalidate(0, _height);  // the window holds none of it now
}

// The window shows the frame scaled to fit, nearest pixel, as SDL scales the frame texture: at half
// the frame's size, every other row and column. The rows it does not show are not drawn, and those
// it shows go from the raster's line buffer straight into the window's pixels (32-bit XRGB or ARGB
// on every display that matters; anything else gets the whole frame through SDL's blit). A frame
// that is read back (a screenshot) is drawn whole, as offscreen, and copied.
void SdlRenderer::PrepareWindowRows() {
  const bool whole = _wholeNext;
  _wholeNext = false;
  _windowPixels = nullptr;
  _raster.SetRowSink(nullptr, nullptr);
  _raster.SetSinkTakesOddColumns(false);
  SDL_Surface* window = SDL_GetWindowSurface(_window);  // made again by SDL after a resize
  if (!window) return _raster.ShowEveryNthRow(1, 0);
  if (window->w != _presentedW || window->h != _presentedH) LayOutWindow(window);
  std::fill(_sentRows.begin(), _sentRows.end(), uint8_t{0});
  const bool straight = WindowTakesFramePixels(window) && !SDL_MUSTLOCK(window) && _boxW > 0 && _boxH > 0;
  _raster.ShowEveryNthRow(straight && !whole ? _rowStride : 1, straight && !whole ? _rowPhase : 0);
  if (!straight) return;
  if (whole) {
    // The rows the window got straight are not in the frame: all of them again, into the frame.
    _raster.Invalidate(0, _height);
    return;
  }
  _windowPixels = window;
  _raster.SetSinkTakesOddColumns(TakesOddColumns());
  _raster.SetRowSink(&SdlRenderer::TakeWindowRow, this);
}

void SdlRenderer::CopyRowToWindow(SDL_Surface* window, int wy, const uint32_t* row, bool scaled) {
  uint32_t* dst = static_cast<uint32_t*>(window->pixels) + std::ptrdiff_t(_boxY + wy) * (window->pitch / 4) + _boxX;
  if (_boxW == _width || scaled) {
    std::memcpy(dst, row, size_t(_boxW) * 4);
  } else if (2 * _boxW == _width) {
    // Half the frame's width (the usual desktop window): every odd column.
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= _boxW; i += 4) {
      const __m128 a = _mm_loadu_ps(reinterpret_cast<const float*>(row + 2 * i));
      const __m128 b = _mm_loadu_ps(reinterpret_cast<const float*>(row + 2 * i + 4));
      _mm_storeu_ps(reinterpret_cast<float*>(dst + i), _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
    }
#endif
    for (; i < _boxW; ++i) dst[i] = row[2 * i + 1];
  } else {
    for (int i = 0; i < _boxW; ++i) dst[i] = row[_columnOf[size_t(i)]];
  }
  _sentRows[size_t(wy)] = 1;
}

void SdlRenderer::TakeWindowRow(void* self, int y, const uint32_t* row) {
  auto* r = static_cast<SdlRenderer*>(self);
  for (int wy = r->_windowRowsFrom[size_t(y)]; wy < r->_windowRowsFrom[size_t(y) + 1]; ++wy)
    r->CopyRowToWindow(r->_windowPixels, wy, row, r->TakesOddColumns());
}

void SdlRenderer::PresentToWindow() {
  ScanlineRaster::Rows rows = _raster.TakeChangedRows();
  _raster.SetRowSink(nullptr, nullptr);  // the rows stay as they are laid out until the next frame
  _raster.SetSinkTakesOddColumns(false);
  SDL_Surface* window = _windowPixels ? _windowPixels : SDL_GetWindowSurface(_window);
  _windowPixels = nullptr;
  if (!window || window->w != _presentedW || window->h != _presentedH) return;  // set up by the next frame
  // The runs of window rows written, for the display (kept between frames to save allocations;
  // only the main thread presents).
  static std::vector<SDL_Rect> sent;
  sent.clear();
  if (_sendWholeWindow) sent.push_back({0, 0, window->w, window->h});
  if (!WindowTakesFramePixels(window)) {
    SDL_Rect dst{_boxX, _boxY, _boxW, _boxH};
    SDL_BlitScaled(_surface, nullptr, window, &dst);
    if (sent.empty()) sent.push_back(dst);
  } else {
    if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
    // What the raster wrote into the frame rather than the window (early, or all of a whole frame).
    const uint32_t* frame = static_cast<const uint32_t*>(_surface->pixels);
    const int framePitch = _surface->pitch / 4;
    for (int wy = 0; wy < _boxH; ++wy) {
      const int fy = _frameRowOf[size_t(wy)];
      if (rows.Changed(fy)) CopyRowToWindow(window, wy, frame + std::ptrdiff_t(fy) * framePitch, false);
      if (!_sentRows[size_t(wy)] || _sendWholeWindow) continue;
      if (!sent.empty() && sent.back().y + sent.back().h == _boxY + wy)
        ++sent.back().h;
      else
        sent.push_back({_boxX, _boxY + wy, _boxW, 1});
    }
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
  }
  _sendWholeWindow = false;
  if (sent.empty()) {
    ++_stillFrames;  // nothing on the screen changed: nothing to send
    return;
  }
  SDL_UpdateWindowSurfaceRects(_window, sent.data(), int(sent.size()));
}

Vec2 SdlRenderer::WindowToTarget(Vec2 p) const {
  if (!_window) return p;
  // Mouse positions come in window points; the renderer output may be larger on high-DPI screens.
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(_window, &winW, &winH);
  OutputSize(&outW, &outH);
  float dpi = winW > 0 ? float(outW) / winW : 1.0f;
  int x, y, w, h;
  LetterboxRect(&x, &y, &w, &h);
  if (w <= 0 || h <= 0) return p;
  return {(p.x * dpi - x) * _width / w, (p.y * dpi - y) * _height / h};
}

void SdlRenderer::DrawTriangles(const Vertex* vertices, int count, TextureId texture) {
  if (count < 3) return;
  if (_surface && OneColour(vertices, count)) {
    const uint32_t argb = Argb(vertices[0].color);
    if (texture == 0) {
      _raster.FillTriangles(vertices, count, argb);
      return;
    }
    if (texture > 0 && texture < int(_textures.size()) && _textures[texture].pixels) {
      const Texture& t = _textures[texture];
      if (DrawImageQuad(vertices, count, t)) return;
      // Turned or sheared (a wheel's labels): the raster maps it too.
      if (count % 3 == 0) {
        _raster.DrawImageTriangles(static_cast<const uint32_t*>(t.pixels->pixels), t.pixels->w, t.pixels->h,
                                   t.pixels->pitch / 4, vertices, count, argb);
        return;
      }
    }
  }
  BeforeSdlDraws(vertices, count);
  thread_local std::vector<SDL_Vertex> buf;
  buf.resize(count);
  for (int i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    buf[i].position = {v.position.x, v.position.y};
    buf[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    buf[i].tex_coord = {v.uv.x, v.uv.y};
  }
  SDL_Texture* tex = texture > 0 && texture < int(_textures.size()) ? SdlTexture(_textures[texture]) : nullptr;
  SDL_RenderGeometry(_renderer, tex, buf.data(), count, nullptr, 0);
  // Offscreen, SDL draws now: the raster may write its rows at any moment (a crowded row is
  // written early), and everything it holds was drawn after this.
  if (_surface) SDL_RenderFlush(_renderer);
}

// An image over an axis-aligned rectangle, as Painter::Image makes it: the raster copies it.
bool SdlRenderer::DrawImageQuad(const Vertex* v, int count, const Texture& texture) {
  const SDL_Surface* image = texture.pixels;
  if (count != 6) return false;
  const Color& c = v[0].color;
  auto same = [](const Vertex& a, const Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y;
  };
  if (!same(v[0], v[3]) || !same(v[2], v[4])) return false;
  // Corners 0 and 2 are opposite; 1 and 5 share one coordinate with each, u with x and v with y.
  const Vertex &a = v[0], &b = v[2];
  for (const Vertex* k : {&v[1], &v[5]}) {
    bool xFromA = k->position.x == a.position.x && k->uv.x == a.uv.x, xFromB = k->position.x == b.position.x && k->uv.x == b.uv.x;
    bool yFromA = k->position.y == a.position.y && k->uv.y == a.uv.y, yFromB = k->position.y == b.position.y && k->uv.y == b.uv.y;
    if (!((xFromA && yFromB) || (xFromB && yFromA))) return false;
  }
  _raster.DrawImage(static_cast<const uint32_t*>(image->pixels), image->w, image->h, image->pitch / 4, a.position,
                    b.position, a.uv, b.uv, Argb(c), texture.runs.get());
  return true;
}

bool SdlRenderer::FillPolygon(const Vec2* points, int count, Color c) {
  if (!_surface) return false;
  _raster.FillPolygon(points, count, Argb(c));
  return true;
}

void SdlRenderer::SetClip(const Rect* pixels) {
  if (!pixels) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _raster.SetClip(nullptr);
    return;
  }
  SDL_Rect r{int(std::floor(pixels->x)), int(std::floor(pixels->y)), int(std::ceil(pixels->w)),
             int(std::ceil(pixels->h))};
  if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
  SDL_RenderSetClipRect(_renderer, &r);
  ScanlineRaster::Box box{r.x, r.y, r.x + r.w, r.y + r.h};
  _raster.SetClip(&box);
}

SDL_Texture* SdlRenderer::SdlTexture(Texture& t) {
  if (!t.tex && t.pixels) {
    t.tex = SDL_CreateTextureFromSurface(_renderer, t.pixels);
    if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
  }
  return t.tex;
}

TextureId SdlRenderer::AddTexture(SDL_Texture* tex, int w, int h, SDL_Surface* pixels) {
  SDL_Surface* copy = nullptr;
  if (_surface && pixels) {
    copy = pixels->format->format == SDL_PIXELFORMAT_ARGB8888 ? pixels
                                                               : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (copy && SDL_MUSTLOCK(copy)) {  // the raster reads pixels directly; SDL then draws it instead
      if (copy != pixels) SDL_FreeSurface(copy);
      copy = nullptr;
    }
  }
  if (!tex && !copy && pixels) tex = SDL_CreateTextureFromSurface(_renderer, pixels);  // the raster cannot read it
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  if (pixels && copy != pixels) SDL_FreeSurface(pixels);
  std::shared_ptr<const ScanlineRaster::ImageRuns> runs;
  if (copy)
    runs = std::make_shared<const ScanlineRaster::ImageRuns>(
        ScanlineRaster::MakeRuns(static_cast<const uint32_t*>(copy->pixels), copy->w, copy->h, copy->pitch / 4));
  if (!_freeIds.empty()) {
    TextureId id = _freeIds.back();
    _freeIds.pop_back();
    _textures[id] = {tex, w, h, copy, std::move(runs)};
    return id;
  }
  _textures.push_back({tex, w, h, copy, std::move(runs)});
  return TextureId(_textures.size() - 1);
}

TextureId SdlRenderer::LoadTexture(const std::string& path) {
  if (auto it = _fileTextures.find(path); it != _fileTextures.end()) return it->second;
  const ImageLibrary* images = ImageLibrary::Get();
  SDL_RWops* rw = images ? AssetFile::Open(path) : nullptr;
  SDL_Surface* s = rw ? images->Load_RW(rw, 1) : nullptr;
  if (!s) {
    Log::Error("Cannot read the image ", path, ": ", images ? IMG_GetError() : "no SDL2_image");
    _fileTextures[path] = 0;
    return 0;
  }
  // With the raster, SDL gets its own copy only if it ever draws the image (SdlTexture).
  SDL_Texture* tex = _surface ? nullptr : SDL_CreateTextureFromSurface(_renderer, s);
  int w = s->w, h = s->h;
  if (!tex && !_surface) {
    SDL_FreeSurface(s);
    Log::Error("Cannot upload the image ", path, ": ", SDL_GetError());
    return 0;
  }
  TextureId id = AddTexture(tex, w, h, s);
  _fileTextures[path] = id;
  return id;
}

Vec2 SdlRenderer::TextureSize(TextureId id) const {
  if (id <= 0 || id >= int(_textures.size())) return {};
  return {float(_textures[id].w), float(_textures[id].h)};
}

// One open font per face and outline, set to the size asked for: a font opened per size keeps
// its own copy of the face and its own glyph cache (80 of them in a level, 11 MB), and opening
// one reads and parses the file again.
TTF_Font* SdlRenderer::Font(int pixelSize, bool bold, int outline) {
  auto key = std::make_tuple(bold, outline);
  auto it = _fonts.find(key);
  if (it == _fonts.end()) {
    std::string path = FontPath(bold);
    SDL_RWops* rw = AssetFile::Open(path);
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f) {
      Log::WarnOnce("font:" + path, "Cannot open the font " + path + ": " + TTF_GetError());
    } else if (outline > 0) {
      TTF_SetFontOutline(f, outline);
    }
    it = _fonts.emplace(key, OpenFont{f, pixelSize}).first;
  }
  OpenFont& font = it->second;
  if (font.font && font.size != pixelSize && TTF_SetFontSize(font.font, pixelSize) == 0) font.size = pixelSize;
  return font.size == pixelSize ? font.font : nullptr;
}

Vec2 SdlRenderer::MeasureText(const std::string& utf8, const TextStyle& style) {
  TTF_Font* f = Font(std::clamp(style.pixelSize, 1, 1000), style.bold, 0);
  if (!f || utf8.empty()) return {};
  int w = 0, h = 0;
  TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
  return {float(w), float(h)};
}

TextureId SdlRenderer::TextTexture(const std::string& utf8, const TextStyle& style, Vec2* pixelSize) {
  if (utf8.empty()) return 0;
  int px = std::clamp(style.pixelSize, 1, 1000);
  auto key = std::make_tuple(utf8, px, style.bold, style.outlinePixels);
  if (auto it = _textCache.find(key); it != _textCache.end()) {
    it->second.lastFrame = _frame;
    if (pixelSize) *pixelSize = it->second.size;
    return it->second.id;
  }
  TTF_Font* f = Font(px, style.bold, style.outlinePixels);
  if (!f) return 0;
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return 0;
  SDL_Texture* tex = _surface ? nullptr : SDL_CreateTextureFromSurface(_renderer, s);
  Vec2 size{float(s->w), float(s->h)};
  if (!tex && !_surface) {
    SDL_FreeSurface(s);
    return 0;
  }
  TextureId id = AddTexture(tex, int(size.x), int(size.y), s);
  _textCache[key] = {id, size, _frame};
  if (pixelSize) *pixelSize = size;
  return id;
}

void SdlRenderer::EvictTextCache() {
  for (auto it = _textCache.begin(); it != _textCache.end();) {
    if (_frame - it->second.lastFrame > kTextCacheFrames) {
      if (_textures[it->second.id].tex) SDL_DestroyTexture(_textures[it->second.id].tex);
      if (_textures[it->second.id].pixels) SDL_FreeSurface(_textures[it->second.id].pixels);
      _textures[it->second.id] = {};
      _freeIds.push_back(it->second.id);
      _raster.Invalidate(0, _height);  // a row may have shown it: its pixels may come back at its address
      it = _textCache.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<uint32_t> SdlRenderer::ReadPixels() {
  std::vector<uint32_t> pixels(size_t(_width) * _height);  // only when asked: no buffer kept for it
  if (_target) SDL_SetRenderTarget(_renderer, _target);
  if (_surface) _raster.FlushAll();
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), _width * 4) != 0) {
    Log::Error("Cannot read the frame: ", SDL_GetError());
    pixels.clear();
  }
  if (_target) SDL_SetRenderTarget(_renderer, nullptr);
  return pixels;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  std::vector<uint32_t> pixels = ReadPixels();
  if (pixels.empty()) return false;
  return SavePng(path, std::move(pixels), _width, _height);
}

bool SdlRenderer::SavePng(const std::string& path, std::vector<uint32_t> pixels, int width, int height) {
  if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA8888);
  if (!s) {
    Log::Error("Cannot prepare the screenshot: ", SDL_GetError());
    return false;
  }
  const ImageLibrary* images = ImageLibrary::Get();
  bool ok = images && images->SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("Cannot write the screenshot ", path, ": ", images ? IMG_GetError() : "no SDL2_image");
  SDL_FreeSurface(s);
  if (ok) Log::Info("Screenshot written to ", path);
  return ok;
}

}  // namespace kb
