#pragma once
// The live events on the real home and game screens, headless, with the clock fixed inside the
// shipped events' season.
#include <string>

#include "events/EventResources.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Label.h"
#include "record/LocalClock.h"
#include "support/GameFixture.h"
#include "ui/PopupController.h"

namespace kb::test {

class EventFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SetLocalNow(LocalClock::Make(2026, 12, 25, 12, 0, 0));
  }
  void TearDown() override {
    GameFixture::TearDown();
    EventResources::ResetInstance();
  }

  // Fixes the wall clock at this local moment.
  static void SetLocalNow(LocalClock::TimePoint local) {
    const WallClock::TimePoint wall = WallClock::Now();
    const auto offset = LocalClock::FromSystem(wall).time_since_epoch() - wall.time_since_epoch();
    WallClock::SetFixed(WallClock::TimePoint(
        std::chrono::duration_cast<WallClock::TimePoint::duration>(local.time_since_epoch() - offset)));
  }
  static void Advance(std::chrono::seconds by) { SetLocalNow(LocalClock::Now() + by); }

  void OpenHome() {
    engine->LoadSceneNow("HomeScene");
    Seconds(0.5f);
  }
  // The text of the label under `scope` named `name`.
  static std::string TextOf(Node* scope, const std::string& name) {
    Node* n = scope ? scope->FindDeep(name) : nullptr;
    Label* l = n ? n->GetComponent<Label>() : nullptr;
    return l ? l->Text() : std::string("<none>");
  }
  bool Shown(Node* scope, const std::string& name) {
    Node* n = scope ? scope->FindDeep(name) : engine->FindNode(name);
    return n && n->ActiveInHierarchy();
  }
};

}  // namespace kb::test
