/*
 * These tests feed touches, pointer events and keys to three input sources and check the values
 * they offer the controller, as well as the shots, sounds and display changes they set off. The
 * first two sources sit together on one character and both run in every frame, so a key can act on
 * both. Calls such as JoystickMove change values at once, while injected touches and keys are seen
 * at the next step. Many tests count frames of 0.02 s against time windows, so a different step
 * length would change their results.
 */
#include "MovementTestWorld.h"

#include "movement/CharacterTouchControls.h"
#include "movement/SimpleCharacterInput.h"
#include "movement/TouchController.h"
#include "movement/TouchControllerButton.h"
#include "movement/TouchControlsKeyboard.h"
#include "platform/core/Paths.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SaveTestFolder.h"
#include "platform/services/Settings.h"
#include "platform/ui/PointerEventData.h"
#include "player/PlayerInventory.h"
#include "player/SimpleHealth.h"
#include "ui/UIManager_Inventory.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lodestar {
namespace {

// Only the finger and the position are filled in; the other fields keep their defaults.
PointerEventData Pointer(int finger, Vector2 at) {
    PointerEventData pointer;
    pointer.pointerId = finger;
    pointer.position = at;
    return pointer;
}

// A health component that remembers how each death was asked for.
class RecordingHealth : public SimpleHealth {
public:
    // One entry for each call, in order: true means the death went straight into the ragdoll.
    std::vector<bool> deaths;
    void Die(bool ragdoll) override {
        // The call is noted first and then passed on, so the health really drops and can be
        // checked too.
        deaths.push_back(ragdoll);
        SimpleHealth::Die(ragdoll);
    }
};

// The character at rest on the open floor with the player's own input sources, at the game's step
// (0.02 s), a main camera over the screen, the display's indicators, the inventory bar and a hub
// that owns an inventory.
class InputWorld : public MovementWorld {
protected:
    InputWorld() : MovementWorld(0.02f) {}
    // Everything is created within one build scope instead of through the base's Build, because
    // the character needs the player's own sources and not the test input. BuildHub has to come
    // before the lines that hang indicators on hud.
    void SetUp() override {
        CharacterFixture fixture;
        std::string error;
        ASSERT_TRUE(CharacterFixture::Parse(kOpenFloor, fixture, error));
        BuildScope build;
        fixture.Build();
        character = BuildCharacter(fixture.StartPosition());
        controller = character->GetComponent<RaycastCharacterController>();
        touch = AddPlayerInput(character);
        keyboard = character->GetComponent<SimpleCharacterInput>();
        health = character->AddComponent<RecordingHealth>();
        BuildHub();
        hud->JetpackOn = GameObject::Create("JetpackOn");
        hud->AutoMineX = GameObject::Create("AutoMineX");
        GameObject::Create("InventoryBar")->AddComponent<UIManager_Inventory>();
        GameObject* eye = GameObject::Create("Main Camera");
        // The tag marks this camera as the main one, through which a finger's screen position is
        // turned into a place in the world.
        eye->tag = "MainCamera";
        eye->transform()->SetPosition(Vector3(7.0f, -4.0f, -10.0f));
        camera = eye->AddComponent<Camera>();
    }
    // Faces right, so the laser may fire.
    void FaceRight() {
        Step();
        touch->JoystickMove(Vector2(1.0f, 0.0f));
        Step();
        touch->JoystickMoveEnd();
        Step();
        ASSERT_EQ(controller->CurrentDirection(), 1);
    }
    // Without one of these in the inventory, any hold of the laser button ends in a normal shot.
    void OwnLaserCharge() {
        player->inventory->inventory[static_cast<size_t>(InventoryItem_Enum::MiningLaserCharge)].num = 1;
    }
    // The laser button held for `presses` frames after the frame it went down.
    void HoldLaser(int presses) {
        touch->MineLaserButtonDown();
        Step();
        for (int i = 0; i < presses; ++i) {
            touch->MineLaserButtonPress();
            Step();
        }
    }
    // Counts add up until the sounds are cleared, so tests with several cases clear them first.
    int Played(const char* group) { return Sounds().Count(group); }

