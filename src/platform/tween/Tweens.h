#pragma once
// The game's door to tweening: factories for sequences, delayed steps and property tweens, and
// kills. Every factory returns the new tween for chaining its settings; it starts by itself (on
// the next frame) and is owned by the engine's TweenSystem.
//
//   Tweens::Move(node, {0, 3}, 0.5f).SetEase(Ease::InCubic).OnComplete(done);
//   Tweens::Delay(engine, 0.5f, step).SetId("Player");          // interval + callback
//   Tweens::Kill(engine, "Player");                              // cancel those steps
//   Tweens::To(shapes, [=] { return shapes->Tint(); }, [=](Color c) { shapes->SetTint(c); },
//              Color::White(), 2.0f);                            // any float/int/Vec2/Color property
//
// A tween targets the object it animates (kill-by-target finds it; SetTarget changes that) and
// stops silently once that object is destroyed. Tweens made from a null object do nothing.
#include <functional>
#include <string_view>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"

namespace kb {

class Camera;
class CanvasGroup;
class Engine;
class Node;
class ShapeRenderer;
class SkeletonRenderer;
class TextRenderer;

enum class RotateMode {
  Fast,           // the short way round, never more than half a turn
  FastBeyond360,  // straight to the given angle, whole turns included (0 to 360 is one turn)
};

class Tweens {
 public:
  // Sequences and delayed steps.
  static kb::Sequence& Sequence(Engine& engine);
  // A sequence of an interval and a callback: the game's one-shot timer.
  static kb::Sequence& Delay(Engine& engine, float seconds, std::function<void()> fn);

  // Node transform (world or local position, single axes, scale, rotation in degrees).
  static PropertyTween<Vec2>& Move(Node* node, Vec2 world, float duration);
  static PropertyTween<float>& MoveX(Node* node, float worldX, float duration);
  static PropertyTween<float>& MoveY(Node* node, float worldY, float duration);
  static PropertyTween<Vec2>& LocalMove(Node* node, Vec2 local, float duration);
  static PropertyTween<float>& LocalMoveX(Node* node, float x, float duration);
  static PropertyTween<float>& LocalMoveY(Node* node, float y, float duration);
  static PropertyTween<Vec2>& Scale(Node* node, Vec2 scale, float duration);
  static PropertyTween<Vec2>& Scale(Node* node, float uniform, float duration);
  static PropertyTween<float>& ScaleX(Node* node, float x, float duration);
  static PropertyTween<float>& ScaleY(Node* node, float y, float duration);
  static PropertyTween<float>& Rotate(Node* node, float worldDegrees, float duration, RotateMode mode = RotateMode::Fast);
  static PropertyTween<float>& LocalRotate(Node* node, float degrees, float duration, RotateMode mode = RotateMode::Fast);
  static JumpTween& Jump(Node* node, Vec2 world, float jumpPower, int numJumps, float duration);
  static JumpTween& LocalJump(Node* node, Vec2 local, float jumpPower, int numJumps, float duration);
  static PunchTween& PunchScale(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  static PunchTween& PunchPosition(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  static ShakeTween& ShakePosition(Node* node, float strength, float duration, int vibrato = 10);

  // Colours and opacity of what the engine draws.
  static PropertyTween<float>& Fade(CanvasGroup* group, float alpha, float duration);
  static PropertyTween<kb::Color>& Color(ShapeRenderer* shapes, kb::Color tint, float duration);
  static PropertyTween<float>& Fade(ShapeRenderer* shapes, float alpha, float duration);
  static PropertyTween<kb::Color>& Color(TextRenderer* text, kb::Color color, float duration);
  static PropertyTween<float>& Fade(TextRenderer* text, float alpha, float duration);
  static PropertyTween<kb::Color>& Color(SkeletonRenderer* skeleton, kb::Color color, float duration);
  static PropertyTween<float>& Fade(SkeletonRenderer* skeleton, float alpha, float duration);
  static PropertyTween<float>& OrthoSize(Camera* camera, float size, float duration);

  // Any property: T (float, int, Vec2 or Color) comes from the end value. `target` is what the
  // getter and setter touch; the tween stops once it is destroyed.
  template <class T, class Get, class Set>
  static PropertyTween<T>& To(Object* target, Get getter, Set setter, T end, float duration) {
    return Property(target, typename PropertyTween<T>::Getter(std::move(getter)),
                    typename PropertyTween<T>::Setter(std::move(setter)), end, duration);
  }
  // The alpha of a colour property, leaving its other channels as they are at each step.
  static PropertyTween<float>& FadeColor(Object* target, std::function<kb::Color()> getter,
                                         std::function<void(kb::Color)> setter, float alpha, float duration);
  // Counters: onValue gets every step's value (an int counter rounds to the nearest whole number).
  static PropertyTween<int>& Counter(Engine& engine, int from, int to, float duration, std::function<void(int)> onValue);
  static PropertyTween<float>& FloatCounter(Engine& engine, float from, float to, float duration,
                                            std::function<void(float)> onValue);

  // Control. Only top-level tweens are matched (a sequence with its contents counts as one).
  static int Kill(Object* target, bool complete = false);
  static int Kill(Engine& engine, std::string_view id, bool complete = false);
  // Stops every tween and pending step of the engine at once.
  static int KillAll(Engine& engine, bool complete = false);
  static bool IsTweening(Object* target);
  static bool IsTweening(Engine& engine, std::string_view id);

  static PropertyTween<float>& Property(Object* target, PropertyTween<float>::Getter getter,
                                        PropertyTween<float>::Setter setter, float end, float duration);
  static PropertyTween<int>& Property(Object* target, PropertyTween<int>::Getter getter,
                                      PropertyTween<int>::Setter setter, int end, float duration);
  static PropertyTween<Vec2>& Property(Object* target, PropertyTween<Vec2>::Getter getter,
                                       PropertyTween<Vec2>::Setter setter, Vec2 end, float duration);
  static PropertyTween<kb::Color>& Property(Object* target, PropertyTween<kb::Color>::Getter getter,
                                            PropertyTween<kb::Color>::Setter setter, kb::Color end, float duration);
};

}  // namespace kb
