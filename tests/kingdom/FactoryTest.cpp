/*
 * Checks how furniture is bought, rooms are finished and tabs are reached in the factory popup. A
 * test first sets the coins, unlocked levels or current room it needs, and OpenFactory then loads
 * the home scene and opens the popup on that state. Presses and drags drive it from there, and the
 * checks compare its nodes with the catalogue and with Data. A purchase is stored at once but its
 * picture changes only after Furniture::kUpgradeSeconds, so tests step the engine past that time
 * before looking at the result.
 */
#include "flow/HomeController.h"
#include "kingdom/Furniture.h"
#include "kingdom/KingdomBadge.h"
#include "kingdom/KingdomCatalogue.h"
#include "kingdom/Room.h"
#include "kingdom/RoomCollectionItem.h"
#include "kingdom/RoomPopup.h"
#include "kingdom/RoomWorker.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/GameFixture.h"
#include "ui/PopupController.h"
#include "ui/ScrollRectScript.h"

namespace kb {
namespace {

// The factory from the home screen, through taps.
class FactoryTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The helpers below read the catalogue through a pointer, so it has to exist before a test
    // calls them.
    KingdomCatalogue::Ensure();
  }
  // Returns null when the button cannot be pressed or another popup is on top, so callers assert
  // the result before using it. The home scene is loaded anew each time, and the half seconds let
  // the scene and then the popup settle.
  RoomPopup* OpenFactory() {
    engine->LoadSceneNow("HomeScene");
    Seconds(0.5f);
    if (!Press("FactoryButton")) return nullptr;
    Seconds(0.5f);
    return TopIs<RoomPopup>();
  }
  static const FactoryResources& F() { return *KingdomCatalogue::Factory; }
  // Rooms, pieces and levels all count from zero. Level 0 is the one given for free, so Levels(0,
  // 0)[1] is the first that has to be bought in the first piece of the first room.
  static const auto& Levels(size_t room, size_t piece) { return F().Rooms[room].Funitures[piece].FurnitureLevels; }
  // Sets the levels directly and not through the fix button, so a test can start from a finished
  // room.
  static void UnlockAll(size_t room) {
    for (const auto& piece : F().Rooms[room].Funitures)
      for (const auto& level : piece.FurnitureLevels) level.SetIsUnlocked(true);
  }
  // Looks in the room shown at the moment of the call, so the same index gives another piece after
  // a change of tab.
  static Furniture* Piece(RoomPopup* popup, size_t i) { return popup->CurrentRoom()->_furnitureList[i].Get(); }

  // The tab strip as the player sees it: whether a tab shows whole, and a finger's drag across it.
  static RectTransform* StripView(RoomPopup* popup) { return popup->scrollRectScript->scrollRect->Viewport(); }
  // Only the horizontal extent is compared. Half a unit of slack on each side keeps rounding from
  // making a tab at the edge look cut off.
  static bool ShowsWhole(RoomPopup* popup, RoomType type) {
    const Rect view = StripView(popup)->WorldRect();
    const Rect tab = popup->Tab(type)->GetNode()->GetComponent<RectTransform>()->WorldRect();
    return tab.x >= view.x - 0.5f && tab.x + tab.w <= view.x + view.w + 0.5f;
  }
  Vec2 Screen(Node* on, Vec2 world) const {
    Camera* camera = on->GetComponentInParent<Canvas>()->EventCamera();
    // Without an event camera the canvas's world coordinates serve as screen coordinates, so the
    // point is returned unchanged.
    return camera ? camera->WorldToScreenPoint(world) : world;
  }
  // From one side of the strip to the other (toLeft: the content moves left, the tabs on the
  // right come in), then held still and lifted.
  void DragStrip(RoomPopup* popup, bool toLeft) {
    const Rect view = StripView(popup)->WorldRect();
    // The drag starts 0.4 of the width to one side of the middle and ends 0.4 to the other. To the
    // left it runs from 90% to 10% of the view, which is 0.8 of its width.
    const float side = (toLeft ? 0.4f : -0.4f) * view.w;
    const Vec2 from = Screen(popup->GetNode(), view.Center() + Vec2{side, 0});
    const Vec2 to = Screen(popup->GetNode(), view.Center() - Vec2{side, 0});
    InputInjector input(*engine);
    PressAndMove(input, from, to);
    Seconds(0.3f);
    input.PointerUp(to);
    Seconds(1);  // and any glide
  }
};

