#pragma once
// Binds a piece of text to a term and its named parameters: the text is handed to the apply
// function (a label's setter) when the term or a parameter changes, when the component is
// enabled, and whenever the language changes.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/l10n/Localization.h"

namespace kb {

class LocalizedTerm : public Component {
 public:
  using Apply = std::function<void(const std::string&)>;

  void SetTerm(std::string key);
  const std::string& TermKey() const { return _key; }
  // Sets {name} and applies the new text.
  void SetParameter(const std::string& name, std::string value);
  const TermParams& Parameters() const { return _params; }
  void SetApply(Apply apply);
  // The text as it reads now.
  std::string Text() const;
  // Hands the text to the apply function now.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _key;
  TermParams _params;
  Apply _apply;
  SignalHandle _languageHandle = 0;
};

}  // namespace kb
