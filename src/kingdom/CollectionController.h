#pragma once
// Runs the collection book's scene: times the scene's load, shows the banner, tells a tap from a
// drag, and goes home. Exists once; a second controller removes itself.
//
// A press is a tap when it ends where it began (within the drag threshold). Entries do not act on
// their click at once: the controller hands it on in its own frame step, after it has measured the
// touch that made it, so a drag that ends over an entry never opens the card.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class DescriptionPopUp;
class ItemCollection;

class CollectionController : public Component {
 public:
  static inline Ref<CollectionController> instance;
  Ref<DescriptionPopUp> descriptionPopUp;
  Vec2 beginTouchPosition, endTouchPosition;

  static constexpr float kTapResetSeconds = 0.5f;

  void OnClickHome();
  void OnClickLibrary();
  // An entry was clicked; it acts once this frame's touch has been measured.
  void OnItemClicked(ItemCollection* item);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool _isDuplicate = false;
  bool _touching = false;
  Ref<ItemCollection> _clicked;
};

}  // namespace kb
