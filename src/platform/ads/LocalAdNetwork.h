#pragma once
// The ad network the desktop game runs on: it serves both ad SDK interfaces with house ads.
// Loads fill or fail after a latency (AdNetworkConfig), a shown full-screen ad stays on screen
// until the player presses Close (or autoClose passes), and a rewarded ad counts as watched
// once it has been on screen for rewardSeconds.
//
// Threads: like the real SDKs, the first SDK's events are raised on the network's own worker
// thread; the mediation SDK's class-level callbacks are handed to the main thread's task queue
// and raised there. Work falls due at the input step of a frame (game time, unscaled) and the
// frame waits for the worker to deliver it, so a run stays deterministic for a given seed.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdNetworkConfig.h"
#include "platform/ads/AdTypes.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"

namespace kb {

class AdObject;
class AdSdk;
class MediationSdk;
class Node;
class LocalFirstSdk;
class LocalMediationSdk;

class LocalAdNetwork : public EngineSystem {
 public:
  static constexpr FramePhase kPhase = FramePhase::Input;
  static constexpr int kOrder = 40;  // ad work falls due after the player's input
  // Reads its behaviour from the data folder and the environment.
  explicit LocalAdNetwork(Engine& engine);
  ~LocalAdNetwork() override;
  void Step() override;

  // Changes apply to the next load or show.
  AdNetworkConfig& Config() { return _config; }
  void SetConfig(const AdNetworkConfig& config);

  AdSdk& First();
  MediationSdk& Second();

  // The house ad on screen.
  bool IsShowingAd() const { return _showing != nullptr; }
  std::optional<AdKind> ShowingKind() const;
  // Rewarded ads: seconds until it counts as watched (0 once it does).
  double RewardSecondsLeft() const;
  bool IsRewardEarned() const { return _showing && _showingRewardEarned; }
  // The player pressed Close.
  void CloseAd();
  bool IsBannerVisible() const;
  // The player opened the banner's content.
  void ClickBanner();

  int LoadRequests() const { return _loadRequests; }
  int Impressions() const { return _impressions; }
  // Main thread, for the screen that draws the house ad.
  Signal<AdKind> AdShown;
  Signal<> AdClosed;

  // One ad of either SDK. Internal, shared with the SDK front ends.
  struct Slot {
    enum class State { Idle, Loading, Loaded, Showing, Spent };
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    bool mediation = false;
    State state = State::Idle;
    AdObject* owner = nullptr;  // the first SDK's object; null once destroyed
    std::shared_ptr<AdObject> heldAppOpen;  // an app-open ad between load and hand-over
    bool visible = false;       // banners
    bool paidSinceLoad = false;
  };
  using SlotPtr = std::shared_ptr<Slot>;

  // Front-end plumbing.
  SlotPtr NewSlot(AdKind kind, const std::string& unitId, bool mediation);
  // Runs work on the worker thread at the input step of the frame in which `delay` has passed.
  void Schedule(double delay, std::function<void()> work);
  // Runs on the main thread at this frame's task step (the mediation SDK's callbacks).
  void PostToMain(std::function<void()> work);
  // Decides a load: nullopt when it fills, else the error. Call from scheduled work only.
  std::optional<AdError> DrawLoadResult(const Slot& slot);
  // Starts a full-screen show; false (with the error) when it cannot present.
  bool BeginShow(const SlotPtr& slot, AdError* error);
  double Now() const;
  Engine& GetEngineRef() const { return GetEngine(); }

 private:
  void RunOnWorker(std::vector<std::function<void()>> batch);
  void WorkerLoop();

  AdNetworkConfig _config;
  std::mt19937_64 _rng;
  std::unique_ptr<LocalFirstSdk> _first;
  std::unique_ptr<LocalMediationSdk> _second;
  std::vector<std::weak_ptr<Slot>> _banners;

  SlotPtr _showing;
  Ref<Node> _screen;
  bool _bannerDrawn = false;
  double _showingSince = 0;
  bool _showingRewardEarned = false;
  int _loadRequests = 0;
  int _impressions = 0;

  struct Job {
    double due;
    uint64_t order;
    std::function<void()> work;
  };
  std::mutex _jobsMutex;
  std::vector<Job> _jobs;
  uint64_t _jobOrder = 0;

  std::thread _worker;
  std::mutex _workerMutex;
  std::condition_variable _workerCv;
  std::vector<std::function<void()>> _batch;
  bool _workerBusy = false;
  bool _workerQuit = false;

  friend class LocalFirstSdk;
  friend class LocalMediationSdk;
};

}  // namespace kb
