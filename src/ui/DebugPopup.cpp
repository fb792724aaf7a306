/*
 * Lets a developer overwrite the coins, the level and the token count from three text fields.
 * Enabled() decides whether the popup can exist at all, and Create() checks it itself. OnClickOK()
 * treats each field on its own, so one bad entry does not hold back the others.
 */
#include "ui/DebugPopup.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/core/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Constants.h"
#include "record/Data.h"
#include "record/PrefManager.h"
#include "ui/PopupLayout.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

constexpr Vec2 kCard{860, 1000};

InputField* Field(Node* card, const char* name, const char* term, float y) {
  Label* caption = UiStyle::CreateTermText(card, std::string(name) + "Label", term, 50, {260, 90}, Palette::Ink, {-250, y});
  caption->SetBold(true);
  InputField* field = UiFactory::CreateInputField(card, name, {420, 110}, "0");
  field->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({130, y});
  // Nine digits reach at most 999999999, which fits a 32-bit int.
  field->SetCharacterLimit(9);
  return field;
}

// A whole number, or none (with a log line) for anything else.
std::optional<int> WholeNumber(const std::string& text, const char* what) {
  int value = 0;
  // from_chars stops at the first character it cannot use, so the end must be checked too: "12a"
  // yields 12 but stops before the "a" and is refused. "-5" passes; a leading space or plus sign
  // does not.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Log::Warn("Debug popup: ", what, " \"", text, "\" is not a whole number; left as it was");
    return std::nullopt;
  }
  return value;
}

}  // namespace

bool DebugPopup::Enabled() {
#ifdef KB_DEBUG_POPUP
  return true;
#else
  // Without the build switch the answer comes from the command line of this run.
  return CommandLine::Current().debug;
#endif
}

Popup* DebugPopup::Create(Node* parent) {
  if (!Enabled()) return nullptr;
  auto* popup = PopupLayout::CreateWithTerm<DebugPopup>(parent, "DebugPopup", kCard, "Debug");
  Node* card = PopupLayout::Card(popup);
  PopupLayout::CloseCorner(popup, kCard);
  popup->CoinInput.Reset(Field(card, "CoinInput", "DebugCoins", 250));
  popup->LevelInput.Reset(Field(card, "LevelInput", "DebugLevel", 100));
  popup->TurkeyInput.Reset(Field(card, "TurkeyInput", "DebugTokens", -50));
  Button* ok = UiStyle::CreateTermButton(card, "OkButton", "Ok", {400, 150}, Palette::Green, {0, -300});
  ok->onClick.Connect([popup] { popup->OnClickOK(); });
  return popup;
}

void DebugPopup::OnClickOK() {
  // Empty means no change. With coins "500", level empty and tokens "7x", the coins become 500,
  // the level stays, the tokens are logged and stay, and the popup closes.
  auto readField = [](const Ref<InputField>& field, const char* what) -> std::optional<int> {
    if (!field || field->Text().empty()) return std::nullopt;
    return WholeNumber(field->Text(), what);
  };
  if (auto coins = readField(CoinInput, "coins")) Data::SetCoinTotal(*coins);
  if (auto level = readField(LevelInput, "level")) Data::SetCurrentLevel(*level);
  if (auto tokens = readField(TurkeyInput, "tokens")) {
    // Both keys get the same number so that they agree after the edit.
    PrefManager::SetInt(Constants::TOTAL_LETTER, *tokens);
    PrefManager::SetInt(Constants::TOTAL_LETTER_TEXT, *tokens);
  }
  Close();
}

}  // namespace kb
