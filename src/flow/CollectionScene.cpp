/*
 * Builds the boss collection screen in code: a page with a three-column grid of bosses, the home
 * and library buttons, and one description card that all entries share. The controller is created
 * before the buttons and entries because their click handlers capture its pointer, and the card
 * before the entries because each one keeps a reference to it. A click on an entry goes to the
 * controller along with that entry's item. The card is built hidden and is moved to the end of its
 * siblings once the page is filled.
 */
#include "flow/CollectionScene.h"

#include "kingdom/BossFigure.h"
#include "kingdom/CollectionBook.h"
#include "kingdom/CollectionController.h"
#include "kingdom/DescriptionPopUp.h"
#include "kingdom/ItemCollection.h"
#include "kingdom/KingdomPopups.h"
#include "kingdom/LibraryViews.h"
#include "kingdom/TermLabel.h"
#include "platform/core/Engine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "flow/GameScene.h"
#include "flow/GameServices.h"
#include "ui/PopupController.h"
#include "ui/SceneArt.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCell{290, 320};
// Steps between cell centres, 20 units more than the cell on both axes, which is the gap. Four
// rows fit the page: the fourth is centred at 505 - 3 * 340 = -515 and ends at -675, inside the
// page's half height of 720. A fifth would run below it.
constexpr float kStepX = 310, kStepY = 340, kFirstRowY = 505;
constexpr float kEntryFigureHeight = 200;

// The component sits on the full-screen shade, so switching that one node on or off shows or hides
// the shade and the card together.
DescriptionPopUp* BuildDescriptionCard(Node* root) {
  Image* shade = UiStyle::CreateFullScreen(root, "DescriptionPopUp", Palette::Shade);
  Node* n = shade->GetNode();
  auto* card = n->AddComponent<DescriptionPopUp>();
  Node* body = UiFactory::CreateRect(n, "Container", {880, 1180})->GetNode();
  card->card.Reset(body);
  UiStyle::CreateCard(body, "Card", {880, 1180});
  Label* name = UiStyle::CreateRibbon(body, "", 700, {0, 590});
  card->_nameBoss.Reset(name);

  Image* stage = UiFactory::CreateImage(body, "Stage", {760, 640}, Color::Hex(0x3b2a4a), Image::ShapeKind::RoundedRect);
  stage->SetCornerRadius(40);
  stage->SetOutline(6, Palette::CardEdge);
  stage->SetRaycastTarget(false);
  stage->GetRectTransform()->SetAnchoredPosition({0, 150});
  // The two arrays run in parallel: entry i of one must match entry i of the other, or a figure
  // ends up under the wrong node name. A fifth figure needs both arrays and the loop bound
  // changed.
  Ref<SkeletonGraphic>* figures[] = {&card->figureColossus, &card->figureWidow, &card->figureVoidWalker, &card->figureGrinner};
  const char* names[] = {"FigureColossus", "FigureWidow", "FigureVoidWalker", "FigureGrinner"};
  for (int i = 0; i < 4; ++i) {
    RectTransform* rect = UiFactory::CreateRect(stage->GetNode(), names[i], {600, 560}, {0, -230});
    auto* figure = rect->GetNode()->AddComponent<SkeletonGraphic>();
    // Unscaled time keeps the figure moving even when the game's time scale is zero.
    figure->SetUnscaledTime(true);
    figures[i]->Reset(figure);
    // The four figures share one place on the stage, so they all start hidden; two active at once
    // would overlap.
    rect->GetNode()->SetActive(false);
  }
  Label* level = UiStyle::CreateText(body, "Level", "", 60, {700, 90}, Palette::Ink, {0, -250});
  level->SetBold(true);
  card->_level.Reset(level);
  Label* power = UiStyle::CreateText(body, "Power", "", 60, {700, 90}, Palette::Ribbon, {0, -345});
  power->SetBold(true);
  card->_power.Reset(power);
  Button* close = TermLabel::CreateButton(body, "CloseButton", "Back", {380, 130}, Palette::Green, {0, -485});
  // The raw pointer is enough here, as the button lies below the node that carries the card.
  close->onClick.Connect([card] { card->OnClickClose(); });
  n->SetActive(false);
  return card;
}

