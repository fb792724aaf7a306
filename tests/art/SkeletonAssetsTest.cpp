// The shipped character skeletons: every file reads cleanly with the game's reader, carries the
// clip, event and skin names the game plays, and draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace kb {
namespace {

using Names = std::vector<std::string>;

// The path starts from a macro set at compile time, so the tests don't depend on the folder they
// are started in.
std::string SkeletonDir() { return std::string(KB_TEST_SOURCE_DIR) + "/assets/skeletons"; }

// Loads one skeleton by its file stem while a temporary listener gathers each log line of warning
// level or above. The listener refers to this function's parameters, so the previous one has to be
// put back before returning. The result can be null, and the callers that look into it check for
// that first.
std::shared_ptr<SkeletonData> Read(const std::string& name, std::vector<std::string>* warnings = nullptr) {
  auto old = Log::SetListener([&](LogLevel level, const std::string& line) {
    if (level >= LogLevel::Warning && warnings) warnings->push_back(line);
  });
  auto data = SkeletonData::ReadFile(SkeletonDir() + "/" + name + ".json");
  Log::SetListener(old);
  return data;
}

const Names kAttackEvents = {"Start ATK", "End ATK"};
// These names are added to the needs of EnemyMelee, EnemyBoss and EnemyBossChild, so a new name
// here must be present in all three files.
const Names kMeleeDeaths = {"DIE_blade1", "DIE_blade2",  "DIE_blade3",   "DIE_sword1", "DIE_sword2",
                            "DIE_sword3", "DIE_hammer1", "DIE_hammer2",  "DIE_knuckle1", "DIE_hand1",
                            "DIE_hand2",  "DIE_hand&leg", "DIE_leg1",    "DIE_leg2"};

// What one skeleton file must offer. An empty list asks for nothing.
struct Needs {
  Names animations;
  // A name here needn't be repeated among the animations, since the check looks the clip up
  // itself; the hero's attacks are listed only here.
  Names attacks;  // clips that must carry the two relay events, in order
  Names skins;
};

// The key is the file name without its extension. The number of entries is compared with the
// number of files, so a new skeleton needs an entry here and a removed one must lose its entry.
std::map<std::string, Needs> Table() {
  std::map<std::string, Needs> t;
  Names heroAttacks = {"ATK_Blade1", "ATK_Blade2", "ATK_Blade3", "ATK_Sword1", "ATK_Sword2", "ATK_Sword3",
                       "ATK_Hammer1", "ATK_Hammer2", "ATK_Knuckle1", "ATK_Hand_1", "ATK_Hand_2", "ATK_Hand_Leg",
                       "leg", "leg2"};
  t["hero"] = {{"Idle", "Walk", "Run", "holding", "Die", "Die2", "Die3", "die_thorn", "die_poision", "die_mommy",
                "die_huggy", "die_blue", "die_amongus", "die_kiem", "die_hand", "die_leg", "Pick up weapon",
                "hurt_thorn", "hurt_poision", "Open", "Yawn", "Power", "FadeOut", "FadeIn", "win1", "win2", "win3",
                "Cry2"},
               heroAttacks,
               {"Hand", "Hammer", "Knuckle", "Sword", "Blade", "Key"}};
  // Most plain enemies share these four clips; the kinds with other clip names or more than one
  // idle have entries of their own further down.
  Names common = {"Idle", "Attack", "Run", "Die"};
  for (const char* kind : {"EnemyBear", "EnemyBunyip", "EnemyFire", "EnemyGhost", "EnemyGoblin", "EnemyHorn",
                           "EnemyJung", "EnemyKappa", "EnemyKraken", "EnemyKraken1", "EnemyKraken2", "EnemyKraken3",
                           "EnemyKraken4", "EnemyKraken5", "EnemyKraken6", "EnemyPoliceStick", "EnemyRange",
                           "EnemySpider", "EnemyWolf", "EnemyWolfGhost"})
    t[kind] = {common, {"Attack"}, {}};
  t["EnemyDemon"] = {{"Idle2", "Attack2", "Die", "Run"}, {"Attack2"}, {}};
  t["EnemyDragon"] = {{"Idle", "Idle2", "Idle3", "Attack", "Swoon", "Run"}, {"Attack"}, {}};
  // Copies the finished entry, so it has to come after the dragon's own line. Placed before it,
  // the lookup would create an empty entry and the gold dragon would be checked for nothing.
  t["EnemyDragonGold"] = t["EnemyDragon"];
  t["EnemySpider2"] = {{"Idle2", "Attack2", "Die2", "Run"}, {"Attack2"}, {}};
  t["EnemyYeti"] = {{"Idle", "Attack", "Swoon", "Run"}, {"Attack"}, {}};
  Needs melee{{"IDLE", "Run", "ATK_kiem", "ATK_blade", "ATK_hand", "ATK_leg"},
              {"ATK_kiem", "ATK_blade", "ATK_hand", "ATK_leg"},
              {"Sword", "Blade", "Hand", "Bandit", "Soldier", "Barbarian", "Bone"}};
  // The melee deaths are appended before the value is stored in the map. The map holds a copy, so
  // additions made later would not reach it.
  melee.animations.insert(melee.animations.end(), kMeleeDeaths.begin(), kMeleeDeaths.end());
  t["EnemyMelee"] = melee;
  Needs named{{"IDLE", "Idle", "Run", "ATK"}, {"ATK"},
              {"mommy", "huggy", "blue", "amongus", "head_mommy", "head_huggy", "head_blue", "head_amongus"}};
  named.animations.insert(named.animations.end(), kMeleeDeaths.begin(), kMeleeDeaths.end());
  t["EnemyBoss"] = named;
  t["EnemyBossChild"] = named;
  // The five kinds below share this list and differ in how they go down: three need "Swoon" and
  // two need "Die".
  Names tap = {"Idle", "Idle2", "Idle3", "Attack", "Hurt", "Run"};
  for (const char* kind : {"EnemyDragonHead", "EnemyIceDragon", "EnemyPoisonSnake"}) {
    t[kind] = {tap, {"Attack"}, {}};
    t[kind].animations.push_back("Swoon");
  }
  for (const char* kind : {"EnemyUmibozu", "EnemyWendigo"}) {
    t[kind] = {tap, {"Attack"}, {}};
    t[kind].animations.push_back("Die");
  }
  t["princess"] = {{"Idle", "Die", "Open", "OpenCage", "Win", "Win2"}, {}, {}};
  t["ItemChest"] = {{"Idle", "Animation", "Fire"}, {}, {}};
  t["ItemLock"] = {{"Idle", "Open"}, {}, {}};
  t["cage"] = {{"Idle", "Open"}, {}, {}};
  t["tutorial_hand"] = {{"Idle", "Press"}, {}, {}};
  t["kraken_arm"] = {{"Idle", "Die"}, {}, {}};
  return t;
}

// Skin names the shop catalogues hand to the hero and the princess.
Names CatalogueSkins(const std::string& file) {
  Names out;
  Json cat = Json::ReadFile(std::string(KB_TEST_SOURCE_DIR) + "/assets/catalogues/" + file);
  Json list = cat.Get("SkinDatas");
  for (size_t i = 0; i < list.Size(); ++i) out.push_back(list.At(i).GetString("SkinName"));
  return out;
}

TEST(SkeletonAssets, EveryFileReadsWithoutAWarning) {
  // Counts only the .json files directly in the folder; the walk doesn't enter subfolders.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(SkeletonDir())) {
    if (e.path().extension() != ".json") continue;
    ++files;
    std::vector<std::string> warnings;
    auto data = Read(e.path().stem().string(), &warnings);
    ASSERT_NE(data, nullptr) << e.path();
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(warnings.empty()) << e.path() << ": " << warnings.front();
    EXPECT_NE(data->DefaultSkin(), nullptr) << e.path() << " draws nothing without a skin";
    for (const AnimationClip& clip : data->Animations()) {
      EXPECT_GT(clip.duration, 0) << e.path() << " " << clip.name;
      // An event placed after the end of its clip would not be reached by playback. The small
      // margin allows for rounding in times read as floats.
      for (const SkeletonEvent& ev : clip.events)
        EXPECT_LE(ev.time, clip.duration + 1e-4f) << e.path() << " " << clip.name << " " << ev.name;
    }
  }
  // The next test reads a file for each table entry, so equal counts here mean that files and
  // entries match one to one. A skeleton added without an entry is caught by this line alone.
  EXPECT_EQ(files, int(Table().size()));
}

