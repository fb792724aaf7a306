#pragma once
// The kingdom shots: a record part way through the kingdom (three worlds open, castles at
// different stages, some furniture upgraded, coins for a few more), then the popup.
#include <string>

void ShowKingdomShot(const std::string& which);