    CharacterTouchControls* touch = nullptr;
    SimpleCharacterInput* keyboard = nullptr;
    RecordingHealth* health = nullptr;
    Camera* camera = nullptr;
};

// The dead zone works on each axis and not on the length of the push: (0.4, -0.4) is 0.57 long and
// gives nothing, while (0, -0.51) gets through. Values beyond it are passed on unscaled. Dropping
// starts below -0.5, as -0.5 itself does not drop and -0.51 does.
TEST_F(InputWorld, TheStickHasADeadZoneAndPushedDownAsksToDrop) {
    struct Case {
        Vector2 move;
        // When set, pushing down is not enough to drop, so even -0.9 leaves the drop flag off.
        bool jumpAndDownForDrop;
        float x, y;
        bool drop;
    } cases[] = {
        {{0.3f, 0.3f}, false, 0.0f, 0.0f, false},       {{0.4f, -0.4f}, false, 0.0f, 0.0f, false},
        {{0.41f, -0.41f}, false, 0.41f, -0.41f, false}, {{-1.0f, -0.5f}, false, -1.0f, -0.5f, false},
        {{0.0f, -0.51f}, false, 0.0f, -0.51f, true},    {{0.0f, -0.9f}, true, 0.0f, -0.9f, false},
    };
    for (const Case& c : cases) {
        touch->jumpAndDownForDrop = c.jumpAndDownForDrop;
        touch->JoystickMove(c.move);
        EXPECT_FLOAT_EQ(touch->x(), c.x) << c.move.x << "," << c.move.y;
        EXPECT_FLOAT_EQ(touch->y(), c.y) << c.move.x << "," << c.move.y;
        EXPECT_FLOAT_EQ(touch->headLookY(), c.move.y) << "the head looks with the raw stick";
        EXPECT_EQ(touch->dropFromPlatform(), c.drop) << c.move.x << "," << c.move.y;
        Step();
        EXPECT_FALSE(touch->dropFromPlatform()) << "cleared at the source's next step";
    }
    touch->JoystickMoveEnd();
    EXPECT_EQ(Vector2(touch->x(), touch->y()), Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(touch->headLookY(), 0.0f);
}

TEST_F(InputWorld, TapZonesByFingerPosition) {
    hud->tapControls = true;
    // Outside the centre zone the larger of the two distances decides and a tie goes to the
    // vertical: (0.5, 0.5) is up, while (0.6, 0.5) is right. The centre reaches higher than it
    // reaches down, as 0.29 is still inside and -0.15 is already down.
    struct Case {
        float tx, ty;  // -1..1 over the screen
        float x, y;
        bool mines;  // with auto-mine on
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, false},   {0.14f, 0.29f, 0.0f, 0.0f, false}, {-0.14f, -0.09f, 0.0f, 0.0f, false},
        {0.0f, 0.32f, 0.0f, 1.0f, true},   {0.5f, 0.5f, 0.0f, 1.0f, true},    {-0.6f, 0.7f, 0.0f, 1.0f, true},
        {0.1f, -0.15f, 0.0f, -1.0f, true}, {-0.5f, -0.5f, 0.0f, -1.0f, true}, {0.6f, 0.5f, 1.0f, 0.0f, true},
        {0.9f, -0.8f, 1.0f, 0.0f, true},   {-0.6f, 0.5f, -1.0f, 0.0f, true},  {-0.16f, 0.0f, -1.0f, 0.0f, true},
    };
    for (bool autoMine : {true, false}) {
        hud->tapAutoMine = autoMine;
        for (const Case& c : cases) {
            // Turns the -1..1 position into pixels of a 1280 x 720 screen: 0.5 across becomes 960
            // and 0.5 up becomes 540.
            Vector2 at((c.tx + 1.0f) * 0.5f * 1280.0f, (c.ty + 1.0f) * 0.5f * 720.0f);
            // The finger is given twice because the source uses both: the pointer event says which
            // finger to follow, and the list of touches says where it is in each frame.
            Keys().InjectTouch(3, TouchPhase::Began, at);
            touch->PointerDown(Pointer(3, at));
            // Clearing the flag here makes sure that what is read after the step was set by the
            // step itself and not by the pointer event.
            touch->SetMineButtonDown(false);
            Step();
            EXPECT_FLOAT_EQ(touch->x(), c.x) << c.tx << "," << c.ty;
            EXPECT_FLOAT_EQ(touch->y(), c.y) << c.tx << "," << c.ty;
            EXPECT_FLOAT_EQ(touch->headLookY(), c.y);
            // Auto-mine swings in each of the four directions but not in the centre zone, where no
            // direction is given.
            EXPECT_EQ(touch->mineButtonDown(), c.mines && autoMine) << c.tx << "," << c.ty;
            Keys().InjectTouch(3, TouchPhase::Ended, at);
            touch->PointerUp();
            EXPECT_EQ(touch->touchID, -1);
            EXPECT_EQ(Vector2(touch->x(), touch->y()), Vector2(0.0f, 0.0f));
            Step(40);  // past the tap interval, so the next touch is a first tap again
        }
    }
}

TEST_F(InputWorld, SlidingTheFingerChangesDirectionAndTheJoystickSchemeIgnoresIt) {
    hud->tapControls = true;
    Vector2 right(1200.0f, 360.0f), left(80.0f, 360.0f);
    Keys().InjectTouch(2, TouchPhase::Began, right);
    touch->PointerDown(Pointer(2, right));
    Step();
    EXPECT_FLOAT_EQ(touch->x(), 1.0f);
    // There is no new pointer event: the source follows the finger it already has and works out
    // the zone again.
    Keys().InjectTouch(2, TouchPhase::Moved, left);
    Step();
    EXPECT_FLOAT_EQ(touch->x(), -1.0f);
    Keys().InjectTouch(2, TouchPhase::Ended, left);
    Step();
    EXPECT_FLOAT_EQ(touch->x(), -1.0f) << "a finger gone from the touches leaves the values until PointerUp";
    touch->PointerUp();
    EXPECT_FLOAT_EQ(touch->x(), 0.0f);

    // With tap controls off the same press is not taken up. The finger number stays at -1, so
    // there is nothing to follow in later frames.
    hud->tapControls = false;
    Keys().InjectTouch(2, TouchPhase::Began, right);
    touch->PointerDown(Pointer(2, right));
    Step();
    EXPECT_EQ(touch->touchID, -1);
    EXPECT_FLOAT_EQ(touch->x(), 0.0f);
}

// The inventory bar refuses each placement with the Negative sound, so counting that sound counts
// the attempts.
TEST_F(InputWorld, ADoubleTapPlacesOneItemUntilTheNextDoubleTap) {
    hud->tapControls = true;
    struct Case {
        const char* zone;
        // In pixels: 700 is near the top edge, and 380 is just above the middle, inside the centre
        // zone.
        Vector2 at;
    } cases[] = {{"up: a ladder", {640.0f, 700.0f}}, {"centre: a support", {640.0f, 380.0f}}};
    for (const Case& c : cases) {
        Sounds().Clear();
        // These are running totals after each tap, not counts for each tap, so a repeated number
        // means that the tap placed nothing.
        std::vector<int> placed;
        for (int tap = 1; tap <= 5; ++tap) {
            Keys().InjectTouch(4, TouchPhase::Began, c.at);
            touch->PointerDown(Pointer(4, c.at));
            Step(5);  // held: evaluated every frame, placing nothing more
            placed.push_back(Played("Negative"));
            Keys().InjectTouch(4, TouchPhase::Ended, c.at);
            touch->PointerUp();
            Step(2);
        }
        // Taps 2 and 4 are doubles; 3 and 5 re-arm. The bar refuses while the inventory has no use.
        EXPECT_EQ(placed, (std::vector<int>{0, 1, 1, 2, 2})) << c.zone;
        // Waiting 0.8 s keeps the first tap in the next zone from pairing with the fifth one here.
        Step(40);
    }
    Sounds().Clear();
    Keys().InjectTouch(4, TouchPhase::Began, Vector2(640.0f, 20.0f));
    touch->PointerDown(Pointer(4, Vector2(640.0f, 20.0f)));
    Step();
    Keys().InjectTouch(4, TouchPhase::Ended, Vector2(640.0f, 20.0f));
    Step();
    Keys().InjectTouch(4, TouchPhase::Began, Vector2(640.0f, 20.0f));
    Step();
    EXPECT_EQ(Played("Negative"), 0) << "a double tap in the down zone places nothing";
}

TEST_F(InputWorld, TheMineButtonMinesOrTogglesAutoMineByScheme) {
    touch->MineButtonDown();
    EXPECT_TRUE(touch->mineButtonDown());
    // The press call ends the down phase and begins the held one, so down is true only between the
    // two calls.
    touch->MineButtonPress();
    EXPECT_FALSE(touch->mineButtonDown());
    EXPECT_TRUE(touch->mineButtonHeld());
    touch->MineButtonUp();
    EXPECT_FALSE(touch->mineButtonHeld());

    // The save folder is made before the toggle, because switching auto-mine also writes the
    // choice to the global save.
    SaveTestFolder folder;
    hud->tapControls = true;
    hud->tapAutoMine = false;
    touch->MineButtonDown();
    EXPECT_FALSE(touch->mineButtonDown());
    EXPECT_TRUE(hud->tapAutoMine);
    EXPECT_TRUE(hud->AutoMineX->activeSelf());
    // The comparison with a filled optional asks for two things, that a value was saved and that
    // it is true. A saved false would also count as present.
    EXPECT_EQ(SaveStore::LoadBool("global.dat?tag=tapControlsAutoMine"), std::optional<bool>(true));
    touch->MineButtonPress();
    EXPECT_FALSE(touch->mineButtonHeld()) << "the press does nothing in the tap scheme";
    // In the tap scheme each button down flips the setting, so the second one switches auto-mine
    // and its mark off again.
    touch->MineButtonDown();
    EXPECT_FALSE(hud->AutoMineX->activeSelf());
}

TEST_F(InputWorld, ASecondJetpackPressWithinAQuarterSecondLatches) {
    struct Case {
        // Counted from one press to the next. The window is 0.25 s, so 12 frames, or 0.24 s, still
        // latch and 13 frames, or 0.26 s, do not.
        int framesBetween;  // at 0.02 s
        bool latches;
    } cases[] = {{5, true}, {12, true}, {13, false}, {20, false}};
    for (const Case& c : cases) {
        Step(20);  // any window from before has closed
        touch->JetpackButtonDown();
        Step();
        touch->JetpackButtonUp();
        // One frame has already passed between the press and the release, so it is taken off here.
        Step(c.framesBetween - 1);
        touch->JetpackButtonDown();
        Step();
        EXPECT_EQ(touch->jetpackToggleOn(), c.latches) << c.framesBetween;
        EXPECT_EQ(hud->JetpackOn->activeSelf(), c.latches) << "the indicator follows";
        touch->JetpackButtonUp();
        // The latch and the indicator are both put back, so the next case cannot inherit either of
        // them.
        touch->JetpackOff();
        hud->SetJetpackImage(false);
    }
}

TEST_F(InputWorld, PressesUnlatchTheJetpack) {
    // Waits 0.4 s so that the first press opens a new window; the second press comes one frame
    // later, well inside it.
    auto latch = [&] {
        Step(20);
        touch->JetpackButtonDown();
        Step();
        touch->JetpackButtonDown();
        Step();
        touch->JetpackButtonUp();
        ASSERT_TRUE(touch->jetpackToggleOn());
    };
    latch();
    // With the window closed again, the next press counts as a single one and not as the second
    // half of a pair.
    Step(20);
    touch->JetpackButtonDown();
    EXPECT_FALSE(touch->jetpackToggleOn()) << "a single press unlatches";
    EXPECT_FALSE(hud->JetpackOn->activeSelf());
    touch->JetpackButtonUp();

    latch();
    touch->JumpButtonDown();
    EXPECT_FALSE(touch->jetpackToggleOn());
    EXPECT_FALSE(touch->jumpButtonDown()) << "the press only unlatches";
    EXPECT_FALSE(hud->JetpackOn->activeSelf());
    // The jump button has to go up and down again, since the first press was used up by the
    // unlatching.
    touch->JumpButtonUp();
    touch->JumpButtonDown();
    EXPECT_TRUE(touch->jumpButtonDown()) << "the next press jumps";
}

// A shot template: a small body the laser launches.
GameObject* BuildShot() {
    // The name is how the tests find the shot among the other bodies. Gravity is off so that its
    // velocity stays what the launch gave it.
    GameObject* shot = GameObject::Create("Shot");
    shot->AddComponent<Rigidbody>()->SetUseGravity(false);
    return shot;
}

// A charged shot needs both a charge in the inventory and a long enough hold: 0.4 s is too short
// and 0.52 s is enough. Its strength is the hold time divided by 2 s and stops at 1, so 0.52 s
// gives 0.26 and 3 s gives 1.
TEST_F(InputWorld, TheLaserFiresNormalOrChargedShotsByHoldTime) {
    FaceRight();
    player->largeBulletPrefab = Prefab("ChargedShot", BuildShot);
    struct Case {
        const char* name;
        bool charge;
        int presses;  // 0.02 s each
        const char* shot;
        float fraction;
    } cases[] = {
        {"0.4 s, with the charge: a normal shot", true, 20, "MiningLaserFire", 0.0f},
        {"0.52 s is a charged shot of 0.26", true, 26, "BigMiningLaserFire", 0.26f},
        {"1 s: charged, half", true, 50, "BigMiningLaserFire", 0.5f},
        {"3 s: charged, full", true, 150, "BigMiningLaserFire", 1.0f},
        {"3 s without the charge: normal", false, 150, "MiningLaserFire", 0.0f},
    };
    for (const Case& c : cases) {
        player->inventory->inventory[static_cast<size_t>(InventoryItem_Enum::MiningLaserCharge)].num = c.charge ? 1 : 0;
        Sounds().Clear();
        HoldLaser(c.presses);
        touch->MineLaserButtonUp();
        EXPECT_EQ(Played(c.shot), 1) << c.name;
        // Together with the line above this shows that a release plays one firing sound and never
        // both kinds.
        EXPECT_EQ(Played("MiningLaserFire") + Played("BigMiningLaserFire"), 1) << c.name;
        EXPECT_FALSE(player->laserCharging) << c.name << ": every release stops the charge";
        if (c.fraction > 0.0f) {
            Rigidbody* shot = nullptr;
            for (Rigidbody* body : Object::FindObjectsOfType<Rigidbody>())
                if (body->gameObject()->name == "Shot") shot = body;
            ASSERT_NE(shot, nullptr);
            // The strength sets both size and speed: at 0.26 the shot has scale 0.26 and flies at
            // 20 x 0.26 = 5.2.
            EXPECT_NEAR(shot->transform()->localScale().x, c.fraction, 1e-4f) << c.name;
            EXPECT_NEAR(shot->velocity().x, 20.0f * c.fraction, 1e-3f) << c.name;
            // The shot is removed once measured, so that the search in the next case finds that
            // case's own shot.
            Object::Destroy(shot->gameObject());
        }
        // The laser flags stay up for 0.25 s after a release. These 0.4 s let them fall before the
        // next hold begins.
        Step(20);
    }
}

TEST_F(InputWorld, TheChargeStartsAfterAQuarterSecondAndCuesOnceWhenFull) {
    FaceRight();
    OwnLaserCharge();
    // Twelve frames are the last whole number below the 0.25 s after which charging starts; the
    // next press passes it.
    HoldLaser(12);  // 0.24 s
    EXPECT_EQ(Played("BigMiningLaserCharge"), 0);
    EXPECT_FALSE(player->laserCharging);
    touch->MineLaserButtonPress();
    Step();  // 0.26 s
    EXPECT_EQ(Played("BigMiningLaserCharge"), 1);
    EXPECT_TRUE(player->laserCharging);
    // The charge timer runs from the next frame and cues once it passes 2 s.
    for (int i = 0; i < 99; ++i) {
        touch->MineLaserButtonPress();
        Step();
    }
    // The 99 frames make 1.98 s on the charge timer, just short of the 2 s at which the cue
    // sounds.
    EXPECT_EQ(Played("Ding"), 0);
    EXPECT_FALSE(touch->mineLaserFullyCharged);
    // These frames pass the 2 s mark and go on for about another second, so a cue repeated in each
    // full frame would be counted many times.
    for (int i = 0; i < 51; ++i) {
        touch->MineLaserButtonPress();
        Step();
    }
    EXPECT_EQ(Played("Ding"), 1);
    EXPECT_EQ(Played("BigMiningLaserCharge"), 1) << "charging already: no new start";
    touch->MineLaserButtonUp();
    EXPECT_EQ(Played("BigMiningLaserFire"), 1);
}

TEST_F(InputWorld, LaserFlagsOutliveTheReleaseByAQuarterSecond) {
    FaceRight();
    HoldLaser(10);
    ASSERT_EQ(controller->MineState(), CharacterMineState::MINELASERFORWARD);
    touch->MineLaserButtonUp();
    // The flags fall at 0.25 s. Frame 12 is just before that and frame 13 just after, so the two
    // checks close in on the limit.
    Step(12);  // 0.24 s
    EXPECT_TRUE(touch->mineLaserButtonHeld());
    EXPECT_EQ(controller->MineState(), CharacterMineState::MINELASERFORWARD);
    Step();  // 0.26 s
    EXPECT_FALSE(touch->mineLaserButtonHeld());
    EXPECT_FALSE(touch->mineLaserButtonDown());
    EXPECT_FALSE(touch->mineLaserButtonUp);
    // The flags fell during the step before, so the controller gets one more step to act on them.
    Step();
    EXPECT_EQ(controller->MineState(), CharacterMineState::IDLE);
}

// A shot needs a living player who faces left or right. The three releases differ only in those
// conditions, so the single shot at the end belongs to the last one.
TEST_F(InputWorld, ADeadOrUnturnedPlayerFiresNothing) {
    OwnLaserCharge();
    GameObject* muzzle = GameObject::Create("LaserRight");
    muzzle->transform()->SetPosition(Vector3(9.0f, -5.5f, 0.0f));
    player->mineLaserRightGO = muzzle;
    player->normalBulletPrefab = Prefab("Shot", BuildShot);
    // FaceRight has not been called yet, so the character still has no facing.
    touch->MineLaserButtonDown();
    touch->MineLaserButtonUp();
    EXPECT_EQ(Played("MiningLaserFire"), 0) << "facing neither way";
    FaceRight();
    player->playerDead = true;
    touch->MineLaserButtonUp();
    EXPECT_EQ(Played("MiningLaserFire"), 0);
    EXPECT_FALSE(player->ChargeBulletStart());
    player->playerDead = false;
    // No hold comes before this release, so it is a normal shot although a charge is owned.
    touch->MineLaserButtonUp();
    ASSERT_EQ(Played("MiningLaserFire"), 1);
    std::vector<Rigidbody*> shots;
    // No step runs between the release and these checks, so position and velocity are still those
    // of the launch.
    for (Rigidbody* body : Object::FindObjectsOfType<Rigidbody>())
        if (body->gameObject()->name == "Shot") shots.push_back(body);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0]->transform()->position().x, 9.25f, 1e-4f) << "a quarter cell ahead of the muzzle";
    EXPECT_NEAR(shots[0]->velocity().x, 5.0f + controller->Velocity().x, 1e-4f) << "with the miner's own speed";
}

