#pragma once
// The look shared by every screen and popup: one palette and the few building blocks they are
// put together from (chunky buttons, cream cards, ribbon titles, the coin pill). Sizes are
// interface pixels of the 1080x1920 frame.
#include <string>

#include "platform/core/Math.h"
#include "platform/l10n/Localization.h"

namespace kb {

class Button;
class Image;
class Label;
class Node;
class RectTransform;

struct Palette {
  static constexpr Color SkyTop = Color::Hex(0x4a5fc1);
  static constexpr Color SkyBottom = Color::Hex(0x8fb8ff);
  static constexpr Color Night = Color::Hex(0x233066);
  static constexpr Color Grass = Color::Hex(0x4caf50);
  static constexpr Color Card = Color::Hex(0xfff4df);
  static constexpr Color CardEdge = Color::Hex(0x9a6a3a);
  static constexpr Color Ink = Color::Hex(0x4a2f1b);
  static constexpr Color Ribbon = Color::Hex(0xe8534a);
  static constexpr Color Green = Color::Hex(0x35b864);
  static constexpr Color Blue = Color::Hex(0x3d8fe0);
  static constexpr Color Orange = Color::Hex(0xf59b23);
  static constexpr Color OrangeDeep = Color::Hex(0xd35400);  // white text stays readable on it
  static constexpr Color Purple = Color::Hex(0x9b59d0);
  static constexpr Color Red = Color::Hex(0xe8534a);
  static constexpr Color Gold = Color::Hex(0xffc83d);
  static constexpr Color GoldDark = Color::Hex(0xd99a1e);
  static constexpr Color Outline = Color::Hex(0x2a1a0e);
  static constexpr Color Shade = Color(0, 0, 0, 0.6f);
};

class UiStyle {
 public:
  // A rounded button with a darker lip under its face and a bold outlined caption. The node
  // carrying the Button is named `name` (tests and the bot find it by that name).
  static Button* CreateButton(Node* parent, const std::string& name, const std::string& caption, Vec2 size,
                              Color face, Vec2 anchoredPosition = {});
  // A cream card with a brown edge.
  static Image* CreateCard(Node* parent, const std::string& name, Vec2 size, Vec2 anchoredPosition = {});
  // A red ribbon with a white title, centred at the position.
  static Label* CreateRibbon(Node* parent, const std::string& text, float width, Vec2 anchoredPosition);
  static Label* CreateText(Node* parent, const std::string& name, const std::string& text, float fontSize, Vec2 size,
                           Color color, Vec2 anchoredPosition = {});
  // White bold text with a dark outline, readable over any background.
  static Label* CreateHeadline(Node* parent, const std::string& name, const std::string& text, float fontSize,
                               Vec2 size, Vec2 anchoredPosition = {});
  // A coin drawn from two circles.
  static Node* CreateCoinIcon(Node* parent, float diameter, Vec2 anchoredPosition = {});
  // The coin counter: a dark pill with the coin icon and the live CoinTotal.
  static Node* CreateCoinCounter(Node* parent, Vec2 anchoredPosition);
  // A rectangle over the whole parent in one colour (backgrounds, fades, shades).
  static Image* CreateFullScreen(Node* parent, const std::string& name, Color color);
  // Anchors a rectangle to a point of its parent (0..1 on each axis), keeping its size.
  static void Anchor(RectTransform* rect, Vec2 anchor, Vec2 anchoredPosition);

  // Binds a label to a term of the term tables (with these parameters set on it): it follows the
  // chosen language, live.
  static void Localize(Label* label, const std::string& termKey, const TermParams& params = {});
  // Binds the label to the term when the tables have it, else shows fallback as written (a name
  // without a term of its own).
  static void LocalizeOr(Label* label, const std::string& termKey, const std::string& fallback);
  // The caption of a button made by CreateButton.
  static Label* Caption(Button* button);
  // A button whose caption is a term.
  static Button* CreateTermButton(Node* parent, const std::string& name, const std::string& termKey, Vec2 size,
                                  Color face, Vec2 anchoredPosition = {});
  // A text that is a term.
  static Label* CreateTermText(Node* parent, const std::string& name, const std::string& termKey, float fontSize,
                               Vec2 size, Color color, Vec2 anchoredPosition = {});
};

}  // namespace kb
