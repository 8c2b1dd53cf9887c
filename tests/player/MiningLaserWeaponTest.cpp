/*
 * Fires the hub's mining laser in a small built scene and checks what comes out of the muzzle:
 * where a shot starts, how it is turned, scaled and moved, and which sounds, flash and camera
 * shake go with it. The fixture supplies prefabs, hand objects and a settable facing. Each test
 * calls Start() first, then Aim() to bring the controller into a mine state, and then calls the
 * firing or charging methods directly. Results are read from the scene by component type. Tests
 * that look at sounds call Forget() before the action, so that Played() lists just what the action
 * caused.
 */
#include "player/PlayerTestWorld.h"

#include "movement/CharacterMineState.h"
#include "movement/DirectionChecker.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteParticles.h"
#include "platform/services/CameraShake.h"
#include "platform/services/ParticlePool.h"
#include "player/MiningLaserBullet.h"
#include "player/MiningLaserChargedBullet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

using MS = CharacterMineState;

// Faces where the test says.
class Facing : public DirectionChecker {
public:
    // 1 is right and -1 is left; 0 is no facing, with which the weapon must not fire.
    int32_t facing = 1;
    int32_t CurrentDirection() const override { return facing; }
};

// A shot template turned 30 degrees, so that keeping its rotation shows.
Prefab TurnedShot(const char* name, bool charged) {
    // The lambda keeps the pointer `name`, not a copy of the characters, and runs after this
    // function has returned, so pass a string that lives on, such as a literal.
    return Prefab(name, [name, charged] {
        GameObject* shot = GameObject::Create(name);
        shot->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 30.0f));
        // A scale other than 1 tells multiplying the template's size from overwriting it: a
        // quarter charge must give 0.5, not 0.25.
        shot->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
        shot->AddComponent<Rigidbody>()->SetUseGravity(false);
        // The component type is what tells the two kinds of shot apart when Shots<T>() searches
        // the scene.
        if (charged)
            shot->AddComponent<MiningLaserChargedBullet>();
        else
            shot->AddComponent<MiningLaserBullet>();
        return shot;
    });
}

// The hub's weapon with the two laser objects, both charge glows, a camera to shake and a particle
// spawner; the character holds still (its controller stops after taking the aim) with a chosen speed.
class LaserWeapon : public PlayerWorld {
protected:
    LaserWeapon() {
        BuildScope build;
        facing = character->AddComponent<Facing>();
        // From here on a test turns the character by writing facing->facing.
        controller->directionChecker = facing;
        player->normalBulletPrefab = TurnedShot("Normal", false);
        player->largeBulletPrefab = TurnedShot("Charged", true);
        player->largeBulletParticlePrefab = Prefab("Flash", [] {
            GameObject* flash = GameObject::Create("Flash");
            flash->AddComponent<SpriteParticles>();
            return flash;
        });
        mine->mineLaserHitParticlePrefab = Prefab("MineLaserHit", [] { return GameObject::Create("MineLaserHit"); });
        GameObject::Create("SpawnSystem")->AddComponent<ParticlePool>();
        player->mineLaserLeftGO = GameObject::Create("MineLaserLeft");
        player->mineLaserRightGO = GameObject::Create("MineLaserRight");
        // The hands have no parent, so these are world positions and stay put when the hub is
        // moved to kHub. They differ in x and in y, which makes a shot from the wrong hand show.
        player->mineLaserLeftGO->transform()->SetPosition(kLeftHand);
        player->mineLaserRightGO->transform()->SetPosition(kRightHand);
        // With the left laser hidden and the right one left active, shots start at kRightHand
        // unless a test changes this.
        player->mineLaserLeftGO->SetActive(false);
        // The loop runs over the addresses of the two fields, so that writing through `glow` fills
        // the player's own pointers.
        for (auto* glow : {&player->largeBulletChargeParticleLeft, &player->largeBulletChargeParticleRight}) {
            GameObject* g = GameObject::Create("ChargeGlow");
            *glow = g->AddComponent<SpriteParticles>();
            (*glow)->loop = true;
            (*glow)->rate = 20.0f;
            (*glow)->deactivateWhenDone = false;
            GameObject* child = GameObject::Create("Sparks");
            child->transform()->SetParent(g->transform(), false);
            auto* sparks = child->AddComponent<SpriteParticles>();
            sparks->loop = true;
            sparks->rate = 20.0f;
            sparks->deactivateWhenDone = false;
            // Parent and child are both kept, giving four streams for the two hands, so a glow
            // that starts or stops without its children is noticed.
            glows.push_back(*glow);
            glows.push_back(sparks);
        }
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        // The fixture adds no CameraShake itself; the charged shot test looks for one on this
        // camera after firing.
        camera->gameObject()->tag = "MainCamera";
        player->transform()->SetPosition(kHub);
    }

