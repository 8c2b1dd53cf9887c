/*
 * Checks dynamite charges and prospector bots in a room round tile (55, 60). Each test places its
 * objects relative to the room's centre, runs the engine until a fuse or a lifetime is over, and
 * then reads tiles, pickups, velocities, player statistics or the log. Charges are held still and
 * given a fuse in whole seconds, so distances are exact and the moment of the blast can be
 * predicted.
 */
#include "mine/Dynamite.h"
#include "mine/FOWRevealer.h"
#include "mine/MineWorkFixture.h"
#include "mine/ProspectorBot.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteParticles.h"
#include "platform/services/CameraShake.h"
#include "player/SimpleHealth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

constexpr int kRow = 55, kCol = 60;
// One frame at 60 a second, used as the margin for events that can be noticed only after a step.
constexpr float kFrame = 1.0f / 60.0f;

// The mine's work area with a character that can die (a controller and its health) and a camera that
// can shake; charges and bots are made from the mine manager's own templates.
class MineCharges : public MineWork {
protected:
    void SetUp() override {
        MineWork::SetUp();
        BuildScope build;
        GameObject* character = player->characterGO.get();
        character->tag = "Player";
        character->layer = LayerMask::NameToLayer("Player");
        player->controller = character->AddComponent<RaycastCharacterController>();
        health = character->AddComponent<SimpleHealth>();
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->tag = "MainCamera";
        EmptyRoom({kRow, kCol}, 6);
    }

    // A part of the character: a Player collider on its own child, `edge` from `centre` at its nearest.
    GameObject* CharacterPart(const Vector3& centre, float edge, float radius = 0.1f) {
        BuildScope build;
        GameObject* part = GameObject::Create("Part");
        part->tag = "Player";
        part->layer = LayerMask::NameToLayer("Player");
        part->transform()->SetParent(player->characterGO->transform(), false);
        // Moves the sphere's centre out by its radius, so that its near side is exactly `edge`
        // away: an edge of 4.49 with a radius of 0.1 puts the centre at 4.59.
        part->transform()->SetPosition(centre + Vector3(edge + radius, 0.0f, 0.0f));
        part->AddComponent<SphereCollider>()->SetRadius(radius);
        return part;
    }

    // A charge held still in the middle of the room (kinematic, so distances stay exact).
    GameObject* Charge(int timeout = 5) {
        GameObject* charge = Object::Instantiate(manager->dynamitePrefab, Centre(), Quaternion::identity());
        charge->GetComponent<Rigidbody>()->SetIsKinematic(true);
        // Set before the engine steps again, so the countdown runs from this value.
        charge->GetComponent<Dynamite>()->timeoutInSeconds = timeout;
        return charge;
    }
    Vector3 Centre() const { return ts().WorldPositionFromTileIndex(kRow, kCol); }

    int Deaths() const { return player->playerStats.totalExplosionDeaths; }

    SimpleHealth* health = nullptr;
    Camera* camera = nullptr;
};

