/*
 * Tests how the popup controller makes, stacks, pauses and closes popups, and its loading overlay
 * and app-open ads. Small template popups write each hook call to a shared journal, so a test can
 * compare the exact order across several popups. One fixture starts with three popups already
 * made; the other watches them being made frame by frame. Tests clear the journal just before the
 * action they check, so earlier hooks do not count.
 */
#include <gmock/gmock.h>

#include <utility>

#include "support/FlowFixture.h"
#include "flow/GameController.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Drawable.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/Ads.h"
#include "ui/PopupController.h"

namespace kb {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> g_journal;

// A popup that writes its hooks to the journal as "Name.Hook".
template <int N>
class TestPopup : public Popup {
 public:
  // The number picks the letter: 0 gives "A", 7 gives "H". Names have to differ, because the
  // making tests find popups by node name.
  static std::string Name() { return std::string(1, char('A' + N)); }
  static Popup* Create(Node* parent) {
    Node* n = UiFactory::CreateStretched(parent, Name())->GetNode();
    auto* p = n->AddComponent<TestPopup<N>>();
    p->container.Reset(UiFactory::CreateRect(n, "Container", {600, 600})->GetNode());
    return p;
  }

 protected:
  void Note(const char* hook) { g_journal.push_back(Name() + "." + hook); }
  void BeforeShow() override { Note("BeforeShow"); }
  void AfterShown() override { Note("AfterShown"); }
  void BeforeDismiss() override { Note("BeforeDismiss"); }
  void AfterDismissed() override { Note("AfterDismissed"); }
  void BeforePause() override { Note("BeforePause"); }
  void AfterPaused() override { Note("AfterPaused"); }
  void BeforeResume() override { Note("BeforeResume"); }
  void AfterResumed() override { Note("AfterResumed"); }
};
using A = TestPopup<0>;
using B = TestPopup<1>;
using C = TestPopup<2>;
// Not among the factories given to any controller here, so it stands for a popup the controller
// does not know.
class Unregistered : public Popup {};

class PopupTest : public test::FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    g_journal.clear();
    // The ad requests are counted in static state, so they are reset to keep one test's requests
    // out of the next.
    Ads::Reset();
    popups = PopupController::Create(*engine, {&A::Create, &B::Create, &C::Create});
    Steps(1);
    // One frame is too early for any popup to have been made; asking for the first one makes all
    // three, so every test starts with valid pointers.
    a = popups->GetPopup<A>();
    b = popups->GetPopup<B>();
    c = popups->GetPopup<C>();
  }

  // Copies the open popups from the bottom up: the last element is the one on top.
  std::vector<Popup*> Stack() const { return {popups->Popups().begin(), popups->Popups().end()}; }
  float Alpha(Popup* p) const { return p->canvasGroup->Alpha(); }

  PopupController* popups = nullptr;
  Popup *a = nullptr, *b = nullptr, *c = nullptr;
};

// The game's first frame is drawn without making the popups: they are made four a frame from
// the frame after the controller's first, and all at once as soon as one is asked for.
class PopupMakingTest : public test::FlowFixture {
 protected:
  template <int... N>
  PopupController* Controller(std::integer_sequence<int, N...>) {
    // Expands to one factory per number, so kNine registers nine distinct popup types.
    return PopupController::Create(*engine, {&TestPopup<N>::Create...});
  }
  template <int... N>
  int Made(PopupController* popups, std::integer_sequence<int, N...>) {
    // Adds 1 for each popup whose node is found under the canvas. The node tree is searched
    // directly because asking the controller for a popup would make them all.
    return ((popups->canvas->GetNode()->FindDeep(TestPopup<N>::Name()) ? 1 : 0) + ...);
  }
  static constexpr auto kNine = std::make_integer_sequence<int, 9>{};
};

TEST_F(PopupMakingTest, PopupsAreMadeAFewAFrameAfterTheFirstFrame) {
  PopupController* popups = Controller(kNine);
  std::vector<int> made;
  for (int frame = 0; frame < 5; ++frame) {
    Steps(1);
    made.push_back(Made(popups, kNine));
  }
  // Counts after each frame: none in the first, then four at a time, 4 and 8, then the ninth; the
  // fifth frame adds nothing.
  EXPECT_THAT(made, ElementsAre(0, 4, 8, 9, 9));
  EXPECT_TRUE(popups->IsInitialized());
}

