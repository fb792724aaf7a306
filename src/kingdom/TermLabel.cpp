#include "kingdom/TermLabel.h"

#include "platform/core/Node.h"
#include "platform/l10n/LocalizedTerm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UiStyle.h"

namespace kb {

LocalizedTerm* TermLabel::Bind(Label* label, const std::string& term, const TermParams& params) {
  if (!label) return nullptr;
  Node* node = label->GetNode();
  auto* binding = node->GetComponent<LocalizedTerm>();
  if (!binding) {
    binding = node->AddComponent<LocalizedTerm>();
    Ref<Label> ref(label);
    binding->SetApply([ref](const std::string& text) {
      if (Label* l = ref.Get()) l->SetText(text);
    });
  }
  for (const auto& [name, value] : params) binding->SetParameter(name, value);
  binding->SetTerm(term);
  binding->Refresh();
  return binding;
}

void TermLabel::BindOr(Label* label, const std::string& term, const std::string& fallback) {
  if (!label) return;
  if (Localization::HasTerm(term)) {
    Bind(label, term);
    return;
  }
  if (auto* binding = label->GetNode()->GetComponent<LocalizedTerm>()) binding->SetTerm({});
  label->SetText(fallback);
}

Button* TermLabel::CreateButton(Node* parent, const std::string& name, const std::string& term, Vec2 size, Color face,
                                Vec2 anchoredPosition) {
  Button* button = UiStyle::CreateButton(parent, name, Localization::Term(term), size, face, anchoredPosition);
  if (Node* caption = button->GetNode()->Find("Face/Text")) Bind(caption->GetComponent<Label>(), term);
  return button;
}

}  // namespace kb
