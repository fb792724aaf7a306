/*
 * Pushes a term's text to the apply function after each change of key, parameter or function, and
 * on language changes while enabled. The setters may come in any order, since Refresh does nothing
 * until both a key and a function are set.
 */
#include "platform/l10n/LocalizedTerm.h"

#include <algorithm>

namespace kb {

void LocalizedTerm::SetTerm(std::string key) {
  _key = std::move(key);
  Refresh();
}

void LocalizedTerm::SetParameter(const std::string& name, std::string value) {
  auto it = std::find_if(_params.begin(), _params.end(), [&](const auto& p) { return p.first == name; });
  if (it == _params.end())
    _params.emplace_back(name, std::move(value));
  else
    it->second = std::move(value);
  Refresh();
}

void LocalizedTerm::SetApply(Apply apply) {
  _apply = std::move(apply);
  Refresh();
}

std::string LocalizedTerm::Text() const { return _key.empty() ? std::string() : Localization::Term(_key, _params); }

void LocalizedTerm::Refresh() {
  if (_apply && !_key.empty()) _apply(Text());
}

void LocalizedTerm::OnEnable() {
  // While disabled nothing listens; enabling catches up with any change missed meanwhile.
  if (_languageHandle == 0)
    _languageHandle = Localization::LanguageChanged().Connect([this](const std::string&) { Refresh(); });
  Refresh();
}

void LocalizedTerm::OnDisable() {
  // The listener holds a bare this, so it must be disconnected before the component goes away. The
  // zero below lets OnEnable connect again.
  Localization::LanguageChanged().Disconnect(_languageHandle);
  _languageHandle = 0;
}

}  // namespace kb
