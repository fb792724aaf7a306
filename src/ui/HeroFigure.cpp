#include "ui/HeroFigure.h"

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"

namespace kb {

namespace {
constexpr float kHeroHeightUnits = 1.5f;  // about how tall the hero skeleton stands
constexpr const char* kHeroSkeleton = "hero";

// Waits, a frame at a time, for the hero skeleton that is being read in the background, then
// starts the figure's animation and goes.
class FigureStarter : public Component {
 public:
  Ref<SkeletonGraphic> hero;
  std::string animation;
  bool loop = false;

 protected:
  void Update() override {
    if (SkeletonData::IsReading(kHeroSkeleton) && hero) return;
    HeroFigure::Play(hero.Get(), animation, loop);
    Destroy();
  }
};

}  // namespace

SkeletonGraphic* HeroFigure::Create(Node* parent, const std::string& name, float height, Vec2 anchoredPosition) {
  RectTransform* rect = UiFactory::CreateRect(parent, name, {height * 0.8f, height}, anchoredPosition);
  auto* hero = rect->GetNode()->AddComponent<SkeletonGraphic>();
  hero->SetScale(height / kHeroHeightUnits);
  hero->SetUnscaledTime(true);
  // While the skeleton is still being read, the figure gets it when it is first played.
  if (auto data = SkeletonData::IfLoaded(kHeroSkeleton)) hero->SetSkeletonData(data);
  return hero;
}

void HeroFigure::Play(SkeletonGraphic* hero, const std::string& animation, bool loop, const std::string& skin) {
  if (hero && !hero->Player().HasData()) hero->SetSkeletonData(kHeroSkeleton);
  if (!hero || !hero->Player().HasData()) return;
  const std::string look = skin.empty() ? Data::CurrentSkinHero() : skin;
  hero->Player().CombineSkins("figure", {"default", look});
  hero->Player().SetSlotsToSetupPose();
  if (hero->Player().HasAnimation(animation)) hero->Player().SetAnimation(0, animation, loop);
}

void HeroFigure::PlayWhenLoaded(SkeletonGraphic* hero, const std::string& animation, bool loop) {
  if (!hero) return;
  if (!SkeletonData::IsReading(kHeroSkeleton)) return Play(hero, animation, loop);
  auto* starter = hero->GetNode()->AddComponent<FigureStarter>();
  starter->hero.Reset(hero);
  starter->animation = animation;
  starter->loop = loop;
}

}  // namespace kb