    // Aims as the laser button held with the stick up, down or level does, then stops the controller
    // so the character keeps `speed`; the hub shows the right hand's laser.
    void Aim(MS state, int direction, Vector2 speed) {
        RaycastCharacterInput* input = controller->touchControls.get();
        input->SetMineLaserButtonHeld(true);
        input->SetY(state == MS::MINELASERUP ? 1.0f : state == MS::MINELASERDOWN ? -1.0f : 0.0f);
        // An earlier Aim() in the same test left the controller disabled, so it has to be switched
        // on again before the step can read the input.
        controller->SetEnabled(true);
        engine.Step();
        // A failed ASSERT leaves Aim() but not the test that called it, which then goes on with
        // the controller enabled and the button still held.
        ASSERT_EQ(controller->MineState(), state);
        // The controller is stopped before the button is released and the speed is set; were it
        // still running, its next update could leave the mine state or replace the velocity.
        controller->SetEnabled(false);
        input->SetMineLaserButtonHeld(false);
        facing->facing = direction;
        controller->SetVelocity(speed);
    }
    // The shots alive now, newest last.
    template <class T>
    std::vector<T*> Shots() const {
        return Object::FindObjectsOfType<T>();
    }
    bool Playing(const SpriteParticles* p) const { return p->isPlaying(); }

    const Vector3 kHub{3.0f, 4.0f, 0.0f};
    const Vector3 kLeftHand{-0.2f, 0.4f, -0.1f};
    const Vector3 kRightHand{0.2f, 0.45f, -0.1f};
    Facing* facing = nullptr;
    Camera* camera = nullptr;
    std::vector<SpriteParticles*> glows;
};

