// The library: its order, the selection, the locked characters' information popup, and a
// character with nothing to draw.
#include "kingdom/LibraryFigure.h"
#include "kingdom/LibraryItem.h"
#include "kingdom/LibraryItemInfoPopup.h"
#include "kingdom/LibraryPopup.h"
#include "kingdom/LibraryResources.h"
#include "platform/json/Json.h"
#include "platform/render/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/l10n/Localization.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Label.h"
#include "kingdom/KingdomFixture.h"
#include "ui/PopupController.h"

namespace kb {
namespace {

class LibraryTest : public test::KingdomFixture {
 protected:
  // Sets both level counters before the scene loads, as they decide which characters are locked.
  // Returns null if the button cannot be pressed or the library is not the top popup.
  LibraryPopup* OpenLibrary(int currentLevel, int maxLevel) {
    Data::SetCurrentLevel(currentLevel);
    Data::SetMaxLevel(maxLevel);
    engine->LoadSceneNow("Collection");
    Steps(2);
    if (!Press("LibraryButton")) return nullptr;
    Seconds(0.5f);
    return TopIs<LibraryPopup>();
  }
  // Reduces the library to its names in stored order, so one comparison shows both the order and
  // which entries were left out.
  static std::vector<std::string> Names(const LibraryResources& library) {
    std::vector<std::string> names;
    for (const auto& d : library.LibraryDatas) names.push_back(d.Name);
    return names;
  }
};

TEST_F(LibraryTest, CharactersAreOrderedByTheirLevelAndEqualLevelsKeepTheirOrder) {
  auto library = LibraryResources::Load(Json::Parse(R"({"LibraryDatas": [
      {"Name": "C", "LevelUnlock": 9}, {"Name": "A", "LevelUnlock": 2}, {"Name": "D", "LevelUnlock": 2},
      {"Name": "broken", "LevelUnlock": -1}, {"Name": "B", "LevelUnlock": 0}, {"Name": "E", "LevelUnlock": 2},
      {"Name": "F", "LevelUnlock": 9, "Scale": [1, 2]}]})"), "test");
  // Levels 0, 2, 2, 2, 9: A, D and E share level 2 and stay in the order of the text, which takes
  // a stable sort. The entry with a negative level and the one whose Scale has two numbers are
  // gone.
  EXPECT_EQ(Names(*library), (std::vector<std::string>{"B", "A", "D", "E", "C"}));
  // The logged indexes, 3 here and 6 below, are positions in the text, not in the sorted list.
  EXPECT_TRUE(Logged("LibraryDatas[3] left out"));
  EXPECT_TRUE(Logged("LibraryDatas[6] left out"));
}

TEST_F(LibraryTest, TheShippedLibraryIsCompleteInEveryLanguage) {
  auto library = LibraryResources::Instance();
  ASSERT_GE(library->LibraryDatas.size(), 12u);
  for (const char* language : {"en", "fr", "es"}) {
    // A failed switch must stop the case, or the terms would be checked against the language
    // before it.
    ASSERT_TRUE(Localization::SetLanguage(language));
    for (const auto& d : library->LibraryDatas) {
      EXPECT_TRUE(Localization::HasTerm(d.NameTerm())) << language << " " << d.Name;
      EXPECT_TRUE(Localization::HasTerm(d.DescriptionTerm())) << language << " " << d.Name;
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LibraryTest, SelectingAnOpenCharacterShowsItAndALockedOneTellsItsLevel) {
  // Level 2 on both counters leaves some characters open and some locked, and this case needs one
  // of each.
  LibraryPopup* popup = OpenLibrary(2, 2);
  ASSERT_TRUE(popup);
  ASSERT_GE(popup->libraryItems.size(), 4u);
  // Each showing selects the first character.
  EXPECT_EQ(popup->SelectedIndex(), 0);
  EXPECT_TRUE(popup->libraryItems[0]->active->ActiveSelf());
  LibraryItem* second = popup->libraryItems[1].Get();
  LibraryItem* locked = nullptr;
  for (const auto& item : popup->libraryItems)
    if (item->IsLocked()) {
      // Takes the first locked character, whichever it is, so the case does not depend on the
      // shipped list beyond its second entry.
      locked = item.Get();
      break;
    }
  ASSERT_TRUE(locked);
  // A character whose level equals the level counter reached is open.
  EXPECT_EQ(second->libraryData->LevelUnlock, 2);
  EXPECT_FALSE(second->IsLocked());

  // Items are pressed by node name within the popup, which keeps the search away from nodes
  // elsewhere in the scene.
  ASSERT_TRUE(Press(second->GetNode()->Name(), popup->GetNode()));
  EXPECT_EQ(popup->SelectedIndex(), 1);
  EXPECT_TRUE(second->active->ActiveSelf());
  EXPECT_FALSE(popup->libraryItems[0]->active->ActiveSelf());
  EXPECT_EQ(popup->name->Text(), Localization::Term(second->libraryData->NameTerm()));
  EXPECT_EQ(popup->description->Text(), Localization::Term(second->libraryData->DescriptionTerm()));
  EXPECT_TRUE(popup->skeletonGraphic.skeleton->GetNode()->ActiveSelf());

  // A locked character opens the information popup, not the selection.
  ASSERT_TRUE(locked->locked->ActiveSelf());
  // The tap goes to the lock overlay and not to the item's own node.
  ASSERT_TRUE(Press("Locked", locked->GetNode()));
  Seconds(0.5f);
  auto* info = TopIs<LibraryItemInfoPopup>();
  ASSERT_TRUE(info);
  // The selection behind the information popup has to stay on the second character.
  EXPECT_EQ(popup->SelectedIndex(), 1);
  EXPECT_NE(info->levelUnlock->Text().find("LV " + std::to_string(locked->libraryData->LevelUnlock)), std::string::npos)
      << info->levelUnlock->Text();
  EXPECT_EQ(info->name->Text(), Localization::Term(locked->libraryData->NameTerm()));
  ASSERT_TRUE(PressWhenShown(info, "OkButton"));
  Seconds(0.5f);
  // Closing the information popup must uncover the same library popup, not a new one.
  EXPECT_EQ(Top(), popup);

  // Opened again, the first character is selected again.
  ASSERT_TRUE(PressWhenShown(popup, "CloseButton"));
  Seconds(0.5f);
  ASSERT_TRUE(Press("LibraryButton"));
  // The selection stood at 1 when the popup closed, so 0 shows that it is reset on showing and not
  // carried over.
  EXPECT_EQ(popup->SelectedIndex(), 0);
}

TEST_F(LibraryTest, TheBackButtonStandsClearOfTheGridAndOfTheBannerStrip) {
  LibraryPopup* popup = OpenLibrary(2, 2);
  ASSERT_TRUE(popup);
  Node* back = popup->GetNode()->FindDeep("CloseButton");
  ASSERT_TRUE(back);
  // The button and the items are all projected through this one camera, so their pixel rows can be
  // compared.
  Camera* camera = back->GetComponentInParent<Canvas>()->EventCamera();
  // Projects two opposite corners of a node's rectangle to the screen. Which of them is lower in
  // pixels depends on the direction of y, so the pair is sorted by value.
  auto screenRect = [&](Node* n) {
    const Rect r = n->GetComponent<RectTransform>()->WorldRect();
    const Vec2 a = camera->WorldToScreenPoint(r.Min()), b = camera->WorldToScreenPoint(r.Max());
    return std::pair{std::min(a.y, b.y), std::max(a.y, b.y)};  // lowest and highest pixel row
  };
  const auto [low, high] = screenRect(back);
  // The banner is 170 of the screen's 1920 rows, whichever way the screen's y runs.
  const float banner = Screen::Height() * 170.0f / 1920.0f;
  // Projects two points one unit apart to learn whether a higher world position gives a larger
  // pixel row. The checks below turn round with the answer. On a screen 960 rows high the banner
  // takes 85: with y up the button starts at row 85 or above, otherwise it ends at row 875 or
  // before.
  const bool yUp = camera->WorldToScreenPoint({0, 1}).y > camera->WorldToScreenPoint({0, 0}).y;
  if (yUp)
    EXPECT_GE(low, banner);
  else
    EXPECT_LE(high, Screen::Height() - banner);
  for (const auto& item : popup->libraryItems) {
    const auto [itemLow, itemHigh] = screenRect(item->GetNode());
    // The grid lies above the button. The comparison is strict, so an item that merely touches the
    // button's edge fails too.
    EXPECT_TRUE(yUp ? itemLow > high : itemHigh < low) << item->GetNode()->Name();
  }
}

TEST_F(LibraryTest, LockedAndOpenFollowTheHighestLevelReached) {
  // The counter went round to the first level again: what was met stays open.
  LibraryPopup* popup = OpenLibrary(0, 59);
  ASSERT_TRUE(popup);
  // The counter of 0 would lock later characters; only the highest level, 59, can keep them open.
  for (const auto& item : popup->libraryItems) EXPECT_FALSE(item->IsLocked()) << item->libraryData->Name;
}

TEST_F(LibraryTest, ACharacterWithNothingToDrawShowsAQuestionMark) {
  // Nobody names a skeleton and an image that do not exist, while Wolf names a real skeleton, so
  // one popup shows both outcomes.
  auto library = LibraryResources::Load(Json::Parse(R"({"LibraryDatas": [
      {"Name": "Nobody", "LevelUnlock": 0, "SkeDataAsset": "NoSuchSkeleton", "Image": "no/such.png"},
      {"Name": "Wolf", "LevelUnlock": 0, "SkeDataAsset": "EnemyWolf"}]})"), "test");
  // Has to happen before the popup opens, since it builds its items from the shared instance.
  LibraryResources::SetInstance(library);
  LibraryPopup* popup = OpenLibrary(0, 0);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->skeletonGraphic.placeholder->ActiveSelf());
  EXPECT_FALSE(popup->skeletonGraphic.skeleton->GetNode()->ActiveSelf());
  // The small picture in the grid falls back separately from the large figure, so both
  // placeholders are checked.
  EXPECT_TRUE(popup->libraryItems[0]->avatar.placeholder->ActiveSelf());
  EXPECT_TRUE(Logged("Nobody has neither a picture"));
  // Moves to Wolf in the same popup: the question mark left by Nobody must go and the skeleton
  // must come back.
  popup->Reset(1);
  EXPECT_FALSE(popup->skeletonGraphic.placeholder->ActiveSelf());
  EXPECT_TRUE(popup->skeletonGraphic.skeleton->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace kb
