/*
 * Reads level files, checks them and hands out a LevelData only when no error was recorded.
 * ReadFile passes the text to ParseText, which passes the JSON to Parse; there one Parser reads
 * section by section, and CheckLevel then tests what needs the whole level. All these steps share
 * the Parser's error list, and a problem in one field or section is added without stopping the
 * rest, so one run can report many. Later steps therefore have to cope with partly filled records.
 * LevelFiles stands apart and lists a folder's level files by number.
 */
#include "level/LevelFormat.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "level/LevelClass.h"
#include "level/LevelReader.h"
#include "platform/json/JsonReading.h"

namespace kb {
namespace {

std::string Quote(std::string_view s) {
  std::string out(1, '"');  // appended piecewise: GCC 12 warns falsely on "\"" + string at -O3
  out.append(s);
  out += '"';
  return out;
}

// Adds the nested shapes, units and towers, to the single-value readers of LevelReader. What it
// returns can be relied on only if no error was recorded.
class Parser : public LevelReader {
 public:
  using LevelReader::LevelReader;

  // Gives nothing only when the class cannot be settled, since the class decides which fields to
  // read. A bad field is recorded, but the unit still comes back so that the whole-level checks
  // can count it. extraFields admits keys that the caller reads itself, such as tapFight and
  // princess on a boss.
  std::optional<LevelUnit> Unit(const Json& j, const std::string& place,
                                std::vector<std::string_view> extraFields = {}) {
    if (!j.IsObject()) {
      Error(place, "must be an object like {\"class\": \"EnemyMelee\", \"damage\": 5}");
      return std::nullopt;
    }
    Json cls = j.Get("class");
    if (!cls.IsString()) {
      Error(place, cls.IsNull() ? "no class" : "class must be a text");
      return std::nullopt;
    }
    const LevelClass* info = LevelClass::Find(cls.AsString());
    if (!info) {
      Error(Field(place, "class"), "unknown class " + Quote(cls.AsString()));
      return std::nullopt;
    }
    std::vector<std::string_view> allowed = info->Fields();
    allowed.insert(allowed.end(), {"class", "id"});
    allowed.insert(allowed.end(), extraFields.begin(), extraFields.end());
    CheckKeys(j, place, allowed, info->name);

    LevelUnit u;
    u.className = std::string(info->name);
    u.type = info->type;
    u.place = place;
    Text(j, place, "id", u.id);
    switch (info->group) {
      case LevelClass::Group::Hero:
        Power(j, place, "damage", u.damage, true, 1);
        Bool(j, place, "hasKey", u.hasKey);
        Equip(j, place, {ItemType::None, ItemType::Blade, ItemType::Sword, ItemType::Hammer, ItemType::Knuckle},
              u.EquipType);
        Text(j, place, "skinHammer", u.skinHammer);
        Text(j, place, "skinKnuckle", u.skinKnuckle);
        Text(j, place, "skinHand", u.skinHand);
        break;
      case LevelClass::Group::Princess:
        Bool(j, place, "lockObj", u.lockObj);
        Bool(j, place, "lockObj2", u.lockObj2);
        break;
      case LevelClass::Group::Melee:
        Bool(j, place, "IsAttackSword", u.IsAttackSword);
        Bool(j, place, "IsAttackBlade", u.IsAttackBlade);
        Bool(j, place, "IsAttackHand", u.IsAttackHand);
        Bool(j, place, "IsAttackLeg", u.IsAttackLeg);
        Text(j, place, "itemSwordSkin", u.itemSwordSkin);
        Text(j, place, "itemBladeSkin", u.itemBladeSkin);
        Text(j, place, "itemHandLegSkin", u.itemHandLegSkin);
        Text(j, place, "currentSkin", u.currentSkin);
        [[fallthrough]];
      case LevelClass::Group::Enemy:
      case LevelClass::Group::TapBoss:
        Power(j, place, "damage", u.damage, true, 0);
        Color(j, place, u);
        break;
      case LevelClass::Group::BossChild:
      case LevelClass::Group::Boss:
        Power(j, place, "damage", u.damage, true, 0);
        Color(j, place, u);
        Text(j, place, "currentSkin", u.currentSkin);
        Text(j, place, "currentHead", u.currentHead);
        // Absent or null keeps the default, Mommy. Anything else must be a text that ParseNameBoss
        // knows; a number gets the same message as an unknown name.
        if (Json v = j.Get("nameBoss"); !v.IsNull()) {
          auto n = v.IsString() ? ParseNameBoss(v.AsString()) : std::nullopt;
          if (n) u.nameBoss = *n;
          else Error(Field(place, "nameBoss"), v.Dump() + " is not one of Mommy, Huggy, Blue, AmongUs");
        }
        break;
      case LevelClass::Group::MultiOrDivi:
        // The order matters: the kind is preset to Multiplication, the file may turn it to
        // Division, and only then does the sign take its default from the kind, so Division alone
        // gives multi = false. The file's own multi is read last and wins. The number goes into
        // factor, and u.damage stays 0.
        u.EquipType = ItemType::Multiplication;
        Equip(j, place, {ItemType::Multiplication, ItemType::Division}, u.EquipType);
        u.multi = u.EquipType == ItemType::Multiplication;
        Bool(j, place, "multi", u.multi);
        Float(j, place, "damage", u.factor, true, true);
        break;
      case LevelClass::Group::Equip:
        Power(j, place, "damage", u.damage, true, 0);
        Equip(j, place, {ItemType::None, ItemType::Blade, ItemType::Sword, ItemType::Hammer, ItemType::Knuckle},
              u.EquipType);
        Text(j, place, "itemSwordSkin", u.itemSwordSkin);
        break;
      case LevelClass::Group::Trap:
        // Preset before Equip reads the key, so a trap that names no kind is ItemType::Trap rather
        // than None.
        u.EquipType = ItemType::Trap;
        Power(j, place, "damage", u.damage, true, 0);
        Equip(j, place, {ItemType::Trap, ItemType::Poision}, u.EquipType);
        break;
      case LevelClass::Group::Teleport:
        Text(j, place, "itemTeleport", u.itemTeleport);
        // Only presence is tested here: the partner may stand in a tower not yet read, so
        // CheckLevel resolves it.
        if (u.itemTeleport.empty()) Error(place, "a teleport without its partner (itemTeleport)");
        break;
      case LevelClass::Group::Gems: {
        // A gem holder's own defaults, set before the reads because the record's are zero: with no
        // keys given it has 3 gems, 0.5 and 0.1.
        u.gems = 3;
        u.duration = 0.5f;
        u.durationIncreasePerGem = 0.1f;
        int32_t gems = u.gems;
        Power(j, place, "gems", gems, false, 1);
        u.gems = gems;
        Float(j, place, "duration", u.duration, false, false);
        Float(j, place, "durationIncreasePerGem", u.durationIncreasePerGem, false, false);
        break;
      }
      case LevelClass::Group::Chest:
      case LevelClass::Group::Lock: break;
    }
    return u;
  }

