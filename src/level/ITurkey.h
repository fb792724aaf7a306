#pragma once
// A seasonal-event token carried under a unit. The event code's token component implements it, so
// units can find their token without the level model depending on the event code.
namespace kb {

class ITurkey {
 public:
  virtual ~ITurkey() = default;
  // Fly to the token counter (the hero has hit the unit that carried it).
  virtual void Move() = 0;
};

}  // namespace kb
