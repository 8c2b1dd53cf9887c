/*
 * Steps an engine frame by frame and checks the depth and artefact labels, the label for a
 * ragdoll's flight distance, and an object that follows another. No level is built: each test
 * creates the few objects it needs and wires their fields by hand. The flight label is first fed
 * readings through ShowFlight(), then left to read a real PlayerModelAnimator. Waiting times are
 * given in frames, at 60 to the second.
 */
#include "mine/MineManager.h"
#include "movement/PlayerModelAnimator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "player/PlayerManager.h"
#include "ui/PlayerFollow_XY.h"
#include "ui/UIDepthLabelUpdate.h"
#include "ui/UIRagdollDistLabelUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

Text* Label(const std::string& name) { return GameObject::Create(name)->AddComponent<Text>(); }

TEST(LevelLabels, DepthAndArtefactsRemainingFollowTheGameAndShowWithTheMap) {
    Engine engine;
    auto* player = GameObject::Create("Player")->AddComponent<PlayerManager>();
    player->playerDepth = 7;
    auto* mine = GameObject::Create("MineManager")->AddComponent<MineManager>();
    // Only the length of this list reaches the label: three places show "3", and two after the
    // pop_back() below.
    mine->artifactLocationList = {Vector3(3.5f, -20.5f), Vector3(10.5f, -60.5f), Vector3(90.5f, -100.5f)};
    auto* labels = GameObject::Create("DepthLabels")->AddComponent<UIDepthLabelUpdate>();
    labels->depthText = Label("DepthText");
    labels->depthTextGO = labels->depthText->gameObject();
    labels->artifactsRemainingText = Label("ArtifactsRemainingText");
    labels->artifactsRemainingGO = labels->artifactsRemainingText->gameObject();

    engine.Step();
    // The test never sets pm; the label component has to find the player by itself.
    EXPECT_EQ(labels->pm.get(), player);
    EXPECT_EQ(labels->depthText->text, "7");
    EXPECT_EQ(labels->artifactsRemainingText->text, "3");
    // Hidden until the map is shown.
    EXPECT_FALSE(labels->depthTextGO->activeSelf());
    EXPECT_FALSE(labels->artifactsRemainingGO->activeSelf());

    player->playerDepth = 112;
    mine->artifactLocationList.pop_back();
    // Both label objects are still switched off here, yet their texts must follow, so that the map
    // opens with current numbers.
    engine.Step();
    EXPECT_EQ(labels->depthText->text, "112");
    EXPECT_EQ(labels->artifactsRemainingText->text, "2");

    // Showing and hiding act at once, with no step in between.
    labels->ShowDepthLabel();
    EXPECT_TRUE(labels->depthTextGO->activeSelf());
    EXPECT_TRUE(labels->artifactsRemainingGO->activeSelf());
    labels->HideDepthLabel();
    EXPECT_FALSE(labels->depthTextGO->activeSelf());
    EXPECT_FALSE(labels->artifactsRemainingGO->activeSelf());
}

// The ragdoll label fed one reading of the ragdoll per frame, as its late update does.
class RagdollLabel : public ::testing::Test {
protected:
    RagdollLabel() {
        GameObject* title = GameObject::Create("RagdollTitle");
        // Starts hidden, so a title that is seen was switched on by the label.
        title->SetActive(false);
        label = GameObject::Create("RagdollLabel")->AddComponent<UIRagdollDistLabelUpdate>();
        label->titleTextGO = title;
        label->valueText = Label("RagdollValue");
        label->activationThreshold = 5.0f;
    }

    void Frames(int n, bool ragdollEnabled, float distance) {
        for (int i = 0; i < n; ++i) {
            // The step comes before the reading, so a clearing that falls due in a frame runs
            // before that frame's ShowFlight().
            engine.Step();
            label->ShowFlight(ragdollEnabled, distance);
        }
    }
    bool TitleShown() const { return label->titleTextGO->activeSelf(); }
    const std::string& Value() const { return label->valueText->text; }

    // Declared before the engine, so it is destroyed after it and still captures what the engine
    // logs while shutting down.
    LogCapture logs;  // no player model in these tests
    Engine engine;
    UIRagdollDistLabelUpdate* label;
};

TEST_F(RagdollLabel, ShowsOnlyFlightsBeyondTheThreshold) {
    struct Case {
        bool ragdollEnabled;
        float distance;
        bool shown;
        const char* value;
    };
    // The threshold itself does not count: 5.0 stays hidden and 5.01 shows. Values are rounded to
    // two decimals, so 12.346 reads "12.35". With the ragdoll off, even 20 shows nothing.
    for (Case c : std::vector<Case>{{true, 5.0f, false, ""},
                                    {true, 5.01f, true, "5.01 METERS"},
                                    {true, 12.346f, true, "12.35 METERS"},
                                    {true, 1000.0f, true, "1000.00 METERS"},
                                    {false, 20.0f, false, ""}}) {
        SCOPED_TRACE(testing::Message() << c.ragdollEnabled << " " << c.distance);
        // One label serves all the rows, so the title and text left by the row before are cleared
        // by hand.
        label->titleTextGO->SetActive(false);
        label->valueText->text.clear();
        Frames(1, c.ragdollEnabled, c.distance);
        EXPECT_EQ(TitleShown(), c.shown);
        EXPECT_EQ(Value(), c.value);
    }
}

