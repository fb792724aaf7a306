/*
 * Builds the ready-made tweens game code asks for and forwards kill and lookup calls to the
 * TweenSystem. A factory wraps the reading and writing of one property in two functions and passes
 * them through Bind or Make, which creates the tween in the system found from the animated object;
 * calls that take an Engine use that engine directly. The returned reference is usable even when
 * the object is null or no engine runs, so a caller can chain setters without a check. The tween
 * belongs to the system, not to the caller.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/tween/TweenSystem.h"

namespace kb {
namespace {

// Looks for the engine through the object first, as a node or as a component attached to one, and
// falls back to the current engine. That fallback also covers null, a component without a node and
// objects of other kinds. The result is null when no engine is found.
TweenSystem* SystemOf(Object* o) {
  Engine* engine = nullptr;
  if (auto* n = dynamic_cast<Node*>(o))
    engine = &n->GetEngine();
  else if (auto* c = dynamic_cast<Component*>(o); c && c->GetNode())
    engine = &c->GetEngine();
  if (!engine) engine = Engine::Current();
  return engine ? &engine->System<TweenSystem>() : nullptr;
}

// Tweens asked for with no engine alive: kept (never stepped) so the caller's chain still works.
std::vector<std::unique_ptr<Tween>>& Orphans() {
  // Each tween sits in its own heap block, so the references already handed out stay valid when
  // the vector grows.
  static std::vector<std::unique_ptr<Tween>> orphans;
  return orphans;
}

// The owner serves only to find the system and is not passed on to T. That is why callers name the
// same object twice: once for the lookup and once as the constructor's animated object.
template <class T, class... A>
T& Make(Object* owner, A&&... args) {
  if (TweenSystem* system = SystemOf(owner)) return system->Create<T>(std::forward<A>(args)...);
  Log::WarnOnce("tween-no-engine", "A tween was asked for while no engine runs; it does nothing");
  auto tween = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *tween;
  Orphans().push_back(std::move(tween));
  return ref;
}

void WarnMissing() { Log::WarnOnce("tween-missing-object", "A tween was asked for on a missing object; it does nothing"); }

// Binds a getter and setter of T on a live object; a null object gives an inert tween.
template <class T, class O, class Get, class Set>
PropertyTween<T>& Bind(O* obj, Get get, Set set, T end, float duration) {
  // The null case must be split off here, because the lambdas below would pass the null pointer
  // straight to get and set. Those lambdas hold a bare pointer that does not keep the object
  // alive, so they may be called only while it exists.
  if (!obj) {
    WarnMissing();
    return Make<PropertyTween<T>>(nullptr, nullptr, typename PropertyTween<T>::Getter{},
                                  typename PropertyTween<T>::Setter{}, end, duration);
  }
  return Make<PropertyTween<T>>(obj, obj, [obj, get] { return get(obj); }, [obj, set](T v) { set(obj, v); }, end,
                                duration);
}

// A rotation that goes the short way round unless asked to turn all the way.
class AngleTween : public PropertyTween<float> {
 public:
  AngleTween(Object* animated, Getter get, Setter set, float end, float duration, RotateMode mode)
      : PropertyTween<float>(animated, std::move(get), std::move(set), end, duration), _mode(mode) {}

 protected:
  // The base must run first, since the short way round is worked out from the _from it leaves
  // behind. From 350 to 10 the difference is -340, whose remainder by 360 is 20, so _to becomes
  // 370 and the node turns 20 degrees forward instead of 340 back. The remainder lies between -180
  // and 180, so the angle shown may pass 360 or drop below 0. A relative end is left alone, as are
  // the modes other than Fast.
  void OnBegin() override {
    PropertyTween<float>::OnBegin();
    if (_mode == RotateMode::Fast && !_relative) _to = _from + std::remainder(_to - _from, 360.0f);
  }

 private:
  RotateMode _mode;
};

// Returns the base type so that the inert tween and the AngleTween fit one signature. The getter
// and setter share the local flag: reading in one space and writing in the other would make the
// node jump on the first render.
PropertyTween<float>& BindAngle(Node* n, bool local, float end, float duration, RotateMode mode) {
  if (!n) {
    WarnMissing();
    return Make<PropertyTween<float>>(nullptr, nullptr, PropertyTween<float>::Getter{}, PropertyTween<float>::Setter{},
                                      end, duration);
  }
  PropertyTween<float>::Getter get = [n, local] { return local ? n->LocalRotation() : n->Rotation(); };
  PropertyTween<float>::Setter set = [n, local](float v) {
    if (local)
      n->SetLocalRotation(v);
    else
      n->SetRotation(v);
  };
  return Make<AngleTween>(n, n, std::move(get), std::move(set), end, duration, mode);
}

}  // namespace

// Inside Tweens the plain names Sequence and Color mean the member functions, so the types have to
// be written with kb:: in front.
kb::Sequence& Tweens::Sequence(Engine& engine) { return engine.System<TweenSystem>().Create<kb::Sequence>(); }

// The interval moves the sequence's end, so the callback lands right after it: with 0.5 s, fn is
// placed at 0.5. No target is set here, so destroying an object does not cancel the call unless
// the caller adds SetTarget; an id set on the result lets it be killed earlier.
kb::Sequence& Tweens::Delay(Engine& engine, float seconds, std::function<void()> fn) {
  return Sequence(engine).AppendInterval(seconds).AppendCallback(std::move(fn));
}

PropertyTween<Vec2>& Tweens::Move(Node* node, Vec2 world, float duration) {
  return Bind(node, [](Node* n) { return n->Position(); }, [](Node* n, Vec2 v) { n->SetPosition(v); }, world, duration);
}

// The setter reads y afresh on each write and changes x alone. This lets a MoveX and a MoveY run
// on one node together, each keeping what the other has just written.
PropertyTween<float>& Tweens::MoveX(Node* node, float worldX, float duration) {
  return Bind(
      node, [](Node* n) { return n->Position().x; }, [](Node* n, float v) { n->SetPosition({v, n->Position().y}); },
      worldX, duration);
}

PropertyTween<float>& Tweens::MoveY(Node* node, float worldY, float duration) {
  return Bind(
      node, [](Node* n) { return n->Position().y; }, [](Node* n, float v) { n->SetPosition({n->Position().x, v}); },
      worldY, duration);
}

PropertyTween<Vec2>& Tweens::LocalMove(Node* node, Vec2 local, float duration) {
  return Bind(
      node, [](Node* n) { return n->LocalPosition(); }, [](Node* n, Vec2 v) { n->SetLocalPosition(v); }, local,
      duration);
}

// Same scheme as MoveX on the local position; since y is read back at each write, a tween of local
// y can run beside it.
PropertyTween<float>& Tweens::LocalMoveX(Node* node, float x, float duration) {
  return Bind(
      node, [](Node* n) { return n->LocalPosition().x; },
      [](Node* n, float v) { n->SetLocalPosition({v, n->LocalPosition().y}); }, x, duration);
}

PropertyTween<float>& Tweens::LocalMoveY(Node* node, float y, float duration) {
  return Bind(
      node, [](Node* n) { return n->LocalPosition().y; },
      [](Node* n, float v) { n->SetLocalPosition({n->LocalPosition().x, v}); }, y, duration);
}

// Reads and writes the local scale; unlike Move and Rotate, there is no separate world variant
// here.
PropertyTween<Vec2>& Tweens::Scale(Node* node, Vec2 scale, float duration) {
  return Bind(
      node, [](Node* n) { return n->LocalScale(); }, [](Node* n, Vec2 v) { n->SetLocalScale(v); }, scale, duration);
}

// Only the end is uniform. The start is whatever scale the node has, so a node at (1, 2) sent to 3
// ends at (3, 3).
PropertyTween<Vec2>& Tweens::Scale(Node* node, float uniform, float duration) {
  return Scale(node, Vec2{uniform, uniform}, duration);
}

// Keeps the current y scale at each write, so ScaleX and ScaleY can overlap on one node, while a
// full Scale running beside them would write both axes.
PropertyTween<float>& Tweens::ScaleX(Node* node, float x, float duration) {
  return Bind(
      node, [](Node* n) { return n->LocalScale().x; }, [](Node* n, float v) { n->SetLocalScale({v, n->LocalScale().y}); },
      x, duration);
}

PropertyTween<float>& Tweens::ScaleY(Node* node, float y, float duration) {
  return Bind(
      node, [](Node* n) { return n->LocalScale().y; }, [](Node* n, float v) { n->SetLocalScale({n->LocalScale().x, v}); },
      y, duration);
}

// With the Fast mode the end is a heading reached the short way round, so asking for 370 from 0
// turns 10 degrees.
PropertyTween<float>& Tweens::Rotate(Node* node, float worldDegrees, float duration, RotateMode mode) {
  return BindAngle(node, false, worldDegrees, duration, mode);
}

PropertyTween<float>& Tweens::LocalRotate(Node* node, float degrees, float duration, RotateMode mode) {
  return BindAngle(node, true, degrees, duration, mode);
}

// The node is passed on even when null, because no lambda that would use it is built here. The
// last argument selects the space: false for world, true in LocalJump.
JumpTween& Tweens::Jump(Node* node, Vec2 world, float jumpPower, int numJumps, float duration) {
  if (!node) WarnMissing();
  return Make<JumpTween>(node, node, world, jumpPower, numJumps, duration, false);
}

JumpTween& Tweens::LocalJump(Node* node, Vec2 local, float jumpPower, int numJumps, float duration) {
  if (!node) WarnMissing();
  return Make<JumpTween>(node, node, local, jumpPower, numJumps, duration, true);
}

// The null branch comes first because the lambdas below use the node without a check. It passes
// null for the owner, the animated object, the getter and the setter, in that order.
PunchTween& Tweens::PunchScale(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!node) {
    WarnMissing();
    return Make<PunchTween>(nullptr, nullptr, nullptr, nullptr, punch, duration, vibrato, elasticity);
  }
  return Make<PunchTween>(
      node, node, [node] { return node->LocalScale(); }, [node](Vec2 v) { node->SetLocalScale(v); }, punch, duration,
      vibrato, elasticity);
}

// Writes the whole local position at each step, so another tween moving the same node's position
// competes with it, and whichever is stepped later in the frame wins.
PunchTween& Tweens::PunchPosition(Node* node, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!node) {
    WarnMissing();
    return Make<PunchTween>(nullptr, nullptr, nullptr, nullptr, punch, duration, vibrato, elasticity);
  }
  return Make<PunchTween>(
      node, node, [node] { return node->LocalPosition(); }, [node](Vec2 v) { node->SetLocalPosition(v); }, punch,
      duration, vibrato, elasticity);
}

// Both axes get the same strength, which fades from knot to knot: with strength 0.5 and vibrato 10
// the first offset is 0.5 * 0.9 = 0.45 long. For a missing node the tween has no setter and
// changes nothing but still lasts its duration, so a sequence holding it keeps its timing.
ShakeTween& Tweens::ShakePosition(Node* node, float strength, float duration, int vibrato) {
  if (!node) {
    WarnMissing();
    return Make<ShakeTween>(nullptr, nullptr, nullptr, nullptr, Vec2{strength, strength}, duration, vibrato);
  }
  return Make<ShakeTween>(
      node, node, [node] { return node->LocalPosition(); }, [node](Vec2 v) { node->SetLocalPosition(v); },
      Vec2{strength, strength}, duration, vibrato);
}

// The group itself, not its node, is handed over as the animated object.
PropertyTween<float>& Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
  return Bind(
      group, [](CanvasGroup* g) { return g->Alpha(); }, [](CanvasGroup* g, float v) { g->SetAlpha(v); }, alpha,
      duration);
}

// Writes the whole tint, alpha included. Next to a Fade on the same shapes, the order matters: a
// Fade stepped after it replaces the alpha, while one stepped before it is overwritten.
PropertyTween<kb::Color>& Tweens::Color(ShapeRenderer* shapes, kb::Color tint, float duration) {
  return Bind(
      shapes, [](ShapeRenderer* s) { return s->Tint(); }, [](ShapeRenderer* s, kb::Color c) { s->SetTint(c); }, tint,
      duration);
}

// Takes the current tint at each write and replaces its alpha, so a colour set by other code
// during the fade is kept.
PropertyTween<float>& Tweens::Fade(ShapeRenderer* shapes, float alpha, float duration) {
  return Bind(
      shapes, [](ShapeRenderer* s) { return s->Tint().a; },
      [](ShapeRenderer* s, float a) { s->SetTint(s->Tint().WithAlpha(a)); }, alpha, duration);
}

// Assigns the colour in place through Options(), leaving the other text options as they are.
PropertyTween<kb::Color>& Tweens::Color(TextRenderer* text, kb::Color color, float duration) {
  return Bind(
      text, [](TextRenderer* t) { return t->Options().color; },
      [](TextRenderer* t, kb::Color c) { t->Options().color = c; }, color, duration);
}

PropertyTween<float>& Tweens::Fade(TextRenderer* text, float alpha, float duration) {
  return Bind(
      text, [](TextRenderer* t) { return t->Options().color.a; },
      [](TextRenderer* t, float a) { t->Options().color.a = a; }, alpha, duration);
}

PropertyTween<kb::Color>& Tweens::Color(SkeletonRenderer* skeleton, kb::Color color, float duration) {
  return Bind(
      skeleton, [](SkeletonRenderer* s) { return s->Tint(); }, [](SkeletonRenderer* s, kb::Color c) { s->SetTint(c); },
      color, duration);
}

// Reads the tint back at each write for the same reason as the shapes' fade: the red, green and
// blue may change meanwhile.
PropertyTween<float>& Tweens::Fade(SkeletonRenderer* skeleton, float alpha, float duration) {
  return Bind(
      skeleton, [](SkeletonRenderer* s) { return s->Tint().a; },
      [](SkeletonRenderer* s, float a) { s->SetTint(s->Tint().WithAlpha(a)); }, alpha, duration);
}

PropertyTween<float>& Tweens::OrthoSize(Camera* camera, float size, float duration) {
  return Bind(
      camera, [](Camera* c) { return c->OrthographicSize(); }, [](Camera* c, float v) { c->SetOrthographicSize(v); },
      size, duration);
}

PropertyTween<float>& Tweens::FadeColor(Object* target, std::function<kb::Color()> getter,
                                        std::function<void(kb::Color)> setter, float alpha, float duration) {
  // This check has to come before the wrapping: the lambdas below are never empty themselves, and
  // calling an empty std::function inside them would throw. The float alpha is what selects the
  // float overload of Property, since the empty braces fit each of them.
  if (!getter || !setter) return Property(target, {}, {}, alpha, duration);
  return Property(
      target, [getter] { return getter().a; },
      [getter, setter](float a) { setter(getter().WithAlpha(a)); }, alpha, duration);
}

// With no getter there is nothing to read a start value from, so From supplies it. There is no
// animated object either: whatever onValue captures must outlive the tween, unless the caller sets
// a target whose destruction stops it.
PropertyTween<int>& Tweens::Counter(Engine& engine, int from, int to, float duration, std::function<void(int)> onValue) {
  return engine.System<TweenSystem>()
      .Create<PropertyTween<int>>(nullptr, PropertyTween<int>::Getter{}, std::move(onValue), to, duration)
      .From(from);
}

PropertyTween<float>& Tweens::FloatCounter(Engine& engine, float from, float to, float duration,
                                           std::function<void(float)> onValue) {
  return engine.System<TweenSystem>()
      .Create<PropertyTween<float>>(nullptr, PropertyTween<float>::Getter{}, std::move(onValue), to, duration)
      .From(from);
}

// A null target is accepted without the missing-object warning; the tween then goes to the current
// engine and its getter and setter are passed on as given.
PropertyTween<float>& Tweens::Property(Object* target, PropertyTween<float>::Getter getter,
                                       PropertyTween<float>::Setter setter, float end, float duration) {
  return Make<PropertyTween<float>>(target, target, std::move(getter), std::move(setter), end, duration);
}

PropertyTween<int>& Tweens::Property(Object* target, PropertyTween<int>::Getter getter,
                                     PropertyTween<int>::Setter setter, int end, float duration) {
  return Make<PropertyTween<int>>(target, target, std::move(getter), std::move(setter), end, duration);
}

PropertyTween<Vec2>& Tweens::Property(Object* target, PropertyTween<Vec2>::Getter getter,
                                      PropertyTween<Vec2>::Setter setter, Vec2 end, float duration) {
  return Make<PropertyTween<Vec2>>(target, target, std::move(getter), std::move(setter), end, duration);
}

PropertyTween<kb::Color>& Tweens::Property(Object* target, PropertyTween<kb::Color>::Getter getter,
                                           PropertyTween<kb::Color>::Setter setter, kb::Color end, float duration) {
  return Make<PropertyTween<kb::Color>>(target, target, std::move(getter), std::move(setter), end, duration);
}

// Null is turned away before the lookup, which would otherwise fall back to the current engine.
// Tweens nested in a sequence are not matched, since the system lists only top-level ones; the
// sequence needs the target itself.
int Tweens::Kill(Object* target, bool complete) {
  TweenSystem* system = target ? SystemOf(target) : nullptr;
  return system ? system->Kill(target, complete) : 0;
}

// The id must match exactly, and for a sequence it is the sequence's own id that counts, not those
// of the tweens inside.
int Tweens::Kill(Engine& engine, std::string_view id, bool complete) {
  return engine.System<TweenSystem>().Kill(id, complete);
}

int Tweens::KillAll(Engine& engine, bool complete) { return engine.System<TweenSystem>().KillAll(complete); }

// Paused tweens and those still waiting out their delay count too, because the system looks at
// whether a tween is active, not whether it is moving.
bool Tweens::IsTweening(Object* target) {
  TweenSystem* system = target ? SystemOf(target) : nullptr;
  return system && system->IsTweening(target);
}

bool Tweens::IsTweening(Engine& engine, std::string_view id) { return engine.System<TweenSystem>().IsTweening(id); }

}  // namespace kb
