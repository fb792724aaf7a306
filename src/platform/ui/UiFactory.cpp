/*
 * Builds ready-made interface nodes from code. Each builder starts from CreateRect, directly or
 * through another builder, then adds components, styles them and wires them together. The returned
 * component leads the caller to the new node.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/Engine.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace kb {

// The parent must not be null. The new rectangle keeps its default centre anchors, so `size` is
// its real size and the position counts from the parent's centre; the layer is taken from the
// parent.
RectTransform* UiFactory::CreateRect(Node* parent, const std::string& name, Vec2 size, Vec2 anchoredPosition) {
  Node* n = parent->CreateChild(name);
  n->SetLayer(parent->Layer());
  auto* rt = n->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

RectTransform* UiFactory::CreateStretched(Node* parent, const std::string& name, RectOffset insets) {
  RectTransform* rt = CreateRect(parent, name);
  rt->SetAnchors({0, 0}, {1, 1});
  // Insets of 30 left and 10 right in a parent 200 wide give a delta of -40 and a position of +10,
  // so the rectangle spans 30 to 190.
  rt->SetSizeDelta({-insets.Horizontal(), -insets.Vertical()});
  rt->SetAnchoredPosition({(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2});
  return rt;
}

Image* UiFactory::CreateImage(Node* parent, const std::string& name, Vec2 size, kb::Color color,
                              Image::ShapeKind shape) {
  RectTransform* rt = CreateRect(parent, name, size);
  auto* img = rt->GetNode()->AddComponent<Image>();
  img->SetColor(color);
  img->SetShape(shape);
  return img;
}

Label* UiFactory::CreateLabel(Node* parent, const std::string& name, const std::string& text, float fontSize,
                              Vec2 size, kb::Color color) {
  RectTransform* rt = CreateRect(parent, name, size);
  auto* label = rt->GetNode()->AddComponent<Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  return label;
}

Button* UiFactory::CreateButton(Node* parent, const std::string& name, const std::string& caption, Vec2 size,
                                kb::Color background, kb::Color textColor) {
  Image* img = CreateImage(parent, name, size, background, Image::ShapeKind::RoundedRect);
  // The shorter side sets the radius: 200 by 80 gives 24.
  img->SetCornerRadius(std::min(size.x, size.y) * 0.3f);
  Node* n = img->GetNode();
  auto* button = n->AddComponent<Button>();
  button->SetTargetGraphic(img);
  // The caption is a stretched child, so it follows later changes of the button's size.
  RectTransform* text = CreateStretched(n, "Text", {16, 16, 8, 8});
  auto* label = text->GetNode()->AddComponent<Label>();
  label->SetText(caption);
  label->SetFontSize(size.y * 0.42f);
  label->SetBold(true);
  label->SetColor(textColor);
  label->SetBestFit(true, 12);
  return button;
}

Toggle* UiFactory::CreateToggle(Node* parent, const std::string& name, const std::string& caption, Vec2 size) {
  RectTransform* root = CreateRect(parent, name, size);
  Node* n = root->GetNode();
  float box = size.y;
  Image* background = CreateImage(n, "Background", {box, box}, kb::Color::White(), Image::ShapeKind::RoundedRect);
  background->SetCornerRadius(box * 0.2f);
  background->SetOutline(3, kb::Color::Hex(0x44507a));
  RectTransform* bgRect = background->GetRectTransform();
  bgRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  // The pivot is in the middle, so half a box to the right puts the left edges of box and row
  // together.
  bgRect->SetAnchoredPosition({box / 2, 0});
  Image* check = CreateImage(background->GetNode(), "Checkmark", {box * 0.6f, box * 0.6f}, kb::Color::Hex(0x2fb36d),
                             Image::ShapeKind::RoundedRect);
  check->SetCornerRadius(box * 0.12f);
  check->SetRaycastTarget(false);
  // A row of 300 by 60 has a box of 60 and a label 225 wide, which leaves a gap of 15 between
  // them.
  Label* label = CreateLabel(n, "Label", caption, box * 0.5f, {size.x - box * 1.25f, size.y}, kb::Color::Hex(0x1b2440));
  label->SetAlignment(TextAnchor::MiddleLeft);
  RectTransform* lr = label->GetRectTransform();
  lr->SetAnchors({1, 0.5f}, {1, 0.5f});
  // With anchors and pivot both on the right edge, position zero lines the label up with the row's
  // end.
  lr->SetPivot({1, 0.5f});
  lr->SetAnchoredPosition({});
  // The whole row takes the click.
  auto* hit = n->AddComponent<Image>();
  hit->SetColor(kb::Color::Clear());
  auto* toggle = n->AddComponent<Toggle>();
  // Set explicitly, because the default target would be the row's own invisible image.
  toggle->SetTargetGraphic(background);
  // A new toggle is off, so this also hides the check mark at once.
  toggle->SetCheckGraphic(check->GetNode());
  return toggle;
}

InputField* UiFactory::CreateInputField(Node* parent, const std::string& name, Vec2 size,
                                        const std::string& placeholder) {
  Image* bg = CreateImage(parent, name, size, kb::Color::White(), Image::ShapeKind::RoundedRect);
  bg->SetCornerRadius(size.y * 0.25f);
  bg->SetOutline(3, kb::Color::Hex(0x44507a));
  Node* n = bg->GetNode();
  auto* field = n->AddComponent<InputField>();
  field->SetTargetGraphic(bg);
  RectTransform* area = CreateStretched(n, "Text Area", {24, 24, 6, 6});
  auto* hint = area->GetNode()->AddComponent<Label>();
  hint->SetText(placeholder);
  hint->SetFontSize(size.y * 0.4f);
  hint->SetColor(kb::Color::Hex(0x8a93b2));
  hint->SetAlignment(TextAnchor::MiddleLeft);
  hint->SetWrap(false);
  // Same insets, font size and alignment as the placeholder, so typed text appears exactly where
  // the hint stood.
  RectTransform* textRect = CreateStretched(n, "Text", {24, 24, 6, 6});
  auto* text = textRect->GetNode()->AddComponent<Label>();
  text->SetFontSize(size.y * 0.4f);
  text->SetColor(kb::Color::Hex(0x1b2440));
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetWrap(false);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  return field;
}

ScrollRect* UiFactory::CreateScrollView(Node* parent, const std::string& name, Vec2 size, Vec2 contentSize) {
  Image* view = CreateImage(parent, name, size, kb::Color(1, 1, 1, 0.08f));
  Node* n = view->GetNode();
  // A starting value; the ScrollRect refreshes it from the view's rectangle in LateUpdate.
  n->AddComponent<ClipRect>()->SetLocalRect(view->GetRectTransform()->LocalRect());
  RectTransform* content = CreateRect(n, "Content", contentSize);
  content->SetAnchors({0, 1}, {1, 1});
  // Hung from the top edge, the content grows downwards when its height changes.
  content->SetPivot({0.5f, 1});
  // The width is stretched, so only the difference to the view is stored: 600 in a view of 400
  // gives 200. The vertical anchors coincide, so the height is stored as it is.
  content->SetSizeDelta({contentSize.x - size.x, contentSize.y});
  content->SetAnchoredPosition({});
  // No viewport is set, so the ScrollRect falls back to this node's own rectangle.
  auto* scroll = n->AddComponent<ScrollRect>();
  scroll->SetContent(content);
  return scroll;
}

}  // namespace kb