// The press takes the coins and unlocks the level at once, while the spanner and the new picture
// follow the timer. The popup refuses to close during that time, and the badge on the home screen
// goes off as soon as nothing more can be paid for.
TEST_F(FactoryTest, AnUpgradeTakesTheCoinsWorksUnderTheSpannerAndHoldsThePopupOpen) {
  const int cost = Levels(0, 0)[1].Cost;
  Data::SetCoinTotal(cost);  // exactly the price
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  EXPECT_TRUE(engine->FindNode("FactoryButton")->GetComponent<KingdomBadge>()->IsOn());
  Furniture* desk = Piece(factory, 0);
  EXPECT_TRUE(Levels(0, 0)[0].IsUnlocked());  // the first level is given
  EXPECT_TRUE(desk->_canFixButton->ActiveSelf());
  EXPECT_FALSE(desk->_cantFixButton->ActiveSelf());
  EXPECT_FALSE(Piece(factory, 1)->_canFixButton->ActiveSelf());  // the other pieces cost more

  ASSERT_TRUE(Press("FixButton", desk->GetNode()));
  // One step is enough for the purchase, well before the spanner is done.
  Steps(1);
  EXPECT_EQ(Data::CoinTotal(), 0);
  EXPECT_TRUE(Levels(0, 0)[1].IsUnlocked());
  EXPECT_TRUE(desk->IsUpgrading);
  EXPECT_TRUE(desk->_spanner->ActiveSelf());
  EXPECT_FALSE(engine->FindNode("FactoryButton")->GetComponent<KingdomBadge>()->IsOn());
  ASSERT_TRUE(PressIn(factory, "CloseButton"));  // refused while the spanner works
  Seconds(0.5f);
  EXPECT_EQ(Top(), factory);

  Seconds(Furniture::kUpgradeSeconds);
  EXPECT_FALSE(desk->IsUpgrading);
  EXPECT_FALSE(desk->_spanner->ActiveSelf());
  // The picture is compared only now, after the spanner has gone, because that is when the bought
  // level is shown.
  EXPECT_EQ(desk->ShownSprite(), Levels(0, 0)[1].Sprite);
  EXPECT_TRUE(desk->_cantFixButton->ActiveSelf());  // the next level, priced, out of reach
  ASSERT_TRUE(PressIn(factory, "CloseButton"));
  Seconds(0.5f);
  EXPECT_EQ(Top(), nullptr);
}

TEST_F(FactoryTest, APieceAtItsLastLevelShowsNoButtonAndItsLastPicture) {
  for (const auto& level : Levels(0, 2)) level.SetIsUnlocked(true);
  // There are plenty of coins, so a missing button can only mean that no level is left, not that
  // the price is too high.
  Data::SetCoinTotal(100000);
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  Furniture* lamp = Piece(factory, 2);
  EXPECT_FALSE(lamp->_canFixButton->ActiveSelf());
  EXPECT_FALSE(lamp->_cantFixButton->ActiveSelf());
  EXPECT_EQ(lamp->ShownSprite(), Levels(0, 2).back().Sprite);
}

