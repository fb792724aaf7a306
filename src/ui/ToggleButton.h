#pragma once
// A two-state marker: its background shows while it is checked.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace kb {

class ToggleButton : public Component {
 public:
  Ref<Node> bg;

  bool IsCheck() const { return _isCheck; }
  void SetIsCheck(bool on);

 private:
  bool _isCheck = false;
};

}  // namespace kb
