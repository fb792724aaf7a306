#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace kb {
namespace {

struct LevelLine {
  std::string text;
  double heapMb = 0;
};

// The bot's lines: "level 60: won, 54.53 s, power 343250, heap 9.8 MB, resident 25.1 MB".
std::vector<LevelLine> LevelLines(const std::string& output) {
  std::vector<LevelLine> out;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t heap = line.find(", heap ");
    if (line.rfind("level ", 0) != 0 || heap == std::string::npos) continue;
    out.push_back({line, std::atof(line.c_str() + heap + 7)});
  }
  return out;
}

// Three hundred levels in one run (five rounds of the shipped sixty), under the sanitizers of the
// test build: no report, every level won, and the heap in use after the last level within 10% of
// what it was after the sixtieth, the same level one round earlier.
TEST(Soak, ThreeHundredLevelsWithoutGrowth) {
  test::TempDir dir;
  std::string out;
  const int code = test::RunGame({"--headless", "--autoplay", "300", "--data-dir", dir.File("data")}, &out);
  ASSERT_EQ(code, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
  EXPECT_EQ(out.find("runtime error"), std::string::npos);
  EXPECT_EQ(out.find("ERROR: AddressSanitizer"), std::string::npos);
  std::vector<LevelLine> levels = LevelLines(out);
  // The bot's two losses on purpose are replayed and won; they are not levels of their own.
  const auto lost = std::remove_if(levels.begin(), levels.end(),
                                   [](const LevelLine& l) { return l.text.find(": lost,") != std::string::npos; });
  EXPECT_EQ(levels.end() - lost, 2);
  levels.erase(lost, levels.end());
  ASSERT_EQ(levels.size(), 300u);
  for (const LevelLine& l : levels) EXPECT_NE(l.text.find(": won,"), std::string::npos) << l.text;
  const double at60 = levels[59].heapMb, at300 = levels[299].heapMb;
  std::cout << "heap in use after level 60: " << at60 << " MB, after level 300: " << at300 << " MB\n";
  EXPECT_GT(at60, 0);
  EXPECT_LE(at300, at60 * 1.10) << levels[59].text << "\n" << levels[299].text;
}

}  // namespace
}  // namespace kb