TEST(SkeletonAssets, EveryCharacterHasTheNamesTheGamePlays) {
  for (const auto& [name, needs] : Table()) {
    SCOPED_TRACE(name);
    auto data = Read(name);
    ASSERT_NE(data, nullptr);
    for (const std::string& a : needs.animations) EXPECT_NE(data->FindAnimation(a), nullptr) << a;
    for (const std::string& s : needs.skins) EXPECT_NE(data->FindSkin(s), nullptr) << s;
    // Checks the order and place of the two events by time, not by their position in the list.
    for (const std::string& a : needs.attacks) {
      const AnimationClip* clip = data->FindAnimation(a);
      ASSERT_NE(clip, nullptr) << a;
      // The value -1 stands for an event that was not found. A clip without "Start ATK" fails the
      // first check, since -1 is not above 0, and a clip without "End ATK" fails the second, since
      // -1 is not above the start. If a name occurs twice, the last one counts.
      float start = -1, end = -1;
      for (const SkeletonEvent& ev : clip->events) {
        if (ev.name == "Start ATK") start = ev.time;
        if (ev.name == "End ATK") end = ev.time;
      }
      EXPECT_GT(start, 0) << a << ": the blow lands after the clip starts";
      EXPECT_GT(end, start) << a << ": the attack ends after the blow";
      // An end event well before the end of the clip fails here, even when it comes after the
      // blow; the margin is a millisecond.
      EXPECT_NEAR(end, clip->duration, 1e-3f) << a << ": the attack ends with the clip";
    }
  }
}

