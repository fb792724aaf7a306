/*
 * Reads the library's characters from JSON, leaves out bad entries with a logged reason and shares
 * the result as one read-only instance. Instance loads the asset on first use through LoadAsset
 * and Load, which checks each entry with ReadEntry and sorts the list at the end. An unreadable
 * file or a missing list gives an empty library instead of a null pointer, so users of Instance
 * need only check the size.
 */
#include "kingdom/LibraryResources.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"

namespace kb {

namespace {

std::shared_ptr<const LibraryResources> g_instance;

// An absent field is fine and keeps the default already in out. A list such as [1, 2] or [1, 2,
// "3"] fails with the reason in problem, and out is written only when all three numbers are good.
bool ReadVec3(const Json& entry, const char* field, Vec3& out, std::string& problem) {
  Json v = entry.Get(field);
  if (v.IsNull()) return true;
  if (!v.IsArray() || v.Size() != 3) {
    problem = std::string("\"") + field + "\" must be three numbers, not " + v.Dump();
    return false;
  }
  for (size_t i = 0; i < 3; ++i)
    if (!v.At(i).IsNumber()) {
      problem = std::string("\"") + field + "\" must be three numbers, not " + v.Dump();
      return false;
    }
  out = {v.At(0).AsFloat(), v.At(1).AsFloat(), v.At(2).AsFloat()};
  return true;
}

bool ReadEntry(const Json& e, LibraryData& d, std::string& problem) {
  // The comma sets problem first and then returns false, here and in the returns below.
  if (!e.IsObject()) return problem = "not an object", false;
  d.Name = e.GetString("Name");
  if (d.Name.empty()) return problem = "\"Name\" missing", false;
  Json unlock = e.Get("LevelUnlock");
  // An absent LevelUnlock is no integer either, so the entry is refused instead of being open from
  // level 0.
  if (!unlock.IsInteger() || unlock.AsInt(-1) < 0)
    return problem = "\"LevelUnlock\" must be a whole number of at least 0, not " + unlock.Dump(), false;
  d.LevelUnlock = unlock.AsInt();
  d.Image = e.GetString("Image");
  d.SkeDataAsset = e.GetString("SkeDataAsset");
  d.Sprite = e.GetString("Sprite");
  d.Description = e.GetString("Description");
  d.IsFlipXSprite = e.GetBool("IsFlipXSprite");
  d.IsFlipX = e.GetBool("IsFlipX");
  d.IsFlipX2 = e.GetBool("IsFlipX2");
  if (Json anim = e.Get("LibraryAnimation"); anim.IsObject()) {
    // The present value serves as the default, so an absent name keeps the one the struct started
    // with.
    d.LibraryAnimation.Idle = anim.GetString("Idle", d.LibraryAnimation.Idle);
    d.LibraryAnimation.SkinName = anim.GetString("SkinName", d.LibraryAnimation.SkinName);
  }
  // Reading stops at the first bad field, and problem names that one. The entry may then be half
  // filled, which is harmless because Load drops it.
  return ReadVec3(e, "Scale", d.Scale, problem) && ReadVec3(e, "Offset", d.Offset, problem) &&
         ReadVec3(e, "Rotation", d.Rotation, problem) && ReadVec3(e, "Scale2", d.Scale2, problem) &&
         ReadVec3(e, "Offset2", d.Offset2, problem);
}

}  // namespace

void LibraryResources::Reset() {
  // The sort is stable, so characters of the same level keep their order in the file: levels 5, 1,
  // 5 become 1, then the first 5, then the second. This order sets the indexes used by the popups.
  std::stable_sort(LibraryDatas.begin(), LibraryDatas.end(),
                   [](const LibraryData& a, const LibraryData& b) { return a.LevelUnlock < b.LevelUnlock; });
}

std::shared_ptr<LibraryResources> LibraryResources::Load(const Json& root, const std::string& source) {
  auto library = std::make_shared<LibraryResources>();
  Json list = root.Get("LibraryDatas");
  if (!list.IsArray()) {
    Log::Error(source, ": \"LibraryDatas\" must be a list; the library is empty");
    return library;
  }
  for (size_t i = 0; i < list.Size(); ++i) {
    LibraryData d;
    std::string problem;
    // One bad entry does not stop the rest. The index logged is the place in the file, before
    // sorting.
    if (ReadEntry(list.At(i), d, problem))
      library->LibraryDatas.push_back(std::move(d));
    else
      Log::Error(source, ": LibraryDatas[", i, "] left out: ", problem);
  }
  library->Reset();
  return library;
}

std::shared_ptr<LibraryResources> LibraryResources::LoadAsset(const std::string& relative) {
  const std::string path = Paths::Asset(relative);
  std::string error;
  Json root = Json::ReadFile(path, &error);
  if (root.IsNull()) {
    Log::Error(path, ": cannot be read (", error, "); the library is empty");
    return std::make_shared<LibraryResources>();
  }
  return Load(root, path);
}

std::shared_ptr<const LibraryResources> LibraryResources::Instance() {
  // A failed read also leaves an empty library here, so the file is not tried again on each call,
  // only after ResetInstance or a null SetInstance.
  if (!g_instance) g_instance = LoadAsset(kAssetPath);
  return g_instance;
}

// Those who already hold the former library keep it alive and unchanged; the new one reaches them
// when they next call Instance.
void LibraryResources::SetInstance(std::shared_ptr<const LibraryResources> library) { g_instance = std::move(library); }
void LibraryResources::ResetInstance() { g_instance.reset(); }

}  // namespace kb
