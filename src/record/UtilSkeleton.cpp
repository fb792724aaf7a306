// Util's helpers over skeleton views and interface rectangles.
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "record/Data.h"
#include "record/ResourcesController.h"
#include "record/Util.h"

namespace kb {
namespace {

// Sets a composite skin built from the names in order (later names win), then re-poses.
void ApplyComposite(SkeletonRenderer* view, const std::vector<std::string>& skins) {
  if (!view) return;
  SkeletonPlayer& player = view->Player();
  // The order matters: the combined skin must be set before the slots are reset, so that they take
  // their attachments from it, and Apply then puts the current animation back over the setup pose.
  player.CombineSkins("skin", skins);
  player.SetSlotsToSetupPose();
  player.Apply();
}

// Falls back to "default" both when no hero catalogue is published and when the published one
// names no default skin, as after a failed load.
std::string HeroDefaultSkin() {
  std::string name = ResourcesController::Hero ? ResourcesController::Hero->skinNameDefault : std::string();
  return name.empty() ? "default" : name;
}

}  // namespace

// Restarts the animation even if it is already playing, unlike the overload for the world view.
void Util::Play(SkeletonGraphic* view, const std::string& animationName, bool loop) {
  if (view) view->Player().SetAnimation(0, animationName, loop);
}

void Util::Play(SkeletonAnimation* animation, const std::string& animationName, bool loop) {
  // Makes repeated calls with one name harmless, as the running animation isn't restarted. It also
  // means that a call changing only `loop` has no effect while that name is current.
  if (animation && animation->Player().CurrentAnimationName(0) != animationName)
    animation->Player().SetAnimation(0, animationName, loop);
}

void Util::Play(SkeletonGraphic* view, const std::string& animationName, bool loop, std::function<void()> onComplete) {
  if (!view) return;
  TrackEntry* entry = view->Player().SetAnimation(0, animationName, loop);
  // Without an entry there is nothing to complete, so onComplete is not called at all.
  if (!entry || !onComplete) return;
  // The handler needs its own handle to remove itself, but Connect returns that handle only after
  // the handler is built. The shared cell is captured first and filled afterwards. The connection
  // is on this entry rather than on the whole animation state, so other animations don't trigger
  // it.
  auto handle = std::make_shared<SignalHandle>(0);
  *handle = entry->Complete.Connect([handle, onComplete](TrackEntry& e) {
    e.Complete.Disconnect(*handle);
    onComplete();
  });
}

// Doesn't call Apply, unlike ApplyComposite, so the pose is left for the player's next update. The
// unnamed parameter is ignored.
void Util::ChangeSkin(SkeletonRenderer* view, const std::string& skinName, int) {
  if (!view) return;
  view->Player().SetSkin(skinName);
  view->Player().SetSlotsToSetupPose();
}

void Util::ChangeSkin2(SkeletonRenderer* view, const std::string& skinName, int characterType) {
  ChangeSkin(view, skinName, characterType);
}

void Util::ChangeHead(SkeletonRenderer* view, const std::string& headName) {
  ApplyComposite(view, {HeroDefaultSkin(), headName});
}

// With swords {"axe"}, default body "body" and worn skin "knight", the list is axe, body, knight.
// Where two of them fill the same place, the later one wins, so a worn skin overrides both. With
// nothing worn, the list ends at the body.
void Util::ChangeSword(SkeletonRenderer* view, const std::vector<std::string>& swordNames) {
  std::vector<std::string> skins = swordNames;
  skins.push_back(HeroDefaultSkin());
  if (std::string worn = Data::CurrentSkinHero(); !worn.empty()) skins.push_back(worn);
  ApplyComposite(view, skins);
}

void Util::EquipEnemy(SkeletonRenderer* view, const std::string& currentSkinEnemy,
                      const std::vector<std::string>& swordNames) {
  std::vector<std::string> skins = swordNames;
  // Added after the weapons, so the enemy's own skin wins wherever both define the same
  // attachment.
  skins.push_back(currentSkinEnemy);
  ApplyComposite(view, skins);
}

SkeletonRenderer* Util::GetSkeletonInterfaces(const Component* component) {
  if (!component || !component->GetNode()) return nullptr;
  Node* node = component->GetNode();
  // The world view is preferred if a node carries both; null means the node has neither.
  if (auto* world = node->GetComponent<SkeletonAnimation>()) return world;
  return node->GetComponent<SkeletonGraphic>();
}

Util::SkeletonSubscription Util::SubscribeEvents(SkeletonRenderer* source, const SkeletonHandlers& h) {
  // A field stays 0 for each notification that has no handler.
  SkeletonSubscription sub;
  if (!source) {
    Log::Error("SubscribeEvents: the animation source is missing");
    return sub;
  }
  // These signals belong to the state, so the handlers hear entries on every track, including
  // animations started after subscribing.
  AnimationState& state = source->Player().State();
  if (h.onStart) sub.start = state.Start.Connect(h.onStart);
  if (h.onEvent) sub.event = state.Event.Connect(h.onEvent);
  if (h.onComplete) sub.complete = state.Complete.Connect(h.onComplete);
  if (h.onEnd) sub.end = state.End.Connect(h.onEnd);
  return sub;
}

// Pass the same source that was given to SubscribeEvents, because the handles belong to that
// source's signals. A null source leaves `sub` as it was.
void Util::UnsubscribeEvents(SkeletonRenderer* source, SkeletonSubscription& sub) {
  if (!source) return;
  AnimationState& state = source->Player().State();
  state.Start.Disconnect(sub.start);
  state.Event.Disconnect(sub.event);
  state.Complete.Disconnect(sub.complete);
  state.End.Disconnect(sub.end);
  // Forgets the old handles, so a repeated call can't disconnect with them again.
  sub = {};
}

// Uses only position and scale, so rotation is ignored. A negative scale gives a negative size:
// centre 10, width 4 and scale -1 produce x = 12 and w = -4.
kb::Rect Util::WorldRect(const RectTransform* rect) {
  if (!rect) return {};
  Node* node = rect->GetNode();
  kb::Rect local = rect->LocalRect();
  Vec2 scale = node->LossyScale();
  Vec2 size{local.w * scale.x, local.h * scale.y};
  Vec2 c = node->Position();
  return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

bool Util::Overlaps(const RectTransform* a, const RectTransform* b, bool allowInverse) {
  if (!a || !b) return false;
  kb::Rect ra = WorldRect(a), rb = WorldRect(b);
  if (allowInverse) {
    // Turns a mirrored rectangle into the same area with positive size: x = 12, w = -4 becomes x =
    // 8, w = 4. The comparisons below take x and y as the lower edges, which holds only for
    // positive sizes.
    auto normalise = [](kb::Rect& r) {
      if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
      }
      if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
      }
    };
    normalise(ra);
    normalise(rb);
  }
  // The comparisons are strict, so rectangles that merely touch don't overlap: one spanning 0 to
  // 10 and one starting at 10 give false.
  return rb.x + rb.w > ra.x && rb.x < ra.x + ra.w && rb.y + rb.h > ra.y && rb.y < ra.y + ra.h;
}

bool Util::Contains(const RectTransform* rect, Vec2 screenPoint, const Camera* camera) {
  // A missing rectangle contains no point; otherwise the element's own test decides.
  return rect && rect->Contains(screenPoint, camera);
}

}  // namespace kb
