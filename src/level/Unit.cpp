/*
 * Holds what the unit kinds share: taking over the level data, writing the power as text and the
 * first-frame start. Setup has to come before PowerText, whose sign depends on the class name
 * stored there.
 */
#include "level/Unit.h"

#include "level/ITurkey.h"
#include "level/LevelData.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"

namespace kb {

std::string Unit::FormatThousands(int64_t value) {
  bool negative = value < 0;
  // Negating as unsigned also works for the lowest int64_t, whose magnitude does not fit the
  // signed type.
  uint64_t v = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
  std::string digits = std::to_string(v);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative) out.push_back('-');
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: "12500" has three left at index
    // 2, giving "12,500".
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

bool Unit::IsNegativePowerClass(std::string_view className) {
  return className == "EnemyGoblin" || className == "EnemyKappa";
}

std::string Unit::PowerText() const {
  int64_t shown = IsNegativePowerClass(ClassName()) ? -int64_t(damage) : int64_t(damage);
  return FormatThousands(shown);
}

void Unit::RefreshLabel() {
  if (Label* label = txtDamage.Get()) label->SetText(PowerText());
}

void Unit::Setup(const LevelUnit& data) {
  _className = data.className;
  damage = data.damage;
  carriesTurkey = data.turkey;
  // Without a colour in the data the default blood colour stays.
  if (data.ColorBlood) {
    const auto& c = *data.ColorBlood;
    ColorBlood = Color(c[0], c[1], c[2], c[3]);
  }
}

ITurkey* Unit::FindTurkey() const {
  return GetNode() ? GetNode()->GetComponentInChildren<ITurkey>(true) : nullptr;
}

void Unit::CheckTurkey() {
  if (ITurkey* turkey = FindTurkey()) turkey->Move();
}

void Unit::Start() {
  // A power of 0 or below leaves the label as the asset made it.
  if (damage > 0) RefreshLabel();
  // Tokens are handed out by the seasonal event at run time, never taken over from the asset.
  if (ITurkey* turkey = FindTurkey()) {
    if (auto* c = dynamic_cast<Component*>(turkey)) c->GetNode()->Destroy();
  }
  StartUnit();
}

}  // namespace kb
