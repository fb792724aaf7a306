/*
 * Reduces the fingers held by InputSystem to those a gesture may use, and averages their movement.
 * The settings last between calls, while the result is built afresh each time. Its pointers lead
 * into InputSystem's own records, so use them within the frame.
 */
#include "platform/input/FingerFilter.h"

#include <algorithm>

#include "platform/input/FingerSelectable.h"
#include "platform/input/InputSystem.h"

namespace kb {

void FingerFilter::SetRequiredSelectable(FingerSelectable* s) {
  _selectable.Reset(s);
  // Kept apart from the reference, which reads null both when no selectable was required and when
  // the required one is gone.
  _hasSelectable = s != nullptr;
}

void FingerFilter::AddFinger(int finger) {
  if (std::find(_manual.begin(), _manual.end(), finger) == _manual.end()) _manual.push_back(finger);
}

void FingerFilter::RemoveFinger(int finger) { std::erase(_manual, finger); }

std::vector<const Finger*> FingerFilter::UpdateAndGetFingers(const InputSystem& input) const {
  std::vector<const Finger*> out;
  if (!input.TouchEnabled()) return out;
  FingerSelectable* required = _selectable.Get();
  if (_hasSelectable && (!required || required->IsDestroying())) return out;
  for (const Finger* f : input.Fingers()) {
    // InputSystem still lists a finger in the frame it lifts, with `set` already false.
    if (!f->set) continue;
    if (_mode == Mode::ManuallyAddedFingers && std::find(_manual.begin(), _manual.end(), f->index) == _manual.end())
      continue;
    if (required && !required->IsSelectedBy(f->index)) continue;
    if (_ignoreStartedOverGui && f->startedOverGui) continue;
    out.push_back(f);
  }
  return out;
}

Vec2 FingerFilter::ScreenDelta(const std::vector<const Finger*>& fingers) {
  if (fingers.empty()) return {};
  Vec2 sum{};
  for (const Finger* f : fingers) sum += f->ScreenDelta();
  // A resting finger counts too: movements (4, 0) and (0, 0) give (2, 0).
  return sum / static_cast<float>(fingers.size());
}

}  // namespace kb