// A tab opens when the room before it is finished. The finished lounge therefore opens the
// showroom, while the lounge stays locked behind the unfinished storage. Completing the reception
// opens the storage and nothing further.
TEST_F(FactoryTest, FinishingTheRoomCelebratesAndOpensTheFirstUnfinishedRoomAfterTheFirst) {
  // Everything of the reception but the desk's last level; the lounge already done.
  UnlockAll(0);
  // Everything is unlocked first and one level is then taken back, which leaves a single purchase
  // between the room and its end.
  Levels(0, 0).back().SetIsUnlocked(false);
  UnlockAll(2);
  // The coins are exactly the price of the missing level, so one press completes the room.
  Data::SetCoinTotal(Levels(0, 0).back().Cost);
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  EXPECT_FALSE(factory->Tab(RoomType::Storage)->IsActive());
  EXPECT_FALSE(factory->Tab(RoomType::Lounge)->IsActive());
  EXPECT_TRUE(factory->Tab(RoomType::Showroom)->IsActive());  // after the finished lounge
  ASSERT_TRUE(Press("FixButton", Piece(factory, 0)->GetNode()));
  Steps(1);
  EXPECT_FALSE(factory->IsCelebrating());  // not while the spanner works
  // The extra tenth of a second puts the check just after the end of the upgrade, when the
  // celebration is due.
  Seconds(Furniture::kUpgradeSeconds + 0.1f);
  EXPECT_TRUE(factory->IsCelebrating());
  EXPECT_EQ(factory->CurrentRoom()->Character()->Animation(), "Win");
  EXPECT_TRUE(factory->Tab(RoomType::Storage)->IsActive());
  EXPECT_FALSE(factory->Tab(RoomType::Lounge)->IsActive());

  // An open tab shows its room; a locked one is only looked at.
  ASSERT_TRUE(Press("RoomTab_Lounge", factory->GetNode()));
  Steps(2);
  // Pressing the locked lounge must not change the room, so the reception is still the current
  // one.
  EXPECT_EQ(factory->CurrentRoom()->RoomType(), RoomType::Receptionist);
  ASSERT_TRUE(Press("RoomTab_Storage", factory->GetNode()));
  Steps(2);
  // Choosing an open tab also stores the room in Data, and it ends the celebration of the room
  // left behind.
  EXPECT_EQ(Data::RoomCurrent(), static_cast<int>(RoomType::Storage));
  EXPECT_EQ(factory->CurrentRoom()->RoomType(), RoomType::Storage);
  EXPECT_FALSE(factory->IsCelebrating());
  EXPECT_TRUE(factory->Tab(RoomType::Storage)->_currentRoomMarker->ActiveSelf());
  EXPECT_FALSE(factory->Tab(RoomType::Receptionist)->_currentRoomMarker->ActiveSelf());
}

// The one level missing in the whole factory is in the first room. Once it is bought there is no
// unfinished room to go to, so the popup stays at the reception.
TEST_F(FactoryTest, FinishingTheLastRoomOnlyCelebrates) {
  for (size_t r = 0; r < F().Rooms.size(); ++r) UnlockAll(r);
  Levels(0, 1).back().SetIsUnlocked(false);
  Data::SetCoinTotal(Levels(0, 1).back().Cost);
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  ASSERT_TRUE(Press("FixButton", Piece(factory, 1)->GetNode()));
  Seconds(Furniture::kUpgradeSeconds + 0.1f);
  EXPECT_TRUE(factory->IsCelebrating());
  // With every room finished there is no latest room, and RoomLatest says so with null; code that
  // uses its result has to allow for that.
  EXPECT_EQ(F().RoomLatest(), nullptr);
  EXPECT_FALSE(F().HasNotiRoom());
  EXPECT_EQ(factory->CurrentRoom()->RoomType(), RoomType::Receptionist);
}

// With nothing finished, the reception is the only tab that needs no finished room before it.
TEST_F(FactoryTest, TheFirstTabIsOpenWithNoRoomFinished) {
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  EXPECT_TRUE(factory->Tab(RoomType::Receptionist)->IsActive());
  EXPECT_TRUE(factory->Tab(RoomType::Receptionist)->_currentRoomMarker->ActiveSelf());
  for (RoomType t : {RoomType::Storage, RoomType::Lounge, RoomType::Showroom, RoomType::ProductionLine, RoomType::Bedroom})
    EXPECT_FALSE(factory->Tab(t)->IsActive());
}