TEST_F(RagdollLabel, ClearsTwoSecondsAfterTheFlight) {
    Frames(10, true, 8.0f);
    ASSERT_TRUE(TitleShown());
    EXPECT_FALSE(label->isDeactivating);
    Frames(114, false, 8.0f);  // 1.9 seconds after the flight
    EXPECT_TRUE(label->isDeactivating);
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(Value(), "8.00 METERS");
    // 114 + 8 = 122 frames, just past the 120 that make two seconds.
    Frames(8, false, 8.0f);
    EXPECT_FALSE(TitleShown());
    EXPECT_EQ(Value(), "0.0 METERS");
}

TEST_F(RagdollLabel, AnEarlierClearingIsNotCancelledByANewFlight) {
    Frames(10, true, 8.0f);
    Frames(60, false, 0.0f);
    // A second, short flight a second later: the clearing of the first still comes 2 seconds after
    // the first flight, not 2 seconds after the second.
    Frames(30, true, 9.0f);
    // 60 + 30 + 25 = 115 frames since the first flight ended, still under 120. The zero distance
    // passed with the ragdoll off must not replace the 9.00 on display.
    Frames(25, false, 0.0f);
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(Value(), "9.00 METERS");
    // Now 125 frames after the first flight but only 35 after the second, so only the first
    // flight's clearing can be the cause.
    Frames(10, false, 0.0f);
    EXPECT_FALSE(TitleShown());
    EXPECT_EQ(Value(), "0.0 METERS");
}

TEST(RagdollLabelOnTheModel, ShowsTheRagdollsFlightAndClearsAfterIt) {
    LogCapture logs;  // a bare model: no controller, animator or hub
    Engine engine;
    GameObject* model = GameObject::Create("Model");
    auto* animator = model->AddComponent<PlayerModelAnimator>();
    GameObject* root = GameObject::Create("Root");
    root->transform()->SetParent(model->transform(), false);
    animator->root = root->transform();
    GameObject* title = GameObject::Create("RagdollTitle");
    title->SetActive(false);
    auto* label = GameObject::Create("RagdollLabel")->AddComponent<UIRagdollDistLabelUpdate>();
    // From here the label takes its readings from the animator; the test makes no ShowFlight()
    // call.
    label->playerAnimator = animator;
    label->titleTextGO = title;
    label->valueText = Label("RagdollValue");
    label->activationThreshold = 5.0f;
    engine.Step();

    // The body flies a unit a frame.
    animator->EnableRagdoll();
    for (int frame = 1; frame <= 8; ++frame) {
        root->transform()->SetPosition(Vector3(static_cast<float>(frame), 0.0f, 0.0f));
        engine.Step();
        // At a unit a frame, the title stays hidden through frame 5 and first shows at frame 6.
        EXPECT_EQ(title->activeSelf(), animator->distanceTravelled() > 5.0f) << "frame " << frame;
    }
    EXPECT_EQ(label->valueText->text, "8.00 METERS");
    animator->DisableRagdoll();
    // 125 frames are a little over two seconds, enough for the clearing to run.
    engine.RunFrames(125);
    EXPECT_FALSE(title->activeSelf());
    EXPECT_EQ(label->valueText->text, "0.0 METERS");
}

TEST(LevelFollower, PinsXAndYWithOffsetsAtAFixedZ) {
    Engine engine;
    GameObject* followed = GameObject::Create("Character");
    followed->transform()->SetPosition(Vector3(3.0f, -7.0f, 2.0f));
    auto* follower = GameObject::Create("Flashlight")->AddComponent<PlayerFollow_XY>();
    follower->transformToFollow = followed->transform();
    follower->x_offset = 1.0f;
    follower->y_offset = 0.5f;
    engine.Step();
    // 3 + 1 = 4 and -7 + 0.5 = -6.5; z is 5 whatever the followed object's z, here 2 and below -3.
    EXPECT_EQ(follower->transform()->position(), Vector3(4.0f, -6.5f, 5.0f));
    followed->transform()->SetPosition(Vector3(-20.0f, -90.0f, -3.0f));
    engine.Step();
    EXPECT_EQ(follower->position, Vector3(-19.0f, -89.5f, 5.0f));
    // The position field and the transform must agree after the step.
    EXPECT_EQ(follower->transform()->position(), follower->position);
}

}  // namespace
}  // namespace lodestar
