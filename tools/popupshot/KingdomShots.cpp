/*
 * Unlocks part of the catalogue and sets coins and level, then shows the universe popup for
 * "kingdom" or the room popup for any other name, so the popup opens on the prepared record.
 */
#include "KingdomShots.h"

#include "kingdom/KingdomCatalogue.h"
#include "kingdom/RoomPopup.h"
#include "kingdom/UniversePopup.h"
#include "record/Data.h"
#include "ui/PopupController.h"

void ShowKingdomShot(const std::string& which) {
  using namespace kb;
  KingdomCatalogue::Ensure();
  Data::SetMaxLevel(25);
  Data::SetCoinTotal(260);
  if (const auto& u = KingdomCatalogue::Universe; u && !u->Worlds.empty()) {
    const WorldResources& earth = *u->WorldDefault();
    // Castle c opens its first size - c stages: of four, castle 0 gets four and castle 1 three.
    // Writing s + c avoids an unsigned subtraction that would wrap.
    for (size_t c = 0; c < earth.Castles.size(); ++c)
      for (size_t s = 0; s + c < earth.Castles[c].Castles.size(); ++s) earth.Castles[c].Castles[s].SetIsUnlocked(true);
  }
  if (const auto& f = KingdomCatalogue::Factory; f && !f->Rooms.empty()) {
    const RoomResources& first = f->Rooms.front();
    // Furniture p opens p + 2 levels, as far as it has them: two for the first, three for the
    // second.
    for (size_t p = 0; p < first.Funitures.size(); ++p)
      for (size_t l = 0; l <= p + 1 && l < first.Funitures[p].FurnitureLevels.size(); ++l) first.Funitures[p].FurnitureLevels[l].SetIsUnlocked(true);
  }
  PopupController* popups = PopupController::Instance();
  if (which == "kingdom")
    popups->Show<UniversePopup>();
  else
    popups->Show<RoomPopup>();
}
