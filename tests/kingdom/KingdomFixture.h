#pragma once
// The whole game headless (GameFixture), with the kingdom's catalogues read afresh and the
// language back to the default for every case.
#include "kingdom/LibraryFigure.h"
#include "kingdom/LibraryResources.h"
#include "kingdom/QuestResources.h"
#include "platform/l10n/Localization.h"
#include "support/GameFixture.h"

namespace kb::test {

class KingdomFixture : public GameFixture {
 protected:
  void ResetStatics() override {
    GameFixture::ResetStatics();
    Localization::Reset();
    LibraryResources::ResetInstance();
    QuestResources::ResetInstance();
    LibraryFigure::ResetLogged();
  }
};

}  // namespace kb::test
