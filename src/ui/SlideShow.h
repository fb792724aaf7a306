#pragma once
// Pages through a strip of content one viewport at a time with a previous and a next button,
// each shown only while there is a page that way.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class RectTransform;

class SlideShow : public Component {
 public:
  Ref<RectTransform> content, viewport;
  Ref<Node> previousButton, nextButton;
  bool vertical = false;
  float duration = 0.3f;
  int current = 0;
  int max = 1;

  static constexpr float kMeasureSeconds = 0.5f;

  void OnClickNext();
  void OnClickPrevious();
  void UpdateButtons();
  // The last page: the content's length over the viewport's, truncated.
  void MeasurePages();

 protected:
  void Start() override;

 private:
  void MoveBy(int pages);
  Vec2 _origin{};  // the content's place on the first page
};

}  // namespace kb
