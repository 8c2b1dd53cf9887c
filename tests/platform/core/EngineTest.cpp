/*
 * Pins down the life cycle of objects and components: the order of their callbacks within a frame,
 * what destroying does at once and what it leaves to the frame's end, and how parents, scenes and
 * clocks affect both. Most tests build a small tree, run the engine by Step or RunFrames, and
 * compare the callback log that Recorder writes to a shared list. Objects are created without
 * naming an engine, so one has to exist first. Values needed after a component is freed are kept
 * in locals or read through Ref.
 */
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

// Shared by the Recorders in all tests. An engine going down still runs OnDestroy on what is left,
// so a finished test can add lines here after its body; SetUp clears them before the next one.
std::vector<std::string> gCalls;

// Logs each callback as "id.Callback". The id is read at the time of the call, so changing it
// before Awake changes what Awake logs.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) {}
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void LateUpdate() override { gCalls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

struct Early : Recorder {
    // Lower orders run first, so -10 puts this ahead of a plain Recorder, which declares no order.
    static constexpr int kExecutionOrder = -10;
    using Recorder::Recorder;
};

// Destroys its own object in the middle of Update and goes on using its members, which requires
// the memory to outlive the call.
struct SelfDestroyer : Component {
    int updates = 0;
    bool afterDestroyRan = false;
    // Written at the end of each Update, since the component itself is freed at the end of the frame.
    int* updatesSeen = nullptr;
    // Points to a local of the test, for the same reason as updatesSeen.
    bool* ranAfterDestroy = nullptr;
    void Update() override {
        ++updates;
        Destroy(gameObject());
        // Still safe to touch our own members after the call, and the object already reads as dead.
        afterDestroyRan = !gameObject()->alive();
        *updatesSeen = updates;
        *ranAfterDestroy = afterDestroyRan;
    }
};

// The engine is a member, so it is running before a test body creates its first object and goes
// down after the body ends.
class CoreEngine : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    Engine engine;
};

