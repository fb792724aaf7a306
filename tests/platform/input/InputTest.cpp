/*
 * Runs the whole way of a touch, from an injected press, move or release to what the scene makes
 * of it. InputInjector queues the input, engine.Step lets InputSystem turn it into fingers and hit
 * tests, and the result shows up as pointer events, selections, button clicks or scrolling. A test
 * therefore has to step after injecting before it looks. The fixture gives each test a main camera
 * that leaves the interface layer out and a world canvas for the level; tests of the interface add
 * their own camera and screen canvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/FingerFilter.h"
#include "platform/input/FingerSelectable.h"
#include "platform/input/InputInjector.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerHandler.h"
#include "platform/input/PointerRaycaster.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"

namespace kb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Writes down every pointer event its node gets.
class Probe : public Component, public PointerHandler {
 public:
  // Probes share one list, which is how the order of events between nodes can be checked. A probe
  // without a list stays silent.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData&) override { Write("down"); }
  void OnPointerUp(const PointerEventData&) override { Write("up"); }
  void OnPointerClick(const PointerEventData&) override { Write("click"); }
  void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
  void OnPointerExit(const PointerEventData&) override { Write("exit"); }

 private:
  // An entry is the node's name and the event, such as "Hero down".
  void Write(const std::string& what) {
    if (log) log->push_back(GetNode()->Name() + " " + what);
  }
};

// Moves its node with the fingers that selected it, through the camera, as the hero's drag does.
class DragFollow : public Component {
 public:
  FingerFilter use{false};
  Camera* camera = nullptr;
  int steps = 0;

 protected:
  // The selectable is looked up once, here, so it must already be on the node when this runs.
  void Awake() override { use.SetRequiredSelectable(GetNode()->GetComponent<FingerSelectable>()); }
  void Update() override {
    Vec2 delta = FingerFilter::ScreenDelta(use.UpdateAndGetFingers(GetEngine().System<InputSystem>()));
    // Skips frames in which the fingers moved less than 1e-5 points, so steps counts real moves
    // only.
    if (delta.SqrLength() < 1e-10f) return;
    // The position goes to the screen, is shifted there by the fingers' movement and comes back to
    // the world. At 100 points a unit a move of 250 points becomes 2.5 units, whatever the
    // finger's distance from the node's centre.
    Vec2 screen = camera->WorldToScreenPoint(GetNode()->Position());
    Vec2 world;
    // When the point cannot be brought back to the world the node stays where it is.
    if (!RectTransform::ScreenPointToWorldPoint(screen + delta, camera, &world)) return;
    GetNode()->SetPosition(world);
    ++steps;
  }
};

// The engine is declared first because the injector is built on it; members are destroyed in
// reverse, so the injector goes before the engine.
struct InputFixture : ::testing::Test {
  Engine engine;
  Camera* camera = nullptr;
  Canvas* level = nullptr;
  InputInjector inject{engine};
  std::vector<std::string> log;

  void SetUp() override {
    Node* cam = engine.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    // The main camera leaves out the interface layer, so that layer belongs to the interface
    // camera that some tests add.
    camera->SetCullingMask(Layers::kAll & ~Layers::Mask(Layers::kUI));
    level = Canvas::CreateWorldCanvas(engine, "Level", {1080, 1920}, {0, 0});
  }
  Probe* AddProbe(Node* n) {
    auto* p = n->AddComponent<Probe>();
    p->log = &log;
    return p;
  }
  // A room: an interface image with a box collider over its rectangle.
  Node* Room(const std::string& name, Vec2 pos) {
    Image* img = UiFactory::CreateImage(level->GetNode(), name, {300, 300}, Color::Hex(0x808080));
    img->GetRectTransform()->SetAnchoredPosition(pos);
    // The collider has the same size as the image, in the canvas's own units.
    img->GetNode()->AddComponent<BoxCollider2D>()->SetSize({300, 300});
    img->GetNode()->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    return img->GetNode();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
};

TEST_F(InputFixture, DragMovesTheSelectableByExactlyThePointerMovement) {
  Node* home = Room("Home", {-300, 0});
  Node* visit = Room("Visit", {300, 0});
  AddProbe(home);
  AddProbe(visit);
  // A child of Home, so that a finger on the hero is inside Home as well. The rectangle has no
  // image: his collider is what the finger hits.
  Node* hero = UiFactory::CreateRect(home, "Hero", {80, 120}, {0, -50})->GetNode();
  auto* body = hero->AddComponent<Rigidbody2D>();
  // Without this the body would fall, and the distances below would not be the drag's alone.
  body->SetGravityScale(0);
  auto* coll = hero->AddComponent<BoxCollider2D>();
  coll->SetSize({80, 120});
  auto* selectable = hero->AddComponent<FingerSelectable>();
  auto* drag = hero->AddComponent<DragFollow>();
  drag->camera = camera;
  AddProbe(hero);
  int selected = 0, deselected = 0;
  // Picked up, the hero takes no touches of his own, so the rooms under the finger are seen.
  selectable->Selected.Connect([&](const Finger* f) {
    ++selected;
    EXPECT_EQ(f->index, 0);
    coll->SetEnabled(false);
  });
  selectable->Deselected.Connect([&] { ++deselected; });
  Step();

  Vec2 start = hero->Position();
  Vec2 screen = camera->WorldToScreenPoint(start);
  inject.PointerDown(screen);
  Step();
  EXPECT_TRUE(selectable->IsSelected());
  // Entering reaches the parent too, but the press goes to the hit node alone.
  EXPECT_EQ(log, (std::vector<std::string>{"Hero enter", "Home enter", "Hero down"}));
  log.clear();
  // The finger starts at x = -300 on the level. 250 further is -50, between the rooms, as Home
  // ends at -150 and Visit starts at 150; 600 further is 300, the middle of Visit.
  inject.PointerMove(screen + Vec2{250, 20});
  Step();
  inject.PointerMove(screen + Vec2{600, 40});
  Step();
  // One step per move; the frame of the press did not move him.
  EXPECT_EQ(drag->steps, 2);
  EXPECT_NEAR(hero->Position().x - start.x, 6.0f, 1e-4f);  // 600 points at 100 points a unit
  EXPECT_NEAR(hero->Position().y - start.y, 0.4f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"Hero exit", "Home exit", "Visit enter"}));
  log.clear();

  inject.PointerUp(screen + Vec2{600, 40});
  Step();
  EXPECT_FALSE(selectable->IsSelected());
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(deselected, 1);
  // The release goes to the node that was pressed, though the finger is over Visit by then.
  EXPECT_EQ(log, (std::vector<std::string>{"Hero up", "Visit exit"}));  // no click: released elsewhere
  // A released finger is still listed in the frame of its release and gone in the next.
  Step();
  EXPECT_TRUE(engine.System<InputSystem>().Fingers().empty());

  // With touch input off the finger selects nothing and the filter sees no finger.
  coll->SetEnabled(true);
  Step();
  engine.System<InputSystem>().SetTouchEnabled(false);
  Vec2 before = hero->Position();
  screen = camera->WorldToScreenPoint(before);
  inject.PointerDown(screen);
  Step();
  inject.PointerMove(screen + Vec2{100, 0});
  Step();
  EXPECT_FALSE(selectable->IsSelected());
  // Compared exactly: he must not have moved at all.
  EXPECT_EQ(hero->Position(), before);
}

TEST_F(InputFixture, HitTestingPicksTheTopmost) {
  // Makes a box of 2 by 2 units at the origin; a negative order leaves the drawable out.
  auto world = [&](const std::string& name, int order, Node* parent = nullptr) {
    Node* n = engine.CreateNode(name, parent);
    n->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    if (order >= 0) n->AddComponent<ShapeRenderer>()->SetSortingOrder(order);
    return n;
  };
  Node* back = world("Back", 0);
  world("Child", -1, back);  // no drawable: after its parent in hierarchy order
  world("Front", 3);
  // It would win by its order of 9, but its layer keeps it out of the results.
  world("Hidden", 9)->SetLayer(PointerRaycaster::kIgnoreRaycastLayer);
  auto names = [&](Vec2 screen) {
    std::vector<std::string> out;
    for (auto& h : PointerRaycaster::RaycastAll(engine, screen)) out.push_back(h.node->Name());
    return out;
  };
  // The middle of the 1080 by 1920 screen, where the main camera sees the world's origin.
  Vec2 center{540, 960};
  EXPECT_EQ(names(center), (std::vector<std::string>{"Front", "Child", "Back"}));

  // An interface panel seen by a camera of higher depth is above the whole world.
  Camera* ui = Canvas::CreateInterfaceCamera(engine);
  // The interface camera now looks at a place far from the boxes, so the same screen point has to
  // be turned into a world point separately for each camera.
  ui->GetNode()->SetLocalPosition({0, 100});
  Canvas* screenCanvas = Canvas::CreateScreenCanvas(engine, "Screen", ui);
  Image* panel = UiFactory::CreateImage(screenCanvas->GetNode(), "Panel", {400, 400}, Color::White());
  // The caption covers the whole panel and is drawn over it, yet the panel must be the node that
  // is hit.
  UiFactory::CreateLabel(panel->GetNode(), "Caption", "not a target", 30, {400, 400});
  auto top = engine.System<InputSystem>().RaycastScreen(center);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->node, panel->GetNode());
  EXPECT_TRUE(top->overInterface);
  EXPECT_EQ(top->camera, ui);
  // 250 points from the middle: the panel reaches 200 and the boxes, at 100 points a unit, reach
  // 100.
  EXPECT_EQ(names({540 + 250, 960}), std::vector<std::string>{});  // outside the panel and the boxes

  // A group that does not block lets touches through to the world below.
  panel->GetNode()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(names(center).front(), "Front");
}

TEST_F(InputFixture, CanvasGroupBlocksTouchesAndInteractableStopsButtons) {
  Camera* ui = Canvas::CreateInterfaceCamera(engine);
  Canvas* screen = Canvas::CreateScreenCanvas(engine, "Screen", ui);
  Button* button = UiFactory::CreateButton(screen->GetNode(), "Play", "Play", {300, 120}, Color::Hex(0x2fb36d));
  int clicks = 0;
  button->onClick.Connect([&] { ++clicks; });
  // Made after the button and as large as the screen, so it lies over it.
  Image* popup = UiFactory::CreateImage(screen->GetNode(), "Popup", {1080, 1920}, Color(0, 0, 0, 0.5f));
  auto* group = popup->GetNode()->AddComponent<CanvasGroup>();
  Step();
  Vec2 at{540, 960};

  // A tap is a press and a release handled within one step.
  inject.Tap(at);
  Step();
  EXPECT_EQ(clicks, 0);  // the popup's dim takes the touch
  // The popup is still there and still on top; it just no longer takes the touch.
  group->SetBlocksRaycasts(false);
  inject.Tap(at);
  Step();
  EXPECT_EQ(clicks, 1);
  // This group sits on the button itself, so it can stop the button without touching the popup.
  auto* buttonGroup = button->GetNode()->AddComponent<CanvasGroup>();
  buttonGroup->SetInteractable(false);
  inject.Tap(at);
  Step();
  EXPECT_EQ(clicks, 1);
  buttonGroup->SetInteractable(true);

  // Pressed, dragged off and released: no click; the pressed look goes back.
  inject.PointerDown(at);
  Step();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->pressedColor);
  // Screen y grows upwards, so this is 760 points below the middle, while the button reaches just
  // 60.
  inject.PointerMove({540, 200});
  Step();
  inject.PointerUp({540, 200});
  Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(button->TargetGraphic()->Tint(), button->normalColor);

  // Touch input off is for the level: interface buttons still work.
  engine.System<InputSystem>().SetTouchEnabled(false);
  inject.Tap(at);
  Step();
  EXPECT_EQ(clicks, 2);
  // This switch is the wider one: it silences the interface as well.
  engine.System<InputSystem>().SetPointerEventsEnabled(false);
  inject.Tap(at);
  Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(InputFixture, DragInAScrollViewScrollsInsteadOfClicking) {
  Camera* ui = Canvas::CreateInterfaceCamera(engine);
  Canvas* screen = Canvas::CreateScreenCanvas(engine, "Screen", ui);
  // The content is 2000 high in a view of 800, which leaves 1200 to scroll; the limits below are
  // this number.
  ScrollRect* scroll = UiFactory::CreateScrollView(screen->GetNode(), "List", {600, 800}, {600, 2000});
  scroll->horizontal = false;
  Button* item = UiFactory::CreateButton(scroll->Content()->GetNode(), "Item", "Item", {500, 150}, Color::White());
  auto* itemRect = item->GetNode()->GetComponent<RectTransform>();
  // Anchored to the top centre of the content, so the offset counts down from the top edge.
  itemRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  itemRect->SetAnchoredPosition({0, -400});  // centred on the screen while the list is at its top
  int clicks = 0;
  item->onClick.Connect([&] { ++clicks; });
  Step();
  // The normalised position runs from 1 at the top to 0 at the bottom.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
  Vec2 at{540, 960};
  inject.PointerDown(at);
  Step();
  // Five moves of 60 points, one per frame, make the 300 expected below.
  for (int i = 1; i <= 5; ++i) {
    inject.PointerMove(at + Vec2{0, 60.0f * i});
    Step();
  }
  float moved = scroll->Content()->AnchoredPosition().y;
  EXPECT_NEAR(moved, 300, 1e-2f);  // the content stayed under the finger
  // Once the drag has become scrolling the item loses its press, which is why the release cannot
  // click it.
  EXPECT_FALSE(item->IsPressed());
  inject.PointerUp(at + Vec2{0, 300});
  Step();
  EXPECT_EQ(clicks, 0);
  // It glides on, slows down and stops, never past the bottom end.
  EXPECT_GT(scroll->Content()->AnchoredPosition().y, moved);
  // Ten seconds, ample for the glide to die out; the velocity must then be exactly zero and not
  // merely small.
  Step(600);
  EXPECT_EQ(scroll->Velocity(), Vec2{});
  EXPECT_LE(scroll->Content()->AnchoredPosition().y, 1200 + 1e-2f);
  scroll->SetVerticalNormalizedPosition(0);
  Step();
  EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 1200, 1e-2f);
  // Pushes on from the bottom end: half a second at this speed would run far past it if the
  // content were not held.
  scroll->SetVelocity({0, 5000});
  Step(30);
  EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, 1200, 1e-2f);

  // A tap without moving clicks.
  scroll->SetVerticalNormalizedPosition(1);
  Step();
  // Back at the top, the item is under the middle of the screen again.
  inject.Tap(at);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputFixture, SdlMouseAndTouchEventsBecomeScreenPoints) {
  auto& input = engine.System<InputSystem>();
  using Phase = InputInjector::Phase;
  // Mouse points count from the top of the window, screen points from the bottom: 1920 - 200 =
  // 1720.
  inject.Mouse(Phase::Down, {100, 200});
  // Touches come as fractions of the window, also from the top: 0.25 * 1080 = 270 and (1 - 0.75) *
  // 1920 = 480. The device's own id 12345 is not the finger's index.
  inject.DeviceTouch(Phase::Down, 12345, {0.25f, 0.75f});
  Step();
  EXPECT_TRUE(input.PointerWentDown());
  ASSERT_NE(input.FindFinger(InputSystem::kMouseFinger), nullptr);
  EXPECT_EQ(input.FindFinger(InputSystem::kMouseFinger)->screenPosition, (Vec2{100, 1720}));
  ASSERT_NE(input.FindFinger(0), nullptr);  // the first real finger takes index 0
  EXPECT_EQ(input.FindFinger(0)->screenPosition, (Vec2{270, 480}));
  inject.DeviceTouch(Phase::Up, 12345, {0.25f, 0.75f});
  Step();
  EXPECT_TRUE(input.PointerWentUp());
  EXPECT_TRUE(input.PointerHeld());  // the mouse is still down
  Step();
  EXPECT_EQ(input.FindFinger(0), nullptr);
}

}  // namespace
}  // namespace kb
