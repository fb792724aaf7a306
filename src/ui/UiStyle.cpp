/*
 * Builds the shared interface pieces by nesting plain images and labels, and binds labels to
 * translated terms. The larger helpers are layered on the smaller ones: a term button is a button
 * whose caption goes through Localize, and the coin counter combines the icon and a headline.
 * Decorative layers mostly have raycasts turned off so that touches reach the node meant to take
 * them. What is returned varies between the outer node and the inner label, so check it before
 * moving or resizing a result.
 */
#include "ui/UiStyle.h"

#include "platform/core/Node.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/ButtonCustom.h"
#include "ui/CoinTotal.h"

namespace kb {

namespace {

// Scales the colour channels and keeps alpha, so a translucent face gets an equally translucent
// lip.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

Button* UiStyle::CreateButton(Node* parent, const std::string& name, const std::string& caption, Vec2 size,
                              Color face, Vec2 anchoredPosition) {
  // Proportions follow the size. A 280 by 110 button gets a radius of 35.2 and a lip of 9.9, hence
  // a face of 272 by 96.1.
  const float radius = std::min(size.x, size.y) * 0.32f;
  const float lip = std::max(8.0f, size.y * 0.09f);
  Image* base = UiFactory::CreateImage(parent, name, size, Darker(face, 0.68f), Image::ShapeKind::RoundedRect);
  base->SetCornerRadius(radius);
  base->SetOutline(4, Palette::Outline);
  base->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Node* n = base->GetNode();

  Image* top = UiFactory::CreateImage(n, "Face", {size.x - 8, size.y - lip - 4}, face, Image::ShapeKind::RoundedRect);
  top->SetCornerRadius(radius * 0.9f);
  // The face, like the shine, lets touches through to the base image, whose node carries the
  // button.
  top->SetRaycastTarget(false);
  // Raising the face by half the lip leaves the darker base showing mainly along the bottom.
  top->GetRectTransform()->SetAnchoredPosition({0, lip / 2});
  Image* shine = UiFactory::CreateImage(top->GetNode(), "Shine", {size.x - 40, (size.y - lip) * 0.28f},
                                        Color(1, 1, 1, 0.22f), Image::ShapeKind::RoundedRect);
  shine->SetCornerRadius(radius * 0.5f);
  shine->SetRaycastTarget(false);
  UiStyle::Anchor(shine->GetRectTransform(), {0.5f, 1}, {0, -(size.y - lip) * 0.2f});

  // Caption looks this node up by the name "Text", so renaming it would leave term buttons without
  // their captions.
  Label* label = UiFactory::CreateLabel(top->GetNode(), "Text", caption, (size.y - lip) * 0.42f,
                                        {size.x - 40, size.y - lip - 8}, Color::White());
  label->SetBold(true);
  label->SetOutline(4, Darker(face, 0.45f));
  label->SetBestFit(true, 14);
  label->SetWrap(false);

  auto* button = n->AddComponent<ButtonCustom>();
  // The button's target graphic is the face, although the button itself sits on the base.
  button->SetTargetGraphic(top);
  return button;
}

// Returns the edge, the outer image. The face is 28 smaller on both axes and centred in it, which
// leaves a brown border of 14 on each side.
Image* UiStyle::CreateCard(Node* parent, const std::string& name, Vec2 size, Vec2 anchoredPosition) {
  Image* edge = UiFactory::CreateImage(parent, name, size, Palette::CardEdge, Image::ShapeKind::RoundedRect);
  edge->SetCornerRadius(48);
  edge->SetOutline(5, Palette::Outline);
  edge->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Image* face = UiFactory::CreateImage(edge->GetNode(), "Face", {size.x - 28, size.y - 28}, Palette::Card,
                                       Image::ShapeKind::RoundedRect);
  face->SetCornerRadius(38);
  face->SetRaycastTarget(false);
  return edge;
}

// Returns the title and not the ribbon, so the caller can change or localize the text; moving the
// returned label would shift it off the ribbon.
Label* UiStyle::CreateRibbon(Node* parent, const std::string& text, float width, Vec2 anchoredPosition) {
  Image* ribbon = UiFactory::CreateImage(parent, "Ribbon", {width, 130}, Palette::Ribbon, Image::ShapeKind::RoundedRect);
  ribbon->SetCornerRadius(36);
  ribbon->SetOutline(5, Palette::Outline);
  ribbon->SetRaycastTarget(false);
  ribbon->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Label* title = UiFactory::CreateLabel(ribbon->GetNode(), "Title", text, 74, {width - 60, 120}, Color::White());
  title->SetBold(true);
  title->SetOutline(5, Darker(Palette::Ribbon, 0.4f));
  title->SetBestFit(true, 20);
  title->SetWrap(false);
  return title;
}

Label* UiStyle::CreateText(Node* parent, const std::string& name, const std::string& text, float fontSize, Vec2 size,
                           Color color, Vec2 anchoredPosition) {
  Label* label = UiFactory::CreateLabel(parent, name, text, fontSize, size, color);
  label->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  // Best fit lets a long text shrink, down to 14, to stay within its size.
  label->SetBestFit(true, 14);
  return label;
}

Label* UiStyle::CreateHeadline(Node* parent, const std::string& name, const std::string& text, float fontSize,
                               Vec2 size, Vec2 anchoredPosition) {
  Label* label = CreateText(parent, name, text, fontSize, size, Color::White(), anchoredPosition);
  label->SetBold(true);
  // The outline grows with the font: size 58 gets about 4.6.
  label->SetOutline(fontSize * 0.08f, Palette::Outline);
  // Without wrapping, a long headline shrinks on one line and does not break into two.
  label->SetWrap(false);
  return label;
}

// Every part scales with the diameter. At 100 the inner disc is 72 across and the mark 14 by 42,
// with a corner radius of 7, half its width, so its ends are round.
Node* UiStyle::CreateCoinIcon(Node* parent, float diameter, Vec2 anchoredPosition) {
  Image* outer = UiFactory::CreateImage(parent, "Coin", {diameter, diameter}, Palette::GoldDark, Image::ShapeKind::Circle);
  outer->SetOutline(diameter * 0.06f, Palette::Outline);
  outer->SetRaycastTarget(false);
  outer->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Image* inner = UiFactory::CreateImage(outer->GetNode(), "Inner", {diameter * 0.72f, diameter * 0.72f}, Palette::Gold,
                                        Image::ShapeKind::Circle);
  inner->SetRaycastTarget(false);
  Image* mark = UiFactory::CreateImage(inner->GetNode(), "Mark", {diameter * 0.14f, diameter * 0.42f},
                                       Palette::GoldDark, Image::ShapeKind::RoundedRect);
  mark->SetCornerRadius(diameter * 0.07f);
  mark->SetRaycastTarget(false);
  return outer->GetNode();
}

Node* UiStyle::CreateCoinCounter(Node* parent, Vec2 anchoredPosition) {
  Image* pill = UiFactory::CreateImage(parent, "CoinCounter", {330, 96}, Color::Hex(0x2b356e),
                                       Image::ShapeKind::RoundedRect);
  // Half the height of 96, which makes the ends full semicircles.
  pill->SetCornerRadius(48);
  pill->SetRaycastTarget(false);
  pill->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Node* n = pill->GetNode();
  // The coin spans x -180 to -80 while the pill starts at -165, so it sticks out 15 to the left.
  CreateCoinIcon(n, 100, {-130, 0});
  Label* text = CreateHeadline(n, "Value", "0", 58, {220, 80}, {30, 0});
  text->SetAlignment(TextAnchor::MiddleCenter);
  // The "0" above is a placeholder; the label is handed to CoinTotal, which keeps the amount.
  n->AddComponent<CoinTotal>()->coinTotal = text;
  return n;
}

Image* UiStyle::CreateFullScreen(Node* parent, const std::string& name, Color color) {
  RectTransform* rt = UiFactory::CreateStretched(parent, name);
  auto* img = rt->GetNode()->AddComponent<Image>();
  img->SetColor(color);
  return img;
}

void UiStyle::Anchor(RectTransform* rect, Vec2 anchor, Vec2 anchoredPosition) {
  // Equal minimum and maximum anchors make a point, so the rectangle does not stretch with its
  // parent.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(anchoredPosition);
}

// Can be called again on the same label: the existing LocalizedTerm is reused, so two of them
// never compete for one text. A null label is ignored.
void UiStyle::Localize(Label* label, const std::string& termKey, const TermParams& params) {
  if (!label) return;
  Node* n = label->GetNode();
  LocalizedTerm* term = n->GetComponent<LocalizedTerm>();
  if (!term) term = n->AddComponent<LocalizedTerm>();
  // The callback holds a Ref and checks it, as it may run after the label is gone.
  Ref<Label> ref(label);
  term->SetApply([ref](const std::string& text) {
    if (Label* l = ref.Get()) l->SetText(text);
  });
  for (const auto& [name, value] : params) term->SetParameter(name, value);
  // Set last, once the callback and the parameters are in place, so the text is not resolved with
  // values still lacking.
  term->SetTerm(termKey);
}

void UiStyle::LocalizeOr(Label* label, const std::string& termKey, const std::string& fallback) {
  if (!label) return;
  if (Localization::HasTerm(termKey)) return Localize(label, termKey);
  // A label bound earlier is released from its term before the fallback is written; otherwise a
  // language change could replace the fallback with the old term's text.
  if (auto* term = label->GetNode()->GetComponent<LocalizedTerm>()) term->SetTerm({});
  label->SetText(fallback);
}

// Gives null for a null button or one without a "Text" node holding a label. Localize accepts that
// null, so the two can be chained unchecked.
Label* UiStyle::Caption(Button* button) {
  Node* text = button ? button->GetNode()->FindDeep("Text") : nullptr;
  return text ? text->GetComponent<Label>() : nullptr;
}

Button* UiStyle::CreateTermButton(Node* parent, const std::string& name, const std::string& termKey, Vec2 size,
                                  Color face, Vec2 anchoredPosition) {
  // The caption starts empty because Localize supplies it.
  Button* b = CreateButton(parent, name, "", size, face, anchoredPosition);
  Localize(Caption(b), termKey);
  return b;
}

Label* UiStyle::CreateTermText(Node* parent, const std::string& name, const std::string& termKey, float fontSize,
                               Vec2 size, Color color, Vec2 anchoredPosition) {
  Label* l = CreateText(parent, name, "", fontSize, size, color, anchoredPosition);
  // Binding comes after creation because the term component lives on the label's own node.
  Localize(l, termKey);
  return l;
}

}  // namespace kb
