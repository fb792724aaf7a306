#pragma once
// Builds the common interface pieces by code, each a child of `parent` on the parent's layer,
// with a RectTransform of the given size centred in the parent (change anchors afterwards to
// place it otherwise). Screens and popups are put together from these.
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace kb {

class Button;
class InputField;
class Label;
class Node;
class RectTransform;
class ScrollRect;
class Toggle;

class UiFactory {
 public:
  static RectTransform* CreateRect(Node* parent, const std::string& name, Vec2 size = {100, 100},
                                   Vec2 anchoredPosition = {});
  // A rectangle filling its parent, less the insets.
  static RectTransform* CreateStretched(Node* parent, const std::string& name, RectOffset insets = {});
  static Image* CreateImage(Node* parent, const std::string& name, Vec2 size, kb::Color color,
                            Image::ShapeKind shape = Image::ShapeKind::Rect);
  static Label* CreateLabel(Node* parent, const std::string& name, const std::string& text, float fontSize,
                            Vec2 size, kb::Color color = kb::Color::White());
  // A rounded button with a bold caption filling it.
  static Button* CreateButton(Node* parent, const std::string& name, const std::string& caption, Vec2 size,
                              kb::Color background, kb::Color textColor = kb::Color::White());
  // A box with a check mark, and a caption to its right.
  static Toggle* CreateToggle(Node* parent, const std::string& name, const std::string& caption, Vec2 size);
  static InputField* CreateInputField(Node* parent, const std::string& name, Vec2 size,
                                      const std::string& placeholder);
  // A clipped viewport whose content (anchored to the top, as wide as the view) scrolls.
  static ScrollRect* CreateScrollView(Node* parent, const std::string& name, Vec2 size, Vec2 contentSize);
};

}  // namespace kb
