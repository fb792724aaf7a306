/*
 * With LevelUnlock 12 a character is open when the highest level reached is 12, and still locked
 * at 11.
 */
#include "kingdom/LibraryData.h"

#include "kingdom/CollectionBook.h"

namespace kb {

bool LibraryData::IsUnlocked() const { return CollectionBook::HighestLevelReached() >= LevelUnlock; }

}  // namespace kb
