#pragma once
// The skin shop: every skin of one catalogue (the hero's, or the princess's in SkinPrincessPopup)
// in rows of three under a preview figure. Tapping a skin tries it on the preview (and puts it on
// when owned); coin skins are bought, ad skins unlocked by one rewarded ad, the others come from
// rewards elsewhere and are only shown. The rows are built once per run and every showing
// recomputes their buttons and markers from the record.
#include <memory>
#include <string>
#include <vector>

#include "level/EUnitType.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "ui/Popup.h"

namespace kb {

class SkeletonGraphic;
class SkinItem;
class SkinResources;
class SkinRow;
class SubjectSkinChange;
struct SkinData;

class SkinPopup : public Popup {
 public:
  EUnitType eUnitType = EUnitType::Hero;
  Ref<Node> content;
  Ref<SkeletonGraphic> character;
  Ref<SubjectSkinChange> m_subjectSkinChange;
  std::shared_ptr<SkinResources> skinResources;
  std::vector<Ref<SkinRow>> skinRows;
  Vec2 beginTouchPosition{}, endTouchPosition{};

  static Popup* Create(Node* parent);

  // Recomputes the preview and every item from the record.
  void Reset();
  // Shows the skin on the preview figure only.
  void ChangeCharacterSkin(const SkinData& skinData);
  // Puts the skin on: worn, owned, and the shop redrawn.
  void Wear(const SkinData& skinData);
  void ShowPrincessPopup();
  void OnClickClose();

  std::vector<SkinItem*> Items() const;
  SkinItem* FindItem(const std::string& skinName) const;
  // The skin the preview figure shows now.
  const std::string& PreviewSkin() const { return _previewSkin; }
  bool IsPrincess() const { return eUnitType == EUnitType::Princess; }

  // Seconds after a release before a touch counts as a tap again.
  static constexpr float kTapResetSeconds = 0.3f;

 protected:
  template <class T>
  static T* Build(Node* parent, const char* name, EUnitType type);

  void AfterInstantiate() override;
  void BeforeShow() override;
  void AfterShown() override {}
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildRows();
  void ShowOnPreview(const std::string& skinName);
  SignalHandle _resetHandle = 0;
  std::string _previewSkin;
  bool _stamped = false;
};

// The same shop over the princess catalogue.
class SkinPrincessPopup : public SkinPopup {
 public:
  static Popup* Create(Node* parent);
};

}  // namespace kb
