/*
 * Shows a coin total that either follows the record or counts up in steps while coins fly.
 * FlyFrom() ties the two together: Begin() opens the count, each landing coin calls OneArrived(),
 * and the end of the flight calls Finish(), which goes back to the record's total. While _counting
 * is set, changes of the record are not shown.
 */
#include "events/CoinFlightCounter.h"

#include <string>

#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "record/EventController.h"
#include "ui/CoinGeneration.h"
#include "ui/UiStyle.h"

namespace kb {

CoinFlightCounter* CoinFlightCounter::Create(Node* parent, CoinGeneration** flight) {
  Image* pill = UiFactory::CreateImage(parent, "CoinCounter", {330, 96}, Color::Hex(0x2b356e), Image::ShapeKind::RoundedRect);
  pill->SetCornerRadius(48);
  pill->SetRaycastTarget(false);
  UiStyle::Anchor(pill->GetRectTransform(), {1, 1}, {-185, -90});
  Node* coin = UiStyle::CreateCoinIcon(pill->GetNode(), 100, {-130, 0});
  Label* text = UiStyle::CreateHeadline(pill->GetNode(), "Value", "0", 58, {220, 80}, {30, 0});
  text->SetAlignment(TextAnchor::MiddleCenter);
  auto* counter = pill->GetNode()->AddComponent<CoinFlightCounter>();
  counter->value.Reset(text);
  counter->icon.Reset(coin);
  // The flight is optional: a null pointer gives a counter alone.
  if (flight) {
    *flight = UiFactory::CreateStretched(parent, "CoinFlight")->GetNode()->AddComponent<CoinGeneration>();
    (*flight)->to.Reset(coin);
  }
  return counter;
}

void CoinFlightCounter::Start() {
  _handle = EventController::CoinTotalChanged.Connect([this] {
    if (!_counting) Show(Data::CoinTotal());
  });
}

void CoinFlightCounter::OnDestroy() { EventController::CoinTotalChanged.Disconnect(_handle); }
void CoinFlightCounter::OnEnable() { Finish(); }
// A count cut short here leaves a partial number on the label; OnEnable() replaces it with the
// record's.
void CoinFlightCounter::OnDisable() { _counting = false; }

void CoinFlightCounter::Begin(int from, int to, int steps) {
  _counting = true;
  _from = from;
  _to = to;
  // At least one step, because OneArrived() divides by it.
  _steps = steps > 0 ? steps : 1;
  _arrived = 0;
  Show(from);
}

void CoinFlightCounter::OneArrived() {
  if (!_counting) return;
  if (_arrived < _steps) ++_arrived;
  // From 100 to 250 in 4 steps shows 137, 175, 212, 250. Multiplying first, in long long, makes
  // the last step land exactly on the target.
  Show(_from + static_cast<int>(static_cast<long long>(_to - _from) * _arrived / _steps));
}

void CoinFlightCounter::Finish() {
  _counting = false;
  Show(Data::CoinTotal());
}

void CoinFlightCounter::Show(int coins) {
  _shown = coins;
  if (Label* l = value.Get()) l->SetText(std::to_string(coins));
}

void CoinFlightCounter::FlyFrom(CoinGeneration& flight, Node* from, int before, int after) {
  Begin(before, after, flight.numberCoin);
  // The callbacks hold a reference instead of this, so coins landing after the counter is
  // destroyed do nothing.
  Ref<CoinFlightCounter> self(this);
  flight.GenerateCoin(
      [self] {
        if (CoinFlightCounter* c = self.Get()) c->OneArrived();
      },
      [self] {
        if (CoinFlightCounter* c = self.Get()) c->Finish();
      },
      from, icon.Get());
}

}  // namespace kb
