/*
 * Drives a placed elevator frame by frame through the character's touch controls and checks what
 * the car, its rider, the sounds and the on-screen buttons do. Setup puts the top piece at row 48,
 * so the 12 pieces reach down to row 59, and keeps pointers to the car and its holder. The riding
 * tests then board the car, press a button, step the engine and compare the car's height with a
 * row of the shaft. Input has to be given before the step that is to act on it, and sounds are
 * counted from the moment of boarding.
 */
#include "mine/BridgeBelow.h"
#include "mine/ElevatorPlatform.h"
#include "mine/ElevatorPlatformHolder.h"
#include "mine/MineWorkFixture.h"
#include "movement/CharacterTouchControls.h"
#include "movement/RaycastCharacterController.h"
#include "platform/anim/Animation.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/CharacterBuilder.h"
#include "ui/UIManager_HUD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lodestar {
namespace {

constexpr int kRow = 48, kCol = 60;

// A shaft of 12 pieces built into the worked mine from (kRow, kCol) down, a tunnel into the side of its
// top piece, the game's character with its touch controls (tap scheme, so a chime's pointer-up shows
// as a released finger) and a heads-up display with the two elevator buttons.
class Elevator : public MineWork {
protected:
    void SetUp() override {
        MineWork::SetUp();
        // Opens columns 56 to 59 beside the top piece. The character is built at column 57, so it
        // starts in the open and three columns away from the car instead of on it.
        for (int c = kCol - 4; c < kCol; ++c) Empty(kRow, c);
        ASSERT_TRUE(manager->PlaceElevatorAtIndex({kRow, kCol}, PlayerInventory::ELEVATOR_SIZE));
        {
            BuildScope build;
            hud = GameObject::Create("HUD")->AddComponent<UIManager_HUD>();
            hud->tapControls = true;
            hud->ElevatorUpButton = GameObject::Create("ElevatorUpButton");
            hud->ElevatorDownButton = GameObject::Create("ElevatorDownButton");
            character = BuildCharacter(ts().WorldPositionFromTileIndex(kRow, kCol - 3));
            controller = character->GetComponent<RaycastCharacterController>();
            touch = character->AddComponent<CharacterTouchControls>();
            controller->touchControls = touch;
        }
        // The fixture's own character is replaced, so the player must point at the new one and at
        // its controller before the engine steps again.
        Object::Destroy(player->characterGO.get());
        player->characterGO = character;
        player->controller = controller;
        engine.Step();
        engine.Step();
        // Both are children of the top piece's object, so these raw pointers are good only as long
        // as that piece stands.
        holder = TopObject()->GetComponentInChildren<ElevatorPlatformHolder>();
        car = TopObject()->GetComponentInChildren<ElevatorPlatform>();
        ASSERT_NE(car, nullptr);
    }

    GameObject* TopObject() const { return ts().GetTile(kRow, kCol)->gameObject.get(); }
    float CarY() const { return car->transform()->position().y; }
    // The car's height at a row of the shaft, rows counted from the top piece.
    float HeightAt(int rowsDown) const { return car->maxHeight - static_cast<float>(rowsDown); }
    // Standing on the car, wherever it is.
    void BoardCar() {
        // Moving the character there does not make it a rider by itself; the car takes it up
        // during a later step, so up to ten frames are allowed. The velocity is cleared so that an
        // earlier fall does not carry it off again. A failed assertion here leaves only this
        // helper, not the calling test.
        character->transform()->SetPosition(car->transform()->position());
        controller->SetVelocity(Vector2(0.0f, 0.0f));
        for (int frame = 0; frame < 10 && !car->ch; ++frame) engine.Step();
        ASSERT_EQ(car->ch.get(), controller) << "all three feet on the car";
        Forget();
    }
    int Count(const std::string& group) {
        int n = 0;
        for (const std::string& played : Played()) n += played == group ? 1 : 0;
        return n;
    }
    // Steps until the car has stood still for a few frames.
    void UntilStill(int limit = 600) {
        // Five still frames in a row are needed, so a single frame at zero speed does not end the
        // wait. Movement must begin within those five frames, or the wait ends before the ride.
        // Reaching the limit, 10 seconds at 60 frames a second, reports nothing; callers notice it
        // by checking the height.
        int still = 0;
        for (int frame = 0; frame < limit && still < 5; ++frame) {
            engine.Step();
            still = car->velocity().y == 0.0f ? still + 1 : 0;
        }
    }

