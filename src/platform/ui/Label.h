#pragma once
// Text in the node's rectangle: font size in interface pixels, alignment, colour, bold, an
// outline, word wrapping to the rectangle's width and, with best fit, a smaller size when the
// text would not fit. Lines break at "\n". Labels do not take touches unless asked to.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace kb {

class Label : public Graphic {
 public:
  Label() : Graphic(false) {}

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float FontSize() const { return _fontSize; }
  void SetFontSize(float px) { _fontSize = px > 0 ? px : 1; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor a) { _alignment = a; }
  bool Bold() const { return _bold; }
  void SetBold(bool on) { _bold = on; }
  float OutlineWidth() const { return _outlineWidth; }
  kb::Color OutlineColor() const { return _outlineColor; }
  void SetOutline(float width, kb::Color color) {
    _outlineWidth = width;
    _outlineColor = color;
  }
  bool Wrap() const { return _wrap; }
  void SetWrap(bool on) { _wrap = on; }
  bool BestFit() const { return _bestFit; }
  void SetBestFit(bool on, float minFontSize = 12) {
    _bestFit = on;
    _minFontSize = minFontSize;
  }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float s) { _lineSpacing = s; }

  // The lines and font size of the last drawing.
  const std::vector<std::string>& Lines() const { return _lines; }
  float UsedFontSize() const { return _usedSize; }

  void Draw(Painter& painter) override;

 private:
  std::vector<std::string> WrapLines(Painter& painter, float size, float width, float* widest) const;

  std::string _text;
  float _fontSize = 40;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  bool _bold = false;
  float _outlineWidth = 0;
  kb::Color _outlineColor = kb::Color::Black();
  bool _wrap = true;
  bool _bestFit = false;
  float _minFontSize = 12;
  float _lineSpacing = 1;

  // Cached layout of the text.
  struct LayoutKey {
    float fontSize = -1, minFontSize = 0, lineSpacing = 0, width = 0, height = 0, pixelsPerUnit = 0;
    bool bold = false, wrap = false, bestFit = false;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey _layoutKey;
  std::string _layoutText;
  std::vector<std::string> _lines;
  float _usedSize = 0;
};

}  // namespace kb