// Every room finished but the bedroom, so every tab is open: the strip opens on the current
// room's tab, whole, wherever it stands in the strip.
TEST_F(FactoryTest, TheStripOpensOnTheCurrentRoomsTab) {
  // The bound r + 1 leaves out the last room, the bedroom. Its tab is still open, because the room
  // before it is finished.
  for (size_t r = 0; r + 1 < F().Rooms.size(); ++r) UnlockAll(r);
  // Six tabs have five steps between them, so the lounge at index 2 stands at 2 / 5 = 0.4 and the
  // production line at index 4 at 4 / 5 = 0.8.
  const struct {
    RoomType current;
    float position;  // the tab's place / (tabs - 1)
  } cases[] = {{RoomType::Receptionist, 0.0f}, {RoomType::Lounge, 0.4f}, {RoomType::ProductionLine, 0.8f}, {RoomType::Bedroom, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(RoomTypeName(c.current));
    // Stored before the popup opens, since the strip takes its starting place from the current
    // room.
    Data::SetRoomCurrent(static_cast<int>(c.current));
    RoomPopup* factory = OpenFactory();
    ASSERT_TRUE(factory);
    EXPECT_NEAR(factory->scrollRectScript->scrollRect->HorizontalNormalizedPosition(), c.position, 1e-3);
    EXPECT_TRUE(ShowsWhole(factory, c.current));
    EXPECT_TRUE(factory->Tab(c.current)->_currentRoomMarker->ActiveSelf());
    // Each case closes its popup, so that the next one opens the factory afresh and sets the strip
    // again.
    ASSERT_TRUE(PressIn(factory, "CloseButton"));
    Seconds(0.5f);
  }
}

// A tab the strip has scrolled away is brought in by a drag of the strip, or by holding an arrow,
// and then taken by a tap.
TEST_F(FactoryTest, EveryTabCanBeDraggedOrScrolledIntoViewAndTapped) {
  for (size_t r = 0; r + 1 < F().Rooms.size(); ++r) UnlockAll(r);
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  // The bedroom has to start out of sight, or the drags below would prove nothing.
  ASSERT_FALSE(ShowsWhole(factory, RoomType::Bedroom));
  // One drag covers at most 0.8 of the view's width, so two are made to reach the far end.
  DragStrip(factory, true);
  DragStrip(factory, true);
  EXPECT_TRUE(ShowsWhole(factory, RoomType::Bedroom));
  EXPECT_EQ(Data::RoomCurrent(), static_cast<int>(RoomType::Receptionist));  // a drag is no tap
  ASSERT_TRUE(Press("RoomTab_Bedroom", factory->GetNode()));
  Steps(2);
  EXPECT_EQ(factory->CurrentRoom()->RoomType(), RoomType::Bedroom);

  DragStrip(factory, false);
  DragStrip(factory, false);
  EXPECT_TRUE(ShowsWhole(factory, RoomType::Receptionist));
  EXPECT_FALSE(ShowsWhole(factory, RoomType::Bedroom));

  // Held, the right arrow scrolls to the far end; the left one back.
  InputInjector input(*engine);
  Node* right = factory->GetNode()->FindDeep("ScrollRight");
  // The pointer goes down and stays down, since a held arrow keeps scrolling; a plain press would
  // lift it too soon.
  input.PointerDown(Screen(right, right->GetComponent<RectTransform>()->WorldRect().Center()));
  Seconds(1.5f);
  input.PointerUp(Screen(right, right->GetComponent<RectTransform>()->WorldRect().Center()));
  Steps(2);
  EXPECT_TRUE(ShowsWhole(factory, RoomType::Bedroom));
  // The first tab being out of sight shows that the strip really moved and does not simply show
  // all its tabs at once.
  EXPECT_FALSE(ShowsWhole(factory, RoomType::Receptionist));
  ASSERT_TRUE(Press("RoomTab_ProductionLine", factory->GetNode()));
  Steps(2);
  EXPECT_EQ(Data::RoomCurrent(), static_cast<int>(RoomType::ProductionLine));
  Node* left = factory->GetNode()->FindDeep("ScrollLeft");
  input.PointerDown(Screen(left, left->GetComponent<RectTransform>()->WorldRect().Center()));
  Seconds(1.5f);
  input.PointerUp(Screen(left, left->GetComponent<RectTransform>()->WorldRect().Center()));
  Steps(2);
  EXPECT_TRUE(ShowsWhole(factory, RoomType::Receptionist));
  ASSERT_TRUE(Press("RoomTab_Storage", factory->GetNode()));
  Steps(2);
  EXPECT_EQ(factory->CurrentRoom()->RoomType(), RoomType::Storage);
}

// DismissAll closes the popup even during an upgrade, where CloseButton would be refused. The
// upgrading state has to end with it: if it stayed set, the reopened factory could not be closed.
TEST_F(FactoryTest, DismissingEveryPopupDuringAnUpgradeLeavesTheFactoryClosable) {
  Data::SetCoinTotal(Levels(0, 0)[1].Cost);
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  ASSERT_TRUE(Press("FixButton", Piece(factory, 0)->GetNode()));
  Steps(1);
  ASSERT_TRUE(factory->IsCurrentRoomUpgrading());
  PopupController::Instance()->DismissAll();
  Seconds(0.5f);
  EXPECT_FALSE(factory->IsCurrentRoomUpgrading());
  // The level and the coins were settled at the press, so cutting the spanner short neither loses
  // the purchase nor gives the money back.
  EXPECT_TRUE(Levels(0, 0)[1].IsUnlocked());  // paid and kept
  EXPECT_EQ(Data::CoinTotal(), 0);
  ASSERT_TRUE(Press("FactoryButton"));
  Seconds(0.5f);
  // Opening the factory again brings back the same popup object, so state left in it would still
  // count.
  ASSERT_EQ(Top(), factory);
  ASSERT_TRUE(PressIn(factory, "CloseButton"));
  Seconds(0.5f);
  EXPECT_EQ(Top(), nullptr);
}

// There is one room object, and it moves between the two screens. ResetBackground puts it under
// the home screen's background and hides its fix buttons, and opening the factory returns it to
// its old parent.
TEST_F(FactoryTest, TheHomeScreenBorrowsTheRoomAndTheFactoryTakesItBack) {
  RoomPopup* factory = OpenFactory();
  ASSERT_TRUE(factory);
  ASSERT_TRUE(PressIn(factory, "CloseButton"));
  Seconds(0.5f);
  HomeController* home = HomeController::Instance();
  Node* room = factory->GetRoomCurrentObject();
  // Remembered before the move, to check that the room comes back to this same place.
  Node* parent = room->Parent();
  home->ResetBackground();
  EXPECT_EQ(room->Parent(), home->backgroundWorld.Get());
  EXPECT_FALSE(Piece(factory, 0)->_canFixButton->ActiveSelf());
  EXPECT_FALSE(Piece(factory, 0)->_cantFixButton->ActiveSelf());
  ASSERT_TRUE(Press("FactoryButton"));
  Seconds(0.5f);
  EXPECT_EQ(room->Parent(), parent);
  // The room has to return as the first child and not behind its siblings in the list, where
  // adding a child at the end would leave it.
  EXPECT_EQ(room->SiblingIndex(), 0);
  // The buttons come back with the room, and as the next level cannot be paid for here, it is the
  // out-of-reach one that shows.
  EXPECT_TRUE(Piece(factory, 0)->_cantFixButton->ActiveSelf());
}

}  // namespace
}  // namespace kb
