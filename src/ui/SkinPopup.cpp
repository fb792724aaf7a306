/*
 * Assembles the shop card once, fills its scroll list with rows of items, and then keeps the
 * preview figure and those items in step with the saved record. Build makes the fixed parts,
 * BuildRows the catalogue, and Reset is the single redraw path, reached from each showing, from
 * Wear and, in the hero shop, from a signal. Trying a skin on changes the preview alone, while
 * Wear writes the record first and redraws from it. The popup also times visits for analytics and
 * tells taps from scrolls through the shared flag UtilsMain::isTap.
 */
#include "ui/SkinPopup.h"

#include "hero/SubjectSkinChange.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/PrefManager.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"
#include "record/TimeUtils.h"
#include "record/Util.h"
#include "record/UtilsMain.h"
#include "record/Constants.h"
#include "ui/Ads.h"
#include "ui/Analytics.h"
#include "ui/PopupController.h"
#include "ui/PopupLayout.h"
#include "ui/SkinFigure.h"
#include "ui/SkinItem.h"
#include "ui/SkinRow.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr Vec2 kCard{1000, 1660};
constexpr Vec2 kList{960, 1040};
constexpr float kListTop = 250;  // card coordinates of the list's top edge
constexpr const char* kShopStamp = "time_in_shop_screen";
}  // namespace

// Shared by both shops, which differ in the term, the figure and the corner button. It sets
// eUnitType and content but makes no rows: BuildRows needs both, the first to pick the catalogue
// and the second as the parent of the rows.
template <class T>
T* SkinPopup::Build(Node* parent, const char* name, EUnitType type) {
  T* popup = PopupLayout::CreateWithTerm<T>(parent, name, kCard, type == EUnitType::Princess ? "ShopPrincess" : "Shop");
  popup->eUnitType = type;
  Node* card = PopupLayout::Card(popup);
  PopupLayout::CloseCorner(popup, kCard);

  Node* coins = UiStyle::CreateCoinCounter(card, {-300, 690});
  (void)coins;
  Image* dock = UiFactory::CreateImage(card, "Dock", {420, 90}, Color(0.55f, 0.36f, 0.18f, 0.35f), Image::ShapeKind::Circle);
  dock->SetRaycastTarget(false);
  dock->GetRectTransform()->SetAnchoredPosition({0, 300});
  SkeletonGraphic* preview = SkinFigure::Create(card, "Character", type, 400, {0, 300});
  popup->character.Reset(preview);
  popup->m_subjectSkinChange.Reset(preview->GetNode()->AddComponent<SubjectSkinChange>());

  if (type == EUnitType::Hero) {
    Button* princess = UiStyle::CreateTermButton(card, "PrincessButton", "Princess", {280, 110}, Palette::Purple, {330, 420});
    princess->onClick.Connect([popup] { popup->ShowPrincessPopup(); });
  } else {
    Button* hero = UiStyle::CreateTermButton(card, "HeroButton", "Hero", {280, 110}, Palette::Blue, {330, 420});
    // The way back closes this popup and does not ask for the hero shop to be shown.
    hero->onClick.Connect([popup] { popup->OnClickClose(); });
  }

  ScrollRect* list = UiFactory::CreateScrollView(card, "Skins", kList, {kList.x, kList.y});
  list->horizontal = false;
  list->GetNode()->GetComponent<Image>()->SetColor(Color(0.55f, 0.36f, 0.18f, 0.12f));
  // The list is placed by its centre, so half its height comes off the top edge: 250 - 520 = -270.
  list->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, kListTop - kList.y / 2});
  popup->content.Reset(list->Content()->GetNode());
  return popup;
}

Popup* SkinPopup::Create(Node* parent) {
  auto* popup = Build<SkinPopup>(parent, "SkinPopup", EUnitType::Hero);
  // The handler captures the bare popup pointer, so the handle is kept for OnDestroy to
  // disconnect. The princess shop makes no such connection and its handle stays 0.
  popup->_resetHandle = EventController::SkinPopupReseted.Connect([popup] { popup->Reset(); });
  return popup;
}

Popup* SkinPrincessPopup::Create(Node* parent) { return Build<SkinPrincessPopup>(parent, "SkinPrincessPopup", EUnitType::Princess); }

void SkinPopup::OnDestroy() {
  if (_resetHandle) EventController::SkinPopupReseted.Disconnect(_resetHandle);
}

void SkinPopup::AfterInstantiate() { BuildRows(); }

// Rebuilds the whole list from the catalogue. Without a catalogue or a content node it leaves
// early with the rows untouched, and a list that is still empty gets another try in BeforeShow.
void SkinPopup::BuildRows() {
  skinResources = IsPrincess() ? ResourcesController::Princess : ResourcesController::Hero;
  Node* parent = content.Get();
  if (!parent || !skinResources) return;
  parent->DestroyChildren();
  // The old rows went with the children just destroyed, so their references are dropped before new
  // ones are added.
  skinRows.clear();
  size_t index = 0;
  int rowCount = 0;
  // Fill takes index by reference and moves it past the entries it used, which is what ends this
  // loop. Seven skins make rows of 3, 3 and 1.
  while (index < skinResources->SkinDatas.size()) {
    RectTransform* rect = UiFactory::CreateRect(parent, "SkinRow", {kList.x, SkinRow::kHeight});
    // Rows hang from the top centre of the content, each placed by its own centre below a margin
    // of 10: the first at y -185, the second at -535.
    UiStyle::Anchor(rect, {0.5f, 1}, {0, -SkinRow::kHeight * (rowCount + 0.5f) - 10});
    auto* row = rect->GetNode()->AddComponent<SkinRow>();
    row->content.Reset(rect->GetNode());
    row->Fill(*skinResources, index, this);
    skinRows.emplace_back(row);
    ++rowCount;
  }
  // The scroll range comes from this height. Three rows give 3 * 350 + 20 = 1070, just over the
  // 1040 of the visible list, so it can scroll.
  if (auto* rect = parent->GetComponent<RectTransform>()) rect->SetSizeDelta({kList.x, SkinRow::kHeight * rowCount + 20});
}

