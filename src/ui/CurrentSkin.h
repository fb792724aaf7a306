#pragma once
// Keeps a figure dressed in the worn skin: the hero's (a head over the default body; the game's
// hero keeps his weapons) or the princess's, now and whenever the shop or a reward changes it.
#include "level/EUnitType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class SkeletonRenderer;
class SubjectSkinChange;

class CurrentSkin : public Component {
 public:
  EUnitType eUnitType = EUnitType::Hero;
  Ref<SkeletonRenderer> character;
  Ref<SubjectSkinChange> m_subjectSkinChange;
  bool isHome = false;

  void Apply();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  SignalHandle _handle = 0;
};

}  // namespace kb
