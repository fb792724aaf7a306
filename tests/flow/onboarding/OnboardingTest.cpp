#include <gtest/gtest.h>

#include "support/GameSceneFixture.h"
#include "flow/Onboarding.h"
#include "flow/Onboarding1.h"
#include "level/LevelMap.h"
#include "level/RoomTower.h"
#include "level/Unit.h"
#include "platform/core/Node.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace kb::test {
namespace {

class OnboardingTest : public GameSceneTest {
 protected:
  // The first thing standing in a room of the level file ("A1").
  Unit* EnemyIn(const std::string& place) const {
    Node* room = Room(place);
    if (!room) return nullptr;
    for (Unit* u : room->GetComponentsInChildren<Unit>(true))
      if (u->Type() == EUnitType::Enemy) return u;
    return nullptr;
  }
  bool Holding() const { return Game() && Game()->IsOnboarding(); }
  Node* TutorialNode() const { return Map() ? Map()->GetNode()->FindDeep("Tutorial") : nullptr; }
};

TEST_F(OnboardingTest, FirstLevelHoldsTheFightUntilItsRoundEndsAndNeverShowsAgain) {
  StartLevel(0);
  Onboarding1* tutorial = Onboarding1::Instance();
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(Holding());
  EXPECT_TRUE(tutorial->Round1->ActiveInHierarchy());
  EXPECT_FALSE(tutorial->Round2->ActiveInHierarchy());
  Seconds(2);  // the hand keeps dragging, round after round
  EXPECT_TRUE(tutorial->hand.HandObject->GetNode()->ActiveInHierarchy());

  Unit* enemy = EnemyIn("A1");
  ASSERT_TRUE(enemy);
  Drop({0, 0});
  const double dropped = engine->Time().Time();
  EXPECT_FALSE(tutorial->Round1->ActiveInHierarchy());
  EXPECT_TRUE(tutorial->Round2->ActiveInHierarchy());
  ASSERT_TRUE(StepUntil([this] { return Hero()->Turn() == ETurn::Searching; }, 120)) << "the hero did not land";

  // Round 2 runs 3.3 s from the drop; until then the hero stands by his enemy.
  while (engine->Time().Time() - dropped < Onboarding1::kRound2Seconds - 0.25) {
    Steps(1);
    ASSERT_TRUE(Holding()) << engine->Time().Time() - dropped << " s after the drop";
    ASSERT_EQ(Hero()->Turn(), ETurn::Searching);
    ASSERT_NE(enemy->State(), EUnitState::Invalid);
  }
  EXPECT_TRUE(tutorial->Text2->ActiveInHierarchy());
  Seconds(0.4f);
  EXPECT_FALSE(Holding());
  EXPECT_TRUE(Onboarding1::IsDone());
  EXPECT_TRUE(StepUntil([&] { return enemy->State() == EUnitState::Invalid; }, 360)) << "the fight never began";
  EXPECT_FALSE(Onboarding1::Instance());

  // A new run of the game on the same record: the first level plays without its tutorial.
  RestartAtLevel(0);
  EXPECT_FALSE(Onboarding1::Instance());
  EXPECT_EQ(TutorialNode(), nullptr);
  EXPECT_FALSE(Holding());
  // Nothing holds him now: the fight is over well before a round 2 would have ended.
  Drop({0, 0});
  EXPECT_TRUE(StepUntil([this] { return EnemyIn("A1")->State() == EUnitState::Invalid; },
                        static_cast<int>(Onboarding1::kRound2Seconds * 60) - 30));
}

// Level 2 teaches the order in two rounds: each shows while the player is to drag.
TEST_F(OnboardingTest, RoundsShowWhileThePlayerIsToDragAndAreDoneAfterTheLast) {
  StartLevel(1);
  Onboarding* rounds = Onboarding::Instance();
  ASSERT_TRUE(rounds);
  ASSERT_EQ(rounds->Rounds.size(), 2u);
  Node* first = rounds->Rounds[0].Get();
  Node* second = rounds->Rounds[1].Get();
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
  EXPECT_TRUE(Holding());

  Drop({0, 1});
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(Holding());
  ASSERT_TRUE(StepUntil([this] { return Hero()->Turn() == ETurn::Drag; }, 600)) << "the fight did not end";
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_TRUE(Holding());
  EXPECT_FALSE(Onboarding::IsDone());

  Drop({0, 2});
  EXPECT_FALSE(Holding());
  EXPECT_TRUE(Onboarding::IsDone());
  EXPECT_TRUE(Data::IsUnlocked("Onboarding1"));
  Steps(1);
  EXPECT_FALSE(Onboarding::Instance());
}

}  // namespace
}  // namespace kb::test
