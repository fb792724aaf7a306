/*
 * Turns records into JSON and back through JsonFields. A record names its members once, in Fields,
 * and that one function serves both writing and reading. Reading starts from a record with its
 * default values and overwrites what the JSON gives properly; what does not fit is reported with
 * its path and leaves the default in place.
 */
#include "platform/json/JsonFields.h"

#include <gtest/gtest.h>

using namespace kb;

namespace {

enum class SkinType { Coin = 0, Ads = 1, Remove = 2 };

// The tests fill this by position, as in {"knight", 250, SkinType::Ads, false}, so the order of
// the members matters.
struct Skin {
  std::string Id;
  int price = 100;
  SkinType type = SkinType::Coin;
  bool isDefault = false;
  void Fields(JsonFields& f) {
    f.Field("Id", Id);
    f.Field("price", price);
    f.Field("type", type);
    f.Field("isDefault", isDefault);
  }
};

// Has one member of each supported shape used here: text, numbers, lists of plain values, a nested
// record and a list of records.
struct Catalogue {
  std::string name = "skins";
  float scale = 1;
  std::vector<int> levelSkips;
  std::vector<std::string> tags;
  Skin featured;
  std::vector<Skin> skins;
  void Fields(JsonFields& f) {
    f.Field("name", name);
    f.Field("scale", scale);
    f.Field("levelSkips", levelSkips);
    f.Field("tags", tags);
    f.Field("featured", featured);
    f.Field("skins", skins);
  }
};

}  // namespace

TEST(JsonFields, ARecordWrittenReadsBackTheSame) {
  Catalogue c;
  c.scale = 0.5f;
  c.levelSkips = {3, 7};
  c.tags = {"hero", "gold"};
  c.featured = {"knight", 250, SkinType::Ads, false};
  c.skins = {{"base", 0, SkinType::Remove, true}, {"ninja", 900, SkinType::Coin, false}};
  Json j = JsonFields::Write(c);
  std::vector<std::string> problems;
  // Goes through the dumped text, so the written form is tested and not just the tree in memory.
  Catalogue back = JsonFields::Read<Catalogue>(Json::Parse(j.Dump()), &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.scale, 0.5f);
  EXPECT_EQ(back.levelSkips, c.levelSkips);
  EXPECT_EQ(back.tags, c.tags);
  EXPECT_EQ(back.featured.price, 250);
  EXPECT_EQ(back.featured.type, SkinType::Ads);
  ASSERT_EQ(back.skins.size(), 2u);
  EXPECT_EQ(back.skins[0].Id, "base");
  EXPECT_TRUE(back.skins[0].isDefault);
  EXPECT_EQ(back.skins[1].price, 900);
}

TEST(JsonFields, MissingAndWrongFieldsKeepTheDefaultAndSayWhere) {
  std::vector<std::string> problems;
  Catalogue c = JsonFields::Read<Catalogue>(
      Json::Parse(R"({"scale": "big", "levelSkips": [1, 2.5, 4],
                      "skins": [{"Id": "a", "price": 4000000000}, 7, {"Id": "c", "isDefault": null}]})"),
      &problems);
  EXPECT_EQ(c.name, "skins");  // missing
  EXPECT_EQ(c.scale, 1.0f);    // wrong type
  // A wrong element is left out of a list of numbers, so 4 moves up to second place.
  EXPECT_EQ(c.levelSkips, (std::vector<int>{1, 4}));
  // In a list of records the wrong element keeps its place, as a record of defaults.
  ASSERT_EQ(c.skins.size(), 3u);
  // 4000000000 is above 2147483647, the largest 32-bit int, so the default price stays.
  EXPECT_EQ(c.skins[0].price, 100);
  EXPECT_EQ(c.skins[1].Id, "");
  EXPECT_FALSE(c.skins[2].isDefault);
  // Neither the missing name nor the null isDefault is listed: both count as not given, not as
  // wrong.
  EXPECT_EQ(problems, (std::vector<std::string>{"scale: expected a number, found text",
                                                "levelSkips[1]: expected a whole number, found 2.5",
                                                "skins[0].price: the number 4000000000 does not fit in 32 bits",
                                                "skins[1]: expected an object, found whole number"}));
}
