/*
 * Checks skeletons from file to screen: posing bones and slots, choosing and combining skins,
 * reading data files, and drawing. The posing and skin tests share the fixture's player and step
 * its engine to move time on. The data tests need no engine and call the static loading functions,
 * whose cache outlives a single test. The view test builds an engine with an offscreen renderer
 * for each of its two passes and compares the pixels.
 */
#include "SkeletonFixture.h"


#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace kb {
namespace {

using SkeletonTest = SkeletonFixture;
using ::testing::FloatNear;

// The attachment a slot holds now, to be compared by address. The slot must exist, as the result
// of the lookup is used directly.
const Attachment* Shown(SkeletonPlayer& p, const char* slot) { return p.GetSkeleton().FindSlot(slot)->attachment; }

TEST_F(SkeletonTest, AnimationsPoseBonesFromTheSetupPose) {
  Player().SetAnimation(0, "Idle", true);
  Steps(15);  // a quarter of the cycle: half way to 10 degrees
  Skeleton& s = Player().GetSkeleton();
  EXPECT_THAT(s.FindBone("body")->rotation, FloatNear(5, 1e-3f));
  // The head hangs off the rotated body.
  Vec2 head = s.FindBone("head")->world.Translation();
  // The head sits 0.6 above the body's origin, which is at (0, 0.5). Turning that offset by 5
  // degrees gives about (-0.052, 1.098), where the setup pose has (0, 1.1).
  EXPECT_THAT(head.x, FloatNear(-0.6f * std::sin(5 * kDegToRad), 1e-4f));
  EXPECT_THAT(head.y, FloatNear(0.5f + 0.6f * std::cos(5 * kDegToRad), 1e-4f));
  Player().ClearTracks();
  // No step follows before the checks, so this call must leave the world transforms up to date as
  // well as the local rotations.
  Player().SetToSetupPose();
  EXPECT_FLOAT_EQ(s.FindBone("body")->rotation, 0);
  EXPECT_EQ(s.FindBone("head")->world.Translation(), Vec2(0, 1.1f));
}

TEST_F(SkeletonTest, SlotKeysSwitchAttachmentsAndColours) {
  Player().SetAnimation(0, "Blink", false);
  Steps(1);
  EXPECT_EQ(Shown(Player(), "head")->name, "blink");
  Steps(6);  // 7/60 s: past the switch back at 0.1 s
  EXPECT_EQ(Shown(Player(), "head")->name, "head");
  Color c = Player().GetSkeleton().FindSlot("head")->color;
  // Green climbs evenly from 0 to 1 over 0.2 s, so at 7/60 s it stands near 0.583.
  EXPECT_THAT(c.g, FloatNear(7.0f / 60 / 0.2f, 1e-3f));  // red fading back to white
  Player().SetSlotsToSetupPose();
  EXPECT_EQ(Player().GetSkeleton().FindSlot("head")->color, Color::White());
}

TEST_F(SkeletonTest, CombinedSkinsShowEveryPartTheyHold) {
  const Attachment* plainHead = Shown(Player(), "head");
  const Attachment* hand = Shown(Player(), "weapon");
  ASSERT_TRUE(Player().SetSkin("Sword"));
  EXPECT_NE(Shown(Player(), "weapon"), hand);
  EXPECT_EQ(Shown(Player(), "head"), plainHead);  // the default skin fills in

  // Combining also puts the new skin on, without a separate SetSkin. Its size is 2 because each of
  // the two skins brings one attachment.
  auto combined = Player().CombineSkins("skin", {"Sword", "Helmet"});
  EXPECT_EQ(combined->Size(), 2u);
  EXPECT_EQ(Player().CurrentSkin(), combined.get());
  // The same address shows that a combined skin shares the attachments of its sources and does not
  // copy them. The 1 is the slot's index.
  EXPECT_EQ(Shown(Player(), "weapon"), Player().FindSkin("Sword")->GetAttachment(1, "weapon"));
  EXPECT_EQ(Shown(Player(), "head")->shapes.size(), 2u);
  EXPECT_EQ(Player().FindSkin("skin"), combined);

  // Later skins win where they overlap.
  Player().CombineSkins("skin", {"Helmet", "default"});
  // The name "skin" is used again with other parts. The default head comes last in the list, so it
  // replaces the helmet's.
  EXPECT_EQ(Shown(Player(), "head"), plainHead);
}

TEST_F(SkeletonTest, UnknownNamesLogOnceAndChangeNothing) {
  int warnings = 0;
  Log::SetListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
  Player().SetAnimation(0, "Idle", true);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Player().SetAnimation(0, "Dance", true), nullptr);
    EXPECT_EQ(Player().AddAnimation(0, "Dance", true), nullptr);
    EXPECT_FALSE(Player().SetSkin("Wizard"));
  }
  // Six calls fail, but only two names are unknown, Dance and Wizard, and each is reported once
  // however many calls ask for it.
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(Player().CurrentAnimationName(), "Idle");
  EXPECT_EQ(Player().CurrentSkin(), nullptr);
  // An unknown skin in the list is passed over and the others still go in. Wizard was already
  // reported, so the count stays at 2.
  Player().CombineSkins("skin", {"Wizard", "Sword"});
  EXPECT_EQ(warnings, 2);
  EXPECT_NE(Shown(Player(), "weapon"), nullptr);
  // Both loads give null and add one warning each, taking the count from 2 to 4. The second name
  // tries to climb out of the data folder.
  EXPECT_EQ(SkeletonData::Load("no_such_skeleton"), nullptr);
  EXPECT_EQ(SkeletonData::Load("../etc/passwd"), nullptr);
  EXPECT_EQ(warnings, 4);
}

