/*
 * Each tween is built from a getter and a setter lambda over one element. The lambdas hold a raw
 * pointer, so they rely on the tween ending with the element that is passed first as its target.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace kb {

PropertyTween<kb::Color>& UiTweens::Color(Graphic* g, kb::Color color, float duration) {
  return Tweens::To(g, [g] { return g->Color(); }, [g](kb::Color c) { g->SetColor(c); }, color, duration);
}

// Alpha has no accessor of its own here, so the fade reads and writes the whole colour.
PropertyTween<float>& UiTweens::Fade(Graphic* g, float alpha, float duration) {
  return Tweens::FadeColor(g, [g] { return g->Color(); }, [g](kb::Color c) { g->SetColor(c); }, alpha, duration);
}

PropertyTween<Vec2>& UiTweens::Size(RectTransform* r, Vec2 sizeDelta, float duration) {
  return Tweens::To(r, [r] { return r->SizeDelta(); }, [r](Vec2 v) { r->SetSizeDelta(v); }, sizeDelta, duration);
}

PropertyTween<Vec2>& UiTweens::AnchorPos(RectTransform* r, Vec2 anchoredPosition, float duration) {
  return Tweens::To(r, [r] { return r->AnchoredPosition(); }, [r](Vec2 v) { r->SetAnchoredPosition(v); },
                    anchoredPosition, duration);
}

}  // namespace kb
