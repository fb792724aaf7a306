/*
 * Passes typed reads and writes on to Data, so both classes see the same values. HasKey and Clear
 * use the store pointer directly and need a store to be bound first.
 */
#include "record/PrefManager.h"

#include "platform/storage/PreferenceStore.h"
#include "record/Data.h"

namespace kb {

void PrefManager::SetInt(const std::string& key, int value) { Data::SetInt(key, value); }
int PrefManager::GetInt(const std::string& key, int defaultValue) { return Data::GetInt(key, defaultValue); }
void PrefManager::SetString(const std::string& key, const std::string& value) { Data::SetString(key, value); }
std::string PrefManager::GetString(const std::string& key, const std::string& defaultValue) {
  return Data::GetString(key, defaultValue);
}
void PrefManager::SetBool(const std::string& key, bool value) { Data::SetInt(key, value ? 1 : 0); }
// A stored 2 reads as false here, while Data::GetBool reads any number above 0 as true.
bool PrefManager::GetBool(const std::string& key, bool defaultValue) { return Data::GetInt(key, defaultValue ? 1 : 0) == 1; }

bool PrefManager::HasKey(const std::string& key) { return Data::Store()->HasKey(key); }
void PrefManager::Clear() { Data::Store()->DeleteAll(); }

}  // namespace kb
