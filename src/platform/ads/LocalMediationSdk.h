#pragma once
// The mediation SDK served by the local ad network. The worker decides each result and hands
// the class-level callback to the main thread, where it is raised.
#include <map>
#include <utility>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/MediationSdk.h"

namespace kb {

class LocalMediationSdk : public MediationSdk {
 public:
  static constexpr const char* kNetworkName = "HouseAds";

  explicit LocalMediationSdk(LocalAdNetwork& network) : _network(network) {}

  void SetSdkKey(const std::string& key) override { _hasSdkKey = !key.empty(); }
  void SetUserId(const std::string& userId) override { _userId = userId; }
  const std::string& UserId() const { return _userId; }
  void Initialize() override;
  bool IsInitialized() const override { return _initialized; }

  void CreateBanner(const std::string& unitId, AdPosition position) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  void DestroyBanner(const std::string& unitId) override;

  void Load(AdKind kind, const std::string& unitId) override;
  bool IsReady(AdKind kind, const std::string& unitId) const override;
  void Show(AdKind kind, const std::string& unitId) override;

  // From the network, on the main thread.
  void DeliverClosed(const LocalAdNetwork::SlotPtr& slot);
  void DeliverReward(const LocalAdNetwork::SlotPtr& slot);
  void DeliverBannerClick(const LocalAdNetwork::SlotPtr& slot);

 private:
  LocalAdNetwork::SlotPtr SlotFor(AdKind kind, const std::string& unitId);
  MediationAdInfo Info(const LocalAdNetwork::Slot& slot) const;
  // Raises a callback on the main thread after `delay`, passing through the worker like a result.
  void Raise(std::function<void()> callback, double delay = 0);
  static MediationCallbacks::FullScreen& Callbacks(AdKind kind);

  LocalAdNetwork& _network;
  bool _hasSdkKey = false;
  bool _initialized = false;
  std::string _userId;
  std::map<std::pair<AdKind, std::string>, LocalAdNetwork::SlotPtr> _slots;
};

}  // namespace kb