TEST_F(PopupMakingTest, AskingForAPopupBeforeTheyAreMadeMakesThemAll) {
  PopupController* popups = Controller(kNine);
  Steps(1);
  ASSERT_EQ(Made(popups, kNine), 0);
  const size_t before = popups->canvas->GetNode()->ChildCount();  // the loading overlay
  // The eighth of nine: a first batch of four would not contain it, so the request cannot be met
  // by making just one batch.
  EXPECT_NE(popups->Show<TestPopup<7>>(), nullptr);
  EXPECT_EQ(Made(popups, kNine), 9);
  // Long enough for the regular batches to have made all nine, so a second copy would show up in
  // the child count.
  Steps(3);
  EXPECT_EQ(popups->canvas->GetNode()->ChildCount(), before + 9);  // none made twice
}

TEST_F(PopupTest, PausedPopupComesBackWithoutAnimationWhenTheOneAboveCloses) {
  popups->Show<A>();
  Seconds(0.5f);
  popups->Show<B>(std::any{}, ShowAction::PauseCurrent);
  EXPECT_THAT(Stack(), ElementsAre(a, b));
  // A paused popup stays active and is hidden by its alpha alone, with its touches off.
  EXPECT_TRUE(a->GetNode()->ActiveSelf());
  EXPECT_EQ(Alpha(a), 0);
  EXPECT_FALSE(a->AcceptsTouches());
  // Lets B's entry finish, so the dismissal starts from a settled state.
  Seconds(0.5f);

  g_journal.clear();
  popups->Dismiss(b);
  // B is finished completely before A resumes. No frame runs between the dismissal and the checks
  // below, so full alpha and scale show that A returns without an animation.
  EXPECT_THAT(g_journal, ElementsAre("B.BeforeDismiss", "B.AfterDismissed", "A.BeforeResume", "A.AfterResumed"));
  EXPECT_EQ(Alpha(a), 1);
  EXPECT_EQ(a->container->LocalScale(), Vec2(1, 1));
  EXPECT_TRUE(a->AcceptsTouches());
  EXPECT_FALSE(b->GetNode()->ActiveSelf());
}

TEST_F(PopupTest, DismissCurrentClosesTheOneBelowFirstAndTheLastCloseGivesTheLevelItsTouchBack) {
  Node* scene = engine->CreateNode("GameController");
  scene->AddComponent<GameController>();
  popups->Show<A>();
  EXPECT_FALSE(engine->System<InputSystem>().TouchEnabled());
  g_journal.clear();
  popups->Show<B>(std::any{}, ShowAction::DismissCurrent);
  // All four hooks run inside the Show call: A is closed before B's first hook, so the two are
  // never open together.
  EXPECT_THAT(g_journal, ElementsAre("A.BeforeDismiss", "A.AfterDismissed", "B.BeforeShow", "B.AfterShown"));
  EXPECT_THAT(Stack(), ElementsAre(b));
  EXPECT_FALSE(a->GetNode()->ActiveSelf());

  popups->Dismiss(b);
  EXPECT_TRUE(Stack().empty());
  // Touch went off with the first popup and returns only now that the stack is empty.
  EXPECT_TRUE(engine->System<InputSystem>().TouchEnabled());
}

TEST_F(PopupTest, ShowingTheTopAgainChangesNothingAndAPopupLowerDownMovesUp) {
  popups->Show<A>(std::any(1));
  g_journal.clear();
  // A is already on top, so the call is ignored entirely: no hooks run and the new data is
  // dropped, leaving 1.
  popups->Show<A>(std::any(2));
  EXPECT_TRUE(g_journal.empty());
  EXPECT_EQ(std::any_cast<int>(a->data), 1);

  // Longer than the 0.25 s entry, so the alpha checked next is not a value from the middle of the
  // animation.
  Seconds(0.3f);
  popups->Show<B>(std::any{}, ShowAction::DoNothing);
  EXPECT_EQ(Alpha(a), 1);  // open underneath, still drawn
  g_journal.clear();
  // A lies below B here, so this counts as a real show: A moves to the top, takes the new data and
  // runs its show hooks again, without any dismiss hooks.
  popups->Show<A>(std::any(3), ShowAction::DoNothing);
  EXPECT_THAT(Stack(), ElementsAre(b, a));
  EXPECT_THAT(g_journal, ElementsAre("A.BeforeShow", "A.AfterShown"));
  EXPECT_EQ(std::any_cast<int>(a->data), 3);
  EXPECT_GT(a->Order(), b->Order());
}

