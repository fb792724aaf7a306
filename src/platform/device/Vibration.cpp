/*
 * Keeps a pulse count and a signal in one shared state, created on first use; Pulse initialises it
 * if nobody has.
 */
#include "platform/device/Vibration.h"

#include "platform/core/Log.h"

namespace kb {
namespace {
struct State {
  bool initialised = false;
  int pulses = 0;
  Signal<> pulsed;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Vibration::Initialize() {
  if (S().initialised) return;
  S().initialised = true;
  Log::Info("Vibration: this device has no vibrator; pulses are logged");
}

bool Vibration::IsInitialized() { return S().initialised; }

void Vibration::Pulse() {
  if (!S().initialised) Initialize();
  ++S().pulses;
  Log::Debug("Vibration: pulse ", S().pulses);
  // Emitted after counting, so a listener reading PulseCount sees this pulse included.
  S().pulsed.Emit();
}

int Vibration::PulseCount() { return S().pulses; }

Signal<>& Vibration::Pulsed() { return S().pulsed; }

// Listeners of Pulsed stay connected; only the flag and the count go back.
void Vibration::Reset() {
  S().initialised = false;
  S().pulses = 0;
}

}  // namespace kb
