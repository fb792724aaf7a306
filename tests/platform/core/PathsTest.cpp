// Where the game looks for its assets, and that the folder it settles on is logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace kb {
namespace {

// Puts back what the other tests expect: the environment ctest gives and this executable's folder.
class AssetsOrder : public ::testing::Test {
 protected:
  // An unset variable leaves _savedEnv empty, and TearDown takes empty to mean that the variable
  // must be removed.
  void SetUp() override {
    if (const char* env = std::getenv("KEEPBREAKER_ASSETS")) _savedEnv = env;
    // The listener holds a pointer to this fixture, so TearDown has to replace it before the
    // fixture goes away.
    _previous = Log::SetListener([this](LogLevel, const std::string& line) { _lines.push_back(line); });
  }
  void TearDown() override {
    Log::SetListener(_previous);
    if (_savedEnv.empty())
      unsetenv("KEEPBREAKER_ASSETS");
    else
      setenv("KEEPBREAKER_ASSETS", _savedEnv.c_str(), 1);
    Paths::Reset();
    Paths::SetExecutableDir("");
  }
  // A folder that looks like assets (it has fonts/).
  std::string MakeAssets(const fs::path& dir) {
    // Missing parents are made too. The returned path has links resolved, so it still compares
    // equal when the temporary folder is reached through a link.
    fs::create_directories(dir / "fonts");
    return fs::weakly_canonical(dir).string();
  }
  // Looks for a part of a line, so whatever else the log puts around the text does not matter.
  bool Logged(const std::string& part) const {
    for (const auto& l : _lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  test::TempDir _tmp;
  std::vector<std::string> _lines;

 private:
  std::string _savedEnv;
  Log::Listener _previous;
};

TEST_F(AssetsOrder, EachPlaceIsUsedOnlyWhenTheOnesBeforeItAreMissing) {
  const fs::path root = _tmp.Path();
  const fs::path bin = root / "prefix" / "bin";
  fs::create_directories(bin);
  const std::string env = MakeAssets(root / "override");
  // With the executable in prefix/bin, the three places are prefix/bin/assets, prefix/assets and
  // prefix/share/keepbreaker.
  const std::string beside = (bin / "assets").string();
  const std::string above = (root / "prefix" / "assets").string();
  const std::string share = (root / "prefix" / "share" / "keepbreaker").string();
  // Each case adds one place to those that exist; the game must pick the first in order.
  const struct {
    const char* name;
    std::vector<std::string> exist;
    // The override folder exists in every case; this only decides whether the variable points to
    // it.
    bool setEnv;
    std::string expected;
  } cases[] = {
      {"the environment beats every folder", {beside, above, share}, true, env},
      {"beside the executable", {beside, above, share}, false, beside},
      {"above the executable", {above, share}, false, above},
      {"installed share folder", {share}, false, share},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing all three places first keeps a folder left by the previous case from being picked.
    for (const auto& d : {beside, above, share}) fs::remove_all(d);
    for (const auto& d : c.exist) MakeAssets(d);
    if (c.setEnv)
      setenv("KEEPBREAKER_ASSETS", env.c_str(), 1);
    else
      unsetenv("KEEPBREAKER_ASSETS");
    // The variable and the folders are in place before the lookup, and the lines are cleared just
    // ahead of it so that the log check sees this case alone.
    Paths::Reset();
    Paths::SetExecutableDir(bin.string());
    _lines.clear();
    EXPECT_EQ(Paths::AssetsDir(), fs::weakly_canonical(c.expected).string());
    EXPECT_TRUE(Logged("Assets: " + fs::weakly_canonical(c.expected).string())) << "the log names the folder";
  }
}

TEST_F(AssetsOrder, AnOverrideThatIsNoAssetsFolderIsReportedAndPassedOver) {
  const fs::path bin = fs::path(_tmp.Path()) / "bin";
  const std::string beside = MakeAssets(bin / "assets");
  // This folder exists but has no fonts/, so it is refused for its contents and not for being
  // missing.
  fs::create_directories(fs::path(_tmp.Path()) / "empty");
  setenv("KEEPBREAKER_ASSETS", (fs::path(_tmp.Path()) / "empty").c_str(), 1);
  Paths::Reset();
  Paths::SetExecutableDir(bin.string());
  EXPECT_EQ(Paths::AssetsDir(), beside);
  EXPECT_TRUE(Logged("is not an assets folder"));
}

}  // namespace
}  // namespace kb
