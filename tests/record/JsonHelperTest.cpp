/*
 * Pins the text form in which lists are kept: an object whose "items" array holds strings or
 * DataModel entries, written without spaces. Reading is forgiving, since text that is not such an
 * object gives an empty list and a warning. The remaining helpers cut and wrap the text itself and
 * do not check that the result is valid JSON.
 */
#include "record/JsonHelper.h"
#include "record/RecordFixture.h"

namespace kb::test {
namespace {

using JsonHelperTest = RecordTest;

TEST_F(JsonHelperTest, WritesTheItemsWrapperCompactly) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{}), R"({"items":[]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{"a", "b"}), R"({"items":["a","b"]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{"say \"hi\""}), R"({"items":["say \"hi\""]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{"héllo"}), "{\"items\":[\"h\xc3\xa9llo\"]}");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<DataModel>{{"True@False"}}), R"({"items":[{"data":"True@False"}]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<DataModel>{}), R"({"items":[]})");
}

TEST_F(JsonHelperTest, RoundTrips) {
  const std::vector<std::vector<std::string>> lists = {
      {}, {""}, {"a", "b"}, {"say \"hi\"", "back\\slash", "tab\tnew\nline"}, {"日本語", "héllo", "😀"}};
  for (const auto& list : lists) EXPECT_EQ(JsonHelper::FromJson<std::string>(JsonHelper::ToJson(list)), list);
  const std::vector<DataModel> models{{"1|2"}, {"{\"items\":[]}"}, {""}};
  // The second model carries JSON inside its own text, so its quotes must be escaped on writing or
  // the outer wrapper would break.
  EXPECT_EQ(JsonHelper::FromJson<DataModel>(JsonHelper::ToJson(models)), models);
}

TEST_F(JsonHelperTest, AnythingButTheWrapperReadsAsAnEmptyList) {
  EXPECT_TRUE(JsonHelper::FromJson<std::string>("").empty());  // the record's default
  EXPECT_TRUE(problems.empty());
  for (const char* bad : {"not json", R"({"items":5})", R"(["a"])", R"({"items":["a")", R"({"other":[]})", "null"}) {
    problems.clear();
    EXPECT_TRUE(JsonHelper::FromJson<std::string>(bad).empty()) << bad;
    EXPECT_TRUE(JsonHelper::FromJson<DataModel>(bad).empty()) << bad;
    EXPECT_FALSE(problems.empty()) << bad;
  }
  // Elements of another type are skipped one by one, and the strings around them are kept in
  // order.
  EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"items":["a",1,null,"b"]})"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(JsonHelperTest, TextSurgery) {
  EXPECT_EQ(JsonHelper::FixJson("[1,2]"), R"({"items":[1,2]})");
  EXPECT_EQ(JsonHelper::RemoveItems(JsonHelper::FixJson("[1,2]")), "[1,2]");
  // Both openings of the wrapper are removed but only the last closing brace, which leaves
  // "[[]}]". Nested wrappers therefore do not survive this call as valid JSON.
  EXPECT_EQ(JsonHelper::RemoveItems(R"({"items":[{"items":[]}]})"), "[[]}]");
  EXPECT_EQ(JsonHelper::RemoveItems(""), "");
  EXPECT_EQ(JsonHelper::RemoveArray("[1,2]"), "1,2");
  // A text of one character has no separate first and last to cut, so the result is empty.
  EXPECT_EQ(JsonHelper::RemoveArray("["), "");
}

}  // namespace
}  // namespace kb::test
