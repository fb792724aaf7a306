#pragma once
// Hands the seasonal tokens to the enemies whose level entry says they carry one ("turkey"), once
// each, after they have started, and only while the event runs.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class Unit;

class TGTurkeyDealer : public Component {
 public:
  int Dealt() const { return static_cast<int>(_dealt.size()); }

 protected:
  void LateUpdate() override;

 private:
  std::vector<Ref<Unit>> _dealt;
};

}  // namespace kb