TEST(SkeletonAssets, TheShopsSkinsAllExist) {
  auto hero = Read("hero");
  auto princess = Read("princess");
  ASSERT_TRUE(hero && princess);
  Names heroSkins = CatalogueSkins("HeroSkinResources.json");
  Names princessSkins = CatalogueSkins("PrincessSkinResources.json");
  // The lower bounds keep the loops below from passing on nothing: if a catalogue gave an empty
  // list, no skin would be looked up at all.
  EXPECT_GE(heroSkins.size(), 17u);
  EXPECT_GE(princessSkins.size(), 7u);
  for (const std::string& s : heroSkins) EXPECT_NE(hero->FindSkin(s), nullptr) << s;
  for (const std::string& s : princessSkins) EXPECT_NE(princess->FindSkin(s), nullptr) << s;
}

// The hero's weapon sits in a slot his body and head skins leave alone, so a skin built as
// weapon + body + head (later ones winning) still shows the weapon.
TEST(SkeletonAssets, AWeaponSurvivesTheBodyAndHeadSkins) {
  SkeletonPlayer player(Read("hero"));
  // The order matters: body and head come after the weapon and would win any slot they also fill.
  player.CombineSkins("skin", {"Sword", "hero_base", "head_knight"});
  // The pose is set after the skins are combined, so the attachments read below are those of the
  // combined skin.
  player.SetSlotsToSetupPose();
  const Skeleton& sk = player.GetSkeleton();
  int weapon = sk.Data().FindSlot("weapon");
  // Stops the test if the slot is missing, because the index is used on the next line.
  ASSERT_GE(weapon, 0);
  EXPECT_NE(sk.Slots()[weapon].attachment, nullptr);
  int hair = sk.Data().FindSlot("hair");
  // Compares the attachment itself and not just its presence, so hair taken from "hero_base" would
  // fail.
  EXPECT_EQ(sk.Slots()[hair].attachment, player.FindSkin("head_knight")->GetAttachment(hair, "hair"));
}

TEST(SkeletonAssets, ALineUpDrawsAtCharacterSize) {
  Engine engine;
  auto& render = engine.System<RenderSystem>();
  render.SetRenderer(SdlRenderer::CreateOffscreen(400, 300));
  ASSERT_NE(render.GetRenderer(), nullptr);
  // Has to come before the skeletons are asked for by bare name, since they are looked up under
  // this folder. The setting is shared by the whole process and is reset at the end of the test.
  Paths::SetAssetsDir(std::string(KB_TEST_SOURCE_DIR) + "/assets");
  Node* camNode = engine.CreateNode("cam");
  camNode->SetLocalPosition({0, 1});
  auto* cam = camNode->AddComponent<Camera>();
  cam->SetOrthographicSize(1.5f);
  cam->SetBackgroundColor(Color::Black());
  Node* hero = engine.CreateNode("hero");
  hero->SetLocalPosition({-1, 0});
  auto* view = hero->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(view->SetSkeletonData("hero"));
  view->Player().SetAnimation(0, "Idle", true);
  Node* enemy = engine.CreateNode("enemy");
  enemy->SetLocalPosition({1, 0});
  auto* foe = enemy->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(foe->SetSkeletonData("EnemyGoblin"));
  foe->Player().SetAnimation(0, "Idle", true);
  engine.RequestScreenshot((std::filesystem::temp_directory_path() / "kb_lineup.png").string());
  // Three steps cover 0.05 s, so both figures are still near the start of their idle clip when the
  // pixels are read.
  for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60);
  std::vector<uint32_t> px = render.GetRenderer()->ReadPixels();
  // The hero covers a column from his feet to the top of his head: 1.6 to 2 units tall.
  // 100 pixels per unit (half height 1.5 over 300 pixels), the camera at (0, 1).
  auto at = [&](Vec2 world) {
    // Turns a world point into a pixel, with y pointing up in the world and down in the image. The
    // hero's feet at (-1, 0) land on x = 200 - 100 = 100 and y = 150 + 100 = 250. The highest
    // point sampled, just under y = 2.4, lands near row 10, still inside the image.
    int x = int(200 + world.x * 100), y = int(150 - (world.y - 1) * 100);
    return px[size_t(y) * 400 + size_t(x)];
  };
  // Walks up the hero's column in steps of 2 pixels and keeps the highest one that is lit. Gaps on
  // the way don't end the search. The shift drops the alpha byte, so the black background compares
  // as 0.
  float top = 0;
  for (float y = 0.05f; y < 2.4f; y += 0.02f)
    if ((at({-1, y}) >> 8) != 0) top = y;
  // The limits leave 0.05 units of slack on both sides of the expected height, a little more than
  // the sampling step of 0.02.
  EXPECT_GT(top, 1.55f);
  EXPECT_LT(top, 2.05f);
  EXPECT_NE(at({1, 0.5f}) >> 8, 0u) << "the goblin draws too";
  Paths::Reset();
}

}  // namespace
}  // namespace kb
