/*
 * Dresses a figure at its first frame and again whenever the signal for its kind of unit fires.
 * Apply() reads the worn skin from Data each time, so the signal needs to carry nothing. A
 * princess gets a whole skin, a hero a head or, if the node has a Player, that class's own
 * dressing.
 */
#include "ui/CurrentSkin.h"

#include "hero/Player.h"
#include "hero/SubjectSkinChange.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "record/ResourcesController.h"
#include "record/SkinResources.h"
#include "record/Util.h"

namespace kb {

void CurrentSkin::Start() {
  // References assigned before the first frame are kept; only empty ones are looked up.
  if (!m_subjectSkinChange) m_subjectSkinChange.Reset(GetNode()->GetComponent<SubjectSkinChange>());
  if (!character) character.Reset(Util::GetSkeletonInterfaces(this));
  Apply();
  Signal<>& changed =
      eUnitType == EUnitType::Princess ? EventController::CurrentSkinPrincessChanged : EventController::CurrentSkinHeroChanged;
  _handle = changed.Connect([this] { Apply(); });
}

void CurrentSkin::OnDestroy() {
  if (!_handle) return;
  // The signal is chosen again from `eUnitType`, so that field must not change after Start(), or
  // the handle would go to the wrong signal.
  Signal<>& changed =
      eUnitType == EUnitType::Princess ? EventController::CurrentSkinPrincessChanged : EventController::CurrentSkinHeroChanged;
  changed.Disconnect(_handle);
}

void CurrentSkin::Apply() {
  if (eUnitType == EUnitType::Princess) {
    Util::ChangeSkin(character.Get(), Data::CurrentSkinPrincess());
    return;
  }
  // The hero of a level wears his weapons over the skin.
  if (Player* hero = GetNode()->GetComponent<Player>())
    hero->ApplySkins();
  else
    Util::ChangeHead(character.Get(), Data::CurrentSkinHero());
  // The head goes by skin name, this lookup by id. With no table, no matching entry or no
  // SubjectSkinChange, the step is skipped.
  if (ResourcesController::Hero)
    if (const SkinData* worn = ResourcesController::Hero->GetSkinDataById(Data::currentSkinHeroId()))
      if (SubjectSkinChange* s = m_subjectSkinChange.Get()) s->Next(*worn);
  isHome = false;
}

}  // namespace kb
