/*
 * Checks travel between the surface pad and the single node it keeps, in both directions. A test
 * calls Begin, usually adds a node, places the character and then calls the pad's teleport methods
 * or raises a button's click. A teleport moves the character at once, but the contacts that set
 * col and show the buttons follow only as frames run. That is why Place runs two frames, and why
 * the tests run frames between a trip down and the trip back.
 */
#include "player/PlayerTestWorld.h"

#include "mine/TeleportNode.h"
#include "mine/TeleportSurface.h"
#include "movement/Platform.h"
#include "platform/ui/Button.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/MineSceneTemplates.h"
#include "ui/UIManager_HUD.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

// A car the character can ride: counts the times it is let go of.
class RiddenCar : public Platform {
public:
    int unparents = 0;
    void Unparent() override { ++unparents; }
};

// The surface pad from the scene's builder, shown, with the heads-up display's two teleport buttons;
// the character carries the trigger the teleporters look for, stays where it is put (nobody steers it)
// and starts away from both.
class Teleporters : public PlayerWorld {
protected:
    Teleporters() {
        BuildScope build;
        auto* trigger = character->AddComponent<BoxCollider>();
        trigger->SetSize(Vector3(1.4f, 1.9f, 1.0f));
        trigger->SetIsTrigger(true);
        controller->SetEnabled(false);
        hud = Object::FindObjectOfType<UIManager_HUD>();
        hud->TeleportSurfaceButton = GameObject::Create("TeleportSurfaceButton");
        hud->TeleportNodeButton = GameObject::Create("TeleportNodeButton");
        for (GameObject* button : {hud->TeleportSurfaceButton.get(), hud->TeleportNodeButton.get()}) {
            button->AddComponent<Button>();
            // Hidden at first, so a button seen later was shown by a contact.
            button->SetActive(false);
        }
        // The display already holds both buttons when the builder receives it; their clicks are
        // later expected to reach this pad.
        pad = MineSceneTemplates::BuildTeleportSurface(kPad, hud);
        pad->gameObject()->SetActive(true);
        Place(kAway);
    }

    // The first frame, and the new mine's messages read, so that the display shows its buttons.
    void Begin() {
        Start();
        // One pop-up is hidden per pass. The limit of ten ends the loop even if a message never
        // goes away, and the assertion then stops the test if the display is still hidden.
        for (int i = 0; i < 10 && popUp->popupShowing; ++i) popUp->HidePopUp();
        ASSERT_FALSE(hud->UIHidden);
    }
    void Place(const Vector3& at) {
        character->transform()->SetPosition(at);
        engine.RunFrames(2);
    }
    Vector3 At() const { return character->transform()->position(); }
    bool SurfaceButton() const { return hud->TeleportSurfaceButton->activeSelf(); }
    bool NodeButton() const { return hud->TeleportNodeButton->activeSelf(); }
    int Teleports() { return sounds().Count("Teleport"); }

    // The three places lie far apart compared with the character's trigger of 1.4 by 1.9, so it
    // touches one teleporter at most.
    const Vector3 kPad{0.0f, 10.0f, 0.0f};
    const Vector3 kNode{20.0f, -5.5f, 0.0f};
    const Vector3 kAway{-30.0f, 0.0f, 0.0f};
    UIManager_HUD* hud = nullptr;
    TeleportSurface* pad = nullptr;
};

TEST_F(Teleporters, DownToTheNodeAndBackUpToThePad) {
    Begin();
    pad->AddNode(kNode);
    Place(kPad);
    EXPECT_TRUE(SurfaceButton());
    pad->TeleportToNode();
    EXPECT_EQ(At(), kNode);
    EXPECT_EQ(Teleports(), 1);
    engine.RunFrames(2);
    EXPECT_FALSE(SurfaceButton()) << "off the pad";
    // The pad holds the character's collider in col only while they touch, and a teleport down is
    // refused without it.
    EXPECT_FALSE(pad->col);
    EXPECT_TRUE(NodeButton()) << "on the node";

    pad->TeleportToSurface();
    EXPECT_EQ(At(), kPad);
    EXPECT_EQ(Teleports(), 2) << "the pad plays it, the node does not";
    engine.RunFrames(2);
    EXPECT_FALSE(NodeButton());
    EXPECT_FALSE(pad->node->GetComponent<TeleportNode>()->col);
    EXPECT_TRUE(SurfaceButton());
}

