#include "ui/SlideShow.h"

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace kb {

void SlideShow::Start() {
  if (RectTransform* c = content.Get()) _origin = c->AnchoredPosition();
  UpdateButtons();
  // The content's size is known once its layout has run.
  Invoke("MeasurePages", kMeasureSeconds, [this] { MeasurePages(); });
}

void SlideShow::MeasurePages() {
  RectTransform* c = content.Get();
  RectTransform* v = viewport.Get();
  if (!c || !v) return;
  const float page = vertical ? v->Size().y : v->Size().x;
  if (page <= 0) return;
  max = static_cast<int>((vertical ? c->Size().y : c->Size().x) / page);
  UpdateButtons();
}

void SlideShow::UpdateButtons() {
  if (Node* p = previousButton.Get()) p->SetActive(current > 0);
  if (Node* n = nextButton.Get()) n->SetActive(current < max);
}

void SlideShow::MoveBy(int pages) {
  current += pages;
  RectTransform* c = content.Get();
  auto* own = GetNode()->GetComponent<RectTransform>();
  if (c && own) {
    // A page is the slide show's own size: up when vertical, to the left otherwise. The target
    // follows the page, so quick taps in a row do not stop half way.
    const Vec2 step = vertical ? Vec2{0, own->Size().y} : Vec2{-own->Size().x, 0};
    const Vec2 target = _origin + step * static_cast<float>(current);
    Tweens::Kill(this);
    Ref<RectTransform> ref(c);
    Tweens::To(c, [ref] { return ref ? ref->AnchoredPosition() : Vec2{}; },
               [ref](Vec2 p) {
                 if (ref) ref->SetAnchoredPosition(p);
               },
               target, duration)
        .SetTarget(this);
  }
  UpdateButtons();
}

void SlideShow::OnClickNext() {
  if (current < max) MoveBy(1);
}

void SlideShow::OnClickPrevious() {
  if (current > 0) MoveBy(-1);
}

}  // namespace kb
