/*
 * Holds one prize of the seasonal wheel and draws it. Create builds all three pictures and the
 * caption, then Init copies the slot's data in and has Setup leave one picture visible; Slot turns
 * the fields back into the data used for the draw.
 */
#include "events/TGLuckySpinItem.h"

#include <string>

#include "events/EventLook.h"
#include "events/WheelFace.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/StarGraphic.h"
#include "ui/UiStyle.h"

namespace kb {

void TGLuckySpinItem::Init(const WheelSlot& slot) {
  LuckySpinType = static_cast<TGLuckySpinType>(slot.kind);
  Value = slot.value;
  ProbabilityRange = {static_cast<float>(slot.low), static_cast<float>(slot.high)};
  Setup();
}

WheelSlot TGLuckySpinItem::Slot() const {
  return {static_cast<int>(LuckySpinType), Value, static_cast<int>(ProbabilityRange.x),
          static_cast<int>(ProbabilityRange.y)};
}

void TGLuckySpinItem::Setup() {
  // A kind other than Coin or Turkey falls through to the skin's star.
  Node* shown = LuckySpinType == TGLuckySpinType::Coin ? Coin.Get() : LuckySpinType == TGLuckySpinType::Turkey ? Turkey.Get() : Skin.Get();
  for (Node* n : {Coin.Get(), Turkey.Get(), Skin.Get()})
    if (n) n->SetActive(n == shown);
  // The prize's flight starts from this node when Pay sends coins or tokens.
  Image.Reset(shown);
  if (shown) shown->SetLocalScale(Vec2{1, 1} * (LuckySpinType == TGLuckySpinType::Turkey ? 0.9f : 0.7f));
  // Coins show the bare number and the rest get a plus: 50 coins read "50", 3 tokens read "+3".
  if (Label* t = Text.Get())
    t->SetText(LuckySpinType == TGLuckySpinType::Coin ? std::to_string(Value) : "+" + std::to_string(Value));
}

TGLuckySpinItem* TGLuckySpinItem::Create(Node* wheel, int index, float radian) {
  Node* n = WheelFace::SlotNode(wheel, index, radian);
  auto* item = n->AddComponent<TGLuckySpinItem>();
  item->Coin.Reset(UiStyle::CreateCoinIcon(n, 120, {0, 36}));
  item->Turkey.Reset(EventLook::TurkeyIcon(n, 110, {0, 36}));
  RectTransform* star = UiFactory::CreateRect(n, "Skin", {140, 140}, {0, 36});
  star->GetNode()->AddComponent<StarGraphic>()->SetColor(Color::Hex(0x9b59d0));
  item->Skin.Reset(star->GetNode());
  item->Text.Reset(WheelFace::SlotCaption(n));
  return item;
}

}  // namespace kb
