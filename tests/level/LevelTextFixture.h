#pragma once
// Small levels written inline for the rules and solver tests.
#include <gtest/gtest.h>

#include <string>

#include "level/LevelFormat.h"

namespace kb::test {

// A level from its visit towers (the JSON list) with a hero of the given power.
inline std::string LevelJson(const std::string& visitTowers, int heroPower = 10,
                             const std::string& condition = "KillAll", const std::string& extra = "",
                             const std::string& heroExtra = "") {
  return "{\"condition\": \"" + condition + "\", \"homeTower\": {\"rooms\": [{\"units\": [{\"class\": \"Player\", "
         "\"damage\": " + std::to_string(heroPower) + heroExtra + "}]}]}, \"visitTowers\": " + visitTowers + extra + "}";
}

inline LevelData MustParse(const std::string& json) {
  LevelFormat::Result r = LevelFormat::ParseText(json, "test.json");
  for (const auto& e : r.errors) ADD_FAILURE() << e.ToString() << "\n  in " << json;
  return r.Ok() ? *r.level : LevelData{};
}

}  // namespace kb::test
