#pragma once
// The live events' catalogue (assets/catalogues/EventResources.json): when the rescue party and
// the seasonal event run, and the slots of the two prize wheels. Remote configuration may move an
// event's start or end (keys below, values as date text "yyyy-MM-dd HH:mm:ss", local time).
#include <memory>
#include <string>
#include <vector>

#include "events/EventWindow.h"
#include "events/WheelSlot.h"

namespace kb {

class Json;

class EventResources {
 public:
  EventWindow rescueParty;
  EventWindow thanksGiving;
  std::vector<WheelSlot> luckySpinSlots;    // kinds are LuckySpinType
  std::vector<WheelSlot> tgLuckySpinSlots;  // kinds are TGLuckySpinType

  // The built-in values, which stand in for a missing or broken part of the file.
  EventResources();

  // Loaded on first use; never null.
  static std::shared_ptr<const EventResources> Instance();
  static void SetInstance(std::shared_ptr<const EventResources> resources);
  static void ResetInstance();

  // A broken window or wheel is logged and keeps its built-in value.
  static std::shared_ptr<EventResources> Load(const Json& root, const std::string& source);
  static std::shared_ptr<EventResources> LoadAsset(const std::string& relative);
  static constexpr const char* kAssetPath = "catalogues/EventResources.json";

  // The windows as they stand now: the catalogue's, moved by remote configuration where it says so.
  static EventWindow RescueParty();
  static EventWindow ThanksGiving();

  static constexpr const char* kRemoteRescuePartyStart = "vex_rescue_party_start";
  static constexpr const char* kRemoteRescuePartyEnd = "vex_rescue_party_end";
  static constexpr const char* kRemoteThanksGivingStart = "vex_tg_start";
  static constexpr const char* kRemoteThanksGivingEnd = "vex_tg_end";
};

}  // namespace kb
