/*
 * Tests loading scenes through builders registered by name: what a load replaces, when it takes
 * effect, and how it waits for a frame or a wake-up in progress. Outside a frame a load completes
 * within the call; inside one it is put off to the frame's end, and an async load activates on a
 * later frame. Markers show which scene is present by their value, and a shared call log shows the
 * order of waking and destroying.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

struct Marker : Component {
    // The value as it stood when Awake ran; -1 means Awake has not run.
    int awakeSeen = -1;
    int value = 0;
    void Awake() override { awakeSeen = value; }
};

// Sets the value after AddComponent returns, so Awake sees 1 only if waking is held back until the
// builder is done.
void BuildA(Scene&) { GameObject::Create("fromA")->AddComponent<Marker>()->value = 1; }
void BuildB(Scene&) {
    auto* m = GameObject::Create("fromB")->AddComponent<Marker>();
    m->value = 2;
}

// Written by Leaver and Neighbour and cleared before each test.
std::vector<std::string> gSeen;

// Loads "TestSceneB" from its Awake or OnEnable, as a first scene that moves on at once would.
struct Leaver : Component {
    // Chooses which callback asks for the load: false for Awake, true for OnEnable.
    bool onEnable = false;
    void Awake() override {
        gSeen.push_back("leaver.Awake");
        if (!onEnable) SceneManager::LoadScene("TestSceneB");
    }
    void OnEnable() override {
        gSeen.push_back("leaver.OnEnable");
        if (onEnable) SceneManager::LoadScene("TestSceneB");
    }
    void OnDestroy() override { gSeen.push_back("leaver.OnDestroy"); }
};
// Sits behind Leaver on the same object and shows whether the rest of the object still wakes after
// the load was asked for.
struct Neighbour : Component {
    void Awake() override { gSeen.push_back("neighbour.Awake"); }
    void OnDestroy() override { gSeen.push_back("neighbour.OnDestroy"); }
};

void BuildLeaving(Scene&) {
    GameObject* go = GameObject::Create("leaving");
    // Leaver goes first, so its request comes while Neighbour has yet to wake.
    go->AddComponent<Leaver>();
    go->AddComponent<Neighbour>();
}

class CoreScene : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("TestSceneA", BuildA);
        SceneManager::RegisterScene("TestSceneB", BuildB);
        SceneManager::RegisterScene("TestSceneLeaving", BuildLeaving);
        gSeen.clear();
    }
    Engine engine;
};

TEST_F(CoreScene, BuilderValuesAreSetBeforeAwake) {
    SceneManager::LoadScene("TestSceneA");
    auto* m = Object::FindObjectOfType<Marker>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->awakeSeen, 1);
}

TEST_F(CoreScene, SingleLoadKeepsOnlyThePersistentScene) {
    SceneManager::LoadScene("TestSceneA");
    GameObject* keeper = GameObject::Create("keeper");
    // Moves the keeper out of the active scene, which the next load frees.
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    Ref<GameObject> fromA(Object::FindObjectOfType<Marker>()->gameObject());
    SceneManager::LoadScene("TestSceneB");
    // Inside no frame the load is immediate.
    EXPECT_FALSE(fromA);
    EXPECT_TRUE(keeperRef);
    // The persistent scene is not counted, although it still holds the keeper.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestSceneB");
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->value, 2);
}

TEST_F(CoreScene, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("TestSceneA");
    auto op = SceneManager::LoadSceneAsync("TestSceneB", LoadSceneMode::Additive);
    // Holds the load short of activation: progress stops at 0.9 and isDone stays false however
    // many frames run.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    engine.RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // The additive load left the first scene and its marker in place.
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(CoreScene, AsyncActivationComesOnALaterFrame) {
    auto op = SceneManager::LoadSceneAsync("TestSceneB");
    // The first frame after the request must not finish the load, even with activation allowed;
    // the second does.
    engine.Step();
    EXPECT_FALSE(op->isDone());
    engine.Step();
    EXPECT_TRUE(op->isDone());
}

TEST_F(CoreScene, LoadInsideAFrameHappensAtItsEnd) {
    struct Loader : Component {
        bool sawOld = false;
        void Update() override {
            SceneManager::LoadScene("TestSceneB");
            // Right after the request the old scene's marker, value 1, must still be found:
            // nothing is swapped during Update.
            sawOld = Object::FindObjectOfType<Marker>() != nullptr && Object::FindObjectOfType<Marker>()->value == 1;
        }
    };
    SceneManager::LoadScene("TestSceneA");
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    // Without this the loader would be freed along with its scene, and sawOld could not be read
    // after the step.
    Object::DontDestroyOnLoad(loader->gameObject());
    engine.Step();
    EXPECT_TRUE(loader->sawOld);
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->value, 2);
}

// Outside a frame, a load asked for while objects are waking up waits until they all have: the scene
// being woken is not freed under its own Awake or OnEnable.
TEST_F(CoreScene, LoadFromAwakeOrOnEnableOutsideAFrameWaitsForTheWakeUp) {
    // The neighbour's Awake comes before the first OnDestroy: the object finishes waking, and only
    // then does the load free it.
    const std::vector<std::string> woken = {"leaver.Awake", "leaver.OnEnable", "neighbour.Awake",
                                            "leaver.OnDestroy", "neighbour.OnDestroy"};
    SceneManager::LoadScene("TestSceneLeaving");
    EXPECT_EQ(gSeen, woken);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestSceneB");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->value, 2);

    // An object switched on outside any build wakes with all its components before the load.
    gSeen.clear();
    GameObject* go = GameObject::Create("sleeper");
    go->SetActive(false);
    // The object is inactive, so AddComponent does not wake the component and onEnable is set in
    // time for the callbacks.
    go->AddComponent<Leaver>()->onEnable = true;
    go->AddComponent<Neighbour>();
    // Wakes both components in one go; the load asked for in Leaver's OnEnable has to wait for
    // Neighbour. By the time this returns, go has been freed.
    go->SetActive(true);
    // The same order as before, though the request now comes from OnEnable.
    EXPECT_EQ(gSeen, woken);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(Object::FindObjectOfType<Leaver>(), nullptr);
}

TEST_F(CoreScene, UnknownSceneIsALoggedErrorNotACrash) {
    LogCapture log;
    // Names no registered builder, so the call logs one error and no scene of that name appears.
    SceneManager::LoadScene("NoSuchScene");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("NoSuchScene"), nullptr);
}

}  // namespace
}  // namespace lodestar
