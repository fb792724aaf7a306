/*
 * Loads a skin catalogue from JSON and answers the shop's questions by scanning its list in order.
 * Load keeps the usable entries and logs the others, so one bad entry doesn't cost the player the
 * rest. The queries run through Where and First, which hand out pointers into SkinDatas. Owned
 * flags are looked up in the record during each scan, so an answer reflects ownership at that
 * moment and should be asked for again after a purchase.
 */
#include "record/SkinResources.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "record/Data.h"

namespace kb {

std::shared_ptr<SkinResources> SkinResources::Load(const Json& root, const std::string& source) {
  auto out = std::make_shared<SkinResources>();
  Json entries = root.Get("SkinDatas");
  if (!root.IsObject() || !entries.IsArray()) {
    Log::Error(source, ": not a skin catalogue (needs an object with a \"SkinDatas\" array); no skins loaded");
    return out;
  }
  out->skeletonDataAsset = root.GetString("skeletonDataAsset");
  out->skinNameDefault = root.GetString("skinNameDefault");
  std::set<std::string> ids;
  // The first entry with a given Id wins and later ones are dropped. The logged index is the
  // position in the file, which can differ from the position in SkinDatas once an entry has been
  // left out.
  for (size_t i = 0; i < entries.Size(); ++i) {
    std::string error;
    auto skin = SkinData::FromJson(entries.At(i), &error);
    if (!skin) {
      Log::Error(source, ": SkinDatas[", i, "] left out: ", error);
    } else if (!ids.insert(skin->Id).second) {
      // Two skins under one Id would share one owned flag.
      Log::Error(source, ": SkinDatas[", i, "] left out: Id \"", skin->Id, "\" is used twice");
    } else {
      out->SkinDatas.push_back(std::move(*skin));
    }
  }
  // Only logged: the catalogue stays usable, but SkinDefault() returns null and Reset() then does
  // nothing.
  if (!out->SkinDefault())
    Log::Error(source, ": skinNameDefault \"", out->skinNameDefault, "\" names no skin of the catalogue");
  return out;
}

std::shared_ptr<SkinResources> SkinResources::LoadAsset(const std::string& relative) {
  const std::string path = Paths::Asset(relative);
  std::string error;
  Json root = Json::ReadFile(path, &error);
  if (!error.empty() || path.empty()) {
    Log::Error("Skin catalogue ", relative, " not loaded: ", path.empty() ? "no assets folder" : error);
    return std::make_shared<SkinResources>();
  }
  return Load(root, path);
}

// The pointers stay valid only while this catalogue lives and SkinDatas isn't changed; adding a
// skin could move the elements and leave them dangling.
template <class Pred>
std::vector<const SkinData*> SkinResources::Where(Pred pred) const {
  std::vector<const SkinData*> out;
  for (const auto& d : SkinDatas)
    if (pred(d)) out.push_back(&d);
  return out;
}

template <class Pred>
const SkinData* SkinResources::First(Pred pred) const {
  auto it = std::find_if(SkinDatas.begin(), SkinDatas.end(), pred);
  return it == SkinDatas.end() ? nullptr : &*it;
}

// Matches on SkinName, not Id, and gives null when no entry has that name.
const SkinData* SkinResources::SkinDefault() const {
  return First([&](const SkinData& d) { return d.SkinName == skinNameDefault; });
}

std::vector<const SkinData*> SkinResources::SkinsDailyReward() const {
  return Where([](const SkinData& d) { return d.SkinType == SkinType::Daily; });
}

std::vector<const SkinData*> SkinResources::SkinsCoin() const {
  return Where([](const SkinData& d) { return d.SkinType == SkinType::Coin && !d.IsUnlocked(); });
}

std::vector<const SkinData*> SkinResources::SkinAchievements() const {
  return Where([](const SkinData& d) { return d.SkinType == SkinType::Achievement; });
}

const SkinData* SkinResources::SkinGiftcode() const {
  return First([](const SkinData& d) { return d.SkinType == SkinType::Giftcode; });
}

const SkinData* SkinResources::SkinLuckySpin() const {
  return First([](const SkinData& d) { return d.SkinType == SkinType::TGLuckySpin; });
}

// Leaves out the default skin, which TotalSkinUnlocked counts. With the default and two others
// owned, this returns 2 skins and the total is 3.
std::vector<const SkinData*> SkinResources::SkinsIsUnlocked() const {
  return Where([&](const SkinData& d) { return d.IsUnlocked() && d.SkinName != skinNameDefault; });
}

int SkinResources::TotalSkinUnlocked() const {
  return static_cast<int>(std::count_if(SkinDatas.begin(), SkinDatas.end(), [](const SkinData& d) { return d.IsUnlocked(); }));
}

// The coin total is read once, before the scan. With 500 coins, an unowned coin skin priced 500 is
// enough for true, while one priced 800 is not.
bool SkinResources::HasNoti() const {
  const int coins = Data::CoinTotal();
  return First([&](const SkinData& d) { return d.SkinType == SkinType::Coin && !d.IsUnlocked() && d.Coin <= coins; }) !=
         nullptr;
}

// Can be const because the flag goes to the record and the catalogue itself is untouched.
void SkinResources::Reset() const {
  if (const SkinData* d = SkinDefault()) d->SetIsUnlocked(true);
}

const SkinData* SkinResources::GetSkinDataById(const std::string& id) const {
  if (id.empty()) return nullptr;
  return First([&](const SkinData& d) { return d.Id == id; });
}

// The text carries no Ids, only positions, so it can be read back correctly only by a catalogue
// with the same skins in the same order.
std::string SkinResources::ConvertData() const {
  std::string out;
  for (size_t i = 0; i < SkinDatas.size(); ++i) {
    if (i) out.push_back('@');
    out += SkinDatas[i].IsUnlocked() ? "True" : "False";
  }
  Log::Debug("Skin ownership: ", out);
  return out;
}

void SkinResources::TransformTargetData(const std::string& raw) const {
  std::vector<std::string> parts;
  size_t start = 0;
  // Cuts at each '@'; the piece after the last one is added below. For "True@False" the loop
  // stores "True" and moves start to 5, and the final push adds "False". An empty text yields one
  // empty part, which is warned about if the catalogue has a skin.
  for (size_t at; (at = raw.find('@', start)) != std::string::npos; start = at + 1) parts.push_back(raw.substr(start, at - start));
  parts.push_back(raw.substr(start));
  // Surplus parts are ignored, and skins beyond the last part keep their flags.
  const size_t n = std::min(parts.size(), SkinDatas.size());
  for (size_t i = 0; i < n; ++i) {
    std::string p = parts[i];
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (p == "true" || p == "false")
      SkinDatas[i].SetIsUnlocked(p == "true");
    else
      Log::Warn("Skin ownership part ", i, " \"", parts[i], "\" is neither true nor false; left unchanged");
  }
}

}  // namespace kb