TEST_F(InputWorld, TheElevatorButtonsHoldTheirValues) {
    touch->ElevatorUpButtonDown();
    // Both buttons are pressed together: neither cancels the other, and each value falls only with
    // its own button.
    touch->ElevatorDnButtonDown();
    EXPECT_TRUE(touch->elevatorUp());
    EXPECT_TRUE(touch->elevatorDown());
    Step(3);
    EXPECT_TRUE(touch->elevatorUp()) << "held until the button lifts";
    touch->ElevatorUpButtonUp();
    touch->ElevatorDnButtonUp();
    EXPECT_FALSE(touch->elevatorUp());
    EXPECT_FALSE(touch->elevatorDown());
}

class KeyboardInput : public InputWorld {
protected:
    // An injected key stays down until it is released, and the sources see the change at the next
    // step.
    void Hold(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) Keys().InjectKey(key, true);
    }
    void Release(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) Keys().InjectKey(key, false);
    }
};

TEST_F(KeyboardInput, KeysSetTheValues) {
    using K = KeyCode;
    struct Case {
        std::initializer_list<KeyCode> keys;
        float x, y;
        // What each key set should give. W and S together count as up, and the down keys also ask
        // to drop because jumpAndDownForDrop is off here.
        bool up, down, jetpack, mine, drop;
    } cases[] = {
        {{K::D}, 0.5f, 0.0f, false, false, false, false, false},
        {{K::LeftArrow}, -0.5f, 0.0f, false, false, false, false, false},
        {{K::W}, 0.0f, 1.0f, false, false, false, false, false},
        {{K::DownArrow}, 0.0f, -1.0f, false, false, false, false, true},
        {{K::W, K::S}, 0.0f, 1.0f, false, false, false, false, false},
        {{K::O}, 0.0f, 0.0f, true, false, false, false, false},
        {{K::L}, 0.0f, 0.0f, false, true, false, false, false},
        {{K::J}, 0.0f, 0.0f, false, false, true, false, false},
        {{K::RightShift, K::S}, 0.0f, -1.0f, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        Hold(c.keys);
        Step();
        EXPECT_FLOAT_EQ(keyboard->x(), c.x);
        EXPECT_FLOAT_EQ(keyboard->y(), c.y);
        EXPECT_EQ(keyboard->elevatorUp(), c.up);
        EXPECT_EQ(keyboard->elevatorDown(), c.down);
        EXPECT_EQ(keyboard->jetpackButtonHeld(), c.jetpack);
        EXPECT_EQ(keyboard->jetpackButtonDown(), c.jetpack) << "down on the first frame";
        EXPECT_EQ(keyboard->mineButtonHeld(), c.mine);
        EXPECT_EQ(keyboard->mineButtonDown(), c.mine);
        EXPECT_EQ(keyboard->dropFromPlatform(), c.drop);
        // In the second frame of the same hold the down values have to be gone while the held ones
        // stay.
        Step();
        EXPECT_FALSE(keyboard->jetpackButtonDown());
        EXPECT_FALSE(keyboard->mineButtonDown());
        EXPECT_EQ(keyboard->mineButtonHeld(), c.mine) << "still held";
        Release(c.keys);
        Step();
        EXPECT_FLOAT_EQ(keyboard->x(), 0.0f);
        EXPECT_FALSE(keyboard->mineButtonHeld());
    }
}

TEST_F(KeyboardInput, WithBothSidesHeldTheFirstKeepsGoing) {
    Hold({KeyCode::D});
    Step();
    // The letter keys and the arrows are the same two sides: D keeps the direction against A, and
    // once A leads, the right arrow cannot take over either.
    Hold({KeyCode::A});
    Step(3);
    EXPECT_FLOAT_EQ(keyboard->x(), 0.5f);
    Release({KeyCode::D});
    Step();
    EXPECT_FLOAT_EQ(keyboard->x(), -0.5f);
    Hold({KeyCode::RightArrow});
    Step();
    EXPECT_FLOAT_EQ(keyboard->x(), -0.5f) << "now left was first";
}

TEST_F(KeyboardInput, SpaceJumpsOrDropsAndTheHeadLooksOverTime) {
    Hold({KeyCode::Space});
    Step();
    EXPECT_TRUE(keyboard->jumpButtonDown());
    EXPECT_TRUE(keyboard->jumpButtonHeld());
    Step();
    EXPECT_FALSE(keyboard->jumpButtonDown());
    EXPECT_TRUE(keyboard->jumpButtonHeld());
    Release({KeyCode::Space});
    Step();

    // Now Space decides: alone it jumps, and with the down key held it drops instead, without a
    // jump.
    keyboard->jumpAndDownForDrop = true;
    Hold({KeyCode::S});
    Step();
    EXPECT_FALSE(keyboard->dropFromPlatform()) << "down alone does not drop";
    Hold({KeyCode::Space});
    Step();
    EXPECT_TRUE(keyboard->dropFromPlatform());
    EXPECT_FALSE(keyboard->jumpButtonDown());
    Release({KeyCode::Space, KeyCode::S});
    // The down key has also tilted the head. It has to be level again, because the ramp measured
    // below starts from 0.
    Step(20);
    ASSERT_FLOAT_EQ(keyboard->headLookY(), 0.0f);

    Hold({KeyCode::UpArrow});
    Step(10);
    // The head moves 3 units a second, or 0.06 a frame: ten frames give 0.6. Twenty would give 1.2
    // but stop at 1, and on the way back 1 - 0.6 = 0.4 stops at 0.
    EXPECT_NEAR(keyboard->headLookY(), 10 * 3.0f * 0.02f, 1e-4f);
    Step(10);
    EXPECT_FLOAT_EQ(keyboard->headLookY(), 1.0f);
    Release({KeyCode::UpArrow});
    Step(10);
    EXPECT_NEAR(keyboard->headLookY(), 0.4f, 1e-4f);
    Step(10);
    EXPECT_FLOAT_EQ(keyboard->headLookY(), 0.0f) << "not past level";
}

TEST_F(KeyboardInput, TheDebugKillKeyNeedsTheSetting) {
    // The process number in the name keeps test runs at the same time from sharing a folder.
    std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("lodestar-keys-" + std::to_string(::getpid()));
    std::filesystem::create_directories(config);
    Paths::SetConfigDir(config);
    // The settings are read again after the switch, so they come from the empty folder and show
    // the default.
    Settings::Reload();
    for (RaycastCharacterInput* source :
         {static_cast<RaycastCharacterInput*>(touch), static_cast<RaycastCharacterInput*>(keyboard)}) {
        controller->characterInput = source;
        Hold({KeyCode::R});
        Step(3);
        EXPECT_TRUE(health->deaths.empty()) << "off by default";
        // The key is let go so that the next source sees it go down afresh.
        Release({KeyCode::R});
        Step();
    }
    Settings::SetBool("debugKeys", true);
    Hold({KeyCode::R});
    Step();
    // One press gives two deaths because both sources watch the key, whichever of them the
    // controller is using.
    EXPECT_EQ(health->deaths, (std::vector<bool>{true, true})) << "both sources, straight into the ragdoll";
    EXPECT_EQ(health->Health(), 0);
    Release({KeyCode::R});
    // The path goes back first and the settings are reloaded after it, so that later tests do not
    // work with values from this folder, which is removed last.
    Paths::Reset();
    Settings::Reload();
    std::filesystem::remove_all(config);
}

TEST_F(KeyboardInput, KeysWorkTheTouchControls) {
    Hold({KeyCode::RightArrow, KeyCode::UpArrow});
    Step();
    // On the touch source a direction key gives the full 1, where the keyboard source gives 0.5.
    EXPECT_FLOAT_EQ(touch->x(), 1.0f);
    EXPECT_FLOAT_EQ(touch->y(), 1.0f);
    Release({KeyCode::RightArrow, KeyCode::UpArrow});
    Step();
    EXPECT_FLOAT_EQ(touch->x(), 0.0f);
    touch->JoystickMove(Vector2(-0.8f, 0.0f));  // the on-screen stick, with no key held
    Step();
    EXPECT_FLOAT_EQ(touch->x(), -0.8f) << "the keys leave the on-screen stick alone";
    touch->JoystickMoveEnd();

    // J twice quickly latches the jetpack, as a double tap does.
    Hold({KeyCode::J});
    Step();
    Release({KeyCode::J});
    // The second press comes 4 frames, or 0.08 s, after the first, well inside the 0.25 s for
    // latching.
    Step(3);
    Hold({KeyCode::J});
    Step();
    EXPECT_TRUE(touch->jetpackToggleOn());
    EXPECT_TRUE(touch->jetpackButtonHeld() || touch->jetpackButtonDown());
    Release({KeyCode::J});
    Step();
    EXPECT_FALSE(touch->jetpackButtonHeld());

    Hold({KeyCode::Space});
    Step();
    EXPECT_FALSE(touch->jetpackToggleOn()) << "jump unlatches";
    Release({KeyCode::Space});
    Step();

    // Right Shift mines in either scheme; K holds the laser and fires a charged shot at release.
    hud->tapControls = true;
    Hold({KeyCode::RightShift});
    Step();
    EXPECT_TRUE(touch->mineButtonDown());
    Step();
    EXPECT_TRUE(touch->mineButtonHeld());
    Release({KeyCode::RightShift});
    Step();
    EXPECT_FALSE(touch->mineButtonHeld());

    FaceRight();
    OwnLaserCharge();
    Hold({KeyCode::K});
    // These 60 frames are 1.2 s, enough for the charge to start and for the release to fire a
    // charged shot.
    Step(60);
    EXPECT_TRUE(touch->mineLaserButtonHeld());
    EXPECT_TRUE(player->laserCharging);
    Release({KeyCode::K});
    Step();
    EXPECT_EQ(Played("BigMiningLaserFire"), 1);

    Hold({KeyCode::O});
    Step();
    EXPECT_TRUE(touch->elevatorUp());
    // One key goes up and the other down before the same step, so the values have to change over
    // within one frame.
    Release({KeyCode::O});
    Hold({KeyCode::L});
    Step();
    EXPECT_FALSE(touch->elevatorUp());
    EXPECT_TRUE(touch->elevatorDown());
}

// Three on-screen buttons in the world, seen by the main camera.
class TouchControllerInput : public InputWorld {
protected:
    // The base set-up comes first, since it makes the camera that ScreenOf needs. The pad then
    // gets a build scope of its own.
    void SetUp() override {
        InputWorld::SetUp();
        BuildScope build;
        GameObject* pad = GameObject::Create("Pad");
        source = pad->AddComponent<TouchController>();
        source->allowRun = true;
        left = AddButton(pad, TouchControllerButtonType::LEFT, Vector3(4.0f, -6.0f, 0.0f));
        right = AddButton(pad, TouchControllerButtonType::RIGHT, Vector3(6.0f, -6.0f, 0.0f));
        jump = AddButton(pad, TouchControllerButtonType::JUMP, Vector3(10.0f, -6.0f, 0.0f));
        run = AddButton(pad, TouchControllerButtonType::RUN, Vector3(8.0f, -6.0f, 0.0f));
    }
    TouchControllerButton* AddButton(GameObject* pad, TouchControllerButtonType type, Vector3 at) {
        GameObject* go = GameObject::Create("Button");
        // The source looks for buttons on the UI layer, so one on another layer would not be hit.
        go->layer = LayerMask::NameToLayer("UI");
        go->transform()->SetParent(pad->transform());
        go->transform()->SetPosition(at);
        // The buttons are 1.5 wide and their centres 2 apart. That leaves gaps of 0.5, so a finger
        // is never on two of them.
        go->AddComponent<BoxCollider>()->SetSize(Vector3(1.5f, 1.5f, 1.0f));
        go->AddComponent<SpriteRenderer>();
        auto* button = go->AddComponent<TouchControllerButton>();
        button->type = type;
        // The names stand in for pictures, so that Look can tell which of the two is shown.
        button->normalTexture.name = "normal";
        button->heldTexture.name = "held";
        return button;
    }
    // The screen position is worked out from the button's place in the world, so the tests still
    // hold when a button or the camera is moved.
    Vector2 ScreenOf(TouchControllerButton* button) {
        Vector3 p = camera->WorldToScreenPoint(button->transform()->position());
        return Vector2(p.x, p.y);
    }
    static std::string Look(TouchControllerButton* button) {
        return button->GetComponent<SpriteRenderer>()->sprite.name;
    }
    TouchController* source = nullptr;
    TouchControllerButton *left = nullptr, *right = nullptr, *jump = nullptr, *run = nullptr;
};

TEST_F(TouchControllerInput, FingersOnButtonsGiveDirectionsJumpAndRun) {
    // Nothing registers the buttons by hand: the source finds the four children of the pad itself.
    EXPECT_EQ(source->buttons.size(), 4u);
    EXPECT_EQ(source->buttonLayer, LayerMask::NameToLayer("UI"));
    Keys().InjectTouch(1, TouchPhase::Began, ScreenOf(left));
    Keys().InjectTouch(2, TouchPhase::Began, ScreenOf(jump));
    Step();
    EXPECT_FLOAT_EQ(source->x(), -1.0f);
    EXPECT_TRUE(source->jumpButtonDown());
    EXPECT_TRUE(source->jumpButtonHeld());
    EXPECT_TRUE(left->isHeld);
    EXPECT_EQ(Look(left), "held");
    Step();
    EXPECT_FALSE(source->jumpButtonDown()) << "down only on the touch's first frame";
    EXPECT_TRUE(source->jumpButtonHeld());

    // Sliding onto another button lets go of the first.
    Keys().InjectTouch(1, TouchPhase::Moved, ScreenOf(right));
    Keys().InjectTouch(2, TouchPhase::Moved, ScreenOf(run));
    Step();
    EXPECT_FLOAT_EQ(source->x(), 2.0f) << "running doubles x";
    EXPECT_FALSE(left->isHeld);
    EXPECT_EQ(Look(left), "normal");
    EXPECT_FALSE(jump->isHeld);
    EXPECT_FALSE(source->jumpButtonHeld());

    // The finger is still on the run button, so only the permission changes, and x falls from 2 to
    // 1 at the next step.
    source->allowRun = false;
    Step();
    EXPECT_FLOAT_EQ(source->x(), 1.0f);
    Keys().InjectTouch(1, TouchPhase::Ended, ScreenOf(right));
    Keys().InjectTouch(2, TouchPhase::Ended, ScreenOf(run));
    Step();
    EXPECT_FLOAT_EQ(source->x(), 0.0f);
    EXPECT_FALSE(right->isHeld);
    // When a finger lifts, its link to a button goes too, so the same finger number can start
    // again on any button.
    EXPECT_TRUE(source->fingersToButtons.empty());
}

TEST_F(TouchControllerInput, TouchesOffTheButtonsGiveNothing) {
    // This point is near the top left corner, while the buttons lie below the middle of the view.
    // A finger that hits nothing gets no entry at all.
    Keys().InjectTouch(1, TouchPhase::Began, Vector2(20.0f, 700.0f));
    Step();
    EXPECT_FLOAT_EQ(source->x(), 0.0f);
    EXPECT_TRUE(source->fingersToButtons.empty());
}

}  // namespace
}  // namespace lodestar
