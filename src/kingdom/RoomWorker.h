#pragma once
// The worker of a factory room, drawn in the game's style: a little figure in a hard hat and the
// room's overalls. "Idle" sways gently; "Win" jumps for joy with the arms up.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class RoomWorker : public Component {
 public:
  static RoomWorker* Create(Node* parent, Color overalls, Vec2 at, float height);

  void Play(const std::string& animation, bool loop);
  const std::string& Animation() const { return _animation; }
  bool Loop() const { return _loop; }

  Ref<Node> body, armLeft, armRight;

 protected:
  void Update() override;

 private:
  std::string _animation = "Idle";
  bool _loop = true;
  float _time = 0;
};

}  // namespace kb
