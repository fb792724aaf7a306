#pragma once
// Watches the network once per frame: keeps UtilsMain::isHaveInternet current and, when the
// network comes back after a loss, restarts ad loading (or starts the ad back end if it never
// finished starting).
#include <memory>

#include "record/Singleton.h"

namespace kb {

class GamePerformanceManager;

class CheckInternet : public Singleton<CheckInternet> {
 public:
  // The application's one telemetry manager, created on first use.
  static GamePerformanceManager& gamePerformanceManager();
  // Forgets it (tests, after their engine is gone).
  static void ResetPerformanceManager();

  bool RetryRequest() const { return retryRequest; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool retryRequest = false;
};

}  // namespace kb
