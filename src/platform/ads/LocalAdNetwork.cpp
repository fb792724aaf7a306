/*
 * Runs both ad SDK front ends on one queue of timed jobs, one full-screen ad at a time and a list
 * of banners. Front ends schedule loads and events; Step updates what is on screen, takes the jobs
 * that have fallen due and hands them to the worker in order. The main thread then blocks until
 * that batch is finished. Slots, config and random generator have no lock of their own and rely on
 * that wait; only the job queue and the worker hand-over are locked.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>

#include "platform/ads/HouseAdScreen.h"
#include "platform/ads/LocalFirstSdk.h"
#include "platform/ads/LocalMediationSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Paths.h"
#include "platform/device/NetworkReachability.h"

namespace kb {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::AppOpen: return "app-open";
  }
  return "?";
}

// The generator is seeded from _config, so _config must stay declared before _rng.
LocalAdNetwork::LocalAdNetwork(Engine& engine)
    : EngineSystem(engine),
      _config(AdNetworkConfig::Load(Paths::DataDir())),
      _rng(_config.seed),
      _first(std::make_unique<LocalFirstSdk>(*this)),
      _second(std::make_unique<LocalMediationSdk>(*this)) {}

// The quit flag is set under the mutex so the worker cannot miss it between testing its condition
// and going to sleep. No thread exists if no job ever fell due, and jobs still queued here are
// dropped.
LocalAdNetwork::~LocalAdNetwork() {
  if (_worker.joinable()) {
    {
      std::lock_guard lock(_workerMutex);
      _workerQuit = true;
    }
    _workerCv.notify_all();
    _worker.join();
  }
}

// Restarts the random sequence as well, which edits made through Config() do not.
void LocalAdNetwork::SetConfig(const AdNetworkConfig& config) {
  _config = config;
  _rng.seed(config.seed);
}

AdSdk& LocalAdNetwork::First() { return *_first; }
MediationSdk& LocalAdNetwork::Second() { return *_second; }

double LocalAdNetwork::Now() const { return GetEngine().Time().UnscaledTime(); }

// Banners are also remembered weakly, so the network can find the visible one without keeping a
// destroyed one alive. Expired entries are swept out here.
LocalAdNetwork::SlotPtr LocalAdNetwork::NewSlot(AdKind kind, const std::string& unitId, bool mediation) {
  auto slot = std::make_shared<Slot>();
  slot->kind = kind;
  slot->unitId = unitId;
  slot->mediation = mediation;
  if (kind == AdKind::Banner) {
    std::erase_if(_banners, [](const std::weak_ptr<Slot>& w) { return w.expired(); });
    _banners.push_back(slot);
  }
  return slot;
}

// The mutex is needed because event handlers running on the worker can schedule more work. A
// negative delay counts as 0, and the rising order number separates jobs due at the same time.
void LocalAdNetwork::Schedule(double delay, std::function<void()> work) {
  std::lock_guard lock(_jobsMutex);
  _jobs.push_back({Now() + std::max(0.0, delay), ++_jobOrder, std::move(work)});
}

void LocalAdNetwork::PostToMain(std::function<void()> work) { GetEngine().Tasks().Post(std::move(work)); }

// Checks run from connection to unit to forced failure to chance. With failLoads at 2, the next
// two loads that get this far fail and the third goes on to the draw.
std::optional<AdError> LocalAdNetwork::DrawLoadResult(const Slot& slot) {
  ++_loadRequests;
  if (!NetworkReachability::IsReachable()) return AdError{2, "Network error: no connection"};
  if (slot.unitId.empty()) return AdError{1, "Invalid request: no ad unit identifier"};
  if (_config.failLoads > 0) {
    --_config.failLoads;
    return AdError{_config.errorCode, _config.errorMessage};
  }
  std::uniform_real_distribution<double> draw(0.0, 1.0);
  // The draw lies in [0, 1): with fill 0.7, a draw of 0.69 fills and 0.70 fails. At fill 1 no
  // number is drawn, so the sequence does not advance.
  if (_config.fill < 1.0 && draw(_rng) >= _config.fill) return AdError{_config.errorCode, _config.errorMessage};
  return std::nullopt;
}

// The first two refusals leave the slot as it was, so a loaded ad can be shown later; a forced
// failure uses it up.
bool LocalAdNetwork::BeginShow(const SlotPtr& slot, AdError* error) {
  if (slot->state != Slot::State::Loaded) {
    *error = {4, "The ad is not ready to be shown"};
    return false;
  }
  if (_showing) {
    *error = {5, "Another ad is already showing"};
    return false;
  }
  if (_config.failShow) {
    slot->state = Slot::State::Spent;
    *error = {6, "The ad failed to present"};
    return false;
  }
  // The showing state is complete before the screen is built and AdShown is raised, so both can
  // already query it.
  slot->state = Slot::State::Showing;
  _showing = slot;
  _showingSince = Now();
  _showingRewardEarned = false;
  ++_impressions;
  Log::Info("House ad shown: ", AdKindName(slot->kind), " ", slot->unitId);
  _screen.Reset(HouseAdScreen::Open(GetEngine(), *this, slot->kind)->GetNode());
  AdShown.Emit(slot->kind);
  return true;
}

std::optional<AdKind> LocalAdNetwork::ShowingKind() const {
  if (!_showing) return std::nullopt;
  return _showing->kind;
}

// Shown at 12.0 with rewardSeconds 5, this gives 3 at time 14.0. It is also 0 when no rewarded ad
// is showing, so 0 alone does not mean earned.
double LocalAdNetwork::RewardSecondsLeft() const {
  if (!_showing || _showing->kind != AdKind::Rewarded || _showingRewardEarned) return 0;
  return std::max(0.0, _config.rewardSeconds - (Now() - _showingSince));
}

void LocalAdNetwork::CloseAd() {
  if (!_showing) return;
  // Cleared first, so a nested CloseAd returns at once and an AdClosed listener finds no ad
  // showing.
  SlotPtr slot = std::exchange(_showing, nullptr);
  if (Node* screen = _screen.Get()) screen->Destroy();
  _screen.Reset();
  // Must come before DeliverClosed, because the mediation SDK replaces this state with Idle.
  slot->state = Slot::State::Spent;
  Log::Info("House ad closed: ", AdKindName(slot->kind), _showingRewardEarned ? " (watched)" : "");
  if (slot->mediation)
    _second->DeliverClosed(slot);
  else
    _first->DeliverClosed(slot);
  AdClosed.Emit();
}

bool LocalAdNetwork::IsBannerVisible() const {
  return std::any_of(_banners.begin(), _banners.end(), [](const std::weak_ptr<Slot>& w) {
    auto s = w.lock();
    return s && s->visible && s->state == Slot::State::Loaded;
  });
}

// The oldest banner that is both visible and loaded takes the click.
void LocalAdNetwork::ClickBanner() {
  for (auto& w : _banners) {
    auto s = w.lock();
    if (!s || !s->visible || s->state != Slot::State::Loaded) continue;
    if (s->mediation)
      _second->DeliverBannerClick(s);
    else
      _first->DeliverBannerClick(s);
    return;
  }
}

void LocalAdNetwork::Step() {
  if (const bool banner = IsBannerVisible(); banner != _bannerDrawn) {
    _bannerDrawn = banner;
    HouseAdScreen::SetBannerVisible(GetEngine(), banner);
  }
  if (_showing) {
    const double onScreen = Now() - _showingSince;
    // The reward is tested before autoClose. If both fall in one step, the reward job is queued
    // first and so is delivered before the closed event.
    if (_showing->kind == AdKind::Rewarded && !_showingRewardEarned && onScreen >= _config.rewardSeconds) {
      _showingRewardEarned = true;
      if (_showing->mediation)
        _second->DeliverReward(_showing);
      else
        _first->DeliverReward(_showing);
    }
    if (_config.autoClose >= 0 && onScreen >= _config.autoClose) CloseAd();
  }

  std::vector<Job> due;
  {
    std::lock_guard lock(_jobsMutex);
    const double now = Now();
    // Jobs not yet due move to the front and stay queued. They are run only after the lock is
    // released, since a handler that calls Load would lock the same mutex again.
    auto split = std::stable_partition(_jobs.begin(), _jobs.end(), [&](const Job& j) { return j.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(_jobs.end()));
    _jobs.erase(split, _jobs.end());
  }
  if (due.empty()) return;
  // Jobs due at 1.5 (order 7), 1.2 (order 9) and 1.5 (order 4) run as 9, 4, 7.
  std::sort(due.begin(), due.end(), [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  std::vector<std::function<void()>> batch;
  batch.reserve(due.size());
  for (auto& j : due) batch.push_back(std::move(j.work));
  RunOnWorker(std::move(batch));
}

// Starts the thread on first use. One condition variable serves both directions, so each side
// waits on its own flag.
void LocalAdNetwork::RunOnWorker(std::vector<std::function<void()>> batch) {
  if (!_worker.joinable()) _worker = std::thread([this] { WorkerLoop(); });
  std::unique_lock lock(_workerMutex);
  _batch = std::move(batch);
  _workerBusy = true;
  _workerCv.notify_all();
  _workerCv.wait(lock, [&] { return !_workerBusy; });
}

void LocalAdNetwork::WorkerLoop() {
  std::unique_lock lock(_workerMutex);
  for (;;) {
    _workerCv.wait(lock, [&] { return _workerQuit || _workerBusy; });
    // Tested before the quit flag, so a batch already handed over is finished before the loop
    // ends.
    if (_workerBusy) {
      auto batch = std::move(_batch);
      _batch.clear();
      lock.unlock();
      for (auto& work : batch)
        if (work) work();
      lock.lock();
      _workerBusy = false;
      _workerCv.notify_all();
      continue;
    }
    if (_workerQuit) return;
  }
}

}  // namespace kb
