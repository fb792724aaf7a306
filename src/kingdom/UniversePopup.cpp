#include "kingdom/UniversePopup.h"

#include <string>

#include "kingdom/KingdomArt.h"
#include "kingdom/KingdomBadge.h"
#include "kingdom/KingdomCard.h"
#include "kingdom/KingdomCatalogue.h"
#include "kingdom/World.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/HammerAnimation.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr Vec2 kCard = KingdomCard::kSize;
constexpr Vec2 kView = KingdomCard::kView;
constexpr float kViewY = KingdomCard::kViewY;
constexpr Vec2 kSlots[UniversePopup::kCastleSlots] = {{-320, -60}, {0, -10}, {320, -60}};
constexpr Vec2 kBuildSize{280, 110};
constexpr float kBuildY = -390;
constexpr Vec2 kTab{150, 180};
constexpr float kTabsY = -600;

void SetTerm(Label* label, const char* term, const std::string& value = {}) {
  UiStyle::Localize(label, term, value.empty() ? TermParams{} : TermParams{{"VALUE", value}});
}
}  // namespace

Popup* UniversePopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<UniversePopup>(parent, "UniversePopup", kCard, "Kingdom");
  popup->view.Reset(KingdomCard::Build(popup, "Worlds"));
  Node* card = PopupLayout::Card(popup);
  popup->worldName.Reset(UiStyle::CreateHeadline(card, "WorldName", "", 64, {700, 90}, {0, kViewY + kView.y / 2 - 60}));
  popup->worldName->GetNode()->SetAsLastSibling();

  for (int i = 0; i < kCastleSlots; ++i) {
    Button* b = UiStyle::CreateButton(card, "BuildButton" + std::to_string(i), "", kBuildSize, Palette::Green,
                                      {kSlots[i].x, kViewY + kBuildY});
    UiStyle::CreateCoinIcon(b->GetNode(), 60, {-90, 4});
    if (Label* caption = UiStyle::Caption(b)) caption->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({30, 4});
    Label* built = UiStyle::CreateTermText(card, "Built" + std::to_string(i), "Built", 46, kBuildSize, Color::White(),
                                           {kSlots[i].x, kViewY + kBuildY});
    built->SetOutline(6, Palette::Outline);
    built->GetNode()->SetActive(false);
    b->onClick.Connect([popup, i] { popup->OnClickBuild(i); });
    popup->buildButtons.emplace_back(b);
  }

  Label* header = UiStyle::CreateTermText(card, "WorldsHeader", "Worlds", 52, {500, 70}, Palette::Ink, {0, kTabsY + 150});
  popup->worldBadge.Reset(KingdomBadge::Attach(header->GetNode(), {300, 70}, KingdomBadge::Kind::World));
  return popup;
}

void UniversePopup::AfterInstantiate() { BuildViews(); }

void UniversePopup::BuildViews() {
  KingdomCatalogue::Ensure();
  Node* parent = view.Get();
  Node* card = PopupLayout::Card(this);
  if (!parent || !card || !worlds.empty() || !KingdomCatalogue::Universe) return;
  const auto& catalogue = *KingdomCatalogue::Universe;
  const float spacing = catalogue.Worlds.empty() ? 0 : std::min(kTab.x + 12, (kView.x - 20) / catalogue.Worlds.size());
  for (size_t w = 0; w < catalogue.Worlds.size(); ++w) {
    const WorldResources& data = catalogue.Worlds[w];
    Node* n = UiFactory::CreateStretched(parent, std::string("World_") + WorldTypeName(data.WorldType))->GetNode();
    KingdomArt::WorldBackdrop(n, data.WorldType, kView);
    auto* world = n->AddComponent<World>();
    world->worldType = data.WorldType;
    world->originalParentTransform.Reset(parent);
    for (int i = 0; i < kCastleSlots && static_cast<size_t>(i) < data.Castles.size(); ++i)
      world->castles.emplace_back(UiFactory::CreateRect(n, "Castle" + std::to_string(i), KingdomArt::kCastleSize, kSlots[i])->GetNode());
    Node* hammer = KingdomArt::Hammer(n);
    auto* swing = hammer->AddComponent<HammerAnimation>();
    swing->durationForward = swing->durationBackward = 0.3f;
    swing->angleForward = 70;
    swing->angleBackward = 10;
    hammer->SetActive(false);
    world->hammer.Reset(hammer);
    auto* smoke = UiFactory::CreateRect(n, "Smoke", {10, 10})->GetNode()->AddComponent<ParticleSystem>();
    smoke->SetSettings(KingdomArt::Smoke());
    world->smoke.Reset(smoke);
    world->Redraw(data);
    n->SetActive(false);
    worlds.emplace_back(world);

    // Its tab in the strip.
    const float x = (static_cast<float>(w) - (catalogue.Worlds.size() - 1) / 2.0f) * spacing;
    Button* tab = UiStyle::CreateButton(card, std::string("WorldTab_") + WorldTypeName(data.WorldType), "", kTab,
                                        KingdomArt::WorldColor(data.WorldType), {x, kTabsY});
    Node* t = tab->GetNode();
    // Nearly clear inside: a fully clear image draws nothing, not even its outline.
    Image* ring = UiFactory::CreateImage(t, "Current", kTab + Vec2{22, 22}, Color(1, 1, 1, 0.01f), Image::ShapeKind::RoundedRect);
    ring->SetCornerRadius(50);
    ring->SetOutline(9, Palette::Gold);
    ring->SetRaycastTarget(false);
    Label* name = UiStyle::CreateTermText(t, "Name", WorldTypeName(data.WorldType), 30, {kTab.x - 8, 50}, Color::White(), {0, 45});
    name->SetOutline(4, Palette::Outline);
    Node* locked = UiFactory::CreateRect(t, "Locked", kTab)->GetNode();
    Image* dim = UiFactory::CreateImage(locked, "Dim", kTab - Vec2{8, 8}, Color(0.25f, 0.25f, 0.3f, 0.55f), Image::ShapeKind::RoundedRect);
    dim->SetCornerRadius(44);
    dim->SetRaycastTarget(false);
    KingdomArt::Lock(locked, 64, {0, -10});
    Label* from = UiStyle::CreateText(locked, "From", "", 28, {kTab.x - 8, 40}, Color::White(), {0, -62});
    from->SetOutline(4, Palette::Outline);
    SetTerm(from, "Level", std::to_string(data.LevelUnlock + 1));
    Node* open = UiFactory::CreateRect(t, "Open", kTab)->GetNode();
    KingdomArt::Castle(open, "keep/3", data.WorldType)->SetLocalScale({0.28f, 0.28f});
    open->GetComponent<RectTransform>()->SetAnchoredPosition({0, -20});
    auto* badge = UiFactory::CreateRect(t, "Badge", {1, 1})->GetNode();
    Image* dot = UiFactory::CreateImage(badge, "Noti", {44, 44}, Palette::Red, Image::ShapeKind::Circle);
    dot->SetOutline(4, Color::White());
    dot->SetRaycastTarget(false);
    dot->GetRectTransform()->SetAnchoredPosition({kTab.x / 2 - 10, kTab.y / 2 - 10});
    const kb::WorldType type = data.WorldType;
    tab->onClick.Connect([this, type] { OnClickWorld(type); });
    worldTabs.emplace_back(t);
  }
}