    UIManager_HUD* hud = nullptr;
    GameObject* character = nullptr;
    RaycastCharacterController* controller = nullptr;
    CharacterTouchControls* touch = nullptr;
    ElevatorPlatformHolder* holder = nullptr;
    ElevatorPlatform* car = nullptr;
};

TEST_F(Elevator, TheShaftSetsTheCarsTravelAndTheHoldersVolume) {
    EXPECT_EQ(holder->elevatorTileCount, 12);
    EXPECT_EQ(car->maxHeight, ts().WorldPositionFromTileIndex(kRow, kCol).y);
    // Twelve pieces have eleven steps between their centres, hence 11 and not 12.
    EXPECT_EQ(car->minHeight, car->maxHeight - 11.0f);
    // The box is two units taller than the shaft. Centred 5.5 below the top piece with a half
    // height of 7, it spans from 1.5 above that piece's centre to 12.5 below it, one cell past
    // either end.
    EXPECT_EQ(holder->bc->size(), Vector3(3.0f, 14.0f, 1.0f));
    EXPECT_EQ(holder->bc->center(), Vector3(0.0f, -5.5f, 0.0f));
    EXPECT_TRUE(car->isElevator);
    EXPECT_EQ(car->speed, 3.0f);

    // A shaft of eleven pieces.
    ASSERT_TRUE(manager->PlaceElevatorAtIndex({kRow, kCol + 4}, 11));
    engine.Step();
    engine.Step();
    GameObject* top = ts().GetTile(kRow, kCol + 4)->gameObject.get();
    auto* shortHolder = top->GetComponentInChildren<ElevatorPlatformHolder>();
    auto* shortCar = top->GetComponentInChildren<ElevatorPlatform>();
    EXPECT_EQ(shortHolder->elevatorTileCount, 11);
    EXPECT_EQ(shortCar->minHeight, shortCar->maxHeight - 10.0f);
    // An odd count pins down the rounding of the centre: the whole-number half of 11 is 5, less
    // 0.5 gives 4.5, just as 12 gives 6 - 0.5 = 5.5.
    EXPECT_EQ(shortHolder->bc->size(), Vector3(3.0f, 13.0f, 1.0f));
    EXPECT_EQ(shortHolder->bc->center(), Vector3(0.0f, -4.5f, 0.0f));
}

TEST_F(Elevator, OneTapMovesTheCarOneCellAndStopsItThere) {
    BoardCar();
    // The button is down for a single frame, far less than the 20 frames one cell takes at 3 units
    // a second. The car still has to finish the cell and then stop, rather than halt where the
    // finger was lifted.
    touch->ElevatorDnButtonDown();
    engine.Step();
    touch->ElevatorDnButtonUp();
    UntilStill();
    EXPECT_EQ(CarY(), HeightAt(1));
    EXPECT_EQ(car->targetHeight, HeightAt(1));
    EXPECT_EQ(Count("ElevatorEnd"), 1);
    EXPECT_EQ(car->ch.get(), controller) << "still riding";
    EXPECT_TRUE(car->allowNewCommand);

    // And up again.
    touch->ElevatorUpButtonDown();
    engine.Step();
    touch->ElevatorUpButtonUp();
    UntilStill();
    EXPECT_EQ(CarY(), HeightAt(0));
    // The count runs on from the first tap, as nothing was forgotten in between: one chime for
    // each stop.
    EXPECT_EQ(Count("ElevatorEnd"), 2);
}

TEST_F(Elevator, HoldingDownFromTheTopRidesElevenCellsWithOneChime) {
    BoardCar();
    touch->ElevatorDnButtonDown();
    int pointerUps = 0, frames = 0;
    bool movementSound = false;
    // The first five frames run whatever the speed, because the car is still at rest when the
    // button goes down. After that the first frame at zero speed ends the ride, so a halt at a
    // cell on the way would cut the frame count short.
    for (; frames < 900 && (frames < 5 || car->velocity().y != 0.0f); ++frames) {
        // A finger id is put back before every step, so an id of -1 after the step means that this
        // very frame lifted the finger. Setting it once would make a single lift count in all
        // later frames.
        touch->touchID = 7;
        engine.Step();
        pointerUps += touch->touchID == -1 ? 1 : 0;
        movementSound |= car->elevatorMovement.isPlaying();
        EXPECT_GE(CarY(), car->minHeight);
    }
    // The button stays down for another half second at the bottom, to show that the chime and the
    // lifted finger do not repeat there.
    for (int frame = 0; frame < 30; ++frame) {
        touch->touchID = 7;
        engine.Step();
        pointerUps += touch->touchID == -1 ? 1 : 0;
    }
    EXPECT_EQ(CarY(), car->minHeight);
    EXPECT_EQ(CarY(), HeightAt(11));
    EXPECT_EQ(Count("ElevatorEnd"), 1);
    EXPECT_EQ(pointerUps, 1);
    EXPECT_TRUE(movementSound);
    EXPECT_FALSE(car->elevatorMovement.isPlaying()) << "stopped at the bottom";
    // 11 cells at 3 a second without a stop at any cell.
    EXPECT_NEAR(frames / 60.0f, 11.0f / 3.0f, 0.2f);
    EXPECT_EQ(car->ch.get(), controller);
    EXPECT_NEAR(character->transform()->position().y, CarY(), 0.05f) << "the rider came along";
}

TEST_F(Elevator, ARiderIsCarriedOnlyWhileAllItsFeetStandOnTheCar) {
    BoardCar();
    // Half a step back into the tunnel: the car's side puts the character beside it, where it drops
    // onto the tunnel's floor.
    character->transform()->SetPosition(car->transform()->position() - Vector3(0.55f, 0.0f, 0.0f));
    for (int frame = 0; frame < 60; ++frame) engine.Step();
    EXPECT_FALSE(car->ch);
    EXPECT_NE(character->transform()->parent(), car->transform());
    EXPECT_EQ(character->transform()->localScale(), car->chScale);
    // Taken after a second of settling, so a later difference could only come from the car
    // dragging the character along.
    const float tunnelFloor = character->transform()->position().y;
    touch->ElevatorDnButtonDown();
    touch->ElevatorDnButtonUp();
    UntilStill();
    EXPECT_NEAR(character->transform()->position().y, tunnelFloor, 1e-3f) << "the car went without it";
}

TEST_F(Elevator, AJumpReleasesTheRider) {
    BoardCar();
    touch->JumpButtonDown();
    for (int frame = 0; frame < 5 && car->ch; ++frame) engine.Step();
    touch->JumpButtonUp();
    EXPECT_FALSE(car->ch);
    EXPECT_NE(character->transform()->parent(), car->transform());
    // Riding makes the character a child of the car, so letting go has to undo the parent and give
    // back the scale kept in chScale.
    EXPECT_EQ(character->transform()->localScale(), car->chScale);
}

TEST_F(Elevator, AtTheBottomHoldingDownDropsTheRiderThroughTheCar) {
    // An open cell under the shaft to drop into.
    Empty(kRow + 12, kCol);
    // Row 11 counted from the top is the bottom piece, so the car has no further way down and a
    // held stick can turn into a drop.
    car->ForcePosition(11);
    BoardCar();
    touch->JoystickMove(Vector2(0.0f, -1.0f));
    float heldFor = 0.0f;
    // The timer rising above zero marks the moment the drop begins. The time held until then must
    // match the car's dropTime to within 0.05 seconds, three frames.
    for (int frame = 0; frame < 120 && controller->FallThroughTimer() <= 0.0f; ++frame) {
        engine.Step();
        heldFor += Time::deltaTime();
    }
    EXPECT_GT(controller->FallThroughTimer(), 0.0f);
    EXPECT_NEAR(heldFor, car->dropTime, 0.05f);
    for (int frame = 0; frame < 40; ++frame) engine.Step();
    touch->JoystickMoveEnd();
    EXPECT_LT(character->transform()->position().y, CarY() - 0.5f) << "below the car";
    EXPECT_FALSE(car->ch) << "landed on the floor below: the ride is over";
}

TEST_F(Elevator, AnEmptyCarComesToTheRowOfACharacterBesideTheShaft) {
    // A character walking up beside the shaft, three cells down: the car travels there.
    holder->startingPlatformSetting = false;
    for (int c = kCol - 3; c < kCol; ++c) Empty(kRow + 3, c);
    character->transform()->SetPosition(ts().WorldPositionFromTileIndex(kRow + 3, kCol - 1));
    float highest = CarY();
    bool jumped = false;
    for (int frame = 0; frame < 300 && CarY() != HeightAt(3); ++frame) {
        const float before = CarY();
        engine.Step();
        // Travelling at 3 units a second moves the car 0.05 in a frame, so more than 0.2 in one
        // frame can only be a jump.
        jumped |= before - CarY() > 0.2f;
        highest = std::max(highest, CarY());
    }
    EXPECT_EQ(CarY(), HeightAt(3));
    EXPECT_FALSE(jumped) << "travelled";

    // Falling down the shaft's own column: the car jumps to the character's row.
    character->transform()->SetPosition(ts().WorldPositionFromTileIndex(kRow + 8, kCol));
    controller->SetVelocity(Vector2(0.0f, -5.0f));
    // Three frames of travel would cover 0.15 units, but the car has five rows to go, so being
    // there already proves the jump.
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    EXPECT_EQ(car->targetHeight, HeightAt(8));
    EXPECT_EQ(CarY(), HeightAt(8));
}

TEST_F(Elevator, RidingShowsTheButtonsAndLoopsTheMusicHalfASecondLater) {
    ASSERT_FALSE(hud->ElevatorUpButton->activeSelf());
    character->transform()->SetPosition(car->transform()->position());
    // Taken before the car takes the character up, so 0.45 seconds from here is less than half a
    // second of riding.
    const float boarded = Time::unscaledTime();
    for (int frame = 0; frame < 10 && !car->ch; ++frame) engine.Step();
    EXPECT_TRUE(hud->ElevatorUpButton->activeSelf());
    EXPECT_TRUE(hud->ElevatorDownButton->activeSelf());
    EXPECT_EQ(sounds().Count("ElevatorMusic"), 0) << "not yet";
    while (Time::unscaledTime() < boarded + 0.45f) engine.Step();
    EXPECT_EQ(sounds().Count("ElevatorMusic"), 0);
    StepSeconds(0.2f);
    ASSERT_EQ(sounds().Count("ElevatorMusic"), 1) << "the controller asks every frame; the music starts once";
    // Other sounds may have been recorded too, so the music is taken from whichever end of the
    // list holds it.
    const NullAudioBackend::Played& music = sounds().played.back().group == "ElevatorMusic" ? sounds().played.back()
                                                                                           : sounds().played.front();
    EXPECT_TRUE(music.loop);
    StepSeconds(1.0f);
    EXPECT_EQ(sounds().Count("ElevatorMusic"), 1);

    // Off the car: the buttons go and the music stops.
    character->transform()->SetPosition(ts().WorldPositionFromTileIndex(kRow, kCol - 2) - Vector3(0.0f, 0.25f, 0.0f));
    for (int frame = 0; frame < 5; ++frame) engine.Step();
    EXPECT_FALSE(car->ch);
    EXPECT_FALSE(hud->ElevatorUpButton->activeSelf());
    EXPECT_FALSE(hud->elevatorMusicIsPlaying);
    EXPECT_FALSE(hud->elevatorMusic.isPlaying());
    EXPECT_EQ(sounds().stopped.size(), 1u);
}

TEST_F(Elevator, TheDoorsOpenWhileTheCharacterIsAtTheCarAndCloseWhenItLeaves) {
    auto* doors = car->GetComponentInChildren<BridgeBelow>();
    ASSERT_NE(doors, nullptr);
    ASSERT_EQ(doors->anims.size(), 2u);
    auto frame = [&](size_t leaf) { return doors->anims[leaf]->currentFrame(); };
    EXPECT_EQ(frame(0), "") << "shut, as drawn before any clip";
    character->transform()->SetPosition(car->transform()->position());
    StepSeconds(0.5f);
    EXPECT_EQ(frame(0), "item/elevator_door_left#3");
    EXPECT_EQ(frame(1), "item/elevator_door_right#3");
    character->transform()->SetPosition(ts().WorldPositionFromTileIndex(kRow, kCol - 3) - Vector3(0.0f, 0.25f, 0.0f));
    StepSeconds(0.5f);
    // Closing ends on the clip's first frame, not on the empty name the leaf had before it was
    // ever animated.
    EXPECT_EQ(frame(0), "item/elevator_door_left#0");
    EXPECT_EQ(frame(1), "item/elevator_door_right#0");
}

TEST_F(Elevator, SawingTheShaftHidesTheButtonsAndFreesTheRider) {
    BoardCar();
    touch->ElevatorDnButtonDown();
    for (int frame = 0; frame < 20; ++frame) engine.Step();
    ASSERT_TRUE(car->elevatorMovement.isPlaying());
    ASSERT_TRUE(hud->ElevatorDownButton->activeSelf()) << "shown while riding";
    // The reference turns false once the car is destroyed, which the raw pointer cannot show.
    const Ref<ElevatorPlatform> gone = car;
    ASSERT_TRUE(manager->UseSawAtIndex({kRow, kCol}));
    // The handle is copied before the step, because the car can no longer be read once that step
    // has removed it.
    const SoundHandle movement = car->elevatorMovement;
    engine.Step();
    touch->ElevatorDnButtonUp();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(movement.isPlaying());
    EXPECT_FALSE(hud->ElevatorDownButton->activeSelf());
    EXPECT_FALSE(hud->ElevatorUpButton->activeSelf());
    ASSERT_TRUE(character->alive());
    // The rider was a child of the car. It has to be detached before the car goes, or it would be
    // destroyed along with its parent.
    EXPECT_EQ(character->transform()->parent(), nullptr);
    EXPECT_EQ(controller->MyParent(), nullptr);
}

}  // namespace
}  // namespace lodestar
