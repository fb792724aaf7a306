// The level builder over every level the reader accepts: the scene tree is built, laid out and
// run for a few frames headless (units, colliders, layout, skeleton views), then destroyed.
// An input that is not a JSON object describes a level instead (towers, rooms, kinds, powers),
// so most inputs reach the builder rather than the reader's checks.
// Seeds: assets/levels
// Runs: 600
#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "level/LevelFormat.h"
#include "level/LevelRoot.h"
#include "level/LevelStage.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/LayoutSystem.h"

using namespace kb;

namespace {

// Raw level text and generated level text take the same path: parsed by LevelFormat, moved into a
// LevelRoot, installed, stepped and cleared. Describe writes the generated text tower by tower and
// calls Unit for each thing in a room. It owns the teleport count and the lock flag that Unit
// changes by reference, which keeps ids unique and locks to one across the whole level. When the
// bytes run out the provider returns the low end of each range, so even an empty input gives a
// complete level: one home room and one tower with one room and one unit.
std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string Unit(FuzzedDataProvider& in, int& teleports, bool& hasLock) {
  static const char* const enemies[] = {"EnemyBear", "EnemyDemon", "EnemyDragon", "EnemyGhost", "EnemyGoblin",
                                        "EnemyKappa", "EnemyKraken3", "EnemyRange", "EnemySpider", "EnemyWolf",
                                        "EnemyYeti", "EnemyFire", "EnemyJung", "EnemyHorn"};
  static const char* const bosses[] = {"Mommy", "Huggy", "Blue", "AmongUs"};
  static const char* const weapons[] = {"None", "Blade", "Sword", "Hammer", "Knuckle"};
  // Taken before the kind is chosen, so it uses up input even for kinds that have no power. The
  // range ends at the largest signed 32-bit integer.
  const std::string power = std::to_string(in.ConsumeIntegralInRange<int64_t>(0, 2147483647));
  // 0 to 9 have a shape of their own; 10, 11 and a repeated lock leave the switch and become a
  // plain enemy.
  switch (in.ConsumeIntegralInRange(0, 11)) {
    case 0: return "{\"class\": \"ItemMultiOrDivi\", \"damage\": " + std::to_string(in.ConsumeIntegralInRange(1, 9)) +
                   ", \"EquipType\": " + (in.ConsumeBool() ? "\"Division\"" : "\"Multiplication\"") + "}";
    case 1: return "{\"class\": \"ItemEquip\", \"damage\": " + power + ", \"EquipType\": " + Quote(in.PickValueInArray(weapons)) + "}";
    case 2: return "{\"class\": \"ItemTrap\", \"damage\": " + power + (in.ConsumeBool() ? ", \"EquipType\": \"Poision\"}" : "}");
    case 3: return "{\"class\": \"ItemChest\"}";
    case 4: return "{\"class\": \"GemHandles\", \"gems\": " + std::to_string(in.ConsumeIntegralInRange(1, 40)) + "}";
    case 5: return std::string("{\"class\": \"Princess\", \"lockObj\": ") + (in.ConsumeBool() ? "true}" : "false}");
    case 6:
      // The flag lasts for the whole level, not one room, so a second lock anywhere turns into an
      // enemy.
      if (hasLock) break;
      hasLock = true;
      return "{\"class\": \"ItemLock\"}";
    case 7: {
      // Teleports come in pairs, each naming the other.
      const int n = teleports;
      // Moves past both ids of the pair: the first pair is t0 and t1, the next t2 and t3. The text
      // returned is two objects joined by a comma, which still fits the caller's array but makes
      // one unit count as two things in the room.
      teleports += 2;
      return "{\"class\": \"ItemTeleport\", \"id\": \"t" + std::to_string(n) + "\", \"itemTeleport\": \"t" +
             std::to_string(n + 1) + "\"}, {\"class\": \"ItemTeleport\", \"id\": \"t" + std::to_string(n + 1) +
             "\", \"itemTeleport\": \"t" + std::to_string(n) + "\"}";
    }
    case 8: return "{\"class\": \"EnemyMelee\", \"damage\": " + power + ", \"IsAttackSword\": " +
                   (in.ConsumeBool() ? "true" : "false") + ", \"IsAttackLeg\": " + (in.ConsumeBool() ? "true}" : "false}");
    case 9: return "{\"class\": \"EnemyBossChild\", \"damage\": " + power + ", \"nameBoss\": " + Quote(in.PickValueInArray(bosses)) + "}";
    default: break;
  }
  // Quote escapes nothing, which is enough here because the names come from the fixed tables
  // above.
  return "{\"class\": " + Quote(in.PickValueInArray(enemies)) + ", \"damage\": " + power + "}";
}

// A level from bytes: up to 4 visit towers of up to 8 rooms of up to 4 things each.
std::string Describe(FuzzedDataProvider& in) {
  static const char* const conditions[] = {"KillAll", "CollectChest", "SaveKissy", "CollectGold", "KillWolf", "KillBoss"};
  // Kept as text because it is needed again at the end, to decide whether the level gets a boss.
  const std::string condition = in.PickValueInArray(conditions);
  int teleports = 0;
  bool hasLock = false;
  std::string text = "{\"condition\": " + Quote(condition) + ", \"DurationMoveCamera\": " +
                     std::to_string(in.ConsumeIntegralInRange(0, 3)) + ", \"homeTower\": {\"rooms\": [";
  const int homeRooms = in.ConsumeIntegralInRange(1, 3);
  // Only the first home room holds the player; the others are written as empty objects.
  for (int r = 0; r < homeRooms; ++r)
    text += std::string(r ? ", " : "") + (r == 0 ? "{\"units\": [{\"class\": \"Player\", \"damage\": " +
                                                       std::to_string(in.ConsumeIntegralInRange(1, 1000)) +
                                                       (in.ConsumeBool() ? ", \"hasKey\": true" : "") + "}]}"
                                                 : std::string("{}"));
  text += "]}, \"visitTowers\": [";
  const int towers = in.ConsumeIntegralInRange(1, 4);
  for (int t = 0; t < towers; ++t) {
    text += std::string(t ? ", " : "") + "{\"rooms\": [";
    const int rooms = in.ConsumeIntegralInRange(1, 8);
    for (int r = 0; r < rooms; ++r) {
      text += std::string(r ? ", " : "") + "{\"units\": [";
      // The first room of each visit tower has at least one unit, while later rooms may be empty.
      const int units = in.ConsumeIntegralInRange(r == 0 ? 1 : 0, 4);
      for (int u = 0; u < units; ++u) text += (u ? ", " : "") + Unit(in, teleports, hasLock);
      text += "]}";
    }
    text += "]}";
  }
  text += "]";
  // The boss is written for this condition only, in one of two forms: a plain boss, or a tap-fight
  // dragon with a princess.
  if (condition == "KillBoss") {
    text += in.ConsumeBool() ? ", \"boss\": {\"class\": \"EnemyBoss\", \"damage\": 150, \"nameBoss\": \"Huggy\"}"
                             : ", \"boss\": {\"class\": \"EnemyIceDragon\", \"damage\": 2000, \"tapFight\": true, "
                               "\"princess\": {\"class\": \"Princess\"}}";
  }
  return text + "}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BeginInput();
  std::string text(fuzz::Text(data, size));
  // Only the very first byte decides, so a JSON object with a space before its brace goes to the
  // generator too.
  if (text.empty() || text.front() != '{') {
    FuzzedDataProvider in(data, size);
    text = Describe(in);
  }
  LevelFormat::Result r = LevelFormat::ParseText(text, "fuzz.json");
  if (!r.Ok()) return 0;
  if (!Preferences::IsOpen()) Preferences::OpenInMemory();
  Engine engine;
  LevelStage::StartSystems(engine);
  LevelStage::CreateMainCamera(engine);
  auto* root = engine.CreateNode("LevelRoot")->AddComponent<LevelRoot>();
  // The level is moved out of the parse result, so r.level must not be read after this line.
  root->Initialized(0, std::make_shared<const LevelData>(std::move(*r.level)));
  root->Install();
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  root->Clear();
  // One more step after Clear runs the engine on what is left of the scene, before the engine
  // itself is destroyed at the return.
  engine.Step(1.0f / 60);
  return 0;
}