TEST_F(MineCharges, TheFuseCountsFiveToOneASecondApartAndBlastsAtFive) {
    GameObject* charge = Charge();
    Ref<GameObject> alive = charge;
    // This tile, three cells from the charge, is the witness for the blast: it must stand until
    // five seconds have passed and be gone afterwards.
    Paint(kRow, kCol + 3, Mine(TileType_ENUM::Ground0));
    Forget();
    std::vector<std::pair<std::string, float>> texts;
    std::vector<float> beeps;
    float start = -1.0f, blast = -1.0f;
    // Remembers how far the list of sounds has been read, so each sound is given the time of the
    // step in which it first appeared.
    size_t played = 0;
    const float until = 7.0f;
    while (Time::time() < until) {
        engine.Step();
        for (; played < sounds().played.size(); ++played) {
            const std::string& group = sounds().played[played].group;
            if (group == "Countdown") beeps.push_back(Time::time());
            if (group == "Dynamite" && blast < 0.0f) blast = Time::time();
        }
        for (const std::string& text : manager->floatingText->messages())
            if (texts.empty() || texts.back().first != text) {
                // A message can stay in the list for many frames, so only its first sighting is
                // recorded.
                bool seen = false;
                for (const auto& [t, at] : texts) seen = seen || t == text;
                if (!seen) texts.emplace_back(text, Time::time());
            }
        // Times are measured from the first number shown, not from the moment the charge was made.
        if (start < 0.0f && !texts.empty()) start = texts.front().second;
        // Stops a millisecond short of five seconds, so that rounding cannot make the blast's own
        // frame look early.
        if (start >= 0.0f && Time::time() < start + 5.0f - 1e-3f) {
            ASSERT_FALSE(EmptyAt(kRow, kCol + 3)) << "no blast before five seconds, at " << Time::time() - start;
        }
    }
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(beeps.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].first, std::to_string(5 - i));
        // Index 2 is the text "3", due two seconds after the "5". The margin is just over one
        // frame, because times are read once a step.
        EXPECT_NEAR(texts[i].second - start, static_cast<float>(i), kFrame * 1.01f) << texts[i].first;
        EXPECT_NEAR(beeps[i], texts[i].second, 1e-4f);
    }
    EXPECT_TRUE(EmptyAt(kRow, kCol + 3)) << "the blast broke the tile";
    // The blast sound waits a tenth of a second after the blast.
    EXPECT_NEAR(blast - start, 5.1f, 2.0f * kFrame);
    EXPECT_FALSE(alive);
}

TEST_F(MineCharges, ABlastDoesEverythingInOneFrame) {
    // An ore tile beside the charge: its pickup is made by the blast and then thrown by it.
    Paint(kRow, kCol + 2, OreBrush(TileOre_ENUM::Iron));
    GameObject* charge = Charge(1);
    Ref<GameObject> alive = charge;
    // Fetched while the charge still exists; the blast only hides this object, which is checked
    // below.
    GameObject* mesh = charge->GetComponent<Dynamite>()->meshGO.get();
    ASSERT_NE(mesh, nullptr);
    const int effects = Effects("DynamiteBlast");
    while (!EmptyAt(kRow, kCol + 2) && Time::time() < 3.0f) engine.Step();
    // The loop also ends at three seconds, so this tells a blast from a timeout. The checks down
    // to the next Step() run without advancing the engine, which is what shows that everything
    // happened in one frame.
    ASSERT_TRUE(EmptyAt(kRow, kCol + 2));
    EXPECT_FALSE(mesh->activeSelf()) << "the stick is hidden";
    EXPECT_EQ(Effects("DynamiteBlast"), effects + 1);
    for (const SpriteParticles* fx : Object::FindObjectsOfType<SpriteParticles>()) {
        if (fx->gameObject()->name != "DynamiteBlast") continue;
        EXPECT_FLOAT_EQ(fx->transform()->position().z, Centre().z - 5.0f) << "nearer the camera";
    }
    ASSERT_NE(camera->GetComponent<CameraShake>(), nullptr);
    EXPECT_TRUE(camera->GetComponent<CameraShake>()->isShaking());
    ASSERT_EQ(Pickups().size(), 1u);
    // The ore tile was two columns to the right of the charge, so outward means positive x.
    EXPECT_GT(Pickups()[0]->GetComponent<Rigidbody>()->velocity().x, 0.5f) << "the blast's own pickup is thrown outward";
    EXPECT_TRUE(alive) << "the charge goes 0.01 s later";
    engine.Step();
    EXPECT_FALSE(alive);
}

TEST_F(MineCharges, TheCharacterDiesWithinHalfACellPastTheRadius) {
    // One hundredth to each side of the limit of 4.5. The miss comes first, because the hit kills
    // the character and a dead one is not counted again.
    for (const float edge : {4.51f, 4.49f}) {
        SCOPED_TRACE(edge);
        GameObject* part = CharacterPart(Centre(), edge);
        const int before = Deaths();
        LogCapture log;
        Ref<GameObject> charge = Charge(1);
        // A one-second fuse plus a tenth, which covers the removal of the charge shortly after the
        // blast.
        StepSeconds(1.1f);
        ASSERT_FALSE(charge);
        const bool hit = edge < 4.5f;
        EXPECT_EQ(Deaths(), before + (hit ? 1 : 0));
        EXPECT_EQ(health->Health() == 0, hit);
        EXPECT_EQ(log.Contains("Player killed by dynamite!"), hit);
        Object::Destroy(part);
    }
}

