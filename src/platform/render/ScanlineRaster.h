#pragma once
// Fills untextured shapes of one colour straight into a 32-bit ARGB pixel buffer. SDL's software
// renderer allocates and blends a temporary surface per triangle, which made fans (circles,
// rounded rects, polygons) the bulk of a frame; this one works in horizontal spans.
//
// Pixels as SDL's software renderer draws triangles: vertices snap to whole pixels, a pixel is
// inside when its centre is, and a centre on an edge counts for the shape to its right (and
// below), so shapes sharing an edge meet without gaps and without blending the edge twice.
//
// Spans are queued per row and written when the row is flushed: before anyone else draws on or
// reads it. A row is written in drawing order from its last opaque span across the whole width
// (the clear, a backdrop) up, so what lies under that costs nothing; such a row is put together
// in a buffer that stays in the cache and copied out in one pass, and when it comes again with
// the same spans (a still scene, frame after frame) it is not written at all.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/ZeroPages.h"

namespace kb {

class ScanlineRaster {
 public:
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) x [y0, y1)
  };

  // An image's pixels sorted out once, row by row, into runs worth drawing: transparent pixels
  // are left out and runs of opaque white (the inside of text) are filled as one colour.
  struct ImageRuns {
    struct Run {
      uint16_t x0, x1;
      bool white;  // every pixel 0xffffffff
    };
    int width = 0, height = 0;
    std::vector<uint32_t> rowFirst;  // runs of row y: [rowFirst[y], rowFirst[y + 1])
    std::vector<Run> runs;
  };
  // Empty (width 0) for images too wide for runs.
  static ImageRuns MakeRuns(const uint32_t* image, int width, int height, int pitch);

  // pitch in pixels. The buffer must outlive its use; nothing is drawn until a target is set.
  void SetTarget(uint32_t* pixels, int width, int height, int pitch);
  // Clip for what comes next; null removes it.
  void SetClip(const Box* clip);
  // Starts a frame: every row begins with this opaque colour (0xAARRGGBB, alpha ignored).
  void Clear(uint32_t rgb);
  // Triangles (three vertices each; a trailing partial one is ignored); only positions are read.
  void FillTriangles(const Vertex* vertices, int count, uint32_t argb);
  // A polygon (points in order); where it crosses itself, the nonzero winding rule decides.
  void FillPolygon(const Vec2* points, int count, uint32_t argb);
  // An ARGB image (pitch in pixels) over the pixel rectangle spanned by corners a and b, read
  // between uv corners uvA and uvB (0..1, either way round), its colour multiplied by tint
  // (0xAARRGGBB) and blended over. Nearest pixel, as SDL copies. `runs`, made from the same
  // pixels, speed up drawing the whole image at its own size (text); then its rows wait in the
  // target's rows like shapes, so image and runs must stay until those are flushed. Otherwise
  // the image is written at once.
  void DrawImage(const uint32_t* image, int width, int height, int pitch, Vec2 a, Vec2 b, Vec2 uvA, Vec2 uvB,
                 uint32_t tint, const ImageRuns* runs = nullptr);
  // An ARGB image mapped over triangles (three vertices each; positions and uv are read), its
  // colour multiplied by tint and blended over, nearest pixel: turned and sheared images. The
  // pixels a triangle covers are those a shape of it covers; they are written at once.
  void DrawImageTriangles(const uint32_t* image, int width, int height, int pitch, const Vertex* vertices, int count,
                          uint32_t tint);
  // Writes what is queued for rows [y0, y1). `done`: nothing reads these rows again this frame
  // (the end of a frame), so finished rows are written past the cache.
  void FlushRows(int y0, int y1, bool done = false);
  void FlushAll(bool done = false) { FlushRows(0, _height, done); }
  // The target must keep what the raster wrote into it: a row whose spans are the same as when
  // it was last written (a still backdrop, frame after frame) is left as it is. Whoever else
  // draws on rows says so with Invalidate. Off, every row is written each time.
  void SetReuseUnchangedRows(bool on) { _reuseRows = on; }
  void Invalidate(int y0, int y1);
  // Text and images are read again each time (their pixels may change under the same address)
  // unless their owner promises they keep their pixels while drawn from and invalidates every
  // row when it frees one: then their rows, too, are left as they are when unchanged.
  void SetImagesKeepTheirPixels(bool on) { _imagesKeep = on; }
  // The rows [first, end) whose pixels may differ from what they showed when this was last
  // asked (written, or invalidated for someone else to draw on); first == end: none.
  struct Rows {
    int first = 0, end = 0;
    const std::vector<uint8_t>* marked = nullptr;  // per row, nonzero where it changed
    bool Changed(int y) const { return y >= first && y < end && (!marked || (*marked)[size_t(y)]); }
  };
  // The rows changed since the last call; what it returns holds until the next call.
  Rows TakeChangedRows();

  // Only rows phase, phase + stride, phase + 2 stride... are drawn (a window that shows every other
  // row of the frame); the others get no spans and keep what they showed when last drawn. Stride
  // 1: every row. Each row drawn has room for as many spans as the rows left out (up to 8 rows'
  // worth); a change of step lays the rows out anew, and every row is written again.
  void ShowEveryNthRow(int stride, int phase);
  // Where the rows finished at the end of a frame go instead of the target: a window's pixels,
  // scaled as it shows them, while the row is still in the cache. The sink gets the row as put
  // together (the target's own row where it was drawn in place); a row it took does not count as
  // changed, and a row left as it was is one the sink already has. Null: the target.
  using RowSink = void (*)(void* context, int y, const uint32_t* row);
  void SetRowSink(RowSink sink, void* context) { _sink = sink, _sinkContext = context; }
  // The sink takes only the odd columns (a window at half the frame's width): the rows it gets
  // hold pixels 1, 3, 5... of the frame's row, and only those are put together.
  void SetSinkTakesOddColumns(bool on) { _oddColumns = on; }

 private:
  struct Point {
    int64_t x, y;
  };
  struct Span {
    uint16_t x0, x1;
    uint32_t argb;  // alpha 0 (never drawn as a colour): a row of an image, _images[argb]
  };
  static_assert(sizeof(Span) == 8, "spans are compared as bytes");
  // One row of an image drawn through its runs: target pixel x shows pixels[x - x0], tinted,
  // within [cx0, cx1).
  struct ImageRow {
    const uint32_t* pixels;
    const ImageRuns::Run *first, *last;
    int x0, cx0, cx1;
    uint32_t tint;
  };
  // An edge crossing rows [y, yEnd): q is the first pixel right of it on row y, stepped exactly.
  struct Edge {
    int64_t y, yEnd;
    int dir;
    int64_t q, r, denom, stepQ, stepR;
  };
  struct Crossing {
    int64_t x;
    int dir;
  };
  bool TryRect(const Point* t0, const Point* t1, uint32_t argb);
  void Polygon(const Point* pts, int count, uint32_t argb);
  void AddSpan(int y, int64_t x0, int64_t x1, uint32_t argb);
  void Push(int y, Span s);
  void Queue(int64_t y0, int64_t y1);  // rows [y0, y1) may hold spans
  void FlushRow(int y, bool done);
  // kShift 1: line holds the odd columns only (pixel i is column 2i + 1).
  template <int kShift>
  void DrawImageRow(uint32_t* line, const ImageRow& row);
  template <int kShift>
  void PutRow(uint32_t* line, const Span* spans, uint32_t n);

  uint32_t* _pixels = nullptr;
  int _width = 0, _height = 0, _pitch = 0;
  Box _clip;
  // Row y's queued spans: _spans[_rowOffset[y], + _counts[y]), in the order drawn, at most
  // _rowCapacity of them. One block for all rows keeps the spans of neighbouring rows close in
  // memory; when only every n-th row is drawn, each of those has n rows' room.
  static constexpr uint32_t kRowCapacity = 64;
  static constexpr int kRoomySteps = 8;  // the block has these rows to spare
  uint32_t _rowCapacity = kRowCapacity;
  std::vector<uint32_t> _rowOffset;
  void LayOutRows();
  std::unique_ptr<ZeroPages> _spanPages;  // _spans then _written
  Span* _spans = nullptr;
  std::vector<uint32_t> _counts;
  std::vector<ImageRow> _images;
  // The spans each row was last written from, from its backdrop up (count 0: the row holds
  // something they do not say).
  Span* _written = nullptr;
  std::vector<uint16_t> _writtenCount;
  std::vector<uint64_t> _writtenImages;  // what the image rows among them showed, as a hash
  int _changedFirst = 0, _changedEnd = 0;
  std::vector<uint8_t> _changedRows, _takenRows;  // per row: changed since the last take
  void MarkChanged(int y0, int y1);
  bool _reuseRows = true;
  bool _imagesKeep = false;
  int _rowStride = 1, _rowPhase = 0;
  // The first row drawn at or below y.
  int64_t FirstShown(int64_t y) const {
    if (_rowStride == 1) return y;
    const int64_t m = (_rowPhase - y) % _rowStride;
    return y + (m < 0 ? m + _rowStride : m);
  }
  RowSink _sink = nullptr;
  bool _oddColumns = false;
  void* _sinkContext = nullptr;
  static constexpr size_t kImageSpanLimit = 0xffffff;  // indices stay below the alpha byte
  int _queuedFirst = 0, _queuedEnd = 0;  // rows that may hold queued spans
  // Scratch, kept to save allocations.
  std::vector<Point> _points;
  std::vector<Edge> _edges, _chain;
  std::vector<uint32_t> _active;
  std::vector<Crossing> _crossings;
  struct Run {
    int y, x0, x1;
  };
  std::vector<Run>* _collecting = nullptr;  // set: a shape's spans go here rather than into the rows
  std::vector<Run> _runs;
  std::vector<uint32_t> _line;  // a row is put together here, in the cache, then copied out
  std::vector<int> _columns;
};

}  // namespace kb
