/*
 * Holds one prize of the wheel, from catalogue slot to payment. Create makes both pictures and the
 * caption, Init copies the slot in and has Setup choose what shows, and Receive adds the value to
 * the stored total.
 */
#include "events/LuckySpinItem.h"

#include <string>

#include "events/EventLook.h"
#include "events/WheelFace.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "record/Data.h"
#include "ui/UiStyle.h"

namespace kb {

void LuckySpinItem::Init(const WheelSlot& slot) {
  // The number is not checked here; Setup and Receive treat whatever is not Candy as coins.
  LuckySpinType = static_cast<kb::LuckySpinType>(slot.kind);
  Value = slot.value;
  ProbabilityRange = {static_cast<float>(slot.low), static_cast<float>(slot.high)};
  Setup();
}

void LuckySpinItem::Setup() {
  const bool candy = LuckySpinType == kb::LuckySpinType::Candy;
  if (Node* c = Coin.Get()) c->SetActive(!candy);
  if (Node* c = Candy.Get()) c->SetActive(candy);
  Image.Reset(candy ? Candy.Get() : Coin.Get());
  if (Label* t = Text.Get()) t->SetText(candy ? "+" + std::to_string(Value) : std::to_string(Value));
}

void LuckySpinItem::Receive() {
  if (LuckySpinType == kb::LuckySpinType::Candy)
    Data::SetTotalGoldMedal(Data::TotalGoldMedal() + Value);
  else
    Data::SetCoinTotal(Data::CoinTotal() + Value);
}

// Both pictures sit at the same spot and both are made here, so Init must follow to hide one.
LuckySpinItem* LuckySpinItem::Create(Node* wheel, int index, float radian) {
  Node* n = WheelFace::SlotNode(wheel, index, radian);
  auto* item = n->AddComponent<LuckySpinItem>();
  item->Coin.Reset(UiStyle::CreateCoinIcon(n, 86, {0, 36}));
  item->Candy.Reset(EventLook::CandyIcon(n, 100, {0, 36}));
  item->Text.Reset(WheelFace::SlotCaption(n));
  return item;
}

}  // namespace kb