// A read started ahead is the one Load hands out; one that fails leaves Load to say so.
TEST(SkeletonDataTest, ReadsStartedAheadAreWaitedForAndShared) {
  // Another test may have left "hero" in the cache, and then there would be no read to start
  // ahead.
  SkeletonData::ClearCache();
  SkeletonData::Prefetch("hero");
  SkeletonData::Prefetch("hero");  // a second ask adds nothing
  SkeletonData::Prefetch("no_such_skeleton");
  // The read may still be running here. Load waits for it, so afterwards the name no longer counts
  // as being read and IfLoaded gives the same object.
  auto hero = SkeletonData::Load("hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_FALSE(SkeletonData::IsReading("hero"));
  EXPECT_EQ(SkeletonData::IfLoaded("hero"), hero);
  EXPECT_EQ(SkeletonData::Load("no_such_skeleton"), nullptr);
  // Once every read has finished, the cached object must still be the one handed out before, not a
  // second copy put in its place.
  SkeletonData::WaitForPrefetches();
  EXPECT_EQ(SkeletonData::Load("hero"), hero);
  EXPECT_EQ(SkeletonData::IfLoaded("EnemyMelee"), nullptr);  // never read, never waited for
}

TEST(SkeletonDataTest, BadFilesAreRefusedOrPartlySkippedWithTheirPlaceNamed) {
  struct Case {
    const char* json;
    bool usable;
    const char* logged;  // part of the line that says where
  };
  // Without an object at the top or a list of bones there is nothing to build on, and the result
  // is null. A bad slot, number or animated bone costs only that part, and the log gives its path.
  const Case cases[] = {
      {R"([1, 2])", false, "one JSON object"},
      {R"({"slots": []})", false, "bones"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "nope"}]})", true, "slots[0]"},
      {R"({"bones": [{"name": "root", "x": "left"}]})", true, "bones[0].x"},
      {R"({"bones": [{"name": "root"}], "animations": {"A": {"bones": {"ghost": {}}}}})", true, "animations.A.bones.ghost"},
  };
  for (const Case& c : cases) {
    Log::Reset();
    std::string lines;
    Log::SetListener([&](LogLevel, const std::string& line) { lines += line + "\n"; });
    std::string error;
    auto data = SkeletonData::FromJson(Json::Parse(c.json), "bad.json", &error);
    EXPECT_EQ(data != nullptr, c.usable) << c.json;
    // The place may be named in the log or in the error text, depending on how the file failed, so
    // both are searched together.
    EXPECT_NE((lines + error).find(c.logged), std::string::npos) << c.json << "\n" << lines << error;
    EXPECT_NE((lines + error).find("bad.json"), std::string::npos);
  }
  Log::Reset();
}

TEST(SkeletonViewTest, WorldAndInterfaceViewsDrawTheSameSkeletonAlike) {
  std::vector<uint32_t> frames[2];
  for (int pass = 0; pass < 2; ++pass) {
    Engine engine;
    auto& render = engine.System<RenderSystem>();
    render.SetRenderer(SdlRenderer::CreateOffscreen(108, 192));
    ASSERT_TRUE(render.GetRenderer());
    engine.CreateNode("camera")->AddComponent<Camera>()->SetOrthographicSize(1.5f);
    Node* n = engine.CreateNode("skeleton");
    n->SetLocalPosition({0, -0.8f});
    SkeletonRenderer* view = nullptr;
    if (pass == 0) {
      view = n->AddComponent<SkeletonAnimation>();
    } else {
      // The interface view draws 100 times larger than the world view, so a scale of 0.01 brings
      // both to the same size on screen.
      n->SetLocalScale({0.01f, 0.01f});  // interface pixels
      view = n->AddComponent<SkeletonGraphic>();
    }
    view->SetSkeletonData(TestSkeletonData());
    view->Player().CombineSkins("skin", {"Sword", "Helmet"});
    engine.SetDrawEnabled(true);
    engine.Step(1.0f / 60);
    // The whole skeleton, with all its parts, goes out in a single draw.
    EXPECT_EQ(render.LastDrawCount(), 1u);
    frames[pass] = render.GetRenderer()->ReadPixels();
  }
  // The first pixel lies in a corner the skeleton does not reach, so it gives the background
  // colour.
  uint32_t background = frames[0].front();
  size_t painted = std::count_if(frames[0].begin(), frames[0].end(), [&](uint32_t p) { return p != background; });
  // Two blank frames would also be equal, so enough pixels must differ from the background before
  // the comparison means anything.
  EXPECT_GT(painted, 500u);
  EXPECT_EQ(frames[0], frames[1]);
}

}  // namespace
}  // namespace kb