TEST_F(Teleporters, TheDisplaysButtonsAreBoundToThePad) {
    Begin();
    pad->AddNode(kNode);
    Place(kPad);
    // The click is raised instead of calling the pad, so a missing or swapped binding would leave
    // the character in the wrong place.
    hud->TeleportSurfaceButton->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(At(), kNode);
    engine.RunFrames(2);
    hud->TeleportNodeButton->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(At(), kPad);
}

TEST_F(Teleporters, WithoutANodeThePadIgnoresTheCharacter) {
    Begin();
    Place(kPad);
    // Without a node there is nowhere to go, so standing on the pad shows no button and both calls
    // pass without a move or a sound.
    EXPECT_FALSE(SurfaceButton());
    EXPECT_FALSE(pad->col);
    pad->TeleportToNode();
    pad->TeleportToSurface();
    EXPECT_EQ(At(), kPad);
    EXPECT_EQ(Teleports(), 0);
}

TEST_F(Teleporters, OnlyTheCharacterOnThePadIsSentAndOnlyToANodeThatStands) {
    Begin();
    pad->AddNode(kNode);
    // Not on the pad: there is nobody to send.
    pad->TeleportToNode();
    EXPECT_EQ(At(), kAway);
    EXPECT_EQ(Teleports(), 0);
    // The node's object destroyed under it (D29).
    Place(kPad);
    // The character is on the pad at this point, so the lost node is the only thing left to stop
    // the teleport.
    Object::Destroy(pad->node.get());
    engine.Step();
    pad->TeleportToNode();
    pad->TeleportToSurface();
    EXPECT_EQ(At(), kPad);
    EXPECT_EQ(Teleports(), 0);
    // The dead stay where they are.
    pad->AddNode(kNode);
    // Stepping away and back makes the contact begin anew, now with a node standing.
    Place(kAway);
    Place(kPad);
    // Set after the contact, so pad, node and character are all ready and only the death flag
    // holds the character back.
    player->playerDead = true;
    pad->TeleportToNode();
    EXPECT_EQ(At(), kPad);
}

TEST_F(Teleporters, ASecondTeleporterMovesTheNode) {
    Begin();
    pad->AddNode(kNode);
    // Kept apart because the second AddNode puts another object in pad->node; this Ref shows the
    // first one being destroyed.
    Ref<GameObject> first = pad->node;
    const Vector3 second(-12.0f, -20.5f, 0.0f);
    pad->AddNode(second);
    engine.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Object::FindObjectsOfType<TeleportNode>().size(), 1u);
    Place(kPad);
    pad->TeleportToNode();
    EXPECT_EQ(At(), second);
}

TEST_F(Teleporters, ACarTheCharacterRidesStaysBehind) {
    Begin();
    pad->AddNode(kNode);
    Place(kPad);
    RiddenCar* car = nullptr;
    {
        BuildScope build;
        car = GameObject::Create("ElevatorCar")->AddComponent<RiddenCar>();
        car->transform()->SetPosition(kPad - Vector3(0.0f, 0.5f, 0.0f));
    }
    // Ties the character to the car twice, in the controller and in the transform hierarchy. The
    // teleport has to undo both and tell the car, or the character would go on moving with it.
    controller->SetParent(car, car->transform());
    ASSERT_EQ(character->transform()->parent(), car->transform());
    pad->TeleportToNode();
    EXPECT_EQ(character->transform()->parent(), nullptr);
    EXPECT_EQ(controller->MyParent(), nullptr);
    EXPECT_EQ(car->unparents, 1);
    EXPECT_EQ(At(), kNode);
    EXPECT_EQ(car->transform()->position(), kPad - Vector3(0.0f, 0.5f, 0.0f));

    // Up again from a car at the node.
    engine.RunFrames(2);
    // The car is moved before the character is attached to it again, so the move does not carry
    // the character off the node.
    car->transform()->SetPosition(kNode - Vector3(0.0f, 0.5f, 0.0f));
    controller->SetParent(car, car->transform());
    pad->TeleportToSurface();
    EXPECT_EQ(character->transform()->parent(), nullptr);
    // The counter runs on over both trips: one release going down and one coming up.
    EXPECT_EQ(car->unparents, 2);
    EXPECT_EQ(At(), kPad);
}

}  // namespace
}  // namespace lodestar
