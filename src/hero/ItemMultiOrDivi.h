#pragma once
// A sign that multiplies or divides the hero's power by its factor (`damage`). The label's sign
// follows `multi`; what it does follows EquipType.
#include <string>

#include "hero/Item.h"
#include "platform/core/Object.h"

namespace kb {

class Image;
class Label;

class ItemMultiOrDivi : public Item {
 public:
  void Setup(const LevelUnit& data) override;
  void Collect(IUnit* affectTarget) override;
  void AddJumpAnimation();
  // "x2", "÷1.5": the factor in its short general form.
  static std::string LabelText(bool multi, float factor);

  Ref<Image> render;
  Ref<Label> txtDamage;
  float damage = 0;
  bool multi = true;

 protected:
  void Start() override;
};

}  // namespace kb