void BuildEntry(Node* page, const BossEntry& boss, int position, CollectionController* controller,
                DescriptionPopUp* card) {
  // Cells fill left to right, then downwards. Position 4 gives column 1 and row 1, so x = 0 and y
  // = 505 - 340 = 165.
  const int column = position % kColumns, row = position / kColumns;
  // The place in the grid comes from the position, but the node name and the level text come from
  // the boss's own index, so the two may differ.
  Image* frame = UiFactory::CreateImage(page, "BookItem" + std::to_string(boss.index), kCell, Color::Hex(0xf3dfb8),
                                        Image::ShapeKind::RoundedRect);
  frame->SetCornerRadius(34);
  frame->SetOutline(6, Palette::CardEdge);
  frame->GetRectTransform()->SetAnchoredPosition({(column - 1) * kStepX, kFirstRowY - row * kStepY});
  Node* n = frame->GetNode();
  Image* sky = UiFactory::CreateImage(n, "Backdrop", {kCell.x - 28, kCell.y - 90}, Color::Hex(0x5b6fc9),
                                      Image::ShapeKind::RoundedRect);
  sky->SetCornerRadius(26);
  // The decoration inside the cell takes no touches, leaving them to the frame, which carries the
  // button.
  sky->SetRaycastTarget(false);
  sky->GetRectTransform()->SetAnchoredPosition({0, 30});

  auto* item = n->AddComponent<ItemCollection>();
  item->index = boss.index;
  item->nameBoss = boss.nameBoss;
  item->power = boss.power;
  item->bossSkeleton = boss.skeleton;
  item->currentSkin = boss.currentSkin;
  item->currentHead = boss.currentHead;
  item->descriptionPopUp.Reset(card);

  RectTransform* rect = UiFactory::CreateRect(n, "Boss", {kCell.x - 40, kEntryFigureHeight}, {0, -95});
  auto* figure = rect->GetNode()->AddComponent<SkeletonGraphic>();
  BossFigure::SetBoss(figure, boss.skeleton, kEntryFigureHeight);
  item->skeleton.Reset(figure);
  // Both the figure and the question mark are built for every boss; nothing here chooses between
  // them.
  item->dauhoi.Reset(LibraryViews::CreateQuestionMark(n, "Unknown", 160, {0, 30}));

  Image* plate = UiFactory::CreateImage(n, "Plate", {kCell.x - 40, 56}, Palette::Night, Image::ShapeKind::RoundedRect);
  plate->SetCornerRadius(24);
  plate->SetRaycastTarget(false);
  UiStyle::Anchor(plate->GetRectTransform(), {0.5f, 0}, {0, 38});
  TermLabel::Bind(UiStyle::CreateHeadline(plate->GetNode(), "Text", "", 40, {kCell.x - 50, 54}), "Level",
                  {{"VALUE", std::to_string(boss.index)}});

  auto* button = n->AddComponent<Button>();
  button->SetTransition(Selectable::Transition::Scale);
  // The item is captured and not the boss entry, which belongs to a list that is gone once the
  // scene has been built.
  button->onClick.Connect([controller, item] { controller->OnItemClicked(item); });
}

}  // namespace

void BuildCollectionScene(Engine& engine) {
  // Services and popups are ensured before any part of the screen is made.
  GameServices::Ensure(engine);
  KingdomPopups::Ensure(PopupController::Instance());
  Canvas* canvas = CreateScreen(engine, Palette::SkyTop);
  Node* root = canvas->GetNode();
  SceneArt::CreateBackdrop(root);

  auto* controller = engine.CreateNode("CollectionController")->AddComponent<CollectionController>();

  Image* page = UiStyle::CreateCard(root, "Page", {1010, 1440}, {0, -70});
  TermLabel::Bind(UiStyle::CreateRibbon(root, "", 560, {0, 700}), "Collection");
  Button* home = TermLabel::CreateButton(root, "HomeButton", "Home", {230, 120}, Palette::Orange);
  // Anchored to the top left corner, and the library button to the top right, so both keep their
  // distance from the edges when the screen's shape changes.
  UiStyle::Anchor(home->GetNode()->GetComponent<RectTransform>(), {0, 1}, {150, -90});
  home->onClick.Connect([controller] { controller->OnClickHome(); });
  Button* library = TermLabel::CreateButton(root, "LibraryButton", "Library", {260, 120}, Palette::Blue);
  UiStyle::Anchor(library->GetNode()->GetComponent<RectTransform>(), {1, 1}, {-165, -90});
  library->onClick.Connect([controller] { controller->OnClickLibrary(); });

  DescriptionPopUp* card = BuildDescriptionCard(root);
  controller->descriptionPopUp.Reset(card);
  const std::vector<BossEntry> bosses = CollectionBook::ReadBosses();
  // An empty list leaves a bare page with its title and buttons still working.
  for (size_t i = 0; i < bosses.size(); ++i) BuildEntry(page->GetNode(), bosses[i], static_cast<int>(i), controller, card);
  // The card is drawn over the page.
  card->GetNode()->SetAsLastSibling();
}

}  // namespace kb
