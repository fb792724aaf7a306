/*
 * Breaks the text into lines, shrinks it if best fit asks for that, and paints line by line. Draw
 * caches the lines and the size it settled on, along with the inputs that led to them, and calls
 * WrapLines again only when those inputs differ. Alignment, colours and outline are applied at
 * each drawing and do not touch the cache.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace kb {
namespace {
constexpr float kLineHeight = 1.2f;  // of the font size

// Empty pieces are kept: two separators in a row give an empty line that still takes up height,
// and an empty string gives one empty piece.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : s) {
    if (ch == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}
}  // namespace

// Fills lines greedily and reports the greatest measured width through widest, which must not be
// null; best fit needs it.
std::vector<std::string> Label::WrapLines(Painter& painter, float size, float width, float* widest) const {
  TextOptions opt;
  opt.size = size;
  opt.bold = _bold;
  std::vector<std::string> lines;
  *widest = 0;
  auto measure = [&](const std::string& s) { return s.empty() ? 0.0f : painter.MeasureText(s, opt).x; };
  for (const std::string& paragraph : Split(_text, '\n')) {
    if (!_wrap) {
      lines.push_back(paragraph);
      *widest = std::max(*widest, measure(paragraph));
      continue;
    }
    std::string line;
    float lineWidth = 0;
    for (const std::string& word : Split(paragraph, ' ')) {
      std::string candidate = line.empty() ? word : line + " " + word;
      float w = measure(candidate);
      // With width 100, if "aa bb" measures 90 and "aa bb cc" 130, "aa bb" is stored and "cc"
      // starts the next line. A single word that is too wide keeps a line to itself, and widest
      // then exceeds width.
      if (!line.empty() && w > width) {
        lines.push_back(line);
        *widest = std::max(*widest, lineWidth);
        line = word;
        lineWidth = measure(word);
      } else {
        line = candidate;
        lineWidth = w;
      }
    }
    lines.push_back(line);
    *widest = std::max(*widest, lineWidth);
  }
  return lines;
}

void Label::Draw(Painter& painter) {
  RectTransform* rt = GetRectTransform();
  if (!rt || _text.empty()) return;
  kb::Rect r = rt->LocalRect();
  kb::Color c = DrawColor();
  if (c.a <= 0) return;

  // Lines are wrapped again only when something they depend on changed.
  LayoutKey key{_fontSize, _minFontSize, _lineSpacing, r.w, r.h, painter.PixelsPerUnit(), _bold, _wrap, _bestFit};
  // A new label's key holds font size -1, which SetFontSize cannot produce, so the first drawing
  // lays the text out.
  if (!(key == _layoutKey) || _text != _layoutText) {
    _layoutKey = key;
    _layoutText = _text;
    float size = _fontSize, widest = 0;
    _lines = WrapLines(painter, size, r.w, &widest);
    // Tries 40, 36, 32.4 and so on, wrapping afresh since smaller words fit more to a line. It
    // stops at the minimum size even if the text is still too large.
    while (_bestFit && size > _minFontSize) {
      float height = _lines.size() * size * kLineHeight * _lineSpacing;
      if (height <= r.h && widest <= r.w) break;
      size = std::max(_minFontSize, size * 0.9f);
      _lines = WrapLines(painter, size, r.w, &widest);
    }
    _usedSize = size;
  }

  float lineHeight = _usedSize * kLineHeight * _lineSpacing;
  float block = lineHeight * _lines.size();
  float vertical = AlignmentOnAxis(_alignment, 1);  // 0 top, 0.5 middle, 1 bottom
  // Y grows upwards. With height 200 and a block of 96, middle alignment puts the top 52 below the
  // upper edge; a block taller than the rectangle sticks out equally above and below.
  float top = r.y + r.h - (r.h - block) * vertical;
  float horizontal = AlignmentOnAxis(_alignment, 0);
  TextOptions opt;
  opt.size = _usedSize;
  opt.bold = _bold;
  opt.color = c;
  opt.align = horizontal == 0 ? TextAlign::Left : horizontal == 1 ? TextAlign::Right : TextAlign::Center;
  opt.valign = TextVAlign::Middle;
  opt.outline = _outlineWidth;
  kb::Color t = Tint();
  // Taking the text's alpha makes the outline fade together with it.
  opt.outlineColor = _outlineColor * kb::Color(t.r, t.g, t.b, c.a);
  for (size_t i = 0; i < _lines.size(); ++i) {
    kb::Rect box{r.x, top - lineHeight * (i + 1), r.w, lineHeight};
    painter.Text(_lines[i], box, opt);
  }
}

}  // namespace kb
