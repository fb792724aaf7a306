#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "support/FlowFixture.h"
#include "ui/ButtonCustom.h"
#include "ui/ButtonScroll.h"
#include "ui/MoveOutAnimation.h"
#include "ui/ScrollRectScript.h"
#include "services/SoundController.h"
#include "ui/ToggleButton.h"
#include "ui/UiStyle.h"

namespace kb {
namespace {

// One screen canvas with the sound player, as every scene has.
class WidgetsTest : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    camera = Canvas::CreateInterfaceCamera(*engine);
    canvas = Canvas::CreateScreenCanvas(*engine, "Canvas", camera);
    engine->CreateNode("SoundController")->AddComponent<SoundController>();
    button = static_cast<ButtonCustom*>(UiStyle::CreateButton(canvas->GetNode(), "Go", "Go", {300, 120}, Palette::Green));
    button->onClick.Connect([this] { ++clicks; });
    Steps(1);
  }
  Vec2 ScreenOf(Node* n) const { return camera->WorldToScreenPoint(n->GetComponent<RectTransform>()->WorldRect().Center()); }
  int Clicks(const char* clip) const {
    int n = 0;
    for (const AudioRequest& r : engine->System<AudioSystem>().Requests()) n += r.clip == clip;
    return n;
  }

  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  ButtonCustom* button = nullptr;
  int clicks = 0;
};

TEST_F(WidgetsTest, AButtonShrinksUnderTheFingerAndClicksWithItsSoundOnRelease) {
  InputInjector input(*engine);
  input.PointerDown(ScreenOf(button->GetNode()));
  Steps(3);
  EXPECT_NEAR(button->GetNode()->LocalScale().x, 0.9f, 1e-4);
  EXPECT_NEAR(button->GetNode()->LocalScale().y, 0.9f, 1e-4);
  EXPECT_EQ(clicks, 0);
  input.PointerUp(ScreenOf(button->GetNode()));
  Steps(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Clicks("ButtonClick"), 1);
  EXPECT_EQ(button->GetNode()->LocalScale(), (Vec2{1, 1}));
}

TEST_F(WidgetsTest, APressDraggedOffTheButtonRestoresItWithoutAClick) {
  InputInjector input(*engine);
  const Vec2 at = ScreenOf(button->GetNode());
  input.PointerDown(at);
  Steps(3);
  input.PointerMove(at + Vec2{0, 400});
  Steps(2);
  EXPECT_FALSE(button->isMoveEnter);
  input.PointerUp(at + Vec2{0, 400});
  Steps(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Clicks("ButtonClick"), 0);
  EXPECT_EQ(button->GetNode()->LocalScale(), (Vec2{1, 1}));
}

TEST_F(WidgetsTest, AButtonThatCannotClickNeitherShrinksNorClicks) {
  button->canClick = false;
  InputInjector input(*engine);
  input.PointerDown(ScreenOf(button->GetNode()));
  Steps(3);
  EXPECT_EQ(button->GetNode()->LocalScale(), (Vec2{1, 1}));
  input.PointerUp(ScreenOf(button->GetNode()));
  Steps(2);
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, ScrollingAListDoesNotClickTheButtonUnderTheFinger) {
  ScrollRect* scroll = UiFactory::CreateScrollView(canvas->GetNode(), "List", {600, 600}, {600, 2000});
  scroll->horizontal = false;
  scroll->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -600});
  auto* inList = static_cast<ButtonCustom*>(UiStyle::CreateButton(scroll->Content()->GetNode(), "Row", "Row", {300, 120}, Palette::Blue));
  inList->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -200});
  int rowClicks = 0;
  inList->onClick.Connect([&] { ++rowClicks; });
  Steps(2);
  InputInjector input(*engine);
  const Vec2 at = ScreenOf(inList->GetNode());
  input.PointerDown(at);
  Steps(2);
  for (int i = 1; i <= 4; ++i) {
    input.PointerMove(at + Vec2{0, 12.0f * i});
    Steps(1);
  }
  input.PointerUp(at + Vec2{0, 48});
  Steps(2);
  EXPECT_EQ(rowClicks, 0);
  EXPECT_EQ(inList->GetNode()->LocalScale(), (Vec2{1, 1}));
}

TEST_F(WidgetsTest, HoldingAScrollArrowScrollsUntilReleased) {
  ScrollRect* scroll = UiFactory::CreateScrollView(canvas->GetNode(), "Rooms", {600, 300}, {3000, 300});
  scroll->vertical = false;
  for (int i = 0; i < 5; ++i) UiFactory::CreateRect(scroll->Content()->GetNode(), "Room", {600, 300});
  auto* scroller = scroll->GetNode()->AddComponent<ScrollRectScript>();
  Image* arrow = UiFactory::CreateImage(canvas->GetNode(), "Right", {120, 120}, Palette::Gold);
  arrow->GetRectTransform()->SetAnchoredPosition({0, 500});
  auto* right = arrow->GetNode()->AddComponent<ButtonScroll>();
  right->isRightButton = true;
  right->scrollRectScript.Reset(scroller);
  Steps(2);
  scroller->FocusOnCurrentRoom(2);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3);
  InputInjector input(*engine);
  input.PointerDown(ScreenOf(arrow->GetNode()));
  Steps(11);
  const float held = scroll->HorizontalNormalizedPosition();
  EXPECT_NEAR(held, 0.7f, 0.03f);
  input.PointerUp(ScreenOf(arrow->GetNode()));
  Steps(5);
  EXPECT_FALSE(scroller->mouseDown);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), held, 0.021f);
  scroller->ButtonRightIsPressed();
  Steps(60);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
}

TEST_F(WidgetsTest, AToggleMarkerShowsItsBackgroundOnlyWhenChecked) {
  Node* bg = UiFactory::CreateRect(canvas->GetNode(), "Bg")->GetNode();
  auto* toggle = canvas->GetNode()->AddComponent<ToggleButton>();
  toggle->bg.Reset(bg);
  toggle->SetIsCheck(true);
  EXPECT_TRUE(bg->ActiveSelf());
  toggle->SetIsCheck(false);
  EXPECT_FALSE(bg->ActiveSelf());
}

// A widget whose place is the parent's origin comes back there after sliding out.
TEST_F(WidgetsTest, ASlideOutFromTheOriginComesBackToTheOrigin) {
  Node* widget = engine->CreateNode("Widget");
  auto* slide = widget->AddComponent<MoveOutAnimation>();
  slide->Reset();
  EXPECT_EQ(widget->LocalPosition(), (Vec2{}));
  widget->SetLocalPosition({5, 5});
  slide->Reset();  // before any slide out, it stays where it was put
  EXPECT_EQ(widget->LocalPosition(), (Vec2{5, 5}));
  widget->SetLocalPosition({});
  slide->Play();
  Seconds(1);
  EXPECT_EQ(widget->LocalPosition(), (Vec2{0, 100}));
  slide->Reset();
  EXPECT_EQ(widget->LocalPosition(), (Vec2{}));
}

}  // namespace
}  // namespace kb
