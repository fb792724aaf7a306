/*
 * Checks the small interface widgets one at a time on a bare canvas, without loading a game scene.
 * Buttons, lists and scroll arrows are driven by injected pointer events at screen points worked
 * out through the interface camera, while the animations simply run on stepped time and are
 * sampled at chosen moments. Input and component updates take effect only as the engine steps, so
 * most checks follow a Steps or Seconds call; those that do not are testing an immediate effect.
 * The fixture's button, its click counter and the audio request log are shared by the pointer
 * tests.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "support/FlowFixture.h"
#include "ui/ButtonCustom.h"
#include "ui/ButtonScroll.h"
#include "ui/HammerAnimation.h"
#include "ui/JumpAnimation.h"
#include "ui/MedalTotal.h"
#include "ui/MoveTo.h"
#include "ui/SkeletonGetter.h"
#include "ui/SlideShow.h"
#include "ui/SpannerAnimation.h"
#include "ui/TurnAroundAnimation.h"
#include "ui/WavyAnimation.h"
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
  // The order matters: the canvas needs the camera, and the button needs the canvas. The closing
  // step lets the new components run once before a test touches them.
  void SetUp() override {
    FlowFixture::SetUp();
    camera = Canvas::CreateInterfaceCamera(*engine);
    canvas = Canvas::CreateScreenCanvas(*engine, "Canvas", camera);
    engine->CreateNode("SoundController")->AddComponent<SoundController>();
    // The cast is unchecked, so it holds only while UiStyle::CreateButton puts a ButtonCustom on
    // the node.
    button = static_cast<ButtonCustom*>(UiStyle::CreateButton(canvas->GetNode(), "Go", "Go", {300, 120}, Palette::Green));
    button->onClick.Connect([this] { ++clicks; });
    Steps(1);
  }
  // Pointer events take screen points, so the centre of the widget's world rectangle is projected
  // through the interface camera. It is worked out at the time of the call and does not follow a
  // widget that moves later.
  Vec2 ScreenOf(Node* n) const { return camera->WorldToScreenPoint(n->GetComponent<RectTransform>()->WorldRect().Center()); }
  // Counts requests of whatever kind that name the clip, over the whole log, which this fixture
  // never clears itself.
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
  // Pressing alone must not click; the click and its sound belong to the release.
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
  // 400 pixels up is meant to be well clear of a button 120 high. The scale must return to 1 even
  // though the release happens elsewhere.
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
  // Only vertical dragging is left on, matching content that is 2000 high in a view of 600.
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
  // Four moves of 12 pixels with a step after each add up to 48, so the list sees a real drag
  // spread over several steps. The release is at the same 48, which adds no further movement.
  for (int i = 1; i <= 4; ++i) {
    input.PointerMove(at + Vec2{0, 12.0f * i});
    Steps(1);
  }
  input.PointerUp(at + Vec2{0, 48});
  Steps(2);
  EXPECT_EQ(rowClicks, 0);
  // The row was pressed before the drag began, so it also has to give up its pressed scale when
  // the list takes over.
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
  // Five rooms of 600 make content 3000 wide, which leaves 3000 - 600 = 2400 to scroll. Room 2
  // starts at 1200, and 1200 / 2400 gives 0.5.
  scroller->FocusOnCurrentRoom(2);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3);
  InputInjector input(*engine);
  input.PointerDown(ScreenOf(arrow->GetNode()));
  Steps(11);
  const float held = scroll->HorizontalNormalizedPosition();
  // From 0.5 to about 0.7 in 11 steps is roughly 0.02 a step. The margin of 0.03 allows for one
  // step more or less.
  EXPECT_NEAR(held, 0.7f, 0.03f);
  input.PointerUp(ScreenOf(arrow->GetNode()));
  Steps(5);
  EXPECT_FALSE(scroller->mouseDown);
  // Release may let one last step of about 0.02 through, hence 0.021. Scrolling on for all five
  // steps would add about 0.1 and fail.
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), held, 0.021f);
  // Called directly and with no release after it, so the scroll runs on. About 0.3 is left, or
  // some 15 steps, and the remaining steps check that it stops at exactly 1.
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
  // The origin equals a default position, so it could be mistaken for no stored place at all.
  // Sliding out from it shows that Reset still knows where to return.
  widget->SetLocalPosition({});
  slide->Play();
  Seconds(1);
  EXPECT_EQ(widget->LocalPosition(), (Vec2{0, 100}));
  slide->Reset();
  EXPECT_EQ(widget->LocalPosition(), (Vec2{}));
}

TEST_F(WidgetsTest, AHammerSwingsBetweenItsAnglesAndIsPutBackWhenHidden) {
  Node* hammer = engine->CreateNode("Hammer");
  // The start angle of 10 is neither end of the swing, so finding it again after hiding proves a
  // restore and not a chance position.
  hammer->SetRotation(10);
  hammer->AddComponent<HammerAnimation>();
  Seconds(1);
  EXPECT_NEAR(hammer->Rotation(), 90, 1);
  Seconds(1);
  EXPECT_NEAR(hammer->Rotation(), 0, 1);
  // A swing takes one second each way between 0 and 90, so half a second into the third is
  // halfway, at 45.
  Seconds(0.5f);
  EXPECT_NEAR(hammer->Rotation(), 45, 2);
  hammer->SetActive(false);
  // No step runs after SetActive(false), so the angle has to be put back during the call itself.
  EXPECT_FLOAT_EQ(hammer->Rotation(), 10);
}

TEST_F(WidgetsTest, ASpannerWorksItsWayRoundAQuarterTurnEveryOtherUndo) {
  Node* spanner = engine->CreateNode("Spanner");
  auto* turn = spanner->AddComponent<SpannerAnimation>();
  Seconds(1);
  EXPECT_NEAR(spanner->Rotation(), 45, 1);
  Seconds(1);
  EXPECT_NEAR(std::fmod(spanner->Rotation() + 360, 360), 0, 1);
  // Two seconds cover one turn to 45 and back. The quick turn that follows moves the base to 90
  // within a tenth of a second, so the next swing peaks at 90 + 45 = 135.
  Seconds(0.1f);
  EXPECT_NEAR(spanner->Rotation(), 90, 3);  // the quick extra turn
  EXPECT_EQ(turn->countSpanner, 2);
  Seconds(1);
  EXPECT_NEAR(spanner->Rotation(), 135, 3);
  spanner->SetActive(false);
  // Hiding puts back both the counter and the angle, so the next showing starts the cycle from its
  // beginning.
  EXPECT_EQ(turn->countSpanner, 1);
  EXPECT_FLOAT_EQ(spanner->Rotation(), 0);
}

TEST_F(WidgetsTest, AJumpRisesSwellsAndComesBackThenWaits) {
  Node* n = engine->CreateNode("Jumper");
  n->SetLocalPosition({3, 3});
  auto* jump = n->AddComponent<JumpAnimation>();
  // Checked before any step: adding the component already moves the node from (3, 3) to the
  // origin, so the hop is measured from there.
  EXPECT_EQ(n->LocalPosition(), (Vec2{0, 0}));
  Seconds(jump->duration / 2);
  EXPECT_NEAR(n->LocalPosition().y, 20, 0.5f);
  EXPECT_NEAR(n->LocalScale().x, 1.2f, 0.02f);
  Seconds(jump->duration / 2);
  EXPECT_NEAR(n->LocalPosition().y, 0, 0.5f);
  // The tight margin of 0.01 tells a node at rest from one near the end of a second hop, which
  // would still be slightly above 0.
  Seconds(jump->duration * 0.9f);
  EXPECT_NEAR(n->LocalPosition().y, 0, 0.01f);  // the pause between hops
}

TEST_F(WidgetsTest, FloatingSpinningAndAMoveOnceRunByThemselves) {
  Node* wave = engine->CreateNode("Wave");
  wave->AddComponent<WavyAnimation>();
  Node* wheel = engine->CreateNode("Wheel");
  wheel->AddComponent<TurnAroundAnimation>();
  Node* mover = engine->CreateNode("Mover");
  auto* move = mover->AddComponent<MoveTo>();
  // The fields are set after AddComponent but before the first step, so MoveTo must not settle on
  // its values while being added.
  move->Delay = 0.2f;
  move->Offset = {0, 50};
  move->Duration = 0.3f;
  Steps(2);
  // The delay of 0.2 and the move of 0.3 make 0.5 seconds, and the two steps before give a little
  // slack. The wave is at its height of 5 at about the same moment.
  Seconds(0.5f);
  EXPECT_NEAR(wave->LocalPosition().y, 5, 0.5f);
  EXPECT_NEAR(mover->LocalPosition().y, 50, 0.01f);
  Seconds(0.5f);
  EXPECT_NEAR(wave->LocalPosition().y, 0, 0.5f);
  Seconds(0.05f);
  // Adding 3600, ten full turns, keeps the angle positive whichever way the wheel spins; fmod
  // would otherwise return a negative value. For example, -90 becomes 3510, which leaves 270.
  EXPECT_GT(std::fmod(wheel->Rotation() + 3600, 360), 10);
}

TEST_F(WidgetsTest, ASlideShowOfThreeViewportsPagesFromZeroToThree) {
  RectTransform* show = UiFactory::CreateRect(canvas->GetNode(), "Show", {400, 300});
  RectTransform* content = UiFactory::CreateRect(show->GetNode(), "Content", {1200, 300});
  Node* previous = UiFactory::CreateRect(canvas->GetNode(), "Previous")->GetNode();
  Node* next = UiFactory::CreateRect(canvas->GetNode(), "Next")->GetNode();
  auto* slides = show->GetNode()->AddComponent<SlideShow>();
  slides->content.Reset(content);
  slides->viewport.Reset(show);
  slides->previousButton.Reset(previous);
  slides->nextButton.Reset(next);
  // The slide show works out its page limit some time after it is added, so the references must be
  // set first and the limit read only after this wait.
  Seconds(0.6f);
  EXPECT_EQ(slides->max, 3);
  EXPECT_FALSE(previous->ActiveSelf());
  // Two clicks more than there are pages to turn: current has to stop at 3 instead of running to
  // 5.
  for (int i = 0; i < 5; ++i) slides->OnClickNext();
  EXPECT_EQ(slides->current, 3);
  EXPECT_FALSE(next->ActiveSelf());
  EXPECT_TRUE(previous->ActiveSelf());
  Seconds(1);
  // Each page moves the content by one viewport to the left, so page 3 rests at 3 * 400 = 1200 on
  // the negative side.
  EXPECT_NEAR(content->AnchoredPosition().x, -1200, 1);
  slides->OnClickPrevious();
  EXPECT_EQ(slides->current, 2);
  EXPECT_TRUE(next->ActiveSelf());
}

TEST_F(WidgetsTest, TheMedalCounterFollowsTheMedalsAndTheSkeletonGetterListsItsSkeleton) {
  Label* text = UiFactory::CreateLabel(canvas->GetNode(), "Medals", "", 40, {200, 60});
  auto* medals = text->GetNode()->AddComponent<MedalTotal>();
  medals->textMedalTotal.Reset(text);
  Data::SetTotalGoldMedal(7);
  Steps(1);
  EXPECT_EQ(text->Text(), "7");
  Data::SetTotalGoldMedal(12);
  // No step runs between the change and this check, so the counter must react to the change itself
  // rather than poll for it in an update.
  EXPECT_EQ(text->Text(), "12");
  Data::SetFirstOpenRescuePartyInGame(true);
  // Opening the party from here uses up the first-open flag, which is set just above so that the
  // change can be seen.
  medals->ShowRescuePartyPopup();
  EXPECT_FALSE(Data::FirstOpenRescuePartyInGame());

  auto* getter = text->GetNode()->AddComponent<SkeletonGetter>();
  getter->skeletonDataAsset = "hero";
  // The list is kept in a local so that begin and end, in the search below, come from the same
  // container.
  const auto skins = getter->SkinNames();
  EXPECT_NE(std::find(skins.begin(), skins.end(), "head_knight"), skins.end());
  const auto clips = getter->AnimationNames();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "Idle"), clips.end());
}

}  // namespace
}  // namespace kb
