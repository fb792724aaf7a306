#pragma once
// The first ad SDK served by the local ad network. Events are raised on the network's worker.
#include "platform/ads/AdSdk.h"
#include "platform/ads/LocalAdNetwork.h"

namespace kb {

class LocalFirstSdk : public AdSdk {
 public:
  static constexpr const char* kAdapterName = "kb.ads.HouseAdsAdapter";

  explicit LocalFirstSdk(LocalAdNetwork& network) : _network(network) {}

  void SetPauseAppWhileInBackground(bool pause) override { _pauseInBackground = pause; }
  bool PausesAppWhileInBackground() const { return _pauseInBackground; }
  void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
  std::unique_ptr<AdObject> CreateBanner(const std::string& unitId, AdPosition position) override;
  std::unique_ptr<AdObject> CreateInterstitial(const std::string& unitId) override;
  std::unique_ptr<AdObject> CreateRewarded(const std::string& unitId) override;
  void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                   AppOpenLoaded done) override;
  bool HasMainThreadExecutor() const override { return true; }
  void PostToMainThread(std::function<void()> action) override;

  // From the network, on the main thread.
  void DeliverClosed(const LocalAdNetwork::SlotPtr& slot);
  void DeliverReward(const LocalAdNetwork::SlotPtr& slot);
  void DeliverBannerClick(const LocalAdNetwork::SlotPtr& slot);

  // Schedules an event of the slot's ad on the worker (skipped once the ad is destroyed).
  void Raise(const LocalAdNetwork::SlotPtr& slot, std::function<void(AdEvents&)> fire, double delay = 0);
  LocalAdNetwork& Network() { return _network; }

 private:
  LocalAdNetwork& _network;
  bool _pauseInBackground = false;
};

}  // namespace kb
