/*
 * Makes interface figures of the hero or princess and dresses them. Create sets up size and clock
 * and takes the skeleton if it is already loaded; Dress fetches it otherwise, then applies the
 * skin and the idle animation.
 */
#include "ui/SkinFigure.h"

#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Util.h"

namespace kb {

namespace {
constexpr float kFigureHeightUnits = 1.5f;  // about how tall both skeletons stand

const char* SkeletonOf(EUnitType type) { return type == EUnitType::Princess ? "princess" : "hero"; }
}  // namespace

SkeletonGraphic* SkinFigure::Create(Node* parent, const std::string& name, EUnitType type, float height,
                                    Vec2 anchoredPosition) {
  RectTransform* rect = UiFactory::CreateRect(parent, name, {height * 0.8f, height}, anchoredPosition);
  auto* figure = rect->GetNode()->AddComponent<SkeletonGraphic>();
  // Converts skeleton units to pixels: a height of 172 gives a scale of about 114.7.
  figure->SetScale(height / kFigureHeightUnits);
  figure->SetUnscaledTime(true);
  if (auto data = SkeletonData::IfLoaded(SkeletonOf(type))) figure->SetSkeletonData(data);
  return figure;
}

void SkinFigure::Dress(SkeletonGraphic* figure, EUnitType type, const std::string& skinName) {
  if (!figure) return;
  if (!figure->Player().HasData()) figure->SetSkeletonData(SkeletonOf(type));
  // If the skeleton still has no data, there is nothing to put a skin on.
  if (!figure->Player().HasData()) return;
  if (type == EUnitType::Princess)
    Util::ChangeSkin(figure, skinName);
  else
    Util::ChangeHead(figure, skinName);
  // Idle is started only when it is not already playing, so dressing again does not jump it back
  // to its first frame.
  if (figure->Player().HasAnimation("Idle") && figure->Player().CurrentAnimationName() != "Idle") figure->Player().SetAnimation(0, "Idle", true);
}

}  // namespace kb
