#pragma once
// Settings the operator can change without a release: the first back end's ad unit identifiers,
// the ad back end, the rate-popup level and the interstitial interval. Fetched once per run and
// copied into UtilsMain on the main thread; IsGetRemoteComplete tells start-up it has happened.
#include <map>
#include <memory>
#include <string>

#include "platform/telemetry/RemoteConfigClient.h"
#include "record/Singleton.h"

namespace kb {

class RemoteConfigController : public Singleton<RemoteConfigController> {
 public:
  static constexpr const char* kKeyBanner = "vex_key_banner_android";
  static constexpr const char* kKeyIntern = "vex_key_intern_android";
  static constexpr const char* kKeyReward = "vex_key_reward_android";
  static constexpr const char* kKeyOpen = "vex_key_open_ads_android";
  static constexpr const char* kMediation = "vex_mediation";
  static constexpr const char* kRateLevel = "vex_rate_level";
  static constexpr const char* kTimeDisplayIntern = "vex_time_display_intern";
  static constexpr float kStartDelay = 0.5f;

  bool IsGetRemoteComplete() const { return _isGetRemoteComplete; }
  // Set from the scene: replays count as won levels for the level root.
  bool IsShowInterLose() const { return _isShowInterLose; }
  void SetIsShowInterLose(bool on) { _isShowInterLose = on; }

  // The service's text for `name`, or `defaultValue` when it has none.
  std::string GetConfig(const std::string& name, const std::string& defaultValue) const;
  // The fetch has ended (whatever its outcome): activate, log, copy the values, mark complete.
  void FetchComplete();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Mailbox;
  void OnDependencies(DependencyStatus status);
  std::map<std::string, std::string> Defaults() const;

  bool _isGetRemoteComplete = false;
  bool _isShowInterLose = false;
  std::map<std::string, std::string> _defaults;
  std::shared_ptr<Mailbox> _mailbox;
};

}  // namespace kb
