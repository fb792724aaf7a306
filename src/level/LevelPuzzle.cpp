#include "level/LevelPuzzle.h"

#include <cmath>
#include <limits>

namespace kb {

namespace {
enum class Kind : uint8_t { Enemy, Princess, Teleport, Chest, Lock, Multiply, Divide, Weapon, Trap, Gems };
}  // namespace

struct LevelPuzzle::Layout {
  struct Thing {
    Kind kind = Kind::Enemy;
    int32_t damage = 0;
    float factor = 0;
    bool absorbs = true;  // the hero takes the enemy's power when he kills it
    bool caged = false;
    LevelPlace place;
  };
  struct Room {
    int tower = 0;
    int first = 0;  // its things are things[first, first + count)
    int count = 0;
  };
  ELevelCondition condition = ELevelCondition::KillAll;
  int32_t heroPower = 1;
  bool hasKey = false;
  int homeRooms = 1;
  std::vector<Thing> things;
  std::vector<Room> rooms;
  std::vector<int> towerFirstRoom;  // one entry per visit tower, plus the end
  bool hasBoss = false;
  bool tapFight = false;
  int32_t bossPower = 0;
};

LevelPuzzle::LevelPuzzle(const LevelData& level) {
  auto layout = std::make_shared<Layout>();
  layout->condition = level.condition;
  layout->homeRooms = static_cast<int>(level.homeTower.rooms.size());
  if (const LevelUnit* hero = level.At(level.hero)) {
    layout->heroPower = hero->damage;
    layout->hasKey = hero->hasKey;
  }
  for (size_t t = 0; t < level.visitTowers.size(); ++t) {
    layout->towerFirstRoom.push_back(static_cast<int>(layout->rooms.size()));
    const auto& rooms = level.visitTowers[t].rooms;
    for (size_t r = 0; r < rooms.size(); ++r) {
      Layout::Room room{static_cast<int>(t), static_cast<int>(layout->things.size()),
                        static_cast<int>(rooms[r].units.size())};
      for (size_t u = 0; u < rooms[r].units.size(); ++u) {
        const LevelUnit& unit = rooms[r].units[u];
        Layout::Thing thing;
        thing.damage = unit.damage;
        thing.factor = unit.factor;
        thing.place = LevelPlace{static_cast<int>(t), static_cast<int>(r), static_cast<int>(u)};
        const std::string& c = unit.className;
        if (unit.type == EUnitType::Princess) thing.kind = Kind::Princess, thing.caged = unit.lockObj;
        else if (c == "ItemTeleport") thing.kind = Kind::Teleport;
        else if (c == "ItemChest") thing.kind = Kind::Chest;
        else if (c == "ItemLock") thing.kind = Kind::Lock;
        else if (c == "ItemMultiOrDivi") thing.kind = unit.EquipType == ItemType::Division ? Kind::Divide : Kind::Multiply;
        else if (c == "ItemEquip") thing.kind = Kind::Weapon;
        else if (c == "ItemTrap") thing.kind = Kind::Trap;
        else if (unit.type == EUnitType::Gem) thing.kind = Kind::Gems;
        else thing.absorbs = c != "EnemyGoblin" && c != "EnemyKappa";
        layout->things.push_back(thing);
      }
      layout->rooms.push_back(room);
    }
  }
  layout->towerFirstRoom.push_back(static_cast<int>(layout->rooms.size()));
  if (level.boss) {
    layout->hasBoss = true;
    layout->tapFight = level.boss->tapFight;
    layout->bossPower = level.boss->unit.damage;
  }
  _power = layout->heroPower;
  _index = level.indexVisitTower;
  for (size_t i = 0; i < layout->things.size(); ++i)
    if (layout->things[i].kind == Kind::Lock) _spent.Set(static_cast<int>(i));  // a lock never counts
  _layout = std::move(layout);
}

bool LevelPuzzle::HasKey() const { return _layout->hasKey; }
ELevelCondition LevelPuzzle::Condition() const { return _layout->condition; }
int LevelPuzzle::VisitTowerCount() const { return static_cast<int>(_layout->towerFirstRoom.size()) - 1; }

int LevelPuzzle::RoomCount(int tower) const {
  if (tower < 0 || tower >= VisitTowerCount()) return 0;
  return _layout->towerFirstRoom[tower + 1] - _layout->towerFirstRoom[tower];
}

std::optional<PuzzleDrop> LevelPuzzle::HeroRoom() const {
  if (_heroRoom < 0) return std::nullopt;
  int tower = RoomTowerOf(_heroRoom);
  return PuzzleDrop{tower, _heroRoom - _layout->towerFirstRoom[tower]};
}

int LevelPuzzle::RoomId(PuzzleDrop drop) const {
  if (drop.room < 0 || drop.room >= RoomCount(drop.tower)) return -1;
  return _layout->towerFirstRoom[drop.tower] + drop.room;
}

int LevelPuzzle::RoomTowerOf(int room) const { return _layout->rooms[room].tower; }

// The next target in the room: the first thing in the listed order that is not spent.
int LevelPuzzle::FirstNormal(int room) const {
  const auto& r = _layout->rooms[room];
  for (int i = r.first; i < r.first + r.count; ++i)
    if (!_spent.Test(i)) return i;
  return -1;
}

bool LevelPuzzle::HasEnemy(int room) const {
  const auto& r = _layout->rooms[room];
  for (int i = r.first; i < r.first + r.count; ++i)
    if (!_spent.Test(i) && _layout->things[i].kind == Kind::Enemy) return true;
  return false;
}

// A room that is clear of enemies and holds no item, gem or princess shrinks away when left;
// everything that is not spent is one of these, so that is a room with nothing left.
bool LevelPuzzle::IsRemovable(int room) const { return FirstNormal(room) < 0; }

bool LevelPuzzle::IsClearTower(int tower) const {
  for (int r = _layout->towerFirstRoom[tower]; r < _layout->towerFirstRoom[tower + 1]; ++r)
    if (HasEnemy(r)) return false;
  return true;
}

bool LevelPuzzle::IsValidDrop(PuzzleDrop drop) const {
  if (_outcome != PuzzleOutcome::Playing || drop.tower != _index) return false;
  int room = RoomId(drop);
  return room >= 0 && !_removed.Test(room) && FirstNormal(room) >= 0;
}

std::vector<PuzzleDrop> LevelPuzzle::ValidDrops() const {
  std::vector<PuzzleDrop> drops;
  if (_outcome != PuzzleOutcome::Playing || _index < 0 || _index >= VisitTowerCount()) return drops;
  for (int r = 0; r < RoomCount(_index); ++r)
    if (IsValidDrop({_index, r})) drops.push_back({_index, r});
  return drops;
}

LevelPuzzle::DropReport LevelPuzzle::Drop(PuzzleDrop drop) {
  DropReport report;
  if (!IsValidDrop(drop)) return report;
  report.accepted = true;
  // The room he leaves shrinks away if he emptied it and it belongs to the current visit tower
  // (a room grows on the tower behind it; SlotCount derives that from the removed rooms).
  if (_heroRoom >= 0 && RoomTowerOf(_heroRoom) == _index && !_removed.Test(_heroRoom) && IsRemovable(_heroRoom))
    _removed.Set(_heroRoom);
  _heroRoom = RoomId(drop);
  Search(report);
  return report;
}

void LevelPuzzle::Note(DropReport& report, int64_t margin) const {
  if (!report.margin || margin < *report.margin) report.margin = margin;
}

// He lands and deals with the room's contents one after the other until he must be dragged on.
void LevelPuzzle::Search(DropReport& report) {
  const Layout& L = *_layout;
  for (;;) {
    int i = FirstNormal(_heroRoom);
    if (i < 0) {
      // The room is done after an item (an opened chest goes on standing but counts no more):
      // the same as after the kill that empties a room, so a kill level is won here too.
      AfterRoomDone(report);
      return;
    }
    const Layout::Thing& t = L.things[i];
    switch (t.kind) {
      case Kind::Enemy:
        Note(report, int64_t(_power) - t.damage);
        if (!(t.damage < _power)) {  // equal powers lose
          _outcome = PuzzleOutcome::Lost;
          return;
        }
        _spent.Set(i);
        if (t.absorbs) _power = AddPower(_power, t.damage);
        if (FirstNormal(_heroRoom) >= 0) continue;  // the next target of the room, without a drag
        AfterRoomDone(report);
        return;
      case Kind::Princess:
        if (!t.caged || L.hasKey) _outcome = PuzzleOutcome::Won;
        return;  // caged and no key: back to the drag, she stays
      case Kind::Teleport:
        _outcome = PuzzleOutcome::Won;
        return;
      case Kind::Chest:
        if (!L.hasKey) return;  // back to the drag, the chest stays
        _spent.Set(i);
        if (L.condition == ELevelCondition::CollectChest) {
          _outcome = PuzzleOutcome::Won;
          return;
        }
        break;
      case Kind::Gems:
        // Interpretation: a gem holder is spent once its gems have flown, like every used item.
        _spent.Set(i);
        if (L.condition == ELevelCondition::CollectGold) {
          _outcome = PuzzleOutcome::Won;
          return;
        }
        break;
      case Kind::Multiply:
      case Kind::Divide:
      case Kind::Weapon:
      case Kind::Trap:
        _spent.Set(i);
        if (t.kind == Kind::Multiply) _power = MultiplyPower(_power, t.factor);
        else if (t.kind == Kind::Divide) _power = DividePower(_power, t.factor);
        else if (t.kind == Kind::Weapon) _power = AddPower(_power, t.damage);
        else {
          Note(report, int64_t(_power) - t.damage);
          _power = AddPower(_power, -int64_t(t.damage));
        }
        if (_power <= 0) {
          _power = 0;
          _outcome = PuzzleOutcome::Lost;
          return;
        }
        break;
      case Kind::Lock: return;  // never reached: spent from the start
    }
    SearchOn();
  }
}

// After an item: searching goes on, and a cleared tower hands over to the next one. The win is
// checked once the room is done.
void LevelPuzzle::SearchOn() {
  if (IsClearTower(_index) && _index + 1 < VisitTowerCount()) ++_index;
}

// The hero's room is done (its last kill or its last item): he waits for the drag unless the
// tower is clear.
void LevelPuzzle::AfterRoomDone(DropReport& report) {
  if (!IsClearTower(_index)) return;
  if (_index + 1 < VisitTowerCount()) {
    ++_index;
    return;
  }
  const Layout& L = *_layout;
  if (L.condition == ELevelCondition::KillBoss) {
    if (_bossFought || !L.hasBoss) return;  // the approach happens once
    _bossFought = true;
    if (L.tapFight) {
      // Taps cannot lose, and the fight ends with the rescue the format guarantees to be possible.
      _outcome = PuzzleOutcome::Won;
      return;
    }
    Note(report, int64_t(_power) - L.bossPower);
    _outcome = L.bossPower < _power ? PuzzleOutcome::Won : PuzzleOutcome::Lost;
    return;
  }
  if (IsKillCondition(L.condition)) _outcome = PuzzleOutcome::Won;
}

LevelPuzzle::Key LevelPuzzle::ProgressKey() const {
  Key key{_spent.words, 0, _index, _bossFought};
  if (_index > 0 && _index < VisitTowerCount()) {
    // Things are numbered tower by tower: those before the current tower's first go.
    const size_t room = static_cast<size_t>(_layout->towerFirstRoom[_index]);
    const int behind = room < _layout->rooms.size() ? _layout->rooms[room].first : static_cast<int>(_layout->things.size());
    for (int w = 0; w < static_cast<int>(key.spent.size()); ++w) {
      int from = w * 64;
      if (behind >= from + 64) key.spent[w] = 0;
      else if (behind > from) key.spent[w] &= ~uint64_t(0) << (behind - from);
    }
  }
  return key;
}

bool LevelPuzzle::IsRoomRemoved(PuzzleDrop room) const {
  int id = RoomId(room);
  return id >= 0 && _removed.Test(id);
}

int LevelPuzzle::SlotIndex(PuzzleDrop room) const {
  int id = RoomId(room);
  if (id < 0 || _removed.Test(id)) return -1;
  int index = 0;
  for (int r = _layout->towerFirstRoom[room.tower]; r < id; ++r) index += !_removed.Test(r);
  return index;  // grown rooms come after the file's rooms
}

int LevelPuzzle::SlotCount(int tower) const {
  auto removedIn = [&](int t) {
    int n = 0;
    if (t >= 0 && t < VisitTowerCount())
      for (int r = _layout->towerFirstRoom[t]; r < _layout->towerFirstRoom[t + 1]; ++r) n += _removed.Test(r);
    return n;
  };
  // A room leaving tower t grows on tower t - 1, or on the home tower for the first one.
  if (tower < 0) return _layout->homeRooms + removedIn(0);
  if (tower >= VisitTowerCount()) return 0;
  return RoomCount(tower) - removedIn(tower) + removedIn(tower + 1);
}

bool LevelPuzzle::IsSpent(const LevelPlace& place) const {
  int room = RoomId({place.tower, place.room});
  if (room < 0 || place.unit < 0 || place.unit >= _layout->rooms[room].count) return false;
  return _spent.Test(_layout->rooms[room].first + place.unit);
}

int32_t LevelPuzzle::AddPower(int32_t power, int64_t delta) {
  int64_t sum = int64_t(power) + delta;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

namespace {
int32_t RoundToPower(float value) {
  // float(INT32_MAX) is 2^31: anything at or above it saturates, as does an infinite product.
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::nearbyint(value));  // the default rounding: half to even
}
}  // namespace

int32_t LevelPuzzle::MultiplyPower(int32_t power, float factor) {
  if (!(factor > 0)) return power;  // refused, as by the divider: such a factor never changes power
  float product = static_cast<float>(power) * factor;
  return RoundToPower(product);
}

int32_t LevelPuzzle::DividePower(int32_t power, float factor) {
  if (!(factor > 0)) return power;  // a level with such a factor never passes the checks
  float quotient = static_cast<float>(power) / factor;
  return RoundToPower(quotient);
}

size_t LevelPuzzleKeyHash::operator()(const LevelPuzzle::Key& k) const {
  uint64_t h = k.spent[0] * 0x9E3779B97F4A7C15ull;
  h ^= (k.spent[1] + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  h ^= (uint64_t(uint32_t(k.power)) << 32 | uint32_t(k.index) << 1 | uint32_t(k.bossFought)) * 0x165667B19E3779F9ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

}  // namespace kb
