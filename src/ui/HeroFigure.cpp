#include "ui/HeroFigure.h"

#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"

namespace kb {

namespace {
constexpr float kHeroHeightUnits = 1.5f;  // about how tall the hero skeleton stands
}

SkeletonGraphic* HeroFigure::Create(Node* parent, const std::string& name, float height, Vec2 anchoredPosition) {
  RectTransform* rect = UiFactory::CreateRect(parent, name, {height * 0.8f, height}, anchoredPosition);
  auto* hero = rect->GetNode()->AddComponent<SkeletonGraphic>();
  hero->SetScale(height / kHeroHeightUnits);
  hero->SetUnscaledTime(true);
  hero->SetSkeletonData("hero");
  return hero;
}

void HeroFigure::Play(SkeletonGraphic* hero, const std::string& animation, bool loop, const std::string& skin) {
  if (!hero || !hero->Player().HasData()) return;
  const std::string look = skin.empty() ? Data::CurrentSkinHero() : skin;
  hero->Player().CombineSkins("figure", {"default", look});
  hero->Player().SetSlotsToSetupPose();
  if (hero->Player().HasAnimation(animation)) hero->Player().SetAnimation(0, animation, loop);
}

}  // namespace kb