TEST_F(PopupTest, DismissingOneBelowTheTopResumesTheTopAndOrdersStayConsecutive) {
  const int base = popups->canvas->SortingOrder();
  popups->Show<A>();
  popups->Show<B>(std::any{}, ShowAction::DoNothing);
  popups->Show<C>(std::any{}, ShowAction::PauseCurrent);
  EXPECT_EQ((std::vector<int>{a->Order(), b->Order(), c->Order()}), (std::vector<int>{base + 1, base + 2, base + 3}));
  g_journal.clear();
  // With the bottom popup gone the others move down one: B from base + 2 to base + 1, C from base
  // + 3 to base + 2. The resume hooks go to C, the top, although it was never paused, while B
  // below gets none.
  popups->Dismiss(a);
  EXPECT_THAT(Stack(), ElementsAre(b, c));
  EXPECT_THAT(g_journal, ElementsAre("A.BeforeDismiss", "A.AfterDismissed", "C.BeforeResume", "C.AfterResumed"));
  EXPECT_EQ(b->Order(), base + 1);
  EXPECT_EQ(c->Order(), base + 2);

  // B is still paused under C at this point, so this also covers closing a popup that is hidden.
  popups->DismissAll();
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(b->GetNode()->ActiveSelf());
  EXPECT_FALSE(c->GetNode()->ActiveSelf());
}

TEST_F(PopupTest, EntryGrowsOrShrinksOnUnscaledTime) {
  engine->MutableTime().SetTimeScale(0);  // a paused game still shows its popups
  popups->Show<A>();
  EXPECT_FALSE(a->AcceptsTouches());
  EXPECT_EQ(a->container->LocalScale().x, 0);
  // Partway through the entry, so scale and alpha must lie between their ends; the 0.15 s below
  // completes the 0.25 s.
  Seconds(0.1f);
  EXPECT_GT(a->container->LocalScale().x, 0);
  EXPECT_LT(Alpha(a), 1);
  Seconds(0.15f);
  EXPECT_EQ(a->container->LocalScale(), Vec2(1, 1));
  EXPECT_EQ(Alpha(a), 1);
  EXPECT_TRUE(a->AcceptsTouches());

  // Has to be set before the show. This entry starts at twice the size and shrinks, with full
  // alpha from the start instead of a fade.
  b->isAnimScaleDown = true;
  popups->Show<B>();
  EXPECT_EQ(b->container->LocalScale(), Vec2(2, 2));
  EXPECT_EQ(Alpha(b), 1);
  Seconds(0.25f);
  EXPECT_EQ(b->container->LocalScale(), Vec2(1, 1));
}

TEST_F(PopupTest, UnknownPopupsAreReportedAndChangeNothing) {
  popups->Show<A>();
  // An unknown type gives null, so callers must check the result; dismissing one only logs, and A
  // stays open.
  EXPECT_EQ(popups->Show<Unregistered>(), nullptr);
  popups->Dismiss<Unregistered>();
  EXPECT_TRUE(Logged("Cannot find that popup!"));
  EXPECT_THAT(Stack(), ElementsAre(a));
}

TEST_F(PopupTest, LoadingOverlayHidesAfterASecondEvenWhenEveryTweenIsStopped) {
  popups->PlayLoading();
  EXPECT_TRUE(UtilsMain::isShowLoading);
  EXPECT_TRUE(popups->IsLoadingShown());
  popups->HideLoading();
  Seconds(0.5f);
  // Stops every tween halfway through the wait. The overlay must still be up now and gone at 1.05
  // s, so its hiding cannot depend on a tween.
  Tweens::KillAll(*engine);
  EXPECT_TRUE(popups->IsLoadingShown());
  Seconds(0.55f);
  EXPECT_FALSE(popups->IsLoadingShown());
  EXPECT_FALSE(UtilsMain::isShowLoading);
  popups->HideLoading();  // already hidden: nothing
  EXPECT_FALSE(UtilsMain::isShowLoading);
}

TEST_F(PopupTest, ReturningToTheGameAsksForAnAppOpenAdExceptTheFirstTimeAndAfterAFullScreenAd) {
  // Uses up the exemption for the first return, so the next call is held back by the pause flag
  // alone.
  popups->OnApplicationResume();
  EXPECT_EQ(Ads::Requests().openAds, 0);
  UtilsMain::pauseGame = true;
  popups->OnApplicationResume();
  EXPECT_EQ(Ads::Requests().openAds, 0);
  // The flag excuses a single return and is cleared by it, which is why the third call does ask
  // for an ad.
  EXPECT_FALSE(UtilsMain::pauseGame);
  popups->OnApplicationResume();
  EXPECT_EQ(Ads::Requests().openAds, 1);
}

}  // namespace
}  // namespace kb
