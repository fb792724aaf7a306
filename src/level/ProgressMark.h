#pragma once
// The animation player of one mark of the level progress bar: "Anim" pulses the mark of the
// level being played, "Default" leaves it at rest.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace kb {

class ProgressMark : public Component {
 public:
  static constexpr const char* kAnim = "Anim";
  static constexpr const char* kDefault = "Default";

  // Plays a state by name; an unknown name rests like "Default".
  void Play(std::string_view state);
  const std::string& State() const { return _state; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin();

  std::string _state = kDefault;
};

}  // namespace kb
