// Files that are not what they should be: nested past the limit, or not files at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/ads/AdNetworkConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/CompactJson.h"
#include "platform/json/Json.h"
#include "platform/json/JsonReading.h"
#include "platform/telemetry/RemoteConfigClient.h"
#include "support/TempDir.h"

namespace kb {
namespace {

// NestedArrays(2) gives [[1]].
std::string NestedArrays(size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }
// NestedObjects(2) gives {"k":{"k":1}}.
std::string NestedObjects(size_t depth) {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += "{\"k\":";
  return text + "1" + std::string(depth, '}');
}

// Every line the log wrote while fn ran, one after the other.
std::string LogOf(const std::function<void()>& fn) {
  std::string lines;
  // SetListener hands back the listener it replaces, so the one from before can be put back.
  Log::Listener old = Log::SetListener([&](LogLevel, const std::string& line) { lines += line + "\n"; });
  fn();
  // The listener writes into a local string, so it has to be off before this returns.
  Log::SetListener(old);
  return lines;
}

// A reader of a file of the game: what it said (its error, or its log) about the file.
struct FileReader {
  // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // The name the file must have; two of the readers are given just the directory and look for it
  // there.
  const char* fileName;
  std::function<std::string(const std::string& path)> read;
  // Found by GoogleTest, which then prints the reader's name in place of its raw bytes.
  friend void PrintTo(const FileReader& r, std::ostream* os) { *os << r.name; }
};

const FileReader kReaders[] = {
    {"JsonTree", "level_1.json",
     [](const std::string& path) {
       std::string error;
       EXPECT_TRUE(Json::ReadFile(path, &error).IsNull());
       return error;
     }},
    {"CompactJson", "hero.json",
     [](const std::string& path) {
       std::string error;
       EXPECT_EQ(CompactJson::ReadFile(path, &error), nullptr);
       return error;
     }},
    {"AdNetworkSettings", AdNetworkConfig::kFileName,
     [](const std::string& path) {
       // Load takes a directory, so the path is cut at its last slash. What it thinks of the file
       // can be read from the log alone.
       return LogOf([&] { AdNetworkConfig::Load(path.substr(0, path.rfind('/'))); });
     }},
    {"RemoteConfig", RemoteConfigClient::kFileName,
     [](const std::string& path) {
       // The client looks for its file in the data directory, so that is pointed at the test's own
       // for the length of this call.
       Paths::SetDataDir(path.substr(0, path.rfind('/')));
       std::string lines = LogOf([] {
         RemoteConfigClient::DefaultInstance().FetchAsync(std::chrono::seconds(0), {});
         // The fetch does not finish within the call, so this waits for it while the listener is
         // still on; otherwise its lines could be missed.
         RemoteConfigClient::WaitIdle();
       });
       // Has to be read before Reset, which drops the instance's state.
       EXPECT_EQ(RemoteConfigClient::DefaultInstance().Info().lastFetchStatus, LastFetchStatus::Failure);
       RemoteConfigClient::Reset();
       Paths::SetDataDir("");
       return lines;
     }},
};

class FileReaders : public ::testing::TestWithParam<FileReader> {};

TEST_P(FileReaders, RefuseDeepNestingWithALineNamingTheFile) {
  // 50000 levels could use up the stack of a parser that calls itself for each one. The last text
  // is one level past the limit, the first depth that must be refused.
  for (const std::string& text : {NestedArrays(50000), NestedObjects(50000), NestedArrays(JsonReading::kMaxDepth + 1)}) {
    test::TempDir dir;
    const std::string path = dir.File(GetParam().fileName);
    std::ofstream(path) << text;
    const std::string said = GetParam().read(path);
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find(JsonReading::TooDeepMessage()), std::string::npos) << said;
  }
}

TEST_P(FileReaders, NeverWaitOnAPipe) {
  test::TempDir dir;
  const std::string path = dir.File(GetParam().fileName);
  // Opening a pipe to read normally waits until someone opens it to write, so a reader has to see
  // what kind of file it is first.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const std::string said = GetParam().read(path);  // no writer ever comes: this must not block
  EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
  EXPECT_NE(said.find(path), std::string::npos) << said;
}

// Runs both tests above once per reader, named after it.
INSTANTIATE_TEST_SUITE_P(Readers, FileReaders, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonLimits, NestingUpToTheLimitIsRead) {
  // Exactly at the limit, the other side of the edge from the refusals above; both parsers must
  // accept it.
  for (const std::string& text : {NestedArrays(JsonReading::kMaxDepth), NestedObjects(JsonReading::kMaxDepth)}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error).IsNull()) << error;
    EXPECT_NE(CompactJson::Parse(text, &error), nullptr) << error;
  }
  std::string error;
  EXPECT_TRUE(Json::Parse(NestedObjects(JsonReading::kMaxDepth + 1), &error).IsNull());
  EXPECT_EQ(error, JsonReading::TooDeepMessage());
}

// WideObject(2) gives {"k0":{},"k1":{}}.
std::string WideObject(size_t keys) {
  std::string text = "{";
  for (size_t i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":{}";
  return text + "}";
}

TEST(JsonLimits, KeysAreCountedPerObject) {
  // Each object may have up to the limit; the keys of objects inside one do not count for it.
  const std::string full = WideObject(JsonReading::kMaxKeys);
  // The second text holds twice the limit in total and the third goes over it as well, so a count
  // kept for the whole document would refuse them.
  for (const std::string& text : {full, "[" + full + "," + full + "]", "{\"a\":" + full + ",\"b\":1}"}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error).IsNull()) << error;
  }
  // One key too many is refused in an inner object just as at the top, even after a full one that
  // was fine.
  for (const std::string& text : {WideObject(JsonReading::kMaxKeys + 1), "[" + full + "," + WideObject(JsonReading::kMaxKeys + 1) + "]"}) {
    std::string error;
    EXPECT_TRUE(Json::Parse(text, &error).IsNull());
    EXPECT_EQ(error, JsonReading::TooManyKeysMessage());
  }
}

TEST(JsonLimits, AFileWithTooManyKeysIsRefusedWithALineNamingIt) {
  test::TempDir dir;
  const std::string path = dir.File("level_1.json");
  std::ofstream(path) << WideObject(100000);
  std::string error;
  EXPECT_TRUE(Json::ReadFile(path, &error).IsNull());
  // The parser's message knows nothing of the file; reading from a file has to add the path.
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find(JsonReading::TooManyKeysMessage()), std::string::npos) << error;
}

}  // namespace
}  // namespace kb
