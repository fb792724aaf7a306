/*
 * Keeps a list of raw observer pointers, hands out handles that remove them again, and passes each
 * skin choice to those still listed.
 */
#include "hero/SubjectSkinChange.h"

#include <algorithm>

namespace kb {

void Unsubscriber::Dispose() {
  // The life token is tested first because _observers points into the source and dangles once that
  // is destroyed.
  if (_life.expired() || !_observers) return;
  auto it = std::find(_observers->begin(), _observers->end(), _observer);
  if (it != _observers->end()) _observers->erase(it);
}

std::unique_ptr<Unsubscriber> SubjectSkinChange::Subscribe(ISkinObserver* observer) {
  if (observer && std::find(observers.begin(), observers.end(), observer) == observers.end())
    observers.push_back(observer);
  return std::make_unique<Unsubscriber>(&observers, observer, LifeToken());
}

void SubjectSkinChange::Next(const SkinData& info) {
  std::vector<ISkinObserver*> now = observers;  // an observer may unsubscribe while hearing
  // Looking each one up again skips an observer removed by an earlier one in this round.
  for (ISkinObserver* o : now)
    if (std::find(observers.begin(), observers.end(), o) != observers.end()) o->OnNext(info);
}

}  // namespace kb
