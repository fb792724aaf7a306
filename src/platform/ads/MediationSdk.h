#pragma once
// The second ad SDK: a mediation SDK that holds one ad per unit identifier and reports every
// step through class-level callbacks, raised on the main thread.
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/core/Signal.h"

namespace kb {

struct MediationAdInfo {
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  std::string revenuePrecision;  // "exact", "estimated", "publisher_defined", "undefined"
  double revenue = 0;            // US dollars
};

struct MediationError {
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
};

class MediationCallbacks {
 public:
  using Unit = const std::string&;
  struct FullScreen {
    Signal<Unit, const MediationAdInfo&> Loaded;
    Signal<Unit, const MediationError&> LoadFailed;
    Signal<Unit, const MediationAdInfo&> Displayed;
    Signal<Unit, const MediationAdInfo&> Clicked;
    Signal<Unit, const MediationAdInfo&> Hidden;
    Signal<Unit, const MediationError&, const MediationAdInfo&> DisplayFailed;
    Signal<Unit, const MediationAdInfo&> RevenuePaid;
    Signal<Unit, const RewardItem&, const MediationAdInfo&> ReceivedReward;  // rewarded only
  };
  struct Banner {
    Signal<Unit, const MediationAdInfo&> Loaded;
    Signal<Unit, const MediationError&> LoadFailed;
    Signal<Unit, const MediationAdInfo&> Clicked;
    Signal<Unit, const MediationAdInfo&> RevenuePaid;
    Signal<Unit, const MediationAdInfo&> Expanded;
    Signal<Unit, const MediationAdInfo&> Collapsed;
  };

  static inline Signal<bool> SdkInitialized;  // success flag
  static inline FullScreen Interstitial;
  static inline FullScreen Rewarded;
  static inline FullScreen AppOpen;
  static inline Banner BannerAd;

  // Drops every listener (between tests).
  static void Reset();
};

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Raises SdkInitialized when done.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  // The banner loads by itself once created.
  virtual void CreateBanner(const std::string& unitId, AdPosition position) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void DestroyBanner(const std::string& unitId) = 0;

  // Interstitial, rewarded and app-open ads, one per unit.
  virtual void Load(AdKind kind, const std::string& unitId) = 0;
  virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
  virtual void Show(AdKind kind, const std::string& unitId) = 0;
};

}  // namespace kb
