#pragma once
// Direct typed access to the preference store, for the few flags that must read true only for
// the exact value 1 ("first_to_play", "OWN_ITEM_SHOP_n", "watched_inter_ads"). Same store as Data.
#include <string>

namespace kb {

class PrefManager {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetBool(const std::string& key, bool value);
  // True only when the stored integer (or the default) is exactly 1.
  static bool GetBool(const std::string& key, bool defaultValue = false);
  static bool HasKey(const std::string& key);
  // Deletes every key of the store.
  static void Clear();
};

}  // namespace kb
