/*
 * Builds one toggle row per language and tracks the choice with two references. selectLanguage is
 * the toggle of the language being tried, and currentLanguage is the one to go back to. Update
 * polls the toggles and applies a new pick at once; OK makes the pick current, while Back applies
 * the old one again. Both ways out end in Back, which closes the popup.
 */
#include "ui/PopupSelectLanguage.h"

#include "platform/core/Node.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFactory.h"
#include "ui/LanguageSelector.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr float kRowHeight = 150;
constexpr float kRowGap = 30;
}  // namespace

Popup* PopupSelectLanguage::Create(Node* parent) {
  const std::vector<std::string> codes = Localization::Languages();
  const float listHeight = codes.size() * (kRowHeight + kRowGap);
  // Five languages give a list of 5 * 180 = 900 and a card 1420 high; the extra 520 leaves room
  // for the title and the buttons.
  const Vec2 card{820, listHeight + 520};
  auto* popup = PopupLayout::CreateWithTerm<PopupSelectLanguage>(parent, "PopupSelectLanguage", card, "Language");
  Node* body = PopupLayout::Card(popup);
  Node* group = UiFactory::CreateRect(body, "Languages", {660, listHeight}, {0, 80})->GetNode();
  auto* toggles = group->AddComponent<ToggleGroup>();
  popup->languageGroup.Reset(group);
  for (size_t i = 0; i < codes.size(); ++i) {
    Image* row = UiFactory::CreateImage(group, "Language_" + codes[i], {640, kRowHeight}, Color::Hex(0xf6e2bf),
                                        Image::ShapeKind::RoundedRect);
    row->SetCornerRadius(40);
    row->SetOutline(5, Palette::CardEdge);
    // Rows are placed from the top edge of the list, at -75, -255, -435 and so on.
    UiStyle::Anchor(row->GetRectTransform(), {0.5f, 1}, {0, -(kRowHeight / 2 + i * (kRowHeight + kRowGap))});
    Node* n = row->GetNode();
    // Each language in its own words.
    Label* name = UiStyle::CreateText(n, "Name", Localization::LanguageName(codes[i]), 60, {440, 100}, Palette::Ink, {-60, 0});
    name->SetBold(true);
    // The name, box and check take no presses, so that these reach the row, which holds the
    // toggle.
    name->SetRaycastTarget(false);
    Image* box = UiFactory::CreateImage(n, "Box", {90, 90}, Color::White(), Image::ShapeKind::Circle);
    box->SetOutline(5, Palette::Outline);
    box->SetRaycastTarget(false);
    box->GetRectTransform()->SetAnchoredPosition({240, 0});
    Image* check = UiFactory::CreateImage(box->GetNode(), "Check", {60, 60}, Palette::Green, Image::ShapeKind::Circle);
    check->SetRaycastTarget(false);
    auto* toggle = n->AddComponent<Toggle>();
    toggle->SetTargetGraphic(row);
    toggle->SetCheckGraphic(check->GetNode());
    toggle->SetGroup(toggles);
    toggle->SetIsOn(false, false);
    n->AddComponent<LanguageSelector>()->code = codes[i];
  }
  Button* ok = UiStyle::CreateTermButton(body, "OkButton", "Ok", {320, 140}, Palette::Green, {180, -card.y / 2 + 130});
  popup->btnOk.Reset(ok);
  Button* back = UiStyle::CreateTermButton(body, "BackButton", "Back", {320, 140}, Palette::Orange, {-180, -card.y / 2 + 130});
  back->onClick.Connect([popup] { popup->Back(); });
  return popup;
}

std::string PopupSelectLanguage::CodeOf(const Toggle* toggle) {
  const auto* selector = toggle ? toggle->GetNode()->GetComponent<LanguageSelector>() : nullptr;
  return selector ? selector->code : std::string();
}

void PopupSelectLanguage::Start() {
  if (Button* ok = btnOk.Get()) {
    // Clears earlier handlers, so that one press runs SelectLanguage once.
    ok->onClick.DisconnectAll();
    ok->onClick.Connect([this] { SelectLanguage(); });
  }
  tgLanguage.clear();
  if (Node* group = languageGroup.Get())
    for (size_t i = 0; i < group->ChildCount(); ++i)
      if (auto* t = group->Child(i)->GetComponent<Toggle>()) tgLanguage.emplace_back(t);
  // The first row is the fallback. When no language is current, both references stay empty and the
  // next Update applies the first language.
  if (!tgLanguage.empty()) tgLanguage.front()->SetIsOn(true);
  for (const Ref<Toggle>& t : tgLanguage) {
    const auto* selector = t->GetNode()->GetComponent<LanguageSelector>();
    if (selector && selector->IsCurrent()) {
      t->SetIsOn(true);
      currentLanguage = t;
      selectLanguage = t;
    }
  }
}

void PopupSelectLanguage::Update() {
  for (const Ref<Toggle>& ref : tgLanguage) {
    Toggle* t = ref.Get();
    // Skipping selectLanguage keeps Apply to one call per pick instead of one per frame.
    if (!t || !t->IsOn() || t == selectLanguage.Get()) continue;
    selectLanguage = ref;
    if (auto* selector = t->GetNode()->GetComponent<LanguageSelector>()) selector->Apply();
  }
}

void PopupSelectLanguage::SelectLanguage() {
  // Made equal first, so that Back finds no difference and only closes.
  currentLanguage = selectLanguage;
  if (Toggle* t = currentLanguage.Get())
    if (auto* selector = t->GetNode()->GetComponent<LanguageSelector>()) selector->Apply();
  Back();
}

void PopupSelectLanguage::Back() {
  // They differ when a pick was tried but not confirmed. With no earlier language to return to,
  // the pick stays.
  if (currentLanguage.Get() != selectLanguage.Get()) {
    if (Toggle* t = currentLanguage.Get()) {
      if (auto* selector = t->GetNode()->GetComponent<LanguageSelector>()) selector->Apply();
      // The chooser opens next time on the language in use.
      t->SetIsOn(true, false);
      selectLanguage = currentLanguage;
    }
  }
  Close();
}

}  // namespace kb
