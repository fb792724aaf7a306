#pragma once
// A skin catalogue (one for the hero, one for the princess): the skins in the shop's order and
// the skin worn when none was chosen. Read-only at run time; ownership lives in the record.
#include <memory>
#include <string>
#include <vector>

#include "record/SkinData.h"

namespace kb {

class Json;

class SkinResources {
 public:
  std::string skeletonDataAsset;  // the skeleton whose skins the entries name
  std::vector<SkinData> SkinDatas;
  std::string skinNameDefault;

  // Reads a catalogue; a broken file gives an empty catalogue and broken entries are left out,
  // each with a log line naming `source` and the entry.
  static std::shared_ptr<SkinResources> Load(const Json& root, const std::string& source);
  // Reads assets/<relative> and loads it.
  static std::shared_ptr<SkinResources> LoadAsset(const std::string& relative);

  const SkinData* SkinDefault() const;
  std::vector<const SkinData*> SkinsDailyReward() const;
  // Coin skins not owned yet, in shop order.
  std::vector<const SkinData*> SkinsCoin() const;
  std::vector<const SkinData*> SkinAchievements() const;
  const SkinData* SkinGiftcode() const;
  const SkinData* SkinLuckySpin() const;
  // Owned skins other than the default one.
  std::vector<const SkinData*> SkinsIsUnlocked() const;
  int TotalSkinUnlocked() const;
  // Some coin skin not owned costs no more than the player's coins (the shop badge).
  bool HasNoti() const;
  // Marks the default skin owned.
  void Reset() const;
  const SkinData* GetSkinDataById(const std::string& id) const;

  // Owned flags as "True@False@..." in list order, and back (editor transfer).
  std::string ConvertData() const;
  void TransformTargetData(const std::string& raw) const;

 private:
  template <class Pred>
  std::vector<const SkinData*> Where(Pred pred) const;
  template <class Pred>
  const SkinData* First(Pred pred) const;
};

}  // namespace kb
