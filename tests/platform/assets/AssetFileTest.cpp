// Every asset is read through SDL_RWops, so a package that serves streams (the APK on Android)
// serves the whole game. Here the streams come from memory, at paths that exist on no disk.
#include "platform/assets/AssetFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "level/LevelFormat.h"
#include "platform/json/Json.h"
#include "platform/skeleton/SkeletonData.h"

namespace kb {
namespace {

std::string SourceAsset(const std::string& rel) {
  std::ifstream in(std::string(KB_TEST_SOURCE_DIR) + "/assets/" + rel, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Files in memory, opened as SDL's constant-memory streams, counting each open.
class PackagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* rel : {"levels/Level1.json", "catalogues/ConfigResources.json", "skeletons/hero.json"}) {
      _files["package:/" + std::string(rel)] = SourceAsset(rel);
      ASSERT_FALSE(_files["package:/" + std::string(rel)].empty()) << rel;
    }
    AssetFile::SetOpener([this](const std::string& path) -> SDL_RWops* {
      auto it = _files.find(path);
      if (it == _files.end()) return nullptr;
      ++_opens[path];
      return SDL_RWFromConstMem(it->second.data(), int(it->second.size()));
    });
  }
  void TearDown() override { AssetFile::SetOpener(nullptr); }

  std::map<std::string, std::string> _files;
  std::map<std::string, int> _opens;
};

TEST_F(PackagedFiles, ALevelACatalogueAndASkeletonAreReadFromTheStreams) {
  LevelFormat::Result level = LevelFormat::ReadFile("package:/levels/Level1.json");
  ASSERT_TRUE(level.Ok()) << (level.errors.empty() ? "" : level.errors[0].ToString());

  std::string error;
  Json catalogue = Json::ReadFile("package:/catalogues/ConfigResources.json", &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(catalogue.GetInt("MaxLevelCanReach"), 60);

  auto hero = SkeletonData::ReadFile("package:/skeletons/hero.json", &error);
  ASSERT_TRUE(hero) << error;
  EXPECT_TRUE(hero->FindAnimation("Idle"));

  for (const auto& [path, bytes] : _files) EXPECT_EQ(_opens[path], 1) << path;
}

TEST_F(PackagedFiles, AFileThePackageLacksIsNamedInTheError) {
  std::string text, error;
  EXPECT_FALSE(AssetFile::ReadAll("package:/levels/Level99.json", &text, &error));
  EXPECT_EQ(error, "cannot open package:/levels/Level99.json");
  EXPECT_FALSE(LevelFormat::ReadFile("package:/levels/Level99.json").Ok());
}

// A stream that cannot tell its size (as some archive readers give) is read to its end.
TEST(AssetFileStreams, AStreamWithoutASizeIsReadWhole) {
  const std::string bytes = SourceAsset("skeletons/hero.json");
  ASSERT_GT(bytes.size(), 16384u) << "bigger than one read, so the loop is exercised";
  SDL_RWops* inner = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_RWops* rw = SDL_AllocRW();
  rw->hidden.unknown.data1 = inner;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops* self, void* p, size_t size, size_t n) {
    return SDL_RWread(static_cast<SDL_RWops*>(self->hidden.unknown.data1), p, size, n);
  };
  rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
  rw->close = [](SDL_RWops* self) {
    SDL_RWclose(static_cast<SDL_RWops*>(self->hidden.unknown.data1));
    SDL_FreeRW(self);
    return 0;
  };
  std::string text, error;
  ASSERT_TRUE(AssetFile::ReadAll(rw, "unsized", &text, &error)) << error;
  EXPECT_EQ(text, bytes);
}

}  // namespace
}  // namespace kb
