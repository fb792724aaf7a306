/*
 * Builds the level list once, as a hidden panel. Create works out the card's height from the
 * number of levels, puts a scrolling grid between the ribbon and the close button, and adds a
 * LevelItem to each button. Presses go to LevelItem, and closing goes to SlectLevelPanel. Which
 * levels are open and which is current is read while the buttons are made.
 */
#include "flow/LevelListPanel.h"

#include <algorithm>
#include <cmath>

#include "flow/DataBridge.h"
#include "level/LevelItem.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/SlectLevelPanel.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr float kCell = 170;
constexpr float kGap = 34;
constexpr float kCardWidth = 900;
// The card ends 20 pixels above the banner (170 pixels at the bottom of the screen).
constexpr float kMaxCardHeight = 1340;
constexpr float kCardY = -100;
constexpr float kCardChrome = 370;  // the ribbon above the grid and the close button below it
}  // namespace

// Indexes start at 0, and the larger of the two values counts, so the current level is open even
// when it lies beyond the highest reached. With MaxLevel 4 and CurrentLevel 6, indexes 0 to 6 are
// open and 7 is locked.
bool LevelListPanel::IsOpen(int levelIndex) { return levelIndex <= std::max(Data::MaxLevel(), Data::CurrentLevel()); }

Node* LevelListPanel::Create(Node* parent) {
  // The shade takes the touches meant for the home screen underneath.
  Image* shade = UiStyle::CreateFullScreen(parent, "SelectLevelPanel", Palette::Shade);
  Node* panel = shade->GetNode();

  // At least one button is made, even when the bridge reports no levels.
  const int count = std::max(1, DataBridge::MaxLevel());
  // Rounds up, so a part-filled row still counts: 10 levels in 4 columns give 13 / 4 = 3 rows.
  const int rows = (count + kColumns - 1) / kColumns;
  // The 60 is the grid's top and bottom padding, 30 each, and must change with SetPadding below.
  // Three rows need 510 + 68 + 60 = 638, which makes a card of 1008. From five rows on the card
  // stays at 1340 and the grid scrolls.
  const float gridHeight = rows * kCell + (rows - 1) * kGap + 60;
  const Vec2 cardSize{kCardWidth, std::min(kMaxCardHeight, gridHeight + kCardChrome)};

  Image* card = UiStyle::CreateCard(panel, "Card", cardSize, {0, kCardY});  // clear of the logo and the banner
  UiStyle::Localize(UiStyle::CreateRibbon(card->GetNode(), "Levels", 620, {0, cardSize.y / 2 - 10}), "Levels");

  // Many levels scroll inside the card.
  const float gridWidth = kColumns * kCell + (kColumns - 1) * kGap;
  // The extra 40 in width is the side padding, 20 each: 782 + 40 = 822, which fits the 900 card.
  const Vec2 view{gridWidth + 40, cardSize.y - kCardChrome + 40};
  ScrollRect* scroll = UiFactory::CreateScrollView(card->GetNode(), "Levels", view,
                                                   {view.x, gridHeight});
  scroll->horizontal = false;
  scroll->GetNode()->GetComponent<Image>()->SetColor(Color(0, 0, 0, 0));
  // Its top just under the ribbon.
  scroll->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, cardSize.y / 2 - 110 - view.y / 2});
  RectTransform* content = scroll->Content();
  auto* grid = content->GetNode()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {kCell, kCell};
  grid->spacing = {kGap, kGap};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kColumns;
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  grid->SetPadding({20, 20, 30, 30});

  for (int i = 0; i < count; ++i) {
    const bool open = IsOpen(i);
    // The current level is tested first because it is also open and would otherwise turn green.
    const Color face = i == Data::CurrentLevel() ? Palette::Orange : open ? Palette::Green : Color::Hex(0x8a8f9e);
    Button* b = UiStyle::CreateButton(content->GetNode(), "LevelItem", "", {kCell, kCell}, face);
    b->SetInteractable(open);
    auto* item = b->GetNode()->AddComponent<LevelItem>();
    // The caption is empty, but its "Text" child must exist under that name, as the result of
    // FindDeep is used unchecked.
    item->level.Reset(b->GetNode()->FindDeep("Text")->GetComponent<Label>());
    b->onClick.Connect([item] { item->OnClickLevelItem(); });
  }

  Button* close = UiStyle::CreateTermButton(card->GetNode(), "CloseButton", "Close", {360, 130}, Palette::Red,
                                        {0, -cardSize.y / 2 + 100});
  auto* list = panel->AddComponent<SlectLevelPanel>();
  close->onClick.Connect([list] { list->OnClickClose(); });
  panel->SetActive(false);
  return panel;
}

}  // namespace kb
