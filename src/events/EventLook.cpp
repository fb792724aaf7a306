/*
 * Builds the labels, buttons, icons and counters that event screens are put together from. The
 * functions keep no state: each creates nodes under the given parent or works on the node it is
 * handed. Texts get their words through Bind, and SetParameter can later change a value in them.
 * Pill takes an icon function as an argument, MedalCounter fills such a pill, and MakeButton turns
 * one into a button.
 */
#include "events/EventLook.h"

#include "platform/core/Node.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/MedalTotal.h"
#include "ui/Popup.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

// Returns its argument so that a label can be created and bound in one expression, as TermText
// does.
Label* EventLook::Bind(Label* label, const std::string& termKey, const TermParams& params) {
  UiStyle::Localize(label, termKey, params);
  return label;
}

void EventLook::SetParameter(Label* label, const std::string& name, const std::string& value) {
  if (!label) return;
  // The value goes to the term component and not into the text, so the label stays bound to its
  // term. A null label is ignored.
  if (auto* term = label->GetNode()->GetComponent<LocalizedTerm>()) term->SetParameter(name, value);
}

Label* EventLook::TermText(Node* parent, const std::string& name, const std::string& termKey, float fontSize,
                           Vec2 size, Color color, Vec2 anchoredPosition) {
  // The text starts empty because the term supplies the words.
  return Bind(UiStyle::CreateText(parent, name, "", fontSize, size, color, anchoredPosition), termKey);
}

Button* EventLook::TermButton(Node* parent, const std::string& name, const std::string& termKey, Vec2 size, Color face,
                              Vec2 anchoredPosition) {
  Button* b = UiStyle::CreateButton(parent, name, "", size, face, anchoredPosition);
  // The button is created without words, and its caption is then found by node name and bound.
  Bind(Caption(b), termKey);
  return b;
}

// Relies on the caption's node being named "Text" somewhere below the button. Gives null for a
// null button, for no such node, or for a node without a Label.
Label* EventLook::Caption(Button* button) {
  if (!button) return nullptr;
  Node* text = button->GetNode()->FindDeep("Text");
  return text ? text->GetComponent<Label>() : nullptr;
}

// Does nothing if the popup, its container or a node named "Title" is absent, so a renamed title
// node would silently keep its old words.
void EventLook::Title(Popup* popup, const std::string& termKey) {
  Node* container = popup ? popup->container.Get() : nullptr;
  Node* title = container ? container->FindDeep("Title") : nullptr;
  if (title) Bind(title->GetComponent<Label>(), termKey);
}

Button* EventLook::CloseButton(Popup* popup, Vec2 cardSize) {
  Node* card = PopupLayout::Card(popup);
  // On a 980 by 1500 card the centre is at (450, 710), so the 110 wide button stands 15 out over
  // the top and right edges.
  Button* close = UiStyle::CreateButton(card, "CloseButton", "X", {110, 110}, Palette::Red,
                                        {cardSize.x / 2 - 40, cardSize.y / 2 - 40});
  // Holds the bare popup pointer, so the popup must live as long as the button.
  close->onClick.Connect([popup] { popup->Close(); });
  return close;
}

// All sizes are shares of d, so the icon scales as a whole. At d = 90 the wrapper is 90 by 45 and
// the ball about 56 across, which makes it stand out above and below the wrapper.
Node* EventLook::CandyIcon(Node* parent, float d, Vec2 anchoredPosition) {
  Image* wrap = UiFactory::CreateImage(parent, "Candy", {d, d * 0.5f}, Color::Hex(0xff7eb6), Image::ShapeKind::RoundedRect);
  wrap->SetCornerRadius(d * 0.12f);
  wrap->SetOutline(d * 0.05f, Palette::Outline);
  // The icon's shapes let taps through, so a pill made into a button also reacts where the icon
  // covers it.
  wrap->SetRaycastTarget(false);
  wrap->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Image* ball = UiFactory::CreateImage(wrap->GetNode(), "Ball", {d * 0.62f, d * 0.62f}, Color::Hex(0xff3d8b),
                                       Image::ShapeKind::Circle);
  ball->SetOutline(d * 0.05f, Palette::Outline);
  ball->SetRaycastTarget(false);
  Image* shine = UiFactory::CreateImage(ball->GetNode(), "Shine", {d * 0.18f, d * 0.18f}, Color(1, 1, 1, 0.85f),
                                        Image::ShapeKind::Circle);
  shine->SetRaycastTarget(false);
  shine->GetRectTransform()->SetAnchoredPosition({-d * 0.1f, d * 0.1f});
  return wrap->GetNode();
}