void UniversePopup::BeforeShow() {
  BuildViews();
  Refresh();
}

World* UniversePopup::CurrentWorld() const {
  const auto& catalogue = KingdomCatalogue::Universe;
  const WorldResources* current = catalogue ? catalogue->WorldCurrent() : nullptr;
  for (const Ref<World>& w : worlds)
    if (World* world = w.Get(); world && current && world->worldType == current->WorldType) return world;
  return nullptr;
}

void UniversePopup::Refresh() {
  const auto& catalogue = KingdomCatalogue::Universe;
  if (!catalogue) return;
  const WorldResources* current = catalogue->WorldCurrent();
  World* shown = CurrentWorld();
  for (const Ref<World>& w : worlds)
    if (World* world = w.Get()) world->GetNode()->SetActive(world == shown);
  if (shown && current && !shown->IsBuilding()) shown->Redraw(*current);
  if (Label* name = worldName.Get(); name && current) SetTerm(name, WorldTypeName(current->WorldType));

  for (size_t i = 0; i < buildButtons.size(); ++i) {
    Button* b = buildButtons[i].Get();
    if (!b) continue;
    const CastleResources* castle = current && i < current->Castles.size() ? &current->Castles[i] : nullptr;
    const CastleData* next = castle ? castle->NextStage() : nullptr;
    Node* built = b->GetNode()->Parent()->Find("Built" + std::to_string(i));
    b->GetNode()->SetActive(next != nullptr);
    if (built) built->SetActive(castle && !next);
    if (!next) continue;
    const bool affordable = Data::CoinTotal() >= next->Cost;
    b->GetNode()->GetComponent<Image>()->SetColor(affordable ? Palette::Green : Color::Hex(0x9a948c));
    if (Label* caption = UiStyle::Caption(b)) caption->SetText(std::to_string(next->Cost));
  }

  for (size_t w = 0; w < worldTabs.size() && w < catalogue->Worlds.size(); ++w) {
    Node* t = worldTabs[w].Get();
    if (!t) continue;
    const WorldResources& data = catalogue->Worlds[w];
    const bool open = data.IsUnlocked();
    const bool isCurrent = current && current->WorldType == data.WorldType;
    t->Find("Locked")->SetActive(!open);
    t->Find("Open")->SetActive(open);
    t->Find("Current")->SetActive(isCurrent);
    t->Find("Badge")->SetActive(open && !isCurrent && catalogue->IsNoti(data));
  }
  if (KingdomBadge* badge = worldBadge.Get()) badge->CheckNoti();
}

bool UniversePopup::OnClickBuild(int castleIndex) {
  const auto& catalogue = KingdomCatalogue::Universe;
  World* world = CurrentWorld();
  const WorldResources* current = catalogue ? catalogue->WorldCurrent() : nullptr;
  if (!world || !current || world->IsBuilding() || castleIndex < 0 || static_cast<size_t>(castleIndex) >= current->Castles.size())
    return false;
  if (!UniverseResources::BuyNextStage(current->Castles[static_cast<size_t>(castleIndex)])) return false;
  world->Redraw(*current);
  world->Build(castleIndex);
  Refresh();
  return true;
}

bool UniversePopup::OnClickWorld(kb::WorldType type) {
  const auto& catalogue = KingdomCatalogue::Universe;
  const WorldResources* target = catalogue ? catalogue->Find(type) : nullptr;
  if (!target || !target->IsUnlocked()) return false;
  catalogue->SetWorldCurrent(type);
  Refresh();
  return true;
}

}  // namespace kb
