/*
 * Feeds injected taps, text and keys to widgets on a screen canvas and checks their state and the
 * events they raise. Injected input takes effect when the engine steps, so a Step stands between
 * an action and its check; values set from code are checked at once. Taps are given in screen
 * points, and {540, 960} is the centre, where a widget lands unless it is moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFactory.h"

namespace kb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct ScreenFixture : ::testing::Test {
  Engine engine;
  // Declared after the engine it refers to, so it is built after it and destroyed before it.
  InputInjector inject{engine};
  Canvas* canvas = nullptr;
  void SetUp() override {
    engine.CreateNode("Main Camera")->AddComponent<Camera>();
    canvas = Canvas::CreateScreenCanvas(engine, "Screen", Canvas::CreateInterfaceCamera(engine));
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
};

TEST_F(ScreenFixture, InputFieldKeepsToItsLimit) {
  InputField* field = UiFactory::CreateInputField(canvas->GetNode(), "Code", {600, 100}, "Gift code");
  field->SetCharacterLimit(6);
  std::vector<std::string> changes;
  std::string ended;
  field->onValueChanged.Connect([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.Connect([&](const std::string& t) { ended = t; });
  Step();

  inject.TypeText("ab");
  Step();
  EXPECT_EQ(field->Text(), "");  // not focused yet
  inject.Tap({540, 960});
  Step();
  EXPECT_TRUE(field->IsFocused());
  struct Case {
    std::string typed;
    std::string expected;
  } cases[] = {
      {"ab", "ab"},
      {"c\x01\xff" "d", "abcd"},                // control characters and broken UTF-8 are dropped
      {"\xc3\xa9\xc3\xa9\xc3\xa9", "abcd\xc3\xa9\xc3\xa9"},  // characters count, not bytes
      {"zz", "abcd\xc3\xa9\xc3\xa9"},            // full
  };
  // The field is not cleared between cases, so each expected text includes what was typed before.
  // In the third, "abcd" leaves room for two characters under the limit of 6, and the third
  // accented letter is lost.
  for (const Case& c : cases) {
    inject.TypeText(c.typed);
    Step();
    EXPECT_EQ(field->Text(), c.expected) << c.typed;
  }
  inject.PressKey(InputKey::Backspace);
  Step();
  EXPECT_EQ(field->Text(), "abcd\xc3\xa9");
  // Three of the cases and the backspace changed the text. Typing into the full field raised no
  // event.
  EXPECT_EQ(changes.size(), 4u);
  // rfind from position 0 is a "starts with" test, which leaves room for a caret behind the text.
  EXPECT_EQ(field->TextComponent()->Text().rfind("abcd\xc3\xa9", 0), 0u);  // shown, with the caret

  // A press elsewhere ends the edit; code cannot pass the limit either.
  inject.Tap({540, 200});
  Step(2);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, "abcd\xc3\xa9");
  field->SetText("1234567890");
  EXPECT_EQ(field->Text(), "123456");
  // Lowering the limit also cuts the text already there, from six characters to three.
  field->SetCharacterLimit(3);
  EXPECT_EQ(field->Text(), "123");
}

TEST_F(ScreenFixture, TogglesFlipAndGroupsKeepOneOn) {
  auto* group = canvas->GetNode()->AddComponent<ToggleGroup>();
  Toggle* en = UiFactory::CreateToggle(canvas->GetNode(), "English", "English", {400, 80});
  Toggle* fr = UiFactory::CreateToggle(canvas->GetNode(), "French", "Francais", {400, 80});
  // Moves English up by 200 so that a tap on the centre reaches only French.
  en->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 200});
  en->SetGroup(group);
  fr->SetGroup(group);
  en->SetIsOn(true);
  std::vector<bool> frChanges;
  fr->onValueChanged.Connect([&](bool on) { frChanges.push_back(on); });
  Step();
  EXPECT_TRUE(en->CheckGraphic()->ActiveSelf());
  EXPECT_FALSE(fr->CheckGraphic()->ActiveSelf());

  inject.Tap({540, 960});  // on the French row
  Step();
  EXPECT_TRUE(fr->IsOn());
  EXPECT_FALSE(en->IsOn());
  EXPECT_EQ(group->ActiveToggle(), fr);
  inject.Tap({540, 960});  // the only one on stays on
  Step();
  EXPECT_TRUE(fr->IsOn());
  // One event for two taps: the second changed nothing, so listeners were not called.
  EXPECT_EQ(frChanges, std::vector<bool>{true});
}

}  // namespace
}  // namespace kb
