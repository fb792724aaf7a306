/*
 * Builds the number's label and ties its float to the node's active state. Activation starts a
 * sequence, whose completion deactivates the node, and that in turn drops the sequence. Awake
 * records the rest position, so it must run before the first float.
 */
#include "flow/EffectMinusBossBlood.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiTweens.h"

namespace kb {

EffectMinusBossBlood* EffectMinusBossBlood::Create(Node* parent) {
  Label* label = UiFactory::CreateLabel(parent, "MinusBlood", "-0", 72, {260, 100}, Color(1, 0, 0, 1));
  label->SetBold(true);
  label->SetOutline(5, Color::Hex(0x3a0000));
  label->SetWrap(false);
  Node* n = label->GetNode();
  n->SetActive(false);
  return n->AddComponent<EffectMinusBossBlood>();
}

void EffectMinusBossBlood::Awake() {
  _text.Reset(GetNode()->GetComponent<Label>());
  _rectTransform.Reset(GetNode()->GetComponent<RectTransform>());
  _originalPos = GetNode()->LocalPosition();
}

void EffectMinusBossBlood::OnEnable() {
  Label* text = _text.Get();
  if (!text) return;
  text->SetColor(Color(1, 0, 0, 1));
  GetNode()->SetLocalPosition(_originalPos);
  // A sequence left from an earlier showing would move the node against the new one and hide it
  // too early.
  if (Sequence* s = _float.Get()) s->Kill();
  Node* n = GetNode();
  _float.Reset(&Tweens::Sequence(GetEngine())
                    .SetTarget(this)
                    .Append(Tweens::LocalMoveY(n, _originalPos.y + kRise, kSeconds))
                    .Join(UiTweens::Color(text, Color(1, 0.5f, 0.5f, 1), kSeconds))
                    .OnComplete([n] { n->SetActive(false); }));
}

void EffectMinusBossBlood::OnDisable() {
  if (Sequence* s = _float.Get()) s->Kill();
  _float.Reset();
}

}  // namespace kb
