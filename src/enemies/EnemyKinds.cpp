/*
 * Binds class names to the code that builds the matching enemies. RegisterEnemyKinds calls Add for
 * each kind, and Add gives the factory a builder that puts the component on a node, sets it up and
 * attaches its parts. Registration itself creates no enemy; that happens when a builder is run.
 */
#include "enemies/EnemyKinds.h"

#include "enemies/EnemyBear.h"
#include "enemies/EnemyBoss.h"
#include "enemies/EnemyBossChild.h"
#include "enemies/EnemyBunyip.h"
#include "enemies/EnemyDemon.h"
#include "enemies/EnemyDragon.h"
#include "enemies/EnemyDragonGold.h"
#include "enemies/EnemyDragonHead.h"
#include "enemies/EnemyFire.h"
#include "enemies/EnemyGhost.h"
#include "enemies/EnemyGoblin.h"
#include "enemies/EnemyHorn.h"
#include "enemies/EnemyIceDragon.h"
#include "enemies/EnemyJung.h"
#include "enemies/EnemyKappa.h"
#include "enemies/EnemyKraken.h"
#include "enemies/EnemyKraken1.h"
#include "enemies/EnemyKraken2.h"
#include "enemies/EnemyKraken3.h"
#include "enemies/EnemyKraken4.h"
#include "enemies/EnemyKraken5.h"
#include "enemies/EnemyKraken6.h"
#include "enemies/EnemyMelee.h"
#include "enemies/EnemyPoisonSnake.h"
#include "enemies/EnemyPoliceStick.h"
#include "enemies/EnemyRange.h"
#include "enemies/EnemySpider.h"
#include "enemies/EnemySpider2.h"
#include "enemies/EnemyUmibozu.h"
#include "enemies/EnemyWendigo.h"
#include "enemies/EnemyWolf.h"
#include "enemies/EnemyWolfGhost.h"
#include "enemies/EnemyYeti.h"
#include "level/LevelData.h"
#include "level/UnitFactory.h"

namespace kb {
namespace {

template <class T>
void Add(UnitFactory& factory, const char* className) {
  // The builder captures nothing, so it does not depend on className or the factory reference
  // outliving this call.
  factory.Register(className, [](Node& node, const LevelUnit& data) -> IUnit* {
    T* enemy = node.AddComponent<T>();
    enemy->Setup(data);
    // Setup has filled the kind's own fields by now, such as EnemyMelee's weapon flags. Skins are
    // put on later, in StartEnemy, because dressing needs the skeleton that is found or made here.
    enemy->AttachParts();
    return enemy;
  });
}

}  // namespace

void RegisterEnemyKinds(UnitFactory& factory) {
  // Each string repeats its class name exactly, and nothing checks the pair at compile time. A new
  // kind needs both its include above and a line here.
  Add<EnemyBear>(factory, "EnemyBear");
  Add<EnemyBunyip>(factory, "EnemyBunyip");
  Add<EnemyDemon>(factory, "EnemyDemon");
  Add<EnemyDragon>(factory, "EnemyDragon");
  Add<EnemyDragonGold>(factory, "EnemyDragonGold");
  Add<EnemyFire>(factory, "EnemyFire");
  Add<EnemyGhost>(factory, "EnemyGhost");
  Add<EnemyGoblin>(factory, "EnemyGoblin");
  Add<EnemyHorn>(factory, "EnemyHorn");
  Add<EnemyJung>(factory, "EnemyJung");
  Add<EnemyKappa>(factory, "EnemyKappa");
  Add<EnemyKraken>(factory, "EnemyKraken");
  Add<EnemyKraken1>(factory, "EnemyKraken1");
  Add<EnemyKraken2>(factory, "EnemyKraken2");
  Add<EnemyKraken3>(factory, "EnemyKraken3");
  Add<EnemyKraken4>(factory, "EnemyKraken4");
  Add<EnemyKraken5>(factory, "EnemyKraken5");
  Add<EnemyKraken6>(factory, "EnemyKraken6");
  Add<EnemyMelee>(factory, "EnemyMelee");
  Add<EnemyPoliceStick>(factory, "EnemyPoliceStick");
  Add<EnemyRange>(factory, "EnemyRange");
  Add<EnemySpider>(factory, "EnemySpider");
  Add<EnemySpider2>(factory, "EnemySpider2");
  Add<EnemyWolf>(factory, "EnemyWolf");
  Add<EnemyWolfGhost>(factory, "EnemyWolfGhost");
  Add<EnemyYeti>(factory, "EnemyYeti");
  // Bosses take the same steps as the rest; their constructors make the difference. EnemyBoss
  // passes EUnitType::Boss, while EnemyBossChild passes EUnitType::Enemy.
  Add<EnemyBoss>(factory, "EnemyBoss");
  Add<EnemyBossChild>(factory, "EnemyBossChild");
  Add<EnemyDragonHead>(factory, "EnemyDragonHead");
  Add<EnemyIceDragon>(factory, "EnemyIceDragon");
  Add<EnemyPoisonSnake>(factory, "EnemyPoisonSnake");
  Add<EnemyUmibozu>(factory, "EnemyUmibozu");
  Add<EnemyWendigo>(factory, "EnemyWendigo");
}

}  // namespace kb
