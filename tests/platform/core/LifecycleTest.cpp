#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace kb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Writes every hook into a shared journal.
class Journal : public Component {
 public:
  explicit Journal(std::vector<std::string>* log, std::string name = "c") : _log(log), _name(std::move(name)) {}
  int updates = 0;

 protected:
  void Awake() override { _log->push_back(_name + ":awake"); }
  void OnEnable() override { _log->push_back(_name + ":enable"); }
  void Start() override { _log->push_back(_name + ":start"); }
  void Update() override {
    ++updates;
    _log->push_back(_name + ":update");
  }
  void OnDisable() override { _log->push_back(_name + ":disable"); }
  void OnDestroy() override { _log->push_back(_name + ":destroy"); }

 private:
  std::vector<std::string>* _log;
  std::string _name;
};

TEST(Lifecycle, HooksRunInOrderAndOnce) {
  std::vector<std::string> log;
  Engine engine;
  Node* n = engine.CreateNode("n");
  n->AddComponent<Journal>(&log);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
  engine.Step(kDt);
  engine.Step(kDt);
  n->Destroy();
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update", "c:update", "c:disable",
                                           "c:destroy"}));
}

// Adds a second component from its first Update; the newcomer starts on the next frame.
class Spawner : public Component {
 public:
  explicit Spawner(std::vector<std::string>* log) : _log(log) {}
  Journal* spawned = nullptr;

 protected:
  void Update() override {
    if (!spawned) spawned = GetNode()->AddComponent<Journal>(_log, "late");
  }

 private:
  std::vector<std::string>* _log;
};

TEST(Lifecycle, ComponentAddedDuringFrameStartsNextFrame) {
  std::vector<std::string> log;
  Engine engine;
  auto* spawner = engine.CreateNode("n")->AddComponent<Spawner>(&log);
  engine.Step(kDt);
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->updates, 0);
  engine.Step(kDt);
  EXPECT_EQ(spawner->spawned->updates, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"late:awake", "late:enable", "late:start", "late:update"}));
}

TEST(Lifecycle, UpdatesFollowCreationOrderAndActiveFlags) {
  std::vector<std::string> log;
  Engine engine;
  Node* parent = engine.CreateNode("parent");
  Node* child = parent->CreateChild("child");
  child->AddComponent<Journal>(&log, "b");
  parent->AddComponent<Journal>(&log, "a");
  engine.Step(kDt);
  log.clear();
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"b:update", "a:update"}));

  log.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "b:disable"}));  // parent first

  log.clear();
  child->GetComponent<Journal>()->SetEnabled(false);
  parent->SetActive(true);
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"a:enable", "a:update"}));
}

// Shows or hides a node from its Update, once, on the frame it is told to.
class Switcher : public Component {
 public:
  Switcher(std::vector<std::string>* log, std::string name) : _log(log), _name(std::move(name)) {}
  Node* target = nullptr;
  bool show = true;
  bool armed = false;

 protected:
  void Update() override {
    _log->push_back(_name + ":update");
    if (armed && target) target->SetActive(show);
    armed = false;
  }

 private:
  std::vector<std::string>* _log;
  std::string _name;
};

TEST(Lifecycle, AComponentShownAgainUpdatesInItsPlaceInCreationOrder) {
  // Made in the order early, switcher, late; early and late hidden for a few frames.
  std::vector<std::string> log;
  Engine engine;
  Node* earlyNode = engine.CreateNode("early");
  earlyNode->AddComponent<Journal>(&log, "early");
  auto* switcher = engine.CreateNode("switcher")->AddComponent<Switcher>(&log, "switcher");
  Node* lateNode = engine.CreateNode("late");
  lateNode->AddComponent<Journal>(&log, "late");
  for (int i = 0; i < 2; ++i) engine.Step(kDt);
  earlyNode->SetActive(false);
  lateNode->SetActive(false);
  for (int i = 0; i < 3; ++i) engine.Step(kDt);

  // Shown by a component before it in the order: it updates in the same frame, in its place.
  log.clear();
  switcher->target = lateNode;
  switcher->armed = true;
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"switcher:update", "late:enable", "late:update"}));

  // Shown by one after it: its place has passed, so it updates from the next frame, before it.
  log.clear();
  switcher->target = earlyNode;
  switcher->armed = true;
  engine.Step(kDt);
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"switcher:update", "early:enable", "late:update", "early:update",
                                           "switcher:update", "late:update"}));

  // Hidden and shown again between two frames: nothing is lost or doubled.
  log.clear();
  earlyNode->SetActive(false);
  engine.Step(kDt);
  earlyNode->SetActive(true);
  earlyNode->SetActive(false);
  earlyNode->SetActive(true);
  engine.Step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"early:disable", "switcher:update", "late:update", "early:enable",
                                           "early:disable", "early:enable", "early:update", "switcher:update",
                                           "late:update"}));
}

// Only a late hook: the engine stops offering it Update but keeps calling LateUpdate, through
// switching off and on again.
class LateOnly : public Component {
 public:
  int lates = 0;

 protected:
  void LateUpdate() override { ++lates; }
};

TEST(Lifecycle, ComponentsWithOneHookKeepGettingIt) {
  std::vector<std::string> log;
  Engine engine;
  Node* n = engine.CreateNode("n");
  auto* late = n->AddComponent<LateOnly>();
  auto* journal = n->AddComponent<Journal>(&log);
  for (int i = 0; i < 3; ++i) engine.Step(kDt);
  n->SetActive(false);
  engine.Step(kDt);
  n->SetActive(true);
  engine.Step(kDt);
  EXPECT_EQ(late->lates, 4);
  EXPECT_EQ(journal->updates, 4);
}

TEST(Lifecycle, DestroyIsDeferredAndRefsEmptyAfterwards) {
  std::vector<std::string> log;
  Engine engine;
  Node* root = engine.CreateNode("root");
  Node* child = root->CreateChild("child");
  auto* comp = child->AddComponent<Journal>(&log);
  Ref<Node> rootRef(root), childRef(child);
  Ref<Journal> compRef(comp);

  root->Destroy();
  EXPECT_TRUE(childRef);  // still there until the frame ends
  EXPECT_TRUE(root->IsDestroying());
  EXPECT_FALSE(compRef.IsAlive());
  engine.Step(kDt);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(comp == nullptr, false);  // the raw pointer is dangling now; only the Ref knows
  EXPECT_EQ(std::count(log.begin(), log.end(), "c:destroy"), 1);
  EXPECT_EQ(engine.SceneRoot()->ChildCount(), 0u);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheNode) {
  std::vector<std::string> log;
  Engine engine;
  Node* n = engine.CreateNode("n");
  auto* a = n->AddComponent<Journal>(&log, "a");
  n->AddComponent<Journal>(&log, "b");
  Ref<Journal> aRef(a);
  a->Destroy();
  engine.Step(kDt);
  EXPECT_FALSE(aRef);
  EXPECT_EQ(n->ComponentCount(), 1u);
  EXPECT_NE(n->GetComponent<Journal>(), nullptr);
}

}  // namespace
}  // namespace kb
