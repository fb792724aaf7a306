/*
 * Passes its step on to the bound preference store's Commit, which does nothing when no store is
 * bound.
 */
#include "platform/storage/StoreCommitSystem.h"

#include "platform/storage/Preferences.h"

namespace kb {

void StoreCommitSystem::Step() { Preferences::Commit(); }

}  // namespace kb