// Awake and OnEnable run inside AddComponent, so they come out object by object. Start, Update and
// LateUpdate belong to the frame, and each phase finishes for both objects before the next begins.
TEST_F(CoreEngine, StartRunsBeforeFirstUpdateAndUpdatesBeforeLateUpdates) {
    GameObject::Create("a")->AddComponent<Recorder>("a");
    GameObject::Create("b")->AddComponent<Recorder>("b");
    engine.Step();
    std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                         "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(CoreEngine, ExecutionOrderBeatsCreationOrder) {
    GameObject::Create("late")->AddComponent<Recorder>("late");
    GameObject::Create("early")->AddComponent<Early>("early");
    // Awake and OnEnable have already run in creation order, late before early; clearing them
    // leaves just the frame's phases to compare.
    gCalls.clear();
    engine.Step();
    std::vector<std::string> expected = {"early.Start", "late.Start", "early.Update", "late.Update",
                                         "early.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(CoreEngine, BuildScopeDefersAwakeUntilTheTreeIsWhole) {
    Recorder* r = nullptr;
    {
        // While this scope is open, AddComponent holds back Awake and OnEnable; closing it runs
        // them.
        BuildScope build;
        r = GameObject::Create("x")->AddComponent<Recorder>("x");
        // Had Awake run inside AddComponent, the log would hold "x.Awake"; the expected
        // "set.Awake" shows that it came after this assignment.
        r->id = "set";
        EXPECT_TRUE(gCalls.empty());
    }
    EXPECT_EQ(gCalls, (std::vector<std::string>{"set.Awake", "set.OnEnable"}));
}

TEST_F(CoreEngine, DestroyingOwnObjectInsideUpdate) {
    GameObject* go = GameObject::Create("self");
    auto* s = go->AddComponent<SelfDestroyer>();
    int updates = 0;
    bool afterDestroyRan = false;
    // Both pointers must be set before the first Update, which writes through them without a
    // check.
    s->updatesSeen = &updates;
    s->ranAfterDestroy = &afterDestroyRan;
    Ref<SelfDestroyer> ref(s);
    Ref<GameObject> objectRef(go);
    // Added after the destroyer on the same object, so in the update phase its turn comes once the
    // object is already dead.
    auto* rec = go->AddComponent<Recorder>("rec");
    // By the end of this step go, s and rec are freed; from here on only the Refs, the locals and
    // the log may be used.
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    // The recorder was created after the destroyer and got no Update once its object died.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "rec.Update"), 0);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "rec.OnDestroy"), 1);
    (void)rec;
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(afterDestroyRan);
    // Lookups by type must not return the destroyed component either.
    EXPECT_EQ(Object::FindObjectOfType<SelfDestroyer>(), nullptr);
    engine.Step();
    EXPECT_EQ(engine.componentCount(), 0u);
}

TEST_F(CoreEngine, RefReadsNoneFromTheMomentOfDestroy) {
    GameObject* go = GameObject::Create("o");
    Ref<Recorder> ref(go->AddComponent<Recorder>());
    Object::Destroy(go);
    // No frame has run since Destroy: a Ref goes by the dead mark, not by the memory being freed,
    // and get() gives null with it.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    engine.Step();
    EXPECT_FALSE(ref);
}

TEST_F(CoreEngine, DelayedDestroyUsesGameTime) {
    // At half speed, 0.5 s of game time takes a whole second: 60 frames.
    Time::SetTimeScale(0.5f);
    GameObject* go = GameObject::Create("o");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // 59 frames make 59/60 * 0.5 = 0.49 s of game time, just short of the delay. Two more make
    // 0.51 s, and the spare frame absorbs rounding in the summed time.
    engine.RunFrames(59);
    EXPECT_TRUE(ref);
    engine.RunFrames(2);
    EXPECT_FALSE(ref);
}

// A character riding a platform that is destroyed: the platform lets go of it in its OnDestroy. Until
// then, the children are alive for everyone (Refs and lookups agree); those not let go die with the
// platform's OnDestroy and hear nothing after it but their own teardown.
TEST_F(CoreEngine, CharacterOnADestroyedPlatformIsLetGoAndSurvives) {
    // Character and Crate add nothing to Recorder; being separate types lets FindObjectOfType look
    // for one without finding the other.
    struct Character : Recorder {
        using Recorder::Recorder;
    };
    struct Crate : Recorder {
        using Recorder::Recorder;
    };
    struct FallingPlatform : Component {
        Ref<Transform> rider;
        // Detaching the rider here is what saves it: children still attached when this returns die
        // with the platform.
        void OnDestroy() override {
            gCalls.push_back("platform.OnDestroy");
            if (rider) rider->SetParent(nullptr);
        }
    };
    // Another piece of the platform that looks around as it goes.
    struct Lamp : Component {
        Ref<Crate> crate;
        bool* sawCrate = nullptr;  // outside: the lamp is freed with the platform
        // Asks both ways, by Ref and by lookup, since the two must agree on whether the crate is
        // dead.
        void OnDestroy() override { *sawCrate = crate || FindObjectOfType<Crate>() != nullptr; }
    };
    // Destroys the platform in Update and looks for the rider straight afterwards, in the same
    // call. It sits on an object of its own, so it survives to be questioned by the test.
    struct Crusher : Component {
        Ref<GameObject> platform;
        Character* foundAfterDestroy = nullptr;
        bool riderRefAlive = false;
        Ref<Character> rider;
        void Update() override {
            // From the second frame on the Ref is empty and Update does nothing, which keeps the
            // first frame's findings.
            if (!platform) return;
            Destroy(platform.get());
            foundAfterDestroy = FindObjectOfType<Character>();
            riderRefAlive = static_cast<bool>(rider);
        }
    };
    GameObject* platform = GameObject::Create("platform");
    GameObject* miner = GameObject::Create("miner");
    GameObject* lampObject = GameObject::Create("lamp");
    GameObject* crate = GameObject::Create("crate");
    for (GameObject* child : {miner, lampObject, crate}) child->transform()->SetParent(platform->transform());
    auto* character = miner->AddComponent<Character>("miner");
    auto* lamp = lampObject->AddComponent<Lamp>();
    lamp->crate = crate->AddComponent<Crate>("crate");
    // Starts as true so that the later false proves the lamp's OnDestroy ran and found no crate.
    bool lampSawCrate = true;
    lamp->sawCrate = &lampSawCrate;
    platform->AddComponent<FallingPlatform>()->rider = miner->transform();
    auto* crusher = GameObject::Create("crusher")->AddComponent<Crusher>();
    crusher->platform = platform;
    crusher->rider = character;
    Ref<GameObject> minerRef(miner), crateRef(crate);
    engine.Step();
    // In the frame of the Destroy the rider was still alive to both the lookup and the Ref, though
    // its parent was already destroyed.
    EXPECT_EQ(crusher->foundAfterDestroy, character);
    EXPECT_TRUE(crusher->riderRefAlive);
    // The lamp's OnDestroy runs after the platform's, and by then its sibling crate reads as dead,
    // even though the crate's own teardown may still be to come.
    EXPECT_FALSE(lampSawCrate);
    EXPECT_TRUE(minerRef);
    EXPECT_FALSE(crateRef);
    EXPECT_EQ(miner->transform()->parent(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Character>(), character);
    // Only the calls after the platform's OnDestroy matter. The crate is disabled and destroyed
    // there; a miner line in that range would mean the rider was torn down or updated again.
    auto after = std::find(gCalls.begin(), gCalls.end(), "platform.OnDestroy");
    ASSERT_NE(after, gCalls.end());
    EXPECT_EQ(std::vector<std::string>(after + 1, gCalls.end()),
              (std::vector<std::string>{"crate.OnDisable", "crate.OnDestroy"}));
    gCalls.clear();
    engine.Step();
    // The survivor goes on with plain updates: no second Awake, OnEnable or Start after losing its
    // parent.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"miner.Update", "miner.LateUpdate"}));
}

// Nothing may hang a live object under a dead one, an OnDestroy included: it would keep a freed parent.
TEST_F(CoreEngine, SetParentRefusesADeadParent) {
    struct Adopter : Component {
        Ref<Transform> orphan;
        // A raw pointer still names the dead parent, where a Ref would read as none and hand
        // SetParent a null.
        Transform* into = nullptr;
        void OnDestroy() override { orphan->SetParent(into); }
    };
    GameObject* doomed = GameObject::Create("doomed");
    GameObject* orphan = GameObject::Create("orphan");
    auto* adopter = GameObject::Create("adopter")->AddComponent<Adopter>();
    adopter->orphan = orphan->transform();
    adopter->into = doomed->transform();
    Ref<GameObject> orphanRef(orphan);
    LogCapture log;
    Object::Destroy(doomed);
    // First attempt: doomed is marked dead but its frame has not ended. The call is refused and
    // logged, and the orphan stays a root.
    orphan->transform()->SetParent(doomed->transform());
    EXPECT_EQ(orphan->transform()->parent(), nullptr);
    // Second attempt: the adopter's OnDestroy tries the same thing during the step, while dead
    // objects are being torn down.
    Object::Destroy(adopter->gameObject());
    engine.Step();
    EXPECT_TRUE(orphanRef);
    EXPECT_EQ(orphan->transform()->parent(), nullptr);
    // One error for each refused attempt.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Objects that OnDestroy makes while the engine goes down are freed too, and marked dead first.
TEST(CoreEngineTeardown, ObjectsMadeInOnDestroyAreMarkedDead) {
    // Static so that the local struct's OnDestroy can reach it and so that it outlives the engine.
    static Ref<GameObject> made;
    struct Spawner : Component {
        void OnDestroy() override { made = GameObject::Create("made in OnDestroy"); }
    };
    {
        // Leaving this block destroys the engine, which runs the spawner's OnDestroy. This needs
        // an engine of its own, because the fixture's would still be alive at the check.
        Engine engine;
        GameObject::Create("spawner")->AddComponent<Spawner>();
    }
    EXPECT_FALSE(made);
}

// A hundred thousand levels deep: activation, lookups, the move to the persistent scene and the
// destroy walk the tree without recursion.
TEST_F(CoreEngine, AVeryDeepHierarchyIsWalkedWithoutOverflow) {
    constexpr int kDepth = 100000;
    GameObject* leafObject = GameObject::Create("leaf");
    auto* leaf = leafObject->AddComponent<Recorder>("leaf");
    GameObject* root = leafObject;
    // Builds upwards: each new object becomes the parent of the current root. Counting from 1
    // makes the leaf one of the levels, so 99,999 parents are added.
    for (int i = 1; i < kDepth; ++i) {
        GameObject* parent = GameObject::Create("level");
        root->transform()->SetParent(parent->transform(), false);
        root = parent;
    }
    engine.Step();
    // Drops the leaf's Awake, Start and first updates, so the final comparison starts at the
    // deactivation.
    gCalls.clear();
    root->SetActive(false);
    EXPECT_FALSE(leaf->isActiveAndEnabled());
    root->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), leaf);
    Object::DontDestroyOnLoad(root);
    // Moving the root must carry the whole tree along, down to the leaf 99,999 levels below it.
    EXPECT_EQ(leafObject->scene(), engine.persistentScene());
    Ref<Recorder> leafRef(leaf);
    Object::Destroy(root);
    engine.Step();
    EXPECT_FALSE(leafRef);
    // Destroyed at the root, the leaf lives out the frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"leaf.OnDisable", "leaf.OnEnable", "leaf.Update", "leaf.LateUpdate",
                                                "leaf.OnDisable", "leaf.OnDestroy"}));
    EXPECT_TRUE(engine.persistentScene()->objects().empty());
}

