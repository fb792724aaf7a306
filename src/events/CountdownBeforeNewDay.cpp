/*
 * Writes the time left until the next day into a localized phrase, once at start and then every
 * second. Each tick formats the time with ValueText() and hands it to the term on the same node,
 * which puts the finished text on the label.
 */
#include "events/CountdownBeforeNewDay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Node.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "record/DailyRewardResources.h"
#include "ui/UiStyle.h"

namespace kb {

CountdownBeforeNewDay* CountdownBeforeNewDay::Create(Node* parent, float width, Vec2 anchoredPosition) {
  Label* text = UiStyle::CreateText(parent, "Countdown", "", 44, {width, 64}, Palette::Ink, anchoredPosition);
  text->SetBold(true);
  text->SetWrap(false);
  auto* countdown = text->GetNode()->AddComponent<CountdownBeforeNewDay>();
  countdown->countdownText.Reset(text);
  return countdown;
}

std::string CountdownBeforeNewDay::ValueText() {
  // Whole seconds, and never below zero, so no minus sign can appear.
  const double seconds = std::max(0.0, std::floor(DailyRewardResources::TimeToNextDay().count()));
  const long total = static_cast<long>(seconds);
  char buf[32];
  // 18729 seconds give 18729 / 3600 = 5, 312 % 60 = 12 and 18729 % 60 = 9, so "05:12:09".
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return buf;
}

LocalizedTerm* CountdownBeforeNewDay::Term() {
  auto* term = GetNode()->GetComponent<LocalizedTerm>();
  // The term is created on first need and found again on later ticks.
  if (!term) {
    term = GetNode()->AddComponent<LocalizedTerm>();
    Ref<Label> label = countdownText;
    // Captures the label's reference, not this component, and checks it on each use.
    term->SetApply([label](const std::string& text) {
      if (Label* l = label.Get()) l->SetText(text);
    });
    term->SetTerm(kTerm);
  }
  return term;
}

void CountdownBeforeNewDay::Start() {
  Countdown();
  InvokeRepeating("Countdown", 1, 1, [this] { Countdown(); });
}

void CountdownBeforeNewDay::Countdown() { Term()->SetParameter("VALUE", ValueText()); }

}  // namespace kb
