#pragma once
// "New reward in 05:12:09": how long until the day moves on and the next daily reward opens,
// refreshed every second while the component lives. The phrase comes from the term tables; its
// parameter VALUE carries the time.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Label;
class LocalizedTerm;

class CountdownBeforeNewDay : public Component {
 public:
  Ref<Label> countdownText;
  std::string pattern;  // not used: the phrase is the term's
  static constexpr const char* kTerm = "NewRewardIn";

  // A centred line of text under `parent`, with this component on it.
  static CountdownBeforeNewDay* Create(Node* parent, float width, Vec2 anchoredPosition);

  void Countdown();
  // The remaining time as "hh:mm:ss".
  static std::string ValueText();

 protected:
  void Start() override;

 private:
  LocalizedTerm* Term();
};

}  // namespace kb