// A shot flies at 5 and gains the player's speed along its own axis, never across it: with (1.5,
// -2) that gives 6.5 right, -3.5 left, 3 up and -7 down. Forward shots keep the template's
// rotation, vertical ones are reset to identity. The start is moved from the hand by 0.25 sideways
// or 0.1 vertically.
TEST_F(LaserWeapon, NormalShotsLeaveTheMuzzleWithTheirSpeedAndThePlayersOwn) {
    Start();
    // The two parts differ in size and sign, so a shot that takes its speed from the wrong axis
    // fails.
    const Vector2 speed(1.5f, -2.0f);
    // Must equal the turn given to the template in TurnedShot.
    const Quaternion own = Quaternion::Euler(0.0f, 0.0f, 30.0f);
    const struct {
        const char* what;
        MS aim;
        int direction;
        Vector3 offset;
        Vector3 velocity;
        bool ownRotation;
    } rows[] = {
        {"forward right", MS::MINELASERFORWARD, 1, {0.25f, 0, 0}, {5.0f + 1.5f, 0, 0}, true},
        {"forward left", MS::MINELASERFORWARD, -1, {-0.25f, 0, 0}, {-5.0f + 1.5f, 0, 0}, true},
        {"up", MS::MINELASERUP, 1, {0, 0.1f, 0}, {0, 5.0f - 2.0f, 0}, false},
        {"down", MS::MINELASERDOWN, -1, {0, -0.1f, 0}, {0, -5.0f - 2.0f, 0}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Aim(row.aim, row.direction, speed);
        Forget();
        player->FireBullet();
        const std::vector<MiningLaserBullet*> shots = Shots<MiningLaserBullet>();
        // This has to be an ASSERT, since shots[0] is read right after it.
        ASSERT_EQ(shots.size(), 1u);
        const Transform* t = shots[0]->transform();
        EXPECT_EQ(t->position(), kRightHand + row.offset);
        EXPECT_EQ(t->rotation(), row.ownRotation ? own : Quaternion::identity());
        EXPECT_EQ(t->localScale(), Vector3(2.0f, 2.0f, 2.0f));
        EXPECT_EQ(shots[0]->GetComponent<Rigidbody>()->velocity(), row.velocity);
        EXPECT_EQ(Played(), std::vector<std::string>{"MiningLaserFire"});
        // The shot is removed and a frame is run so that the next row again finds exactly one.
        Object::Destroy(shots[0]->gameObject());
        engine.Step();
    }
}

// Speed and size both follow the charge: the full speed is 20, so a quarter gives 5 and a half
// gives 10, and the template's scale of 2 shrinks to 0.5 and 1. The player's own speed is added
// unscaled, so the first row expects 5 + 1.5. Unlike a normal shot, this one starts right at the
// hand; the offset belongs to the flash.
TEST_F(LaserWeapon, AChargedShotIsAsBigAndAsFastAsItsCharge) {
    Start();
    inventory->AddItem(InventoryItem_Enum::MiningLaserCharge);
    const Vector2 speed(1.5f, -2.0f);
    const Quaternion own = Quaternion::Euler(0.0f, 0.0f, 30.0f);
    const struct {
        const char* what;
        MS aim;
        int direction;
        float percent;
        Vector3 velocity;
        bool ownRotation;
        // The angle that turns straight up onto the shot's direction: -90 for right, 90 for left,
        // 0 for up, 180 for down.
        float flashTurn;
        Vector3 flashOffset;
    } rows[] = {
        {"a quarter forward right", MS::MINELASERFORWARD, 1, 0.25f, {5.0f + 1.5f, 0, 0}, true, -90.0f, {0.1f, 0, 0}},
        {"full forward left", MS::MINELASERFORWARD, -1, 1.0f, {-20.0f + 1.5f, 0, 0}, true, 90.0f, {-0.1f, 0, 0}},
        {"half up", MS::MINELASERUP, 1, 0.5f, {0, 10.0f - 2.0f, 0}, false, 0.0f, {0, 0.25f, 0}},
        {"full down", MS::MINELASERDOWN, 1, 1.0f, {0, -20.0f - 2.0f, 0}, false, 180.0f, {0, -0.25f, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Aim(row.aim, row.direction, speed);
        Forget();
        player->FireChargedBullet(row.percent);
        const std::vector<MiningLaserChargedBullet*> shots = Shots<MiningLaserChargedBullet>();
        ASSERT_EQ(shots.size(), 1u);
        const Transform* t = shots[0]->transform();
        EXPECT_EQ(t->position(), kRightHand);
        EXPECT_EQ(t->rotation(), row.ownRotation ? own : Quaternion::identity());
        EXPECT_EQ(t->localScale(), Vector3(2.0f, 2.0f, 2.0f) * row.percent);
        EXPECT_EQ(shots[0]->bulletChargedPercentage, row.percent);
        EXPECT_EQ(shots[0]->GetComponent<Rigidbody>()->velocity(), row.velocity);
        EXPECT_EQ(Played(), std::vector<std::string>{"BigMiningLaserFire"});
        // The flash, turned to the shot and carried by the player.
        GameObject* flash = nullptr;
        // The charge glows carry SpriteParticles too, so the flash has to be picked out by its
        // object's name.
        for (SpriteParticles* p : Object::FindObjectsOfType<SpriteParticles>())
            if (p->gameObject()->name == "Flash") flash = p->gameObject();
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->transform()->parent(), player->transform());
        // This is a world position although the flash hangs from the hub: the first row expects x
        // = 0.2 + 0.1, with nothing of kHub in it.
        EXPECT_EQ(flash->transform()->position(), kRightHand + row.flashOffset);
        EXPECT_EQ(flash->transform()->rotation(), Quaternion::Euler(0.0f, 0.0f, row.flashTurn));
        ASSERT_NE(camera->GetComponent<CameraShake>(), nullptr);
        EXPECT_TRUE(camera->GetComponent<CameraShake>()->isShaking());
        Object::Destroy(shots[0]->gameObject());
        // A flash left over would be found by name in the next row and could pass for the new one.
        Object::Destroy(flash);
        engine.RunFrames(30);
    }
}

// The left laser wins when both are shown, the right one counts when it is alone, and the hub's
// own position serves when neither is. FireBullet must start from the same point that
// GetMiningLaserPosition reports, plus the 0.1 of an upward shot.
TEST_F(LaserWeapon, TheMuzzleIsTheLaserShownElseTheHub) {
    Start();
    Aim(MS::MINELASERUP, 1, Vector2(0.0f, 0.0f));
    const struct {
        bool left, right;
        Vector3 muzzle;
    } rows[] = {{true, true, kLeftHand}, {false, true, kRightHand}, {false, false, kHub}};
    for (const auto& row : rows) {
        player->mineLaserLeftGO->SetActive(row.left);
        player->mineLaserRightGO->SetActive(row.right);
        EXPECT_EQ(player->GetMiningLaserPosition(), row.muzzle);
        player->FireBullet();
        EXPECT_EQ(Shots<MiningLaserBullet>().back()->transform()->position(), row.muzzle + Vector3(0, 0.1f, 0));
        Object::Destroy(Shots<MiningLaserBullet>().back()->gameObject());
        engine.Step();
    }
}

TEST_F(LaserWeapon, NothingLeavesForTheDeadOrWithoutAFacing) {
    Start();
    // With the upgrade owned, a refused charge can't be put down to its absence.
    inventory->AddItem(InventoryItem_Enum::MiningLaserCharge);
    Aim(MS::MINELASERFORWARD, 0, Vector2(0.0f, 0.0f));
    Forget();
    player->FireBullet();
    player->FireChargedBullet(1.0f);
    EXPECT_FALSE(player->ChargeBulletStart());
    // Facing is restored before the player dies, so each half of the test has a single reason to
    // refuse.
    facing->facing = 1;
    player->playerDead = true;
    player->FireBullet();
    player->FireChargedBullet(1.0f);
    EXPECT_FALSE(player->ChargeBulletStart());
    // Checked once at the end, this covers the calls without a facing as well as those after
    // death.
    EXPECT_TRUE(Shots<MiningLaserBullet>().empty());
    EXPECT_TRUE(Shots<MiningLaserChargedBullet>().empty());
    EXPECT_EQ(Played(), std::vector<std::string>{});
}

TEST_F(LaserWeapon, TheChargeGlowsAndRingsAndTheReleaseStopsOnlyWhatStillRings) {
    Start();
    Aim(MS::MINELASERFORWARD, 1, Vector2(0.0f, 0.0f));
    Forget();
    EXPECT_FALSE(player->ChargeBulletStart()) << "not without the charge upgrade";
    inventory->AddItem(InventoryItem_Enum::MiningLaserCharge);
    ASSERT_TRUE(player->ChargeBulletStart());
    EXPECT_FALSE(player->ChargeBulletStart()) << "a charge already runs";
    engine.Step();
    EXPECT_EQ(sounds().Count("BigMiningLaserCharge"), 1);
    for (const SpriteParticles* glow : glows) EXPECT_GT(glow->particleCount(), 0) << "both hands, children too";
    // Full charge puts the ding into laserChargeSound, so the charge sound's handle is copied
    // first to follow it afterwards.
    SoundHandle charge = player->laserChargeSound;

    // The count is compared with its earlier value, so the pool need not be empty.
    const int hits = ParticlePool::instance()->pooledCount("MineLaserHit");
    player->ChargeBulletFullyCharged();
    EXPECT_EQ(ParticlePool::instance()->pooledCount("MineLaserHit"), hits + 1);
    EXPECT_EQ(sounds().Count("Ding"), 1);
    player->ChargeBulletStop();
    EXPECT_FALSE(player->laserCharging);
    EXPECT_FALSE(player->laserChargeSound.isPlaying()) << "the ding is stopped";
    EXPECT_TRUE(charge.isPlaying()) << "the charge sound plays out";
    // Stopping ends the emission; the particles already out need these frames to die away.
    engine.RunFrames(60);
    for (const SpriteParticles* glow : glows) EXPECT_EQ(glow->particleCount(), 0);

    // Released before full charge: the charge sound itself stops.
    ASSERT_TRUE(player->ChargeBulletStart());
    SoundHandle second = player->laserChargeSound;
    player->ChargeBulletStop();
    // No ding has replaced the handle this time, so the stop reaches the charge sound itself.
    EXPECT_FALSE(second.isPlaying());
    player->ChargeBulletFullyCharged();
    EXPECT_EQ(sounds().Count("Ding"), 1) << "no cue once the charge is over";
}

}  // namespace
}  // namespace lodestar