TEST_F(CoreEngine, ComponentAndItsObjectDestroyedInOneFrameEndOnce) {
    GameObject* go = GameObject::Create("o");
    auto* alone = go->AddComponent<Recorder>("alone");
    GameObject* keeper = GameObject::Create("k");
    auto* kept = keeper->AddComponent<Recorder>("kept");
    // This component is destroyed twice in one frame, once directly and once through its object,
    // yet must get a single OnDestroy.
    Object::Destroy(alone);
    Object::Destroy(go);
    // Destroying through the base pointer must still remove the right component, and only that:
    // its object keeper lives on.
    Object::Destroy(static_cast<Component*>(kept));
    engine.Step();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "alone.OnDestroy"), 1);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "kept.OnDestroy"), 1);
    EXPECT_EQ(keeper->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(keeper->components().size(), 1u);  // the transform
    // The count leaves transforms out: keeper still has one, and the total is zero.
    EXPECT_EQ(engine.componentCount(), 0u);
}

TEST_F(CoreEngine, SetActiveCallsEnableAndDisableOnTheSubtree) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>("c");
    gCalls.clear();
    parent->SetActive(false);
    // The child's own flag was not touched; it is inactive in the hierarchy because its parent is.
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(CoreEngine, ClockCapsTheStepAndCountsFixedSteps) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* fixed = GameObject::Create("f")->AddComponent<Fixed>();
    engine.RunFrames(60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    // One second of game time gives 50 fixed steps, so a fixed step lasts 0.02 s and does not
    // follow the 60 frames.
    EXPECT_EQ(fixed->steps, 50);
    // At scale zero game time and fixed steps stand still, while unscaled time and the frame count
    // go on: 60 + 10 = 70 frames.
    Time::SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_EQ(fixed->steps, 50);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 70);
}

