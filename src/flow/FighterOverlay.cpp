/*
 * Builds the overlay and runs it as a chain of delays and tweens, each stage starting the next.
 * OnEnable makes the figure invisible, Start grows it after a short wait, and Grown plays the
 * animation, fires the particles and fades everything out. The end of the figure's fade destroys
 * the node, so no caller has to remove it.
 */
#include "flow/FighterOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiTweens.h"

namespace kb {

FighterOverlay* FighterOverlay::Create(Node* parent) {
  RectTransform* root = UiFactory::CreateStretched(parent, "FighterOverlay");
  Node* n = root->GetNode();
  n->SetActive(false);  // enabled once its references are in
  Image* shade = UiFactory::CreateImage(n, "Image", {}, Color(0.08f, 0.06f, 0.16f, 0.7f));
  // Anchors at opposite corners with no extra size make the shade follow the size of its parent.
  shade->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  shade->GetRectTransform()->SetSizeDelta({0, 0});
  // It announces, it does not stop the player: touches go through.
  shade->SetRaycastTarget(false);

  Node* figure = UiFactory::CreateRect(n, "Skeleton", {10, 10}, {0, -260})->GetNode();
  auto* skeleton = figure->AddComponent<SkeletonGraphic>();
  skeleton->SetScale(420);  // pixels per skeleton unit: a figure about 630 pixels tall
  if (skeleton->SetSkeletonData("hero")) skeleton->Player().SetAnimation(0, "Idle", true);

  Node* burst = UiFactory::CreateRect(n, "Particle", {10, 10}, {0, 0})->GetNode();
  auto* fx = burst->AddComponent<ParticleSystem>();
  ParticleSettings s = ParticlePresets::Confetti();
  s.worldSpace = false;
  fx->SetSettings(s);

  auto* overlay = n->AddComponent<FighterOverlay>();
  overlay->image.Reset(shade);
  overlay->skeletonGraphic.Reset(skeleton);
  overlay->particle.Reset(fx);
  n->SetActive(true);
  return overlay;
}

void FighterOverlay::OnEnable() {
  if (SkeletonGraphic* s = skeletonGraphic.Get()) {
    // Clear and scaled to nothing, so the figure does not flash at full size during the wait
    // before it grows.
    s->SetTint(Color(1, 1, 1, 0));
    s->GetNode()->SetLocalScale({0, 0});
  }
}

void FighterOverlay::Start() {
  SkeletonGraphic* s = skeletonGraphic.Get();
  if (!s) return;
  Ref<SkeletonGraphic> ref(s);
  // With a duration of 1 the growth runs from 0.25 to 1.25 s, the burst comes at 1.35 s and the
  // fade runs from 2.25 to 2.75 s.
  Tweens::Delay(GetEngine(), duration * 0.25f, [this, ref] {
    SkeletonGraphic* sk = ref.Get();
    if (!sk) return;
    Tweens::Color(sk, Color::White(), duration).SetEase(ease);
    Tweens::Scale(sk->GetNode(), 1.0f, duration).SetEase(ease).OnComplete([this] { Grown(); });
  }).SetTarget(this);
}

void FighterOverlay::Grown() {
  SkeletonGraphic* s = skeletonGraphic.Get();
  if (!s) return;
  // Replaces the looping "Idle" set in Create with a single pass.
  s->Player().SetAnimation(0, "Idle", false);
  Ref<ParticleSystem> fx = particle;
  Tweens::Delay(GetEngine(), 0.1f, [fx] {
    if (ParticleSystem* p = fx.Get()) p->Play();
  }).SetTarget(this);
  Ref<SkeletonGraphic> ref(s);
  Ref<Image> shade = image;
  Tweens::Delay(GetEngine(), duration, [this, ref, shade] {
    if (Image* img = shade.Get()) UiTweens::Fade(img, 0, duration * 0.5f).SetEase(ease);
    // The figure may be gone when the delay ends, so it is looked up again through its reference.
    if (SkeletonGraphic* sk = ref.Get())
      Tweens::Fade(sk, 0, duration * 0.5f).SetEase(ease).OnComplete([this] { GetNode()->Destroy(); });
  }).SetTarget(this);
}

}  // namespace kb
