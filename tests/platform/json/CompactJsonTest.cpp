/*
 * Holds the compact JSON document against the Json tree, which serves as the reference. Both parse
 * the same text, and ExpectSame walks the two results together, comparing types, sizes,
 * conversions and lookups at each level. Further tests cover text both must refuse, repeated keys,
 * and files that are missing or cut short.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/json/CompactJson.h"
#include "platform/json/Json.h"
#include "support/TempDir.h"

namespace kb {
namespace {

// The compact document must answer exactly as the Json tree of the same text does.
void ExpectSame(const Json& tree, const CompactJson::Value& compact, const std::string& where) {
  // With different types the rest of the comparison would mean nothing, so this ends the call for
  // this value.
  ASSERT_EQ(tree.GetType(), compact.GetType()) << where;
  EXPECT_EQ(tree.Size(), compact.Size()) << where;
  // The fallbacks are unlikely values, so a conversion that fails on one side alone shows up.
  EXPECT_EQ(tree.AsString("-"), compact.AsString("-")) << where;
  EXPECT_EQ(tree.AsInt64(-7), compact.AsInt64(-7)) << where;
  EXPECT_EQ(tree.AsInt(-7), compact.AsInt(-7)) << where;
  EXPECT_EQ(tree.AsDouble(-7), compact.AsDouble(-7)) << where;
  if (tree.IsArray())
    for (size_t i = 0; i < tree.Size(); ++i) ExpectSame(tree.At(i), compact.At(i), where + "[" + std::to_string(i) + "]");
  if (tree.IsObject()) {
    auto entries = compact.Entries();
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(entries.size(), tree.Keys().size()) << where;
    for (size_t i = 0; i < entries.size(); ++i) {
      // The keys have to come in the same order, too.
      EXPECT_EQ(entries[i].first, tree.Keys()[i]) << where;
      EXPECT_TRUE(compact.Has(entries[i].first)) << where;
      ExpectSame(tree.Get(entries[i].first), compact.Get(entries[i].first), where + "." + entries[i].first);
    }
  }
  // One past the end gives null instead of failing, and so does asking a value that is no array.
  EXPECT_TRUE(compact.At(tree.Size()).IsNull()) << where;
  EXPECT_TRUE(compact.Get("no such key").IsNull()) << where;
  EXPECT_FALSE(compact.Has("no such key")) << where;
}

TEST(CompactJson, AnswersAsTheTreeDoes) {
  // The large numbers sit at the edges: 2^64 - 1 is too big for a signed 64-bit integer, 2^63 - 1
  // is the largest that fits, and 2^32 does not fit in 32 bits.
  const char* texts[] = {
      "null", "true", "0", "-12", "3.5", "1e300", "18446744073709551615", "9223372036854775807",
      "4294967296", "2.0", "\"caf\\u00e9 \\\"q\\\" \\n\"", "[]", "{}",
      R"({"name":"hero","bones":[{"name":"root"},{"name":"hip","parent":"root","y":0.5}],"n":null})",
      R"({"a":{"b":{"c":[1,[2,[3,{"d":"deep"}]]]}},"e":[true,false,null,"",{}]})",
  };
  for (const char* text : texts) {
    std::string error;
    auto doc = CompactJson::Parse(text, &error);
    ASSERT_TRUE(doc) << text << ": " << error;
    ExpectSame(Json::Parse(text), doc->Root(), text);
  }
}

TEST(CompactJson, RefusesWhatTheTreeRefuses) {
  // The last text is a lone continuation byte, which is not valid UTF-8.
  for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "tru", "\"open", "[1] [2]", "{\"a\":1,}", "01", "\x80"}) {
    std::string error;
    EXPECT_EQ(CompactJson::Parse(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
    // The tree reports a refusal as a null value, the compact parser as a null pointer.
    EXPECT_TRUE(Json::Parse(text).IsNull()) << text;
  }
}

TEST(CompactJson, RepeatedKeysAnswerWithTheLastValue) {
  auto doc = CompactJson::Parse(R"({"k":1,"other":2,"k":3})");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Root().GetInt("k"), 3);
  // Both "k" entries stay in the list; it is the lookup that picks the last.
  EXPECT_EQ(doc->Root().Entries().size(), 3u);
}

TEST(CompactJson, ReadsFilesAndNamesTheFileWhenItCannot) {
  test::TempDir dir;
  std::string path = dir.File("a.json"), error;
  EXPECT_EQ(CompactJson::ReadFile(path, &error), nullptr);
  EXPECT_NE(error.find(path), std::string::npos);
  Json::Parse(R"({"list":[1,2,3]})").WriteFile(path);
  auto doc = CompactJson::ReadFile(path, &error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->Root().Get("list").At(2).AsInt(), 3);
  // The temporary stream is closed at the end of this statement, so the cut text is in the file
  // before it is read.
  std::ofstream(path) << "[1,";
  EXPECT_EQ(CompactJson::ReadFile(path, &error), nullptr);
  EXPECT_NE(error.find(path), std::string::npos);
}

}  // namespace
}  // namespace kb
