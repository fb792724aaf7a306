#pragma once
// One entry of the library list: the character's avatar and the level that opens it. An open entry
// selects its character in the popup; a locked one tells which level opens it.
#include "kingdom/LibraryFigure.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Label;
class LibraryPopup;

class LibraryItem : public Component {
 public:
  LibraryView avatar;
  Ref<Node> active;  // the selection highlight
  Ref<Node> locked;  // the lock over a character not met yet (its own control)
  Ref<Label> text;

  const LibraryData* libraryData = nullptr;
  Ref<LibraryPopup> libraryPopup;
  int index = 0;

  // Of the large view's scale.
  static constexpr float kAvatarScale = 0.45f;

  void Init(const LibraryData* data, int position, LibraryPopup* popup);
  // Highlight off, and the lock by the level reached.
  void Reset();
  void SetNormal();
  void SetLocked();
  void SetActive();
  void OnClickUnlock();
  void OnClickLocked();

  bool IsLocked() const;
};

}  // namespace kb