// Collects the items row by row in catalogue order, skipping references that no longer lead to an
// object. The pointers are not owning, so use them at once and do not store them.
std::vector<SkinItem*> SkinPopup::Items() const {
  std::vector<SkinItem*> out;
  for (const Ref<SkinRow>& row : skinRows)
    if (SkinRow* r = row.Get())
      for (const Ref<SkinItem>& item : r->skinItems)
        if (SkinItem* i = item.Get()) out.push_back(i);
  return out;
}

void SkinPopup::BeforeShow() {
  // The catalogue may have arrived after the popups were made.
  if (skinRows.empty()) BuildRows();
  // Comes after the rows are ensured, since it refreshes just the items that exist by now.
  Reset();
  Ads::RequestReward();
}

// Puts the worn skin back on the preview, which drops any skin merely being tried on.
void SkinPopup::Reset() {
  ShowOnPreview(IsPrincess() ? Data::CurrentSkinPrincess() : Data::CurrentSkinHero());
  for (SkinItem* item : Items()) item->ResetItem();
}

// Compares names exactly and returns the first match, or null when no item has that name.
SkinItem* SkinPopup::FindItem(const std::string& skinName) const {
  for (SkinItem* item : Items())
    if (item->skinData.SkinName == skinName) return item;
  return nullptr;
}

void SkinPopup::ShowOnPreview(const std::string& skinName) {
  _previewSkin = skinName;
  SkinFigure::Dress(character.Get(), eUnitType, skinName);
}

// Writes nothing to the record, so the next Reset undoes the try-on.
void SkinPopup::ChangeCharacterSkin(const SkinData& skinData) {
  if (SubjectSkinChange* s = m_subjectSkinChange.Get()) s->Next(skinData);
  ShowOnPreview(skinData.SkinName);
  // The two figures name their winning animation differently, and it is played once if the
  // skeleton has it.
  if (SkeletonGraphic* c = character.Get(); c && c->Player().HasAnimation(IsPrincess() ? "Win" : "win1"))
    c->Player().SetAnimation(0, IsPrincess() ? "Win" : "win1", false);
  // Queued behind the winning animation and looped, so the figure settles into idling and does not
  // stop on the last frame.
  if (SkeletonGraphic* c = character.Get(); c && c->Player().HasAnimation("Idle")) c->Player().AddAnimation(0, "Idle", true);
}

// The hero's choice is stored as id and name, with the id also written to the preferences; the
// princess's is stored by name alone.
void SkinPopup::Wear(const SkinData& skinData) {
  if (IsPrincess()) {
    Data::SetCurrentSkinPrincess(skinData.SkinName);
  } else {
    Data::SetCurrentSkinHeroId(skinData.Id);
    Data::SetCurrentSkinHero(skinData.SkinName);
    PrefManager::SetString(Constants::CURRENT_ID_SKIN, skinData.Id);
  }
  skinData.SetIsUnlocked(true);
  // Must stay last: it reads the current skin back from Data, and the items should see the new
  // owner state.
  Reset();
}

void SkinPopup::ShowPrincessPopup() {
  if (PopupController* popups = PopupController::Instance()) popups->Show<SkinPrincessPopup>(std::any{}, ShowAction::DoNothing);
}

void SkinPopup::OnClickClose() { Close(); }

void SkinPopup::OnEnable() {
  if (!controller) return;  // made and put away at start-up: not a visit
  TimeUtils::SetActionTime(kShopStamp);
  _stamped = true;
}

// Reports a visit if OnEnable stamped one. The flag is cleared first, so one stamp yields one
// event.
void SkinPopup::OnDisable() {
  if (!_stamped) return;
  _stamped = false;
  Analytics::LogEvent("vex_show_content", {{"screen_name", std::string("shop")},
                                           {"time", TimeUtils::FormatDelta(TimeUtils::GetActionDeltaTime(kShopStamp))}});
}

// A touch that moved between going down and up scrolled the list; it is not a tap on the skin
// under the finger.
void SkinPopup::Update() {
  InputSystem& input = GetEngine().System<InputSystem>();
  if (input.PointerWentDown()) beginTouchPosition = input.PointerPosition();
  if (input.PointerWentUp()) {
    endTouchPosition = input.PointerPosition();
    // The limit is on the squared distance, about 0.00001 in length, so a move of even one unit
    // (squared length 1) already counts as a scroll.
    UtilsMain::isTap = (endTouchPosition - beginTouchPosition).SqrLength() < 1e-10f;
    // A timer of the popup's own: stopping every tween between levels must not leave taps off.
    Invoke("TapAgain", kTapResetSeconds, [] { UtilsMain::isTap = true; });
  }
}

}  // namespace kb
