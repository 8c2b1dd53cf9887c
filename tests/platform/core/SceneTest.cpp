#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

struct Marker : Component {
    int awakeSeen = -1;
    int value = 0;
    void Awake() override { awakeSeen = value; }
};

void BuildA(Scene&) { GameObject::Create("fromA")->AddComponent<Marker>()->value = 1; }
void BuildB(Scene&) {
    auto* m = GameObject::Create("fromB")->AddComponent<Marker>();
    m->value = 2;
}

class CoreScene : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterScene("TestSceneA", BuildA);
        SceneManager::RegisterScene("TestSceneB", BuildB);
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
    Object::DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    Ref<GameObject> fromA(Object::FindObjectOfType<Marker>()->gameObject());
    SceneManager::LoadScene("TestSceneB");
    // Inside no frame the load is immediate.
    EXPECT_FALSE(fromA);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "TestSceneB");
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->value, 2);
}

TEST_F(CoreScene, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("TestSceneA");
    auto op = SceneManager::LoadSceneAsync("TestSceneB", LoadSceneMode::Additive);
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
    EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(CoreScene, AsyncActivationComesOnALaterFrame) {
    auto op = SceneManager::LoadSceneAsync("TestSceneB");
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
            sawOld = Object::FindObjectOfType<Marker>() != nullptr && Object::FindObjectOfType<Marker>()->value == 1;
        }
    };
    SceneManager::LoadScene("TestSceneA");
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    Object::DontDestroyOnLoad(loader->gameObject());
    engine.Step();
    EXPECT_TRUE(loader->sawOld);
    EXPECT_EQ(Object::FindObjectOfType<Marker>()->value, 2);
}

TEST_F(CoreScene, UnknownSceneIsALoggedErrorNotACrash) {
    LogCapture log;
    SceneManager::LoadScene("NoSuchScene");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("NoSuchScene"), nullptr);
}

}  // namespace
}  // namespace lodestar