  // All or nothing: the values reach the unit only when all four pass. [1, 0, 0, 1] is taken,
  // [255, 0, 0, 255] fails at its first value and [1, 0, 0] fails on size. A missing colour leaves
  // the optional empty.
  void Color(const Json& j, const std::string& place, LevelUnit& u) {
    Json v = j.Get("ColorBlood");
    if (v.IsNull()) return;
    bool ok = v.IsArray() && v.Size() == 4;
    std::array<float, 4> c{};
    for (size_t i = 0; ok && i < 4; ++i) {
      ok = v.At(i).IsNumber() && v.At(i).AsDouble() >= 0 && v.At(i).AsDouble() <= 1;
      c[i] = v.At(i).AsFloat();
    }
    if (!ok) return Error(Field(place, "ColorBlood"), "must be [r, g, b, a] with values from 0 to 1");
    u.ColorBlood = c;
  }

  void Tower(const Json& j, const std::string& place, LevelTower& out) {
    if (!j.IsObject()) return Error(place, "must be an object like {\"rooms\": [...]}");
    CheckKeys(j, place, {"rooms"}, "a tower");
    Json rooms = j.Get("rooms");
    if (!rooms.IsArray()) return Error(place, rooms.IsNull() ? "no rooms" : "rooms must be a list");
    if (rooms.Size() == 0) return Error(place, "a tower without rooms");
    for (size_t r = 0; r < rooms.Size(); ++r) {
      std::string at = place + ".rooms[" + std::to_string(r) + "]";
      Json room = rooms.At(r);
      LevelRoom parsed;
      if (!room.IsObject()) {
        Error(at, "must be an object like {\"units\": [...]}");
      } else {
        CheckKeys(room, at, {"units"}, "a room");
        Json units = room.Get("units");
        if (!units.IsNull() && !units.IsArray()) Error(Field(at, "units"), "must be a list");
        for (size_t u = 0; units.IsArray() && u < units.Size(); ++u)
          if (auto unit = Unit(units.At(u), at + ".units[" + std::to_string(u) + "]")) parsed.units.push_back(*unit);
      }
      // Pushed even when the room was malformed, so later rooms keep the index they have in the
      // file. A room with no units key is valid and simply empty.
      out.rooms.push_back(std::move(parsed));
    }
  }

};

// Checks that need the whole level: the hero, bosses, partners, the condition's needs.
void CheckLevel(Parser& p, LevelData& level, bool conditionKnown) {
  // The first Player found sets level.hero, and a second is reported without moving it. With none,
  // hero keeps room and unit at -1, so level.Hero() must not be called then.
  int heroes = 0;
  for (size_t r = 0; r < level.homeTower.rooms.size(); ++r) {
    const auto& units = level.homeTower.rooms[r].units;
    for (size_t u = 0; u < units.size(); ++u) {
      if (units[u].type != EUnitType::Hero) {
        p.Error(units[u].place, "the home tower holds only the hero, not " + units[u].className);
      } else if (++heroes == 1) {
        level.hero = LevelPlace{-1, static_cast<int>(r), static_cast<int>(u)};
      } else {
        p.Error(units[u].place, "a second Player: a level has one hero");
      }
    }
  }
  if (heroes == 0) p.Error("homeTower", "missing hero: one room of the home tower needs a Player");

  std::map<std::string, LevelPlace> ids;
  // emplace leaves an earlier entry in place, so a doubled id keeps pointing at its first holder.
  auto remember = [&](const LevelUnit& u, LevelPlace at) {
    if (u.id.empty()) return;
    if (!ids.emplace(u.id, at).second) p.Error(u.place, "the id " + Quote(u.id) + " is used twice");
  };
  for (size_t r = 0; r < level.homeTower.rooms.size(); ++r)
    for (size_t u = 0; u < level.homeTower.rooms[r].units.size(); ++u)
      remember(level.homeTower.rooms[r].units[u], {-1, int(r), int(u)});

  int things = 0, rooms = 0, locks = 0, princesses = 0, chests = 0, gemHolders = 0;
  for (size_t t = 0; t < level.visitTowers.size(); ++t) {
    // Turns true with the first thing other than a lock. A tower with one bare room and one
    // holding just an ItemLock is refused; an enemy in either room makes it pass.
    bool droppable = false;
    for (size_t r = 0; r < level.visitTowers[t].rooms.size(); ++r) {
      ++rooms;
      for (size_t u = 0; u < level.visitTowers[t].rooms[r].units.size(); ++u) {
        const LevelUnit& unit = level.visitTowers[t].rooms[r].units[u];
        remember(unit, {int(t), int(r), int(u)});
        ++things;
        if (unit.type == EUnitType::Hero) p.Error(unit.place, "the hero starts in the home tower");
        if (unit.type == EUnitType::Boss) p.Error(unit.place, "a boss stands beyond the towers: write it as the level's boss");
        if (unit.className != "ItemLock") droppable = true;  // a lock is spent from the start
        locks += unit.className == "ItemLock";
        princesses += unit.type == EUnitType::Princess;
        chests += unit.className == "ItemChest";
        gemHolders += unit.type == EUnitType::Gem;
      }
    }
    if (level.visitTowers[t].rooms.size() > static_cast<size_t>(LevelFormat::kMaxRoomsPerTower))
      p.Error("visitTowers[" + std::to_string(t) + "].rooms",
              "has " + std::to_string(level.visitTowers[t].rooms.size()) + " rooms; a tower has at most " +
                  std::to_string(LevelFormat::kMaxRoomsPerTower) + ", as many as the screen shows above the ground");
    if (!droppable && !level.visitTowers[t].rooms.empty())
      p.Error("visitTowers[" + std::to_string(t) + "]", "a tower with nothing to drop the hero into");
  }
  if (things > LevelFormat::kMaxThings)
    p.Error("visitTowers", "holds " + std::to_string(things) + " things; at most " + std::to_string(LevelFormat::kMaxThings));
  if (rooms > LevelFormat::kMaxRooms)
    p.Error("visitTowers", "has " + std::to_string(rooms) + " rooms; at most " + std::to_string(LevelFormat::kMaxRooms));
  if (level.visitTowers.size() > static_cast<size_t>(LevelFormat::kMaxVisitTowers))
    p.Error("visitTowers", "has " + std::to_string(level.visitTowers.size()) + " visit towers; a level has at most " +
                               std::to_string(LevelFormat::kMaxVisitTowers));
  if (locks > 1) p.Error("visitTowers", "a level has at most one ItemLock, this one has " + std::to_string(locks));

  // Teleport partners: another teleport of the same level.
  for (auto& tower : level.visitTowers)
    for (auto& room : tower.rooms)
      for (auto& unit : room.units) {
        // Needs the full id map, so it runs after the loops above. An empty partner name was
        // already reported by Unit. At gives a pointer into this same level, so comparing
        // addresses finds a teleport that names itself. The partner's place is stored only once
        // all three tests pass.
        if (unit.className != "ItemTeleport" || unit.itemTeleport.empty()) continue;
        auto it = ids.find(unit.itemTeleport);
        const LevelUnit* partner = it == ids.end() ? nullptr : level.At(it->second);
        if (!partner) p.Error(unit.place, "a teleport without its partner: no id " + Quote(unit.itemTeleport));
        else if (partner == &unit) p.Error(unit.place, "a teleport cannot be its own partner");
        else if (partner->className != "ItemTeleport") p.Error(unit.place, "the partner " + Quote(unit.itemTeleport) + " is not an ItemTeleport");
        else unit.teleportPartner = it->second;
      }

  // A boss of a tap-fight kind without the flag passes and fights by power. heroes > 0 guards
  // Hero(), which would index with -1 when no Player was found.
  if (level.boss && level.boss->tapFight) {
    if (!LevelFormat::IsTapFightBoss(level.boss->unit.className))
      p.Error("boss.tapFight", level.boss->unit.className + " fights by power; the tap fight needs a tap-fight boss kind");
    if (!level.boss->princess) p.Error("boss.princess", "the tap fight ends with a rescue: it needs a princess");
    else if (level.boss->princess->lockObj && heroes > 0 && !level.Hero().hasKey)
      p.Error("boss.princess", "a caged princess after the tap fight, and the hero has no key");
  }
  // The negative test comes first, as the cast would turn -1 into a huge number. max lets index 0
  // pass on a level without visit towers, whose absence is already reported. With two towers, 0
  // and 1 pass and 2 fails.
  if (level.indexVisitTower < 0 || static_cast<size_t>(level.indexVisitTower) >= std::max<size_t>(1, level.visitTowers.size()))
    p.Error("indexVisitTower", std::to_string(level.indexVisitTower) + " is not the index of a visit tower");
  // An unread condition leaves the default KillAll in place, which would raise a false complaint
  // about any boss.
  if (!conditionKnown) return;  // the rest depends on the condition
  switch (level.condition) {
    case ELevelCondition::KillBoss:
      if (!level.boss) p.Error("boss", "a KillBoss level without a boss");
      break;
    case ELevelCondition::SaveKissy:
      if (princesses == 0) p.Error("condition", "SaveKissy needs a Princess in a visit tower");
      break;
    case ELevelCondition::CollectChest:
      if (chests == 0) p.Error("condition", "CollectChest needs an ItemChest in a visit tower");
      break;
    case ELevelCondition::CollectGold:
      if (gemHolders == 0) p.Error("condition", "CollectGold needs a GemHandles in a visit tower");
      break;
    default: break;
  }
  // Together with the KillBoss case above, this ties the two both ways: a valid level has a boss
  // exactly when its condition is KillBoss.
  if (level.boss && level.condition != ELevelCondition::KillBoss)
    p.Error("boss", "a boss on a level whose condition is " + std::string(ToString(level.condition)) + ", not KillBoss");
}

}  // namespace

// Joins the parts that are present with colons, as in "Level3.json: boss: must be an object".
// Without file and place only the problem is left.
std::string LevelError::ToString() const {
  std::string out = file;
  if (!place.empty()) out += (out.empty() ? "" : ": ") + place;
  return out + (out.empty() ? "" : ": ") + problem;
}

std::optional<EUnitType> LevelFormat::ClassType(std::string_view className) {
  const LevelClass* c = LevelClass::Find(className);
  return c ? std::optional<EUnitType>(c->type) : std::nullopt;
}

// Decided by group, not type: EnemyBoss has the type Boss too but gives false, as does an unknown
// name.
bool LevelFormat::IsTapFightBoss(std::string_view className) {
  const LevelClass* c = LevelClass::Find(className);
  return c && c->group == LevelClass::Group::TapBoss;
}

// Only a document that is no object ends the parse early. Otherwise each section is read even when
// an earlier one failed, and the verdict comes last.
LevelFormat::Result LevelFormat::Parse(const Json& doc, const std::string& file) {
  Parser p(file);
  Result result;
  if (!doc.IsObject()) {
    p.Error("", "a level file holds one JSON object");
    result.errors = std::move(p.errors);
    return result;
  }
  p.CheckKeys(doc, "", {"condition", "DurationMoveCamera", "indexVisitTower", "homeTower", "visitTowers", "boss", "tutorial"},
              "a level");
  LevelData level;
  level.file = file;

  Json cond = doc.Get("condition");
  bool conditionKnown = false;
  if (!cond.IsString()) {
    p.Error("condition", cond.IsNull() ? "missing (KillAll, CollectChest, SaveKissy, ...)" : "must be a text");
  } else if (auto c = ParseLevelCondition(cond.AsString())) {
    level.condition = *c;
    conditionKnown = true;
  } else {
    p.Error("condition", "unknown condition " + Quote(cond.AsString()));
  }
  p.Float(doc, "", "DurationMoveCamera", level.DurationMoveCamera, false, false);
  int32_t index = 0;
  p.Power(doc, "", "indexVisitTower", index, false, 0);
  level.indexVisitTower = index;

  Json home = doc.Get("homeTower");
  if (home.IsNull()) p.Error("homeTower", "missing");
  else p.Tower(home, "homeTower", level.homeTower);

  Json visits = doc.Get("visitTowers");
  if (!visits.IsArray() || visits.Size() == 0) {
    p.Error("visitTowers", visits.IsArray() ? "a level needs at least one visit tower" : "missing (a list of towers)");
  } else {
    for (size_t t = 0; t < visits.Size(); ++t) {
      LevelTower tower;
      p.Tower(visits.At(t), "visitTowers[" + std::to_string(t) + "]", tower);
      level.visitTowers.push_back(std::move(tower));
    }
  }

  if (Json boss = doc.Get("boss"); !boss.IsNull()) {
    if (!boss.IsObject()) {
      p.Error("boss", "must be an object like {\"class\": \"EnemyBoss\", \"damage\": 100}");
    } else {
      // tapFight and princess lie in the boss's own object beside its unit fields, so they are
      // read here and named to Unit as permitted extra keys.
      bool tapFight = false;
      p.Bool(boss, "boss", "tapFight", tapFight);
      if (auto unit = p.Unit(boss, "boss", {"tapFight", "princess"})) {
        if (unit->type != EUnitType::Boss) {
          p.Error("boss.class", unit->className + " is not a boss (EnemyBoss, EnemyDragonHead, EnemyIceDragon, "
                                                  "EnemyPoisonSnake, EnemyUmibozu, EnemyWendigo)");
        } else {
          LevelBoss b{*unit, tapFight, std::nullopt};
          if (Json pr = boss.Get("princess"); !pr.IsNull()) {
            if (auto princess = p.Unit(pr, "boss.princess")) {
              if (princess->type == EUnitType::Princess) b.princess = *princess;
              else p.Error("boss.princess", "must be a Princess, not " + princess->className);
            }
          }
          level.boss = std::move(b);
        }
      }
    }
  }

  if (Json tut = doc.Get("tutorial"); !tut.IsNull()) {
    if (tut.IsObject()) level.tutorial = tut;
    else p.Error("tutorial", "must be an object");
  }

  // Skipped when homeTower is absent, where the hero check would report the same gap again. It
  // must run before the errors are moved out, because it adds to them.
  if (!home.IsNull()) CheckLevel(p, level, conditionKnown);
  result.errors = std::move(p.errors);
  if (result.errors.empty()) result.level = std::move(level);
  return result;
}

LevelFormat::Result LevelFormat::ParseText(std::string_view text, const std::string& file) {
  std::string why;
  Json doc = Json::Parse(text, &why);
  // A null document alone is no proof of failure: the text "null" is valid JSON. That one goes on
  // to Parse, which refuses it as not an object.
  if (doc.IsNull() && !why.empty()) {
    Result r;
    r.errors.push_back(LevelError{file, "", "not valid JSON: " + why});
    return r;
  }
  return Parse(doc, file);
}

// The file is named once, as the error's own file: the reader's messages are given without it.
LevelFormat::Result LevelFormat::ReadFile(const std::string& path) {
  std::string text;
  std::string why;
  if (!JsonReading::ReadText(path, &text, &why)) {
    Result r;
    r.errors.push_back(LevelError{path, "", "cannot be read"});
    return r;
  }
  return ParseText(text, path);
}

// Returns the paths in number order and reports through `errors`, which may be null to drop the
// messages. Bad names and gaps do not stop it: with Level1, Level2 and Level5 it returns three
// paths and reports Level3 and Level4. A folder that cannot be opened gives an empty list.
std::vector<std::string> LevelFormat::LevelFiles(const std::string& dir, std::vector<LevelError>* errors) {
  namespace fs = std::filesystem;
  auto report = [&](std::string file, std::string problem) {
    if (errors) errors->push_back(LevelError{std::move(file), "", std::move(problem)});
  };
  std::error_code ec;
  // Keyed by number, since a folder is listed in no set order and text order would put Level10
  // before Level2.
  std::map<int, std::string> numbered;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    report(dir, "cannot read the folder: " + ec.message());
    return {};
  }
  for (const auto& entry : it) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json") continue;
    // Ten is the length of "Level" plus ".json", five each: Level12.json has 12 characters, so two
    // are cut from position 5. A name of ten or fewer has no room for a number.
    std::string digits = name.size() > 10 ? name.substr(5, name.size() - 10) : "";
    // At most five digits keeps stoi within int, up to 99999. Refusing a leading zero drops Level0
    // and Level01, so no two accepted names give the same number.
    bool ok = name.rfind("Level", 0) == 0 && !digits.empty() && digits.size() < 6 && digits[0] != '0' &&
              std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ok) {
      report(entry.path().string(), "not a level file name (Level1.json, Level2.json, ...)");
      continue;
    }
    numbered[std::stoi(digits)] = entry.path().string();
  }
  std::vector<std::string> files;
  int expected = 1;
  for (const auto& [n, path] : numbered) {
    for (; expected < n; ++expected)
      report((fs::path(dir) / ("Level" + std::to_string(expected) + ".json")).string(),
             "missing: the levels run from Level1 without gaps");
    files.push_back(path);
    expected = n + 1;
  }
  return files;
}

}  // namespace kb
