#pragma once
// Tweens of interface elements: colour and alpha of images and labels, size and anchored
// position of rectangles. Each stops by itself once its element is destroyed.
#include "platform/core/Math.h"
#include "platform/tween/PropertyTween.h"

namespace kb {

class Graphic;
class RectTransform;

class UiTweens {
 public:
  static PropertyTween<kb::Color>& Color(Graphic* graphic, kb::Color color, float duration);
  static PropertyTween<float>& Fade(Graphic* graphic, float alpha, float duration);
  static PropertyTween<Vec2>& Size(RectTransform* rect, Vec2 sizeDelta, float duration);
  static PropertyTween<Vec2>& AnchorPos(RectTransform* rect, Vec2 anchoredPosition, float duration);
};

}  // namespace kb
