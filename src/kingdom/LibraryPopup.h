#pragma once
// The library: every library character with the level that opens it, and the selected one large
// with its name and description. Each showing selects the first character again.
#include <functional>
#include <memory>
#include <vector>

#include "kingdom/LibraryFigure.h"
#include "kingdom/LibraryResources.h"
#include "ui/Popup.h"

namespace kb {

class Label;
class LibraryItem;

class LibraryPopup : public Popup {
 public:
  Ref<Node> content;
  // Builds one entry under the list's node (the entry template).
  std::function<LibraryItem*(Node* content, int position)> libraryItem;
  LibraryView skeletonGraphic;  // the large view: skeleton, picture, and the question mark
  Ref<Label> name, description;
  Ref<Node> LibraryItemComingSoon;
  std::vector<Ref<LibraryItem>> libraryItems;
  const LibraryData* libraryDataCurrent = nullptr;
  std::shared_ptr<const LibraryResources> library;

  static constexpr int kColumns = 4;

  static Popup* Create(Node* parent);

  void Reset(int indexActive);
  void OnClickClose() { Close(); }
  int SelectedIndex() const { return _selected; }

 protected:
  void AfterInstantiate() override;
  void BeforeShow() override;

 private:
  int _selected = -1;
};

}  // namespace kb
