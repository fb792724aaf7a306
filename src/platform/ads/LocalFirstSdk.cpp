/*
 * Gives each ad an object for the caller and a shared slot for the network, linked back through
 * the slot's owner pointer. Loads and events become scheduled jobs that hold the slot, not the
 * object, and look at the owner when they run. Destroying an ad clears that pointer, which
 * silences its queued events. Show and close go through the network, which calls back into the
 * Deliver methods.
 */
#include "platform/ads/LocalFirstSdk.h"

#include "platform/core/Log.h"

namespace kb {

namespace {

using Slot = LocalAdNetwork::Slot;
using SlotPtr = LocalAdNetwork::SlotPtr;

// The slot can outlive this object while jobs still hold it; a null owner marks the ad as
// destroyed.
class LocalAdObject : public AdObject {
 public:
  LocalAdObject(LocalFirstSdk& sdk, SlotPtr slot) : _sdk(sdk), _slot(std::move(slot)) { _slot->owner = this; }
  ~LocalAdObject() override { Destroy(); }

  AdKind Kind() const override { return _slot->kind; }
  const std::string& UnitId() const override { return _slot->unitId; }
  bool IsLoaded() const override { return _slot->owner && _slot->state == Slot::State::Loaded; }
  std::string AdapterClassName() const override { return LocalFirstSdk::kAdapterName; }

  // Ignored while loading or showing, but a loaded, failed or spent ad may load again.
  void Load(const AdRequest&) override {
    if (!_slot->owner || _slot->state == Slot::State::Loading || _slot->state == Slot::State::Showing) return;
    _slot->state = Slot::State::Loading;
    LocalAdNetwork& net = _sdk.Network();
    SlotPtr slot = _slot;
    net.Schedule(net.Config().latency, [&net, slot] {
      // An ad destroyed during the latency ends here, without counting as a load request or using
      // a random draw.
      if (!slot->owner) return;
      if (auto error = net.DrawLoadResult(*slot)) {
        // The state changes before the event, so a failedToLoad handler can call Load again and
        // pass the guard above.
        slot->state = Slot::State::Idle;
        if (slot->owner->events.failedToLoad) slot->owner->events.failedToLoad(*error);
        return;
      }
      slot->state = Slot::State::Loaded;
      slot->paidSinceLoad = false;
      if (slot->owner->events.loaded) slot->owner->events.loaded();
    });
  }

  void Show() override {
    if (!_slot->owner) return;
    if (_slot->kind == AdKind::Banner) {
      if (_slot->visible) return;
      _slot->visible = true;
      // Hiding and showing the same loaded banner again raises no second paid event.
      if (_slot->state == Slot::State::Loaded && !_slot->paidSinceLoad) {
        _slot->paidSinceLoad = true;
        RaisePaid();
      }
      return;
    }
    AdError error;
    if (!_sdk.Network().BeginShow(_slot, &error)) {
      _sdk.Raise(_slot, [error](AdEvents& e) {
        if (e.failedToShow) e.failedToShow(error);
      });
      return;
    }
    // The paid event is a separate job with the same due time or later, and its higher order
    // number keeps it after these two.
    _sdk.Raise(_slot, [](AdEvents& e) {
      if (e.opening) e.opening();
      if (e.impressionRecorded) e.impressionRecorded();
    });
    RaisePaid();
  }

  void Hide() override { _slot->visible = false; }

  // The owner is cleared before CloseAd, so closing an ad this way takes down the screen but
  // raises no closed event on it. A second call does nothing, which lets the destructor call this
  // too.
  void Destroy() override {
    if (!_slot->owner) return;
    _slot->owner = nullptr;
    _slot->visible = false;
    if (_slot->state == Slot::State::Showing) _sdk.Network().CloseAd();
  }

 private:
  void RaisePaid() {
    // The value is fixed now; a config change before the job runs does not alter it.
    AdValue value{_sdk.Network().Config().revenueMicros, "USD", 3};
    _sdk.Raise(_slot, [value](AdEvents& e) {
      if (e.paid) e.paid(value);
    });
  }

  LocalFirstSdk& _sdk;
  SlotPtr _slot;
};

}  // namespace

void LocalFirstSdk::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
  LocalAdNetwork& net = _network;
  // initFails is read when the job runs, so a change during the latency still counts.
  net.Schedule(net.Config().initLatency, [&net, done = std::move(done)] {
    AdapterStatus status{kAdapterName, net.Config().initFails ? AdapterState::NotReady : AdapterState::Ready,
                         net.Config().initFails ? "Timeout" : "Ready"};
    if (done) done({status});
  });
}

// The false flag makes the network send this slot's closed, reward and click deliveries back to
// this SDK.
std::unique_ptr<AdObject> LocalFirstSdk::CreateBanner(const std::string& unitId, AdPosition) {
  return std::make_unique<LocalAdObject>(*this, _network.NewSlot(AdKind::Banner, unitId, false));
}

std::unique_ptr<AdObject> LocalFirstSdk::CreateInterstitial(const std::string& unitId) {
  return std::make_unique<LocalAdObject>(*this, _network.NewSlot(AdKind::Interstitial, unitId, false));
}

std::unique_ptr<AdObject> LocalFirstSdk::CreateRewarded(const std::string& unitId) {
  return std::make_unique<LocalAdObject>(*this, _network.NewSlot(AdKind::Rewarded, unitId, false));
}

void LocalFirstSdk::LoadAppOpen(const std::string& unitId, ScreenOrientation, const AdRequest&, AppOpenLoaded done) {
  SlotPtr slot = _network.NewSlot(AdKind::AppOpen, unitId, false);
  // The ad object exists from the start so that its slot has an owner; it is handed over loaded.
  std::shared_ptr<AdObject> ad = std::make_shared<LocalAdObject>(*this, slot);
  slot->state = Slot::State::Loading;
  LocalAdNetwork& net = _network;
  // The job owns the ad until it is handed over, so no owner check is needed; after a failed load
  // the ad goes away with the job. It is a shared pointer because std::function needs a copyable
  // callable, and the lambda is mutable so that the pointer can be moved out.
  net.Schedule(net.Config().latency, [&net, slot, ad, done = std::move(done)]() mutable {
    if (auto error = net.DrawLoadResult(*slot)) {
      slot->state = Slot::State::Idle;
      if (done) done(nullptr, *error);
      return;
    }
    slot->state = Slot::State::Loaded;
    if (done) done(std::move(ad), std::nullopt);
  });
}

void LocalFirstSdk::PostToMainThread(std::function<void()> action) { _network.PostToMain(std::move(action)); }

// The owner is tested when the job runs, not when it is queued, so events pending at Destroy are
// dropped.
void LocalFirstSdk::Raise(const SlotPtr& slot, std::function<void(AdEvents&)> fire, double delay) {
  _network.Schedule(delay, [slot, fire = std::move(fire)] {
    if (slot->owner) fire(slot->owner->events);
  });
}

// The slot stays Spent, a state Load accepts, so the same object can load its next ad.
void LocalFirstSdk::DeliverClosed(const SlotPtr& slot) {
  Raise(slot, [](AdEvents& e) {
    if (e.closed) e.closed();
  });
}

void LocalFirstSdk::DeliverReward(const SlotPtr& slot) {
  Raise(slot, [](AdEvents& e) {
    if (e.earnedReward) e.earnedReward(RewardItem{});
  });
}

void LocalFirstSdk::DeliverBannerClick(const SlotPtr& slot) {
  Raise(slot, [](AdEvents& e) {
    if (e.opening) e.opening();
    if (e.closed) e.closed();
  });
}

}  // namespace kb
