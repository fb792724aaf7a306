/*
 * Keeps one slot for each pair of ad kind and unit identifier and reports through static signals
 * shared by all instances. A load is decided in a worker job, which then posts the signal to the
 * main thread; other events take the same two hops through Raise. The network decides whether a
 * show may start and calls the Deliver methods for close, reward and banner click. Callback data
 * is copied when the event is created, so later config changes do not reach it.
 */
#include "platform/ads/LocalMediationSdk.h"

#include "platform/core/Log.h"

namespace kb {

using Slot = LocalAdNetwork::Slot;
using SlotPtr = LocalAdNetwork::SlotPtr;

// Each signal is listed by hand, so one added to either struct needs its own line here.
void MediationCallbacks::Reset() {
  SdkInitialized.DisconnectAll();
  for (FullScreen* f : {&Interstitial, &Rewarded, &AppOpen}) {
    f->Loaded.DisconnectAll();
    f->LoadFailed.DisconnectAll();
    f->Displayed.DisconnectAll();
    f->Clicked.DisconnectAll();
    f->Hidden.DisconnectAll();
    f->DisplayFailed.DisconnectAll();
    f->RevenuePaid.DisconnectAll();
    f->ReceivedReward.DisconnectAll();
  }
  BannerAd.Loaded.DisconnectAll();
  BannerAd.LoadFailed.DisconnectAll();
  BannerAd.Clicked.DisconnectAll();
  BannerAd.RevenuePaid.DisconnectAll();
  BannerAd.Expanded.DisconnectAll();
  BannerAd.Collapsed.DisconnectAll();
}

// Banners would fall into the default branch; their code uses BannerAd directly instead. The
// result refers to a static object, so queued jobs can hold the reference.
MediationCallbacks::FullScreen& LocalMediationSdk::Callbacks(AdKind kind) {
  switch (kind) {
    case AdKind::Rewarded: return MediationCallbacks::Rewarded;
    case AdKind::AppOpen: return MediationCallbacks::AppOpen;
    default: return MediationCallbacks::Interstitial;
  }
}

// The delay runs in the network's queue, and only then does the callback enter the main thread's
// queue.
void LocalMediationSdk::Raise(std::function<void()> callback, double delay) {
  LocalAdNetwork& net = _network;
  net.Schedule(delay, [&net, callback = std::move(callback)] { net.PostToMain(callback); });
}

MediationAdInfo LocalMediationSdk::Info(const Slot& slot) const {
  MediationAdInfo info;
  info.adUnitId = slot.unitId;
  info.networkName = kNetworkName;
  info.placement = AdKindName(slot.kind);
  info.revenuePrecision = "exact";
  // Micros are millionths: 2500 becomes 0.0025 dollars.
  info.revenue = static_cast<double>(_network.Config().revenueMicros) / 1e6;
  return info;
}

void LocalMediationSdk::Initialize() {
  LocalAdNetwork& net = _network;
  // The outcome is fixed at the call; a key set during the latency does not change it.
  const bool ok = _hasSdkKey && !net.Config().initFails;
  if (!_hasSdkKey) Log::Warn("Mediation SDK: no SDK key configured; initialisation fails");
  net.Schedule(net.Config().initLatency, [this, &net, ok] {
    net.PostToMain([this, ok] {
      // Set before the signal, so a listener that asks IsInitialized gets the new answer.
      _initialized = ok;
      MediationCallbacks::SdkInitialized.Emit(ok);
    });
  });
}

// Creates the slot on first use, so showing a unit that was never loaded finds an Idle slot, which
// BeginShow refuses as not ready. The true flag routes the network's deliveries to this SDK.
SlotPtr LocalMediationSdk::SlotFor(AdKind kind, const std::string& unitId) {
  auto& slot = _slots[{kind, unitId}];
  if (!slot) slot = _network.NewSlot(kind, unitId, true);
  return slot;
}

// Calling this again for a loaded banner reloads the same slot. A visible one leaves the screen
// meanwhile, because the network draws only loaded banners, and returns if the load fills.
void LocalMediationSdk::CreateBanner(const std::string& unitId, AdPosition) {
  SlotPtr slot = SlotFor(AdKind::Banner, unitId);
  if (slot->state == Slot::State::Loading) return;
  slot->state = Slot::State::Loading;
  LocalAdNetwork& net = _network;
  // The job holds the slot, so a banner destroyed during the latency still reports its result.
  net.Schedule(net.Config().latency, [this, &net, slot] {
    std::optional<AdError> error = net.DrawLoadResult(*slot);
    slot->state = error ? Slot::State::Idle : Slot::State::Loaded;
    MediationAdInfo info = Info(*slot);
    net.PostToMain([slot, error, info] {
      if (error)
        MediationCallbacks::BannerAd.LoadFailed.Emit(slot->unitId, MediationError{error->code, error->message, error->code});
      else
        MediationCallbacks::BannerAd.Loaded.Emit(slot->unitId, info);
    });
  });
}

void LocalMediationSdk::ShowBanner(const std::string& unitId) {
  auto it = _slots.find({AdKind::Banner, unitId});
  // Unknown units and banners already visible are ignored without a callback.
  if (it == _slots.end() || it->second->visible) return;
  SlotPtr slot = it->second;
  slot->visible = true;
  // The flag keeps a hide and show of the same ad from being paid twice.
  if (slot->state == Slot::State::Loaded && !slot->paidSinceLoad) {
    slot->paidSinceLoad = true;
    MediationAdInfo info = Info(*slot);
    Raise([slot, info] { MediationCallbacks::BannerAd.RevenuePaid.Emit(slot->unitId, info); });
  }
}

void LocalMediationSdk::HideBanner(const std::string& unitId) {
  auto it = _slots.find({AdKind::Banner, unitId});
  if (it != _slots.end()) it->second->visible = false;
}

// Drops only the map's reference; the network's weak entry expires once no job holds the slot.
// Creating the unit again starts with a fresh, hidden slot.
void LocalMediationSdk::DestroyBanner(const std::string& unitId) { _slots.erase({AdKind::Banner, unitId}); }

// Unlike the first SDK, an ad that is already loaded is kept: the call returns and no Loaded
// signal follows.
void LocalMediationSdk::Load(AdKind kind, const std::string& unitId) {
  SlotPtr slot = SlotFor(kind, unitId);
  if (slot->state == Slot::State::Loading || slot->state == Slot::State::Loaded ||
      slot->state == Slot::State::Showing)
    return;
  slot->state = Slot::State::Loading;
  LocalAdNetwork& net = _network;
  net.Schedule(net.Config().latency, [this, &net, slot] {
    std::optional<AdError> error = net.DrawLoadResult(*slot);
    // The state changes here on the worker, before the signal is posted, so IsReady can already be
    // true when Loaded is raised.
    slot->state = error ? Slot::State::Idle : Slot::State::Loaded;
    slot->paidSinceLoad = false;
    MediationAdInfo info = Info(*slot);
    MediationCallbacks::FullScreen& cb = Callbacks(slot->kind);
    net.PostToMain([&cb, slot, error, info] {
      if (error)
        cb.LoadFailed.Emit(slot->unitId, MediationError{error->code, error->message, error->code});
      else
        cb.Loaded.Emit(slot->unitId, info);
    });
  });
}

bool LocalMediationSdk::IsReady(AdKind kind, const std::string& unitId) const {
  auto it = _slots.find({kind, unitId});
  return it != _slots.end() && it->second->state == Slot::State::Loaded;
}

void LocalMediationSdk::Show(AdKind kind, const std::string& unitId) {
  SlotPtr slot = SlotFor(kind, unitId);
  MediationCallbacks::FullScreen& cb = Callbacks(kind);
  AdError error;
  MediationAdInfo info = Info(*slot);
  if (!_network.BeginShow(slot, &error)) {
    // Only a forced show failure leaves the slot Spent. After the other refusals the state is
    // untouched, so an ad refused because another is showing stays loaded.
    if (slot->state == Slot::State::Spent) slot->state = Slot::State::Idle;
    MediationError e{error.code, error.message, error.code};
    Raise([&cb, unitId, e, info] { cb.DisplayFailed.Emit(unitId, e, info); });
    return;
  }
  // Both signals share one callback, so Displayed comes before RevenuePaid.
  Raise([&cb, unitId, info] {
    cb.Displayed.Emit(unitId, info);
    cb.RevenuePaid.Emit(unitId, info);
  });
}

// Called by CloseAd after it has marked the slot Spent. The slot is Idle at once, while Hidden
// arrives later through the worker and the main queue.
void LocalMediationSdk::DeliverClosed(const SlotPtr& slot) {
  slot->state = Slot::State::Idle;  // the unit can load its next ad
  MediationCallbacks::FullScreen& cb = Callbacks(slot->kind);
  MediationAdInfo info = Info(*slot);
  Raise([&cb, slot, info] { cb.Hidden.Emit(slot->unitId, info); });
}

// Queued while the ad is still on screen, so ReceivedReward is posted ahead of Hidden even when
// both fall in one step.
void LocalMediationSdk::DeliverReward(const SlotPtr& slot) {
  MediationCallbacks::FullScreen& cb = Callbacks(slot->kind);
  MediationAdInfo info = Info(*slot);
  Raise([&cb, slot, info] { cb.ReceivedReward.Emit(slot->unitId, RewardItem{}, info); });
}

void LocalMediationSdk::DeliverBannerClick(const SlotPtr& slot) {
  MediationAdInfo info = Info(*slot);
  // The banner has no real expanded view here, so one click reports the whole sequence in a single
  // callback.
  Raise([slot, info] {
    MediationCallbacks::BannerAd.Clicked.Emit(slot->unitId, info);
    MediationCallbacks::BannerAd.Expanded.Emit(slot->unitId, info);
    MediationCallbacks::BannerAd.Collapsed.Emit(slot->unitId, info);
  });
}

}  // namespace kb
