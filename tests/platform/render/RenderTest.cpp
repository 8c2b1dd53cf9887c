/*
 * Checks the drawing side, from camera projection and cached tile chunks to whole frames, the art
 * library and PNG files. Tests with a scene build it around a PresentationTestEngine, step it so
 * that its Renderables draw, then read the captured frame or a counter. The two backend tests skip
 * the engine and draw straight into an offscreen SdlRenderBackend. Comparisons are exact where two
 * ways of drawing must agree, and tolerant for the golden picture.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderImage.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileChunkCache.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/render/PresentationTestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace lodestar {
namespace {

// Tags the object MainCamera so that Camera::main() can find it. The camera is perspective unless
// asked otherwise.
Camera* MakeCamera(Vector3 position, bool orthographic = false) {
    GameObject* go = GameObject::Create("Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(position);
    Camera* cam = go->AddComponent<Camera>();
    cam->orthographic = orthographic;
    return cam;
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(RenderCamera, ProjectionRoundTripsForBothKinds) {
    PresentationTestEngine world;
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera(Vector3(3, -2, -10), ortho);
        cam->transform()->SetEulerAngles(Vector3(0, 0, 12));  // a turned camera too
        for (Vector3 p : {Vector3(3, -2, 0), Vector3(7.5f, 1, 0), Vector3(-4, -6, 2.5f)}) {
            // The z of the screen point carries the depth, without which the way back could not
            // tell where along the ray the point was.
            Vector3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            Vector3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p);
            ExpectNear(cam->ScreenToViewportPoint(s), v);
            Ray ray = cam->ScreenPointToRay(s);
            // Takes the point of the ray nearest to p, which equals p only if the ray really
            // passes through it. The tolerance is doubled for the extra steps.
            Vector3 onRay = ray.GetPoint(Vector3::Dot(p - ray.origin, ray.direction));
            ExpectNear(onRay, p, 2e-3f);
        }
        // Removes the camera and runs a frame, so the second kind does not start with two cameras
        // tagged MainCamera.
        Object::Destroy(cam->gameObject());
        world.engine.Step();
    }
}

TEST(RenderCamera, PerspectiveViewMatchesFieldOfViewAndViewportRect) {
    PresentationTestEngine world;
    Camera* cam = MakeCamera(Vector3(0, 0, -10));
    // The right half of a 1280 x 720 screen: 640 pixels wide from x 640, which puts its centre at
    // 960.
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    // The centre of the view sits at the centre of the camera's part of the screen.
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(960, 360, 10));
    // At distance 10 a 60 degree view is 2 * 10 * tan(30) units high.
    float h = 2.0f * 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    // Here h is about 11.55, so the top edge of the view lies about 5.77 above the centre.
    ExpectNear(cam->ViewportToWorldPoint(Vector3(0.5f, 1.0f, 10)), Vector3(0, h / 2, 0));
    EXPECT_NEAR(cam->aspect(), 640.0f / 720.0f, 1e-5f);
    // The main camera is the one tagged so.
    GameObject::Create("Other")->AddComponent<Camera>();
    // The second camera has no tag and must not take over as the main one.
    EXPECT_EQ(Camera::main(), cam);
}

// A small layer for the chunk cache.
struct Grid : TileChunkSource {
    int rows() const override { return 3; }
    int columns() const override { return 40; }
    // Chunk 1 alone follows the version field; the others report 0 for good, so a test can make
    // exactly one chunk out of date.
    uint64_t chunkVersion(int, int chunkColumn) const override { return chunkColumn == 1 ? version : 0; }
    CellLook lookAt(int row, int) const override {
        CellLook l;
        // The look stores the sprite's address, so it relies on Find returning a reference to a
        // sprite that outlives the draw.
        l.sprite = &ArtLibrary::Find(row == 0 ? "moon/ground_surface#0" : "moon/ground1#1");
        return l;
    }
    uint64_t version = 0;
};

// Passes its own position as the place of the grid, so moving the object moves the tiles.
struct GridLayer : Renderable {
    Grid grid;
    TileChunkCache cache{30};
    void Draw(RenderContext& ctx) override { cache.Draw(ctx, grid, transform()->position()); }
};

TEST(RenderChunks, OnlyChunksWithANewVersionArePainted) {
    PresentationTestEngine world;
    // From 30 units away a 60 degree view is about 34.6 units high and 61.6 wide, so all 40
    // columns are in view and both chunks get drawn.
    MakeCamera(Vector3(20, -1.5f, -30));
    GridLayer* layer = GameObject::Create("Layer")->AddComponent<GridLayer>();
    world.engine.Step();
    // paintCount is a running total: it stays at 2 for the unchanged frame and rises by one, not
    // two, when chunk 1 alone has a new version.
    EXPECT_EQ(layer->cache.paintCount(), 2);  // 40 columns: chunks 0 and 1
    world.engine.Step();
    EXPECT_EQ(layer->cache.paintCount(), 2);
    layer->grid.version = 7;
    world.engine.Step();
    EXPECT_EQ(layer->cache.paintCount(), 3);
}

// Compares a picture with a golden file, allowing small differences (font rasterisers differ a
// little between versions). Regenerate the goldens with LODESTAR_REGENERATE_GOLDEN=1.
void ExpectMatchesGolden(const Bitmap& frame, const std::string& name) {
    std::filesystem::path golden = std::filesystem::path(LODESTAR_TEST_DIR) / "golden" / "render" / name;
    // Having the variable set is enough, whatever its value. The picture is then written and
    // nothing is compared, so such a run says nothing about correctness.
    if (std::getenv("LODESTAR_REGENERATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(WritePng(golden, frame));
        return;
    }
    auto expected = ReadPng(golden);
    ASSERT_TRUE(expected.has_value()) << golden;
    // The sizes must match before the loop, which uses one index for both pixel arrays. A failed
    // assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(expected->width(), frame.width());
    ASSERT_EQ(expected->height(), frame.height());
    int off = 0;
    for (size_t i = 0; i < frame.pixels().size(); ++i) {
        const Color32 &a = frame.pixels()[i], &b = expected->pixels()[i];
        // One channel more than 24 apart marks the pixel as different; exactly 24 still passes.
        // Alpha is not compared.
        if (std::abs(a.r - b.r) > 24 || std::abs(a.g - b.g) > 24 || std::abs(a.b - b.b) > 24) ++off;
    }
    // Up to 2% of the pixels may differ (text edges).
    EXPECT_LE(off, static_cast<int>(frame.pixels().size() / 50)) << "differs from " << golden;
    // Keeps the failing picture in the temporary folder under the golden's name so the two can be
    // viewed side by side. For a 160 x 96 frame the limit is 307 pixels.
    if (off > static_cast<int>(frame.pixels().size() / 50)) WritePng(std::filesystem::temp_directory_path() / name, frame);
}

TEST(RenderGolden, TilesSpriteAndTextMatchTheGoldenPicture) {
    PresentationTestEngine world(true, 160, 96);
    Camera* cam = MakeCamera(Vector3(5, -3, 0));
    // Five units of the world across 80 pixels: 16 pixels a tile, the art's own size.
    float distance = 3.0f / std::tan(30.0f * Mathf::Deg2Rad);
    // At this distance, about 5.2, the view is 6 units high, which gives 96 / 6 = 16 pixels a
    // unit. It shows x 0 to 10 and y -6 to 0. Changing the frame size or the distance would scale
    // the art and break the match with the golden.
    cam->transform()->SetPosition(Vector3(5, -3, -distance));
    cam->backgroundColor = Color(0.2f, 0.25f, 0.4f, 1.0f);
    GridLayer* layer = GameObject::Create("Layer")->AddComponent<GridLayer>();
    layer->transform()->SetPosition(Vector3(0, -3, 0));
    GameObject* miner = GameObject::Create("Miner");
    miner->AddComponent<SpriteRenderer>()->sprite = ArtLibrary::Find("miner/default/idle0");
    // Half a unit nearer to the camera than the tiles, so perspective draws the miner slightly
    // larger than the art's own size.
    miner->transform()->SetPosition(Vector3(4, -3, -0.5f));
    struct Label : Renderable {
        void Draw(RenderContext& ctx) override {
            TextStyle style;
            style.size = 14;
            style.bold = true;
            style.outline = 1;
            ctx.DrawText("Lodestar", style, Rect(4, 70, 150, 22));
        }
    };
    GameObject::Create("Text")->AddComponent<Label>();
    world.engine.Step();
    Bitmap frame = world.renderer().CaptureFrame();
    ASSERT_FALSE(frame.empty());
    ExpectMatchesGolden(frame, "tiles_sprite_text.png");
}

// Inverts the picture: proves an effect gets the camera's picture and its output is shown.
struct Invert : Component {
    int calls = 0;
    void OnRenderImage(RenderImage& source, RenderImage& destination) override {
        ++calls;
        // The copy has to come first, or it would overwrite the square. The source is passed on
        // unchanged, so the test can find both the camera's picture and the mark of the effect.
        destination.CopyFrom(source);
        destination.context().FillScreenRect(Rect(0, 0, 8, 8), Color(1, 0, 0, 1));
    }
};

TEST(RenderEffects, ImageEffectsOnTheCameraObjectDrawTheFrame) {
    PresentationTestEngine world(true, 32, 32);
    Camera* cam = MakeCamera(Vector3(0, 0, -10));
    cam->backgroundColor = Color(0, 0, 1, 1);
    Invert* effect = cam->gameObject()->AddComponent<Invert>();
    world.engine.Step();
    EXPECT_EQ(effect->calls, 1);
    Bitmap frame = world.renderer().CaptureFrame();
    // Bitmap rows count from the top while the screen rectangle starts at the bottom, so the 8 x 8
    // square fills rows 24 to 31.
    EXPECT_EQ(frame.GetPixel(2, 29), Color32(255, 0, 0));  // the effect's square, bottom-left
    EXPECT_EQ(frame.GetPixel(20, 10), Color32(0, 0, 255));  // the camera's picture passed through
}

// A scaled copy reaching far off the frame is trimmed to the source pixels in view; each keeps its
// place on screen.
TEST(RenderScaledCopy, APictureReachingOffTheFrameKeepsItsPixelsInPlace) {
    auto backend = SdlRenderBackend::CreateOffscreen(32, 8);
    ASSERT_NE(backend, nullptr);
    const Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), black(0, 0, 0);
    Bitmap strip(4, 1);
    // The colours are red, green, blue, blue, so a shift by one source pixel shows at the
    // boundaries around green.
    for (int x = 0; x < 4; ++x) strip.SetPixel(x, 0, x == 0 ? red : x == 1 ? green : blue);
    auto texture = backend->CreateTexture(strip);
    struct Case {
        float x, width;
        std::vector<std::pair<int, Color32>> expected;
    };
    // 100 frame pixels a source pixel, so the frame sees at most two of them.
    const std::vector<Case> cases = {
        {-70.0f, 400.0f, {{0, red}, {29, red}, {30, green}, {31, green}}},
        {-170.0f, 400.0f, {{0, green}, {29, green}, {30, blue}}},
        {20.0f, 400.0f, {{19, black}, {20, red}, {31, red}}},
        {-500.0f, 400.0f, {{0, black}, {31, black}}},
        {40.0f, 400.0f, {{0, black}, {31, black}}},
        // Unscaled, partly off the left edge.
        {-1.0f, 4.0f, {{0, green}, {1, blue}, {2, blue}, {3, black}}},
    };
    for (const Case& c : cases) {
        // Clears what the previous case drew, so a black pixel proves that this case did not cover
        // it.
        backend->Clear(black);
        backend->DrawTexture(*texture, nullptr, PixelRect{c.x, 0.0f, c.width, 8.0f}, 0.0, Color32(255, 255, 255),
                             false, false, BlendMode::None);
        Bitmap frame;
        ASSERT_TRUE(backend->ReadPixels(frame));
        // The one-pixel strip is stretched over the full height of 8, so a single row in the
        // middle is enough.
        for (const auto& [x, colour] : c.expected) EXPECT_EQ(frame.GetPixel(x, 4), colour) << "at " << c.x << ", pixel " << x;
    }
}

// The software renderer multiplies a texture's pixels itself; it must match SDL's multiplied fills
// pixel for pixel, in where the rectangles land and in the rounding.
TEST(RenderFilledRects, MultipliedRectsMatchSdlsOwnFillsOnATexture) {
    auto backend = SdlRenderBackend::CreateOffscreen(64, 16);
    ASSERT_NE(backend, nullptr);
    // Gives the fills many different values to round. Blue runs through 0 to 255 across the
    // picture, and the largest sums still fit a byte: 63 * 4 = 252 and 15 * 16 + 15 = 255.
    Bitmap ramp(64, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            ramp.SetPixel(x, y, Color32(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - x * 4),
                                        static_cast<uint8_t>(y * 16 + x % 16), 255));
    auto picture = backend->CreateTexture(ramp);
    // Overlapping, fractional, thinner than a pixel and reaching past every edge.
    const std::vector<FilledRect> rects = {
        {{2, 1, 20, 6}, Color32(13, 13, 13)},     {{10.6f, 3.4f, 30.2f, 9.7f}, Color32(51, 128, 200)},
        {{-5, -3, 12, 30}, Color32(0, 255, 77)},  {{50, 10, 30, 30}, Color32(254, 1, 128)},
        {{40, 2, 0.4f, 0.3f}, Color32(100, 100, 100)}, {{70, 0, 5, 5}, Color32(0, 0, 0)},
    };
    auto drawn = [&](bool together) {
        // Each run gets its own target with a fresh copy of the picture, because multiplying onto
        // an earlier result would darken it again.
        auto target = backend->CreateTargetTexture(64, 16);
        backend->SetTarget(target.get());
        backend->DrawTexture(*picture, nullptr, PixelRect{0, 0, 64, 16}, 0.0, Color32(255, 255, 255), false, false,
                             BlendMode::None);
        if (together)
            backend->FillRects(rects, BlendMode::Multiply);
        else
            for (const FilledRect& r : rects) backend->FillRect(r.rect, r.color, BlendMode::Multiply);
        Bitmap out;
        // An ASSERT cannot be used here, since it returns without a value and this lambda returns
        // a Bitmap.
        EXPECT_TRUE(backend->ReadPixels(out));
        // The pixels are read while the target is still set. It is then released before the
        // texture goes out of scope at the end of the lambda.
        backend->SetTarget(nullptr);
        return out;
    };
    const Bitmap one = drawn(false), all = drawn(true);
    ASSERT_EQ(one.width(), all.width());
    int off = 0;
    // Each differing pixel adds one, and no difference at all is allowed.
    for (size_t i = 0; i < one.pixels().size(); ++i) off += one.pixels()[i] != all.pixels()[i];
    EXPECT_EQ(off, 0);
}

// A scaled screen picture is drawn from a stretched copy once its size holds for two frames; the copy
// must look as the scaled draw does, and be remade when the size or the picture changes.
struct ScreenPanel : Renderable {
    Sprite sprite;
    Rect rect;
    bool sliced = false;
    bool screenOverlay() const override { return true; }
    void Draw(RenderContext& ctx) override {
        if (sliced)
            ctx.DrawScreenSpriteSliced(sprite, rect, 3.0f);
        else
            ctx.DrawScreenSprite(sprite, rect);
    }
};

TEST(RenderScreenCopies, AStretchedCopyLooksAsTheScaledDrawAndFollowsSizeAndPicture) {
    for (bool sliced : {false, true}) {
        SCOPED_TRACE(sliced ? "sliced" : "plain");
        // A new engine for each mode, so the sliced pass cannot reuse anything the plain pass left
        // behind.
        PresentationTestEngine world(true, 96, 64);
        auto art = std::make_shared<Bitmap>(7, 5);
        // Every pixel gets its own colour, up to 210 in red and 240 in green, so a stretch that
        // picks the wrong source pixel shows up.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                art->SetPixel(x, y, Color32(static_cast<uint8_t>(30 + x * 30), static_cast<uint8_t>(40 + y * 50), 90, 255));
        ScreenPanel* panel = GameObject::Create("Panel")->AddComponent<ScreenPanel>();
        panel->sprite.bitmap = art;
        // Borders of 2 on a 7 x 5 picture leave a middle of 3 x 1 pixels, the smallest possible in
        // height.
        panel->sprite.borderLeft = panel->sprite.borderRight = panel->sprite.borderTop = panel->sprite.borderBottom = 2;
        panel->sliced = sliced;
        auto frame = [&](const Rect& rect) {
            panel->rect = rect;
            world.engine.Step();
            return world.renderer().CaptureFrame();
        };
        // The first frame of a size draws it scaled, the second from the copy.
        for (const Rect& rect : {Rect(3.6f, 2.3f, 61.7f, 37.2f), Rect(10, 7, 23, 50), Rect(0, 0, 96, 64)}) {
            // The two calls run from left to right, so scaled is the first frame at this size and
            // copied the second. Rendering another frame in between would leave two copies to
            // compare and prove nothing about the scaled draw.
            const Bitmap scaled = frame(rect), copied = frame(rect);
            int off = 0;
            for (size_t i = 0; i < scaled.pixels().size(); ++i) off += scaled.pixels()[i] != copied.pixels()[i];
            EXPECT_EQ(off, 0) << "at " << rect.width << " x " << rect.height;
        }
        const Color32 green(0, 255, 0);
        // The panel shares this bitmap, so the change reaches it without setting the sprite again.
        art->Fill(green);
        art->MarkChanged();
        // The size is the same as in the last round of the loop, so only the changed picture can
        // cause the copy to be remade.
        EXPECT_EQ(frame(Rect(0, 0, 96, 64)).GetPixel(48, 32), green);
    }
}

TEST(RenderArt, EveryLookOfTheContractIsPaintedAndUnknownOnesWarnOnce) {
    std::vector<std::string> keys;
    for (const std::string& w : ArtLibrary::Worlds()) {
        for (const char* k : {"boundary_sky", "boundary_stone", "boundary_mountain_left", "boundary_mountain_right", "sky_surface",
                              "ground_surface_floor", "background", "background_left", "background_right", "skybox"})
            keys.push_back(w + "/" + k);
        // These looks come in four states, numbered #0 to #3, while the ones above have a single
        // look without a number.
        for (const char* k : {"ground_surface", "ground0", "ground1", "ground2", "ground3", "stone_fall", "stone_nofall",
                              "mountain_left", "mountain_right"})
            for (int c = 0; c < 4; ++c) keys.push_back(w + "/" + k + "#" + std::to_string(c));
    }
    for (const std::string& o : ArtLibrary::OreKinds()) {
        keys.push_back("pickup/" + o);
        for (int c = 0; c < 4; ++c) keys.push_back("ore/" + o + "#" + std::to_string(c));
    }
    for (const std::string& i : ArtLibrary::Items()) keys.push_back("item/" + i);
    for (const std::string& s : ArtLibrary::Skins())
        for (const std::string& f : ArtLibrary::MinerFrames()) keys.push_back("miner/" + s + "/" + f);
    // The keys are built from the library's own lists, so a kind missing from them would go
    // unnoticed above. The fixed counts catch that.
    EXPECT_EQ(ArtLibrary::OreKinds().size(), 23u);
    EXPECT_EQ(ArtLibrary::Skins().size(), 7u);
    for (const std::string& k : keys) {
        ASSERT_TRUE(ArtLibrary::Has(k)) << k;
        const Sprite& s = ArtLibrary::Find(k);
        EXPECT_EQ(s.pixelsPerUnit, 16.0f);
        // This catches the numbered grounds as well as ground_surface and its floor. At 16 pixels
        // a unit, 16 x 16 fills exactly one cell.
        if (k.find("/ground") != std::string::npos || k.starts_with("ore/")) {
            EXPECT_EQ(s.width(), 16) << k;
            EXPECT_EQ(s.height(), 16) << k;
        }
    }
    // Crack states look different from each other.
    EXPECT_NE(ArtLibrary::Find("moon/ground2#0").bitmap->pixels(), ArtLibrary::Find("moon/ground2#3").bitmap->pixels());
    // Capture starts after the known keys were looked up, and asking twice for the same unknown
    // key must warn once.
    LogCapture log;
    const Sprite& missing = ArtLibrary::Find("moon/lava#9");
    ArtLibrary::Find("moon/lava#9");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(missing.bitmap->GetPixel(0, 0), Color32(0, 0, 0));
    EXPECT_EQ(missing.bitmap->GetPixel(4, 0), Color32(255, 0, 255));
}

TEST(RenderPng, WrittenPicturesReadBackTheSame) {
    Bitmap b(5, 3, Color32(10, 20, 30, 255));
    // The odd pixel is in the last column of the last row and half transparent, so swapped axes,
    // flipped rows or lost alpha would show when the picture is read back.
    b.SetPixel(4, 2, Color32(200, 100, 50, 128));
    auto path = std::filesystem::temp_directory_path() / "lodestar_png_test.png";
    ASSERT_TRUE(WritePng(path, b));
    auto back = ReadPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->pixels(), b.pixels());
    std::filesystem::remove(path);
    LogCapture log;
    // A missing folder must be reported through the return value, false or an empty optional, with
    // one logged error for each call.
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", b));
    EXPECT_FALSE(ReadPng("/nonexistent-folder/x.png").has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace lodestar