TEST_F(MineCharges, SeveralCollidersInReachGiveOneDeathAndGodModeNone) {
    // Three colliders of the same character, all well inside the reach, so a count made for each
    // collider would give three deaths.
    CharacterPart(Centre(), 1.0f);
    CharacterPart(Centre(), 2.0f);
    CharacterPart(Centre(), 3.0f);
    // God mode is tried first, while the character is alive. After a death, a count of zero new
    // deaths would prove nothing about it.
    player->godModeActive = true;
    Charge(1);
    StepSeconds(1.1f);
    EXPECT_EQ(Deaths(), 0) << "god mode";
    EXPECT_GT(health->Health(), 0);

    player->godModeActive = false;
    Charge(1);
    StepSeconds(1.1f);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_EQ(health->Health(), 0);

    // Already dead: nothing more is counted.
    Charge(1);
    StepSeconds(1.1f);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(MineCharges, OnlyOreAndOtherPhysicsBodiesAreThrown) {
    std::vector<std::pair<std::string, Rigidbody*>> bodies;
    {
        BuildScope build;
        // One body for each layer, in a row from 2 units left of the charge to 2 units right. All
        // are half a unit above it, so the push away from it has an upward part.
        float x = -2.0f;
        for (const char* layer : {"Ore", "OtherPhysics", "Default", "Ragdoll", "Player"}) {
            GameObject* thing = GameObject::Create(layer);
            thing->layer = LayerMask::NameToLayer(layer);
            thing->transform()->SetPosition(Centre() + Vector3(x, 0.5f, 0.0f));
            thing->AddComponent<SphereCollider>()->SetRadius(0.2f);
            auto* body = thing->AddComponent<Rigidbody>();
            // Without gravity a body that the blast leaves alone stays still, so any speed found
            // below comes from the blast.
            body->SetUseGravity(false);
            bodies.emplace_back(layer, body);
            x += 1.0f;
        }
    }
    Charge(1);
    StepSeconds(1.05f);
    for (const auto& [layer, body] : bodies) {
        const bool thrown = std::string(layer) == "Ore" || std::string(layer) == "OtherPhysics";
        EXPECT_EQ(body->velocity().magnitude() > 0.1f, thrown) << layer;
        if (thrown) {
            EXPECT_GT(body->velocity().y, 0.0f) << layer << " is lifted";
        }
    }
}

TEST_F(MineCharges, ABotLightsItsRangeCountsAMapWhenItIsOneAndGoesAfterTenSeconds) {
    for (const bool map : {false, true}) {
        SCOPED_TRACE(map);
        Forget();
        const int maps = player->playerStats.mapMined;
        GameObject* bot = Object::Instantiate(manager->pbotPrefab, Centre(), Quaternion::identity());
        // Both values are set before the first step, after which the range and the map count must
        // already reflect them.
        bot->GetComponent<ProspectorBot>()->isMapTile = map;
        bot->GetComponent<ProspectorBot>()->radius = 3.0f;
        Ref<GameObject> alive = bot;
        engine.Step();
        const float start = Time::time();
        EXPECT_EQ(bot->GetComponentInChildren<FOWRevealer>()->range, Vector2(3.0f, 3.0f));
        EXPECT_EQ(Played(), std::vector<std::string>{"Radar"});
        EXPECT_EQ(player->playerStats.mapMined, maps + (map ? 1 : 0));
        while (Time::time() < start + 10.0f - 1e-4f) engine.Step();
        // The loop above ends with the first step at ten seconds, less a small rounding margin,
        // which is before the bot's 10.01 s are over.
        EXPECT_TRUE(alive) << "still there at ten seconds";
        while (Time::time() < start + 10.01f + 2.0f * kFrame) engine.Step();
        // Two more frames than the 10.01 s, because the removal takes effect only at a step.
        EXPECT_FALSE(alive) << "gone after 10.01 s";
    }
}

}  // namespace
}  // namespace lodestar
