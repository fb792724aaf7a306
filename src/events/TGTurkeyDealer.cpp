/*
 * Looks over the level's units after each frame's updates and attaches a token to each started
 * carrier not yet in _dealt.
 */
#include "events/TGTurkeyDealer.h"

#include <algorithm>

#include "events/TGDatas.h"
#include "events/TGTurkey.h"
#include "level/Unit.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace kb {

void TGTurkeyDealer::LateUpdate() {
  std::erase_if(_dealt, [](const Ref<Unit>& u) { return !u; });
  for (Unit* unit : GetEngine().FindObjectsOfType<Unit>()) {
    if (!unit->carriesTurkey || !unit->HasStarted()) continue;
    if (std::any_of(_dealt.begin(), _dealt.end(), [unit](const Ref<Unit>& u) { return u.Get() == unit; })) continue;
    // Nothing is recorded while the event is off, so the carrier is tried again next frame.
    if (!TGDatas::IsInTG()) return;
    TGTurkey::Attach(unit->GetNode());
    _dealt.emplace_back(unit);
  }
}

}  // namespace kb
