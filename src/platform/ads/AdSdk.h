#pragma once
// The first ad SDK as the game uses it: banner, interstitial, rewarded and app-open ads.
// Its events may arrive on any thread (the SDK's own); a handler that touches game state
// hands its work to the main thread through PostToMainThread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace kb {

// The events of one ad. Set them before Load (app-open: before Show); empty ones are skipped.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> opening;  // on screen (the banner: the player opened its content)
  std::function<void()> closed;   // dismissed
  std::function<void(const AdError&)> failedToShow;
  std::function<void(const RewardItem&)> earnedReward;
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
};

// One ad object: a banner view or a full-screen ad. No event arrives after Destroy.
class AdObject {
 public:
  virtual ~AdObject() = default;
  AdEvents events;
  virtual AdKind Kind() const = 0;
  virtual const std::string& UnitId() const = 0;
  // Full-screen ads (the app-open ad arrives loaded) and banners.
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Full-screen: present it. Banner: make it visible.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  // Response information: the class of the mediation adapter that served the ad.
  virtual std::string AdapterClassName() const = 0;
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual void SetPauseAppWhileInBackground(bool pause) = 0;
  // The completion receives every adapter's status, on the SDK's thread.
  virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;

  virtual std::unique_ptr<AdObject> CreateBanner(const std::string& unitId, AdPosition position) = 0;
  virtual std::unique_ptr<AdObject> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::unique_ptr<AdObject> CreateRewarded(const std::string& unitId) = 0;
  // An app-open ad is loaded by the SDK and handed over loaded, or an error (on the SDK's thread).
  using AppOpenLoaded = std::function<void(std::shared_ptr<AdObject> ad, std::optional<AdError> error)>;
  virtual void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                           AppOpenLoaded done) = 0;

  // The SDK's main-thread executor: queues an action for the main thread's next frame.
  virtual bool HasMainThreadExecutor() const = 0;
  virtual void PostToMainThread(std::function<void()> action) = 0;
};

}  // namespace kb
