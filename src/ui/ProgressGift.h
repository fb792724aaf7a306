#pragma once
// The progress counter towards a free coin skin, "{0}/10": each advance adds the configuration's
// step; at a multiple of ten the gift opens, a random coin skin not owned yet is offered through
// the gift popup, and the counter starts again from 0.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Label;

class ProgressGift : public Component {
 public:
  float duration = 0.6f;
  Ref<Label> text;
  Ref<Node> gift;      // the gift box; its lid opens
  Ref<Node> giftLid;
  Ref<Node> collectFilm;

  void Reset();
  void Move(std::function<void()> action);

  // "Idle" or "Open".
  const std::string& GiftState() const { return _giftState; }
  int Displayed() const { return _displayed; }

 private:
  void Show(int value);
  void SetGiftState(const std::string& state);
  std::string _giftState = "Idle";
  int _displayed = 0;
};

}  // namespace kb
