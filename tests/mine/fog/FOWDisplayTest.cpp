#include "mine/FOWImageEffect.h"
#include "mine/FOWRenderers.h"
#include "mine/FOWUpdater.h"
#include "mine/fog/FogFixture.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/FogOfWarShader.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace lodestar {
namespace {

using State = FOWSystem::State;

class FogDisplay : public FogFixture {};

TEST_F(FogDisplay, ObjectsInFogHaveTheirRenderersOff) {
    MakeFog(16, [](TestFog& f) { f.textureBlendTime = 0; });
    GameObject* ore = GameObject::Create("Ore");
    ore->transform()->SetPosition(Vector3(8, 8, 0));
    auto* own = ore->AddComponent<SpriteRenderer>();
    GameObject* shine = GameObject::Create("Shine");
    shine->transform()->SetParent(ore->transform(), false);
    auto* child = shine->AddComponent<SpriteRenderer>();
    auto* hider = ore->AddComponent<FOWRenderers>();
    Start();
    EXPECT_FALSE(hider->isVisible());
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(child->enabled());

    auto light = Light(Vector3(8, 8, 0), 0, 2);
    fog->Recompute();
    engine.RunFrames(8);  // checks come 0.075 to 0.125 s apart
    EXPECT_TRUE(hider->isVisible());
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(child->enabled());

    // A renderer that is gone makes the next check collect them again, at once.
    Object::Destroy(shine);
    {
        std::lock_guard lock(FOWSystem::BufferLock());
        light->isActive = false;
    }
    fog->Recompute();
    fog->Recompute();  // the old image forgets the light too
    engine.RunFrames(16);  // a check, and the one right after it
    EXPECT_FALSE(hider->isVisible());
    EXPECT_FALSE(own->enabled());
    EXPECT_EQ(hider->mRenderers.size(), 1u);

    Object::Destroy(fog->gameObject());
    engine.RunFrames(8);
    EXPECT_FALSE(hider->enabled()) << "no fog: it switches itself off";
}

TEST_F(FogDisplay, BothParameterSetsArePublished) {
    MakeFog(16, [](TestFog& f) {
        f.textureBlendTime = 0;
        f.unexploredColor = Color(0.1f, 0.1f, 0.1f, 1);
        f.transform()->SetPosition(Vector3(10, 3, 40));
    });
    auto* updater = GameObject::Create("Fog Updater")->AddComponent<FOWUpdater>();
    updater->exploredColor = Color(0.3f, 0.3f, 0.3f, 1);
    Start();
    const ShaderProperties& g = Shader::globals();
    // The fog's own set maps x and y, the updater's x and z.
    EXPECT_EQ(g.FindVector("_FOWParams"), Vector4(-2.0f / 16, 5.0f / 16, 1.0f / 16, 1.0f));
    EXPECT_EQ(g.FindVector("_Params"), Vector4(-2.0f / 16, -32.0f / 16, 1.0f / 16, 1.0f));
    EXPECT_EQ(g.FindColor("_FOWUnexplored"), Color(0.1f, 0.1f, 0.1f, 1));
    EXPECT_EQ(g.FindColor("_FOWExplored"), Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(g.FindColor("_Explored"), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(g.FindTexture("_FOWTex0"), fog->texture0());
    EXPECT_EQ(g.FindTexture("_FogTex1"), fog->texture1());

    fog->SetEnabled(false);
    engine.Step();
    EXPECT_FALSE(updater->enabled());
    Object::Destroy(fog->gameObject());
    engine.Step();
    EXPECT_EQ(g.FindTexture("_FOWTex0"), nullptr) << "the destroyed fog's textures are gone";
}

TEST_F(FogDisplay, TheImageEffectSwitchesOffWhereTheRendererCannotDrawIt) {
    MakeFog(16);
    auto* effect = GameObject::Create("Camera")->AddComponent<Camera>()->gameObject()->AddComponent<FOWImageEffect>();
    Start();
    EXPECT_EQ(effect->shader, Shader::Find("Image Effects/Fog of War"));
    EXPECT_FALSE(effect->enabled()) << "the null renderer keeps no pixels";
}

TEST(FogShader, TexelsMultiplyByTheirFogColourGradedUpToOneLitTexelAfterTheBlur) {
    const Color u(0.05f, 0.05f, 0.05f, 1), e(0.2f, 0.2f, 0.2f, 1);
    struct Case {
        Color32 t0, t1;
        float blend;
        uint8_t expected;
    };
    for (Case c : {
             Case{{0, 0, 0, 0}, {0, 0, 0, 0}, 1, 13},           // never seen
             Case{{0, 255, 0, 0}, {0, 255, 0, 0}, 1, 51},       // explored
             Case{{0, 14, 0, 0}, {0, 14, 0, 0}, 1, 32},         // half explored: half-way
             Case{{28, 28, 0, 0}, {28, 28, 0, 0}, 1, 255},      // one lit texel, blurred: clear
             Case{{255, 255, 0, 0}, {0, 255, 0, 0}, 0.25f, 255},  // still mostly the old light
             Case{{0, 0, 0, 0}, {0, 255, 0, 0}, 0.5f, 51},      // 127 of explored counts fully
             Case{{0, 0, 0, 0}, {255, 255, 0, 0}, 0, 13},       // the new image not yet shown
         }) {
        Color32 got = FogOfWarShader::TexelColor(c.t0, c.t1, c.blend, u, e);
        EXPECT_EQ(got.r, c.expected) << int(c.t0.r) << "," << int(c.t1.r) << " at " << c.blend;
        EXPECT_EQ(got.r, got.g);
        EXPECT_EQ(got.a, 255);
    }
}

// The software renderer draws a white world; whatever the fog leaves of it is the fog's multiplier.
class FogPass : public FogFixture {
protected:
    FogPass() : FogFixture(true, 320, 320) {}

    Camera* MakeCamera(bool orthographic) {
        GameObject* go = GameObject::Create("Main Camera");
        Camera* cam = go->AddComponent<Camera>();
        cam->backgroundColor = Color::white();
        cam->orthographic = orthographic;
        cam->orthographicSize = 8;
        // Both kinds see the world from 0 to 16 units across the 320-pixel frame, 20 pixels a unit.
        float distance = orthographic ? 10.0f : 8.0f / Mathf::Tan(30.0f * Mathf::Deg2Rad);
        go->transform()->SetPosition(Vector3(8, 8, -distance));
        go->AddComponent<FOWImageEffect>();
        return cam;
    }
    // The frame's red at a world point of the plane z = 0.
    int RedAt(float x, float y) {
        const Bitmap& frame = world.renderer().lastFrame();
        return frame.GetPixel(static_cast<int>(x * 20), frame.height() - 1 - static_cast<int>(y * 20)).r;
    }
};

TEST_F(FogPass, FogDarkensTheUnexploredAndDimsTheExploredWithEdgesOnCellEdges) {
    world.renderer().SetKeepFrames(true);
    for (bool orthographic : {true, false}) {
        MakeFog(16, [](TestFog& f) {
            f.textureBlendTime = 0;
            f.blurIterations = 0;
        });
        Camera* cam = MakeCamera(orthographic);
        auto light = Light(Vector3(8, 8, 0), 0, 1.5f);  // a cross of five texels
        Start();
        fog->SetRevealedIndexFromTileIndex(3, 8, 255);  // texel (3, 8)
        fog->Recompute();
        fog->SetState(State::UpdateTexture0);
        engine.RunFrames(3);
        ASSERT_EQ(fog->state(), State::Blending);

        EXPECT_EQ(RedAt(8, 8), 255) << "seen";
        EXPECT_EQ(RedAt(3, 8), 51) << "explored";
        EXPECT_EQ(RedAt(12, 12), 13) << "never seen";
        // Texel (9, 8) is lit, (10, 8) not: the edge between them is the cells' edge at x = 9.5.
        EXPECT_EQ(RedAt(9.45f, 8), 255);
        EXPECT_EQ(RedAt(9.55f, 8), 13);
        EXPECT_EQ(RedAt(8, 9.45f), 255);
        EXPECT_EQ(RedAt(8, 9.55f), 13);

        // A shaking camera turns the picture; the fog turns with it.
        cam->shakeEulerAngles = Vector3(0, 0, 10);
        engine.Step();
        EXPECT_EQ(RedAt(8, 8), 255);
        EXPECT_EQ(RedAt(2, 2), 13);
        EXPECT_EQ(RedAt(13, 13), 13);
        cam->shakeEulerAngles = Vector3();

        Object::Destroy(fog->gameObject());
        engine.Step();
        EXPECT_FALSE(cam->GetComponent<FOWImageEffect>()->enabled()) << "no fog: the pass switches itself off";
        EXPECT_EQ(RedAt(12, 12), 255);
        FOWSystem::DeleteRevealer(light);
        Object::Destroy(cam->gameObject());
        engine.Step();
    }
}

}  // namespace
}  // namespace lodestar
