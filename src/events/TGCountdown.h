#pragma once
// The time left in the seasonal event, written every second while shown.
#include "events/RescuePartyCountdown.h"

namespace kb {

class TGCountdown : public RescuePartyCountdown {
 public:
  TGCountdown() { seasonal = true; }
};

}  // namespace kb
