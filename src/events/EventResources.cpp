/*
 * Supplies the dates of two events and the slots of two prize wheels. The constructor sets
 * built-in values, and Load replaces them part by part with what the catalogue file holds, so a
 * bad part costs only itself. Instance loads the catalogue on first use and shares it through
 * g_instance. RescueParty and ThanksGiving lay the remote dates over it at each call without
 * changing the shared object.
 */
#include "events/EventResources.h"

#include "events/LuckySpinType.h"
#include "platform/core/Node.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "record/DateText.h"

namespace kb {

namespace {

// Empty until the first Instance or SetInstance, and again after ResetInstance.
std::shared_ptr<const EventResources> g_instance;

// Reads a whole wheel or nothing: slots are gathered in a local list and out is written only at
// the end, so one bad entry leaves the built-in wheel complete. The name lookup is a parameter
// because each wheel has its own kinds; its result must test false for an unknown name.
template <class KindFromName>
bool ReadSlots(const Json& list, KindFromName kindFromName, std::vector<WheelSlot>& out, const std::string& where) {
  if (!list.IsArray()) {
    Log::Error(where, ": a list of wheel slots is needed; using the built-in wheel");
    return false;
  }
  std::vector<WheelSlot> slots;
  for (size_t i = 0; i < list.Size(); ++i) {
    const Json s = list.At(i);
    const auto kind = kindFromName(s.GetString("LuckySpinType"));
    const Json range = s.Get("ProbabilityRange");
    const Json value = s.Get("Value");
    // The size is checked before the two bounds are read. A Value of 0 passes, -1 does not.
    if (!kind || !value.IsInteger() || value.AsInt(-1) < 0 || !range.IsArray() || range.Size() != 2 ||
        !range.At(0).IsInteger() || !range.At(1).IsInteger()) {
      Log::Error(where, "[", i, "]: needs LuckySpinType, a whole Value of 0 or more and ProbabilityRange [low, high]; ",
                 "using the built-in wheel");
      return false;
    }
    // The kind is kept as a plain number so one slot type serves both wheels; a reader has to know
    // which wheel it came from to turn it back.
    slots.push_back({static_cast<int>(*kind), value.AsInt(), range.At(0).AsInt(), range.At(1).AsInt()});
  }
  // Ranges can only be judged together, so this waits for the full list. An empty text means no
  // problem; an empty list also gets here and is judged by this check.
  if (std::string problem = WheelSlot::CheckRanges(slots); !problem.empty()) {
    Log::Error(where, ": ", problem, "; using the built-in wheel");
    return false;
  }
  out = std::move(slots);
  return true;
}

void ReadWindow(const Json& w, EventWindow& out, const std::string& where) {
  if (w.IsNull()) {
    Log::Warn(where, " missing; using the built-in dates");
    return;
  }
  auto start = DateText::Parse(w.GetString("start"), where + ".start");
  auto end = DateText::Parse(w.GetString("end"), where + ".end");
  // Both dates must read and the end must be later than the start; equal dates are refused. One
  // bad date drops the pair, so a file date is not mixed with a built-in one.
  if (!start || !end || *end <= *start) {
    Log::Error(where, ": needs \"start\" before \"end\", as \"yyyy-MM-dd HH:mm:ss\"; using the built-in dates");
    return;
  }
  out = {*start, *end};
}

// A remote value that reads as a date replaces the catalogue's; anything else leaves it.
EventWindow WithRemote(EventWindow w, const char* startKey, const char* endKey) {
  RemoteConfigClient& remote = RemoteConfigClient::DefaultInstance();
  // Each end may be moved alone, so the check comes after both. With a catalogue window of 1
  // December 2026 to 1 April 2027, a remote start of 1 May 2027 without a remote end would end
  // before it starts, and the catalogue's window is returned whole.
  EventWindow moved = w;
  if (std::string s = remote.GetValue(startKey); !s.empty())
    if (auto t = DateText::Parse(s, startKey)) moved.start = *t;
  if (std::string e = remote.GetValue(endKey); !e.empty())
    if (auto t = DateText::Parse(e, endKey)) moved.end = *t;
  if (moved.end <= moved.start) {
    Log::Warn("Remote ", startKey, " / ", endKey, " leave no time for the event; keeping the catalogue's dates");
    return w;
  }
  return moved;
}

WheelSlot Slot(auto kind, int value, int low, int high) { return {static_cast<int>(kind), value, low, high}; }

}  // namespace

EventResources::EventResources() {
  rescueParty = {LocalClock::Make(2026, 12, 1), LocalClock::Make(2027, 4, 1)};
  thanksGiving = {LocalClock::Make(2026, 12, 1), LocalClock::Make(2027, 4, 1)};
  using L = LuckySpinType;
  // The bounds are inclusive and run from 0 to 99 without a gap or overlap: 0 to 24 is 25 numbers
  // for 100 coins, 96 to 99 is 4 for 50 candy. These lists do not pass CheckRanges here, so an
  // edit must keep this by hand.
  luckySpinSlots = {Slot(L::Coin, 100, 0, 24),  Slot(L::Candy, 5, 25, 39),  Slot(L::Coin, 200, 40, 54),
                    Slot(L::Candy, 10, 55, 64), Slot(L::Coin, 300, 65, 79), Slot(L::Candy, 20, 80, 87),
                    Slot(L::Coin, 500, 88, 95), Slot(L::Candy, 50, 96, 99)};
  using T = TGLuckySpinType;
  tgLuckySpinSlots = {Slot(T::Coin, 100, 0, 24),   Slot(T::Turkey, 5, 25, 39),  Slot(T::Coin, 200, 40, 54),
                      Slot(T::Turkey, 10, 55, 69), Slot(T::Coin, 300, 70, 84),  Slot(T::Turkey, 20, 85, 92),
                      Slot(T::Coin, 500, 93, 97),  Slot(T::Skin, 1, 98, 99)};
}

std::shared_ptr<const EventResources> EventResources::Instance() {
  // A failed load still gives an object with the built-in values, so it is not tried again until
  // ResetInstance.
  if (!g_instance) g_instance = LoadAsset(kAssetPath);
  return g_instance;
}

// Setting null acts like ResetInstance: the next Instance call loads the file. Holders of the
// former object keep it alive.
void EventResources::SetInstance(std::shared_ptr<const EventResources> resources) { g_instance = std::move(resources); }
void EventResources::ResetInstance() { g_instance.reset(); }

std::shared_ptr<EventResources> EventResources::Load(const Json& root, const std::string& source) {
  // Starts from the built-in values, which is why the results of the readers below need no check.
  auto r = std::make_shared<EventResources>();
  if (!root.IsObject()) {
    Log::Error(source, ": not an event catalogue object; using the built-in events");
    return r;
  }
  ReadWindow(root.Get("RescueParty"), r->rescueParty, source + ": RescueParty");
  ReadWindow(root.Get("ThanksGiving"), r->thanksGiving, source + ": ThanksGiving");
  ReadSlots(root.Get("LuckySpinSlots"), LuckySpinTypeFromName, r->luckySpinSlots, source + ": LuckySpinSlots");
  ReadSlots(root.Get("TGLuckySpinSlots"), TGLuckySpinTypeFromName, r->tgLuckySpinSlots, source + ": TGLuckySpinSlots");
  return r;
}

std::shared_ptr<EventResources> EventResources::LoadAsset(const std::string& relative) {
  const std::string path = Paths::Asset(relative);
  std::string error;
  // Without an assets folder no file is read, and the log line gives that as the reason.
  Json root = path.empty() ? Json() : Json::ReadFile(path, &error);
  if (path.empty() || !error.empty()) {
    Log::Error("Event catalogue ", relative, " not loaded (", path.empty() ? "no assets folder" : error,
               "); using the built-in events");
    return std::make_shared<EventResources>();
  }
  return Load(root, path);
}

// The remote values are asked for on each call, so a changed date counts from the next call
// without loading the catalogue again.
EventWindow EventResources::RescueParty() {
  return WithRemote(Instance()->rescueParty, kRemoteRescuePartyStart, kRemoteRescuePartyEnd);
}

EventWindow EventResources::ThanksGiving() {
  return WithRemote(Instance()->thanksGiving, kRemoteThanksGivingStart, kRemoteThanksGivingEnd);
}

}  // namespace kb