TEST(CoreEngineClock, RealStepIsCappedAtAThird) {
    Engine engine(EngineConfig{true, 2.0f});
    engine.Step();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.3333f);
    Time::SetTimeScale(2.0f);
    engine.Step();
    // The scale is applied after the cap: 0.3333 * 2 = 0.6666, so a scaled step may be longer than
    // the cap.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.6666f);
}

TEST_F(CoreEngine, SendMessageReachesEveryReceiverAndIgnoresUnknownNames) {
    struct Receiver : Component {
        // -1 means that no message came; a message without a value would store 0 instead.
        float got = -1;
        // Registering in Awake is early enough, because AddComponent runs Awake before it returns
        // and the test sends right after.
        void Awake() override {
            ReceiveMessage("Damage", [this](std::optional<float> v) { got = v.value_or(0); });
        }
    };
    GameObject* go = GameObject::Create("o");
    auto* a = go->AddComponent<Receiver>();
    auto* b = go->AddComponent<Receiver>();
    go->SendMessage("Damage", 3.0f);
    go->SendMessage("NobodyListens");
    EXPECT_EQ(a->got, 3.0f);
    EXPECT_EQ(b->got, 3.0f);
}

TEST_F(CoreEngine, ComponentLookupsInChildrenAndParents) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid");
    GameObject* leaf = GameObject::Create("leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    auto* onLeaf = leaf->AddComponent<Recorder>();
    // Early derives from Recorder, so a search for Recorder matches it too. That is why the root
    // finds itself before its descendant.
    auto* onRoot = root->AddComponent<Early>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), onRoot);  // self first
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), onLeaf);
    EXPECT_EQ(leaf->GetComponentInParent<Early>(), onRoot);
    leaf->SetActive(false);
    // Inactive objects are passed over unless the call asks for them with true.
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), onLeaf);
    // The path starts below the root, not with its name, and it reaches the leaf although the leaf
    // is inactive.
    EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
    EXPECT_EQ(Object::FindObjectOfType<Early>(), onRoot);
    // Switching off the root's object also hides its components from the global lookup.
    root->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Early>(), nullptr);
}

}  // namespace
}  // namespace lodestar