// The tail is the root, and moving it moves the whole bird, since the other shapes hang below it.
Node* EventLook::TurkeyIcon(Node* parent, float d, Vec2 anchoredPosition) {
  Image* tail = UiFactory::CreateImage(parent, "Turkey", {d, d}, Color::Hex(0xf59b23), Image::ShapeKind::Circle);
  tail->SetOutline(d * 0.05f, Palette::Outline);
  tail->SetRaycastTarget(false);
  tail->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Image* body = UiFactory::CreateImage(tail->GetNode(), "Body", {d * 0.58f, d * 0.62f}, Color::Hex(0x8a5a2b),
                                       Image::ShapeKind::Circle);
  body->SetOutline(d * 0.04f, Palette::Outline);
  body->SetRaycastTarget(false);
  body->GetRectTransform()->SetAnchoredPosition({0, -d * 0.1f});
  Image* head = UiFactory::CreateImage(tail->GetNode(), "Head", {d * 0.28f, d * 0.28f}, Color::Hex(0xc98b54),
                                       Image::ShapeKind::Circle);
  head->SetRaycastTarget(false);
  head->GetRectTransform()->SetAnchoredPosition({0, d * 0.22f});
  Image* wattle = UiFactory::CreateImage(head->GetNode(), "Wattle", {d * 0.1f, d * 0.14f}, Palette::Red,
                                         Image::ShapeKind::Circle);
  wattle->SetRaycastTarget(false);
  // Measured from the head, not the tail: at d = 90 it is 7.2 below the head's centre, which is
  // 19.8 up, so 12.6 above the tail's centre.
  wattle->GetRectTransform()->SetAnchoredPosition({d * 0.06f, -d * 0.08f});
  return tail->GetNode();
}

Node* EventLook::Pill(Node* parent, const std::string& name, Node* (*icon)(Node*, float, Vec2), Vec2 anchoredPosition,
                        Label** value) {
  Image* pill = UiFactory::CreateImage(parent, name, {300, 96}, Color::Hex(0x2b356e), Image::ShapeKind::RoundedRect);
  // Half of the height of 96, which makes the ends fully round.
  pill->SetCornerRadius(48);
  pill->SetOutline(4, Palette::Outline);
  pill->GetRectTransform()->SetAnchoredPosition(anchoredPosition);
  Node* n = pill->GetNode();
  // The icon covers -155 to -65 and so stands 5 out over the pill's left edge at -150; the
  // number's box starts at -55.
  icon(n, 90, {-110, 0});
  Label* text = UiStyle::CreateHeadline(n, "Value", "0", 56, {190, 80}, {40, 0});
  text->SetAlignment(TextAnchor::MiddleCenter);
  // The caller may pass null if it does not need the label.
  if (value) *value = text;
  return n;
}

Node* EventLook::MedalCounter(Node* parent, const std::string& name, Vec2 anchoredPosition) {
  Label* value = nullptr;
  Node* n = Pill(parent, name, &EventLook::CandyIcon, anchoredPosition, &value);
  // The component sits on the pill's own node and is given the label that shows "0" until it is
  // changed.
  n->AddComponent<MedalTotal>()->textMedalTotal.Reset(value);
  return n;
}

// Needs a node with an Image, such as the one Pill returns, as the target graphic. No click action
// is set; the caller connects it.
Button* EventLook::MakeButton(Node* pill) {
  auto* button = pill->AddComponent<Button>();
  button->SetTargetGraphic(pill->GetComponent<Image>());
  button->SetTransition(Selectable::Transition::Scale);
  return button;
}

}  // namespace kb
