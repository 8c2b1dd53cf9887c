/*
 * Keeps the mine's fog as a grid of texels, red for visible now and green for explored, and fades
 * the display from one result to the next. A worker thread recomputes the buffers, and the main
 * thread uploads them to two textures and passes these to the shaders. mState hands the work back
 * and forth between the two threads, while BufferLock guards the buffers and the revealers'
 * fields. Revealers enter and leave through two queues that each pass empties first.
 */
#include "mine/FOWSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector4.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>

namespace lodestar {

namespace {
// The saved fog of older versions: a 512 x 512 grid.
constexpr int kOldSide = 512;
constexpr size_t kOldLayoutSize = static_cast<size_t>(kOldSide) * kOldSide;
}  // namespace

Ref<FOWSystem> FOWSystem::instance;
std::vector<std::shared_ptr<FOWSystem::Revealer>> FOWSystem::mRevealers;
std::vector<std::shared_ptr<FOWSystem::Revealer>> FOWSystem::mAdded;
std::vector<std::shared_ptr<FOWSystem::Revealer>> FOWSystem::mRemoved;
std::mutex FOWSystem::mAddedLock;
std::mutex FOWSystem::mRemovedLock;

// A local static is created at first use, so the lock is ready however early it is called for. It
// is not recursive: code that holds it must not call a method that takes it, such as UpdateTexture
// or IsVisible.
std::mutex& FOWSystem::BufferLock() {
    static std::mutex lock;
    return lock;
}

// The queue has its own lock, so creating a revealer does not wait for a running pass, which holds
// BufferLock.
std::shared_ptr<FOWSystem::Revealer> FOWSystem::CreateRevealer() {
    auto r = std::make_shared<Revealer>();
    std::lock_guard lock(mAddedLock);
    mAdded.push_back(r);
    return r;
}

void FOWSystem::DeleteRevealer(const std::shared_ptr<Revealer>& revealer) {
    std::lock_guard lock(mRemovedLock);
    mRemoved.push_back(revealer);
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined here
// even if OnDestroy never ran.
FOWSystem::~FOWSystem() { StopWorker(); }

// ---- lifecycle ----

void FOWSystem::Awake() {
    instance = this;
    // Cells revealed before the start (the generator's first reveals) must land in buffers that stay (D30).
    std::lock_guard lock(BufferLock());
    EnsureBuffers();
}

void FOWSystem::Start() {
    mTrans = transform();
    {
        std::lock_guard lock(BufferLock());
        EnsureBuffers();
        mSize = Vector3(static_cast<float>(worldSize_x), static_cast<float>(worldSize_y), heightRange.y - heightRange.x);
        // The grid's lower left corner: a fog 100 wide and 200 high, centred at (50, -100), starts
        // at (0, -200).
        mOrigin = mTrans->position() - Vector3(worldSize_x * 0.5f, worldSize_y * 0.5f, 0.0f);
    }
    // No worker yet: the grid and the first image are made here.
    CreateGrid();
    {
        std::lock_guard lock(BufferLock());
        UpdateBuffer();
    }
    // Called after the block above has released BufferLock, because UpdateTexture takes it itself.
    UpdateTexture();
    mNextUpdate = Time::time() + updateFrequency;
    mStop = false;
    // Started last, when the origin, the grid and the first picture are in place.
    mThread = std::thread(&FOWSystem::ThreadUpdate, this);
}

// Drives the cycle: NeedUpdate waits for the worker, which answers with UpdateTexture0; the two
// uploads follow in separate frames, and Blending lasts until mNextUpdate has passed.
void FOWSystem::Update() {
    mBlendFactor = textureBlendTime <= 0.0f ? 1.0f : Mathf::Clamp01(mBlendFactor + Time::deltaTime() / textureBlendTime);
    switch (mState.load()) {
        case State::NeedUpdate: break;
        case State::Blending:
            if (Time::time() > mNextUpdate) {
                mState = State::NeedUpdate;
                mNextUpdate = Time::time() + updateFrequency;
            }
            break;
        case State::UpdateTexture0:
        case State::UpdateTexture1: UpdateTexture(); break;
    }
}

void FOWSystem::LateUpdate() {
    Vector3 pos = transform()->position();
    ShaderProperties& globals = Shader::globals();
    globals.SetColor("_FOWUnexplored", unexploredColor);
    globals.SetColor("_FOWExplored", exploredColor);
    // The offset makes x / worldSize_x + offset run from 0 to 1 across the fog: with the centre at
    // 50 and a width of 100 it is 0 at x 0 and 1 at x 100. The last component carries the blend.
    globals.SetVector("_FOWParams", Vector4(-(pos.x - worldSize_x * 0.5f) / worldSize_x,
                                            -(pos.y - worldSize_y * 0.5f) / worldSize_y, 1.0f / worldSize_x,
                                            mBlendFactor.load()));
    globals.SetTexture("_FOWTex0", mTexture0);
    globals.SetTexture("_FOWTex1", mTexture1);
}

void FOWSystem::OnDestroy() {
    StopWorker();
    mTexture0.reset();
    mTexture1.reset();
}

// Can be called repeatedly, as a joined thread is no longer joinable. It waits for a running pass
// to finish, so the caller must not hold BufferLock: the worker might be waiting for it, and
// neither would go on.
void FOWSystem::StopWorker() {
    mStop = true;
    if (mThread.joinable()) mThread.join();
}

// The caller holds BufferLock. Buffers of the right size are left untouched; after a change of
// size all are cleared, and what was explored is lost. For max_x 80 and worldSize_y 200 there are
// 80 * 200 = 16000 texels.
void FOWSystem::EnsureBuffers() {
    // The textures are square, textureSize_y on a side, so the grid may not be wider than high.
    int sizeY = std::max(worldSize_y, 0), sizeX = std::clamp(max_x, 0, sizeY);
    size_t n = static_cast<size_t>(sizeX) * sizeY;
    if (sizeX == textureSize_x && sizeY == textureSize_y && mBuffer0.size() == n && mBuffer1.size() == n &&
        mBuffer2.size() == n && mHeights.size() == n)
        return;
    if (sizeX != max_x)
        Log::Warning(fmt::format("FOWSystem: max_x {} does not fit worldSize_y {}; the fog has {} columns", max_x,
                                 worldSize_y, sizeX));
    textureSize_x = sizeX;
    textureSize_y = sizeY;
    for (auto* b : {&mBuffer0, &mBuffer1, &mBuffer2}) b->assign(n, Color32(0, 0, 0, 0));
    mHeights.assign(n, 0);
}

// ---- the worker ----

void FOWSystem::ThreadUpdate() {
    while (!mStop) {
        if (mState == State::NeedUpdate) {
            double ms;
            {
                // Held for the whole pass, so revealers and queries on the main thread wait until
                // it is done.
                std::lock_guard lock(BufferLock());
                auto started = std::chrono::steady_clock::now();
                UpdateBuffer();
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            }
            if (debug) Log::Info(fmt::format("{}", ms));
            // In seconds; the next pass uses it to estimate how far the blend will have moved by
            // the time it ends.
            mElapsed = static_cast<float>(ms * 0.001);
            mState = State::UpdateTexture0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Makes one new picture; the caller holds BufferLock. mBuffer0 becomes the picture to fade from,
// mBuffer1 the one to fade to.
void FOWSystem::UpdateBuffer() {
    {
        std::lock_guard lock(mAddedLock);
        while (!mAdded.empty()) {
            mRevealers.push_back(mAdded.back());
            mAdded.pop_back();
        }
    }
    {
        // Removals come after additions, so a revealer created and deleted between two passes is
        // found in the list and taken out.
        std::lock_guard lock(mRemovedLock);
        while (!mRemoved.empty()) {
            auto it = std::find(mRevealers.begin(), mRevealers.end(), mRemoved.back());
            if (it != mRevealers.end()) mRevealers.erase(it);
            mRemoved.pop_back();
        }
    }

    // Start from the picture the display will have blended to by the time this result arrives.
    float f = textureBlendTime <= 0.0f ? 1.0f : Mathf::Clamp01(mBlendFactor + mElapsed / textureBlendTime);
    for (size_t i = 0; i < mBuffer0.size(); ++i) {
        Color32& a = mBuffer0[i];
        const Color32& b = mBuffer1[i];
        // Most texels already agree (never seen, or explored and out of sight): nothing to blend.
        if (std::bit_cast<uint32_t>(a) != std::bit_cast<uint32_t>(b)) {
            // The differences are ints, so fading down works as well as up: from 0 to 255 with f
            // 0.5 gives 127, and from 255 to 0 also 127.
            a.r = static_cast<uint8_t>(a.r + (b.r - a.r) * f);
            a.g = static_cast<uint8_t>(a.g + (b.g - a.g) * f);
            a.b = static_cast<uint8_t>(a.b + (b.b - a.b) * f);
            a.a = static_cast<uint8_t>(a.a + (b.a - a.a) * f);
        }
        // Visibility is built anew from the active revealers in each pass.
        mBuffer1[i].r = 0;
    }

    // One texel per world unit; TexelIndexAt relies on the same scale.
    const float worldToTex = 1.0f;
    for (const auto& r : mRevealers) {
        if (!r->isActive) continue;
        switch (r->los) {
            case LOSChecks::OnlyOnce: RevealUsingCache(*r, worldToTex); break;
            case LOSChecks::None: RevealUsingRadius(*r, worldToTex); break;
            default: RevealUsingLOS(*r, worldToTex); break;
        }
    }
    for (int i = 0; i < blurIterations; ++i) BlurVisibility();
    // Runs after the blur, so the softened rim of the light counts as explored too.
    RevealMap();
}

// Lights the texels within the outer range, going over the circle's bounding square cut to the
// grid. The test is strict: with outer 3 and the centre at (10, 10), (12, 12) is lit because 8 <
// 9, but (7, 10) is not because 9 is not below 9.
void FOWSystem::RevealUsingRadius(Revealer& r, float worldToTex) {
    const float w = worldToTex;
    Vector3 p = r.pos - mOrigin;
    int x0 = Mathf::RoundToInt((p.x - r.outer) * w), y0 = Mathf::RoundToInt((p.y - r.outer) * w);
    int x1 = Mathf::RoundToInt((p.x + r.outer) * w), y1 = Mathf::RoundToInt((p.y + r.outer) * w);
    int cx = Mathf::Clamp(Mathf::RoundToInt(p.x * w), 0, textureSize_x - 1);
    int cy = Mathf::Clamp(Mathf::RoundToInt(p.y * w), 0, textureSize_y - 1);
    int radiusSq = Mathf::RoundToInt(r.outer * r.outer * w * w);
    for (int y = std::max(y0, 0); y < std::min(y1, textureSize_y); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, textureSize_x); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < radiusSq) Texel(mBuffer1, x, y).r = 255;
}

void FOWSystem::BlurVisibility() {
    const int sx = textureSize_x, sy = textureSize_y;
    if (sx == 0 || sy == 0) return;
    // The nine-texel sum, as a row sum of three followed by a column sum of three: the same integer.
    mBlurRed.resize(static_cast<size_t>(sx) + 2);
    // Row sums reach 3 * 255 = 765, too much for a byte, hence the 16-bit buffer.
    mBlurRows.resize(mBuffer1.size());
    for (int y = 0; y < sy; ++y) {
        const Color32* row = &mBuffer1[static_cast<size_t>(y) * sx];
        // The row's red with its edge texels repeated on either side.
        uint8_t* red = mBlurRed.data() + 1;
        for (int x = 0; x < sx; ++x) red[x] = row[x].r;
        red[-1] = red[0];
        red[sx] = red[sx - 1];
        uint16_t* sums = &mBlurRows[static_cast<size_t>(y) * sx];
        for (int x = 0; x < sx; ++x) sums[x] = static_cast<uint16_t>(red[x - 1] + red[x] + red[x + 1]);
    }
    for (int y = 0; y < sy; ++y) {
        const uint16_t* below = &mBlurRows[static_cast<size_t>(std::max(y - 1, 0)) * sx];
        const uint16_t* here = &mBlurRows[static_cast<size_t>(y) * sx];
        const uint16_t* above = &mBlurRows[static_cast<size_t>(std::min(y + 1, sy - 1)) * sx];
        Color32* out = &mBuffer2[static_cast<size_t>(y) * sx];
        // A single lit texel of 255 spreads as 255 / 9 = 28 over its block of nine. Rows past the
        // top or bottom edge are replaced by the edge row, so borders do not darken.
        for (int x = 0; x < sx; ++x) out[x].r = static_cast<uint8_t>((below[x] + here[x] + above[x]) / 9);
    }
    std::swap(mBuffer1, mBuffer2);
}

void FOWSystem::RevealMap() {
    for (Color32& c : mBuffer1) c.g = std::max(c.g, c.r);
}

// ---- textures ----

void FOWSystem::Upload(const std::vector<Color32>& buffer, Bitmap& texture) const {
    // Texture row y is texel row y: rows run upward, as texture coordinates do.
    for (int y = 0; y < textureSize_y; ++y)
        std::copy_n(&buffer[static_cast<size_t>(y) * textureSize_x], textureSize_x,
                    &texture.pixels()[static_cast<size_t>(y) * texture.width()]);
    texture.MarkChanged();
}

void FOWSystem::UpdateTexture() {
    std::lock_guard lock(BufferLock());
    if (Screen::height() == mScreenHeight && mTexture0 != nullptr && mTexture0->width() == textureSize_y) {
        if (mState == State::UpdateTexture1) {
            Upload(mBuffer1, *mTexture1);
            mState = State::Blending;
        } else if (mState == State::UpdateTexture0) {
            // Goes up first, together with a blend of 0: this is the picture the display has just
            // faded to, so nothing jumps, and the new target can follow a frame later.
            Upload(mBuffer0, *mTexture0);
            // Without a blend time the blend stays finished, as it does every other frame.
            mBlendFactor = textureBlendTime <= 0.0f ? 1.0f : 0.0f;
            mState = State::UpdateTexture1;
        }
        return;
    }
    // The first call, a new screen height or a new grid: both textures anew, from the buffers as they are.
    mScreenHeight = Screen::height();
    // The textures are square although the grid may be narrower; columns past textureSize_x stay
    // clear.
    mTexture0 = std::make_shared<Bitmap>(textureSize_y, textureSize_y, Color32(0, 0, 0, 0));
    mTexture1 = std::make_shared<Bitmap>(textureSize_y, textureSize_y, Color32(0, 0, 0, 0));
    Upload(mBuffer0, *mTexture0);
    Upload(mBuffer1, *mTexture1);
    mState = State::Blending;
}

// ---- tile API and queries ----

void FOWSystem::SetRevealedIndexFromTileIndex(int x, int y, uint8_t value) {
    std::lock_guard lock(BufferLock());
    EnsureBuffers();
    // Tile rows count from 1 at the top, texel rows from 0 at the bottom. In a grid of 80 by 200,
    // tile (3, 1) becomes 80 * 199 + 3 = 15923.
    if (x < 0 || x >= textureSize_x || y < 1 || y > textureSize_y) {
        Log::Warning("Invalid index");
        return;
    }
    size_t i = static_cast<size_t>(textureSize_x) * (textureSize_y - y) + x;
    // Written to both buffers, so the cell changes without a fade between them.
    mBuffer0[i].g = value;
    mBuffer1[i].g = value;
}

// Returns one byte per texel, bottom row first, in the layout that SetRevealedBuffer takes back
// for a grid of the same size.
std::vector<uint8_t> FOWSystem::GetRevealedBuffer() {
    std::lock_guard lock(BufferLock());
    EnsureBuffers();
    std::vector<uint8_t> bytes(mBuffer1.size());
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = mBuffer1[i].g;
    return bytes;
}

void FOWSystem::SetRevealedBuffer(const std::vector<uint8_t>& bytes) {
    std::lock_guard lock(BufferLock());
    EnsureBuffers();
    const size_t n = mBuffer1.size();
    // The length alone tells which layout the bytes have; a length that fits neither leaves the
    // fog unchanged.
    if (bytes.size() == n) {
        for (size_t i = 0; i < n; ++i) mBuffer0[i].g = mBuffer1[i].g = bytes[i];
        return;
    }
    if (bytes.size() == kOldLayoutSize) {
        // This grid is the old one's last rows (its top, as rows run upward); texels beyond it stay as they are.
        for (int y = 0; y < textureSize_y; ++y) {
            // With 200 rows, y 0 reads old row 312 and y 199 reads old row 511. A grid higher than
            // 512 has negative old rows at its bottom, which are skipped.
            int oldRow = kOldSide - textureSize_y + y;
            if (oldRow < 0) continue;
            for (int x = 0; x < std::min(textureSize_x, kOldSide); ++x) {
                uint8_t v = bytes[static_cast<size_t>(kOldSide) * oldRow + x];
                Texel(mBuffer0, x, y).g = v;
                Texel(mBuffer1, x, y).g = v;
            }
        }
        return;
    }
    Log::Warning(fmt::format("Saved fog of {} bytes ignored: expected {} or {}", bytes.size(), n, kOldLayoutSize));
}

// Positions outside the fog get the nearest border texel. The callers hold BufferLock and have
// ruled out an empty grid, for which the clamp has no valid index.
size_t FOWSystem::TexelIndexAt(const Vector3& position) const {
    Vector3 p = position - mOrigin;
    int x = Mathf::Clamp(Mathf::RoundToInt(p.x), 0, textureSize_x - 1);
    int y = Mathf::Clamp(Mathf::RoundToInt(p.y), 0, textureSize_y - 1);
    return static_cast<size_t>(y) * textureSize_x + x;
}

bool FOWSystem::IsVisible(const Vector3& position) {
    std::lock_guard lock(BufferLock());
    if (mBuffer0.empty()) return false;
    size_t i = TexelIndexAt(position);
    // Either buffer will do, so a place counts as visible while its light is still fading in or
    // out.
    return mBuffer1[i].r > 0 || mBuffer0[i].r > 0;
}

bool FOWSystem::IsExplored(const Vector3& position) {
    std::lock_guard lock(BufferLock());
    if (mBuffer0.empty()) return false;
    // Reads only the picture being faded from, so a cell first lit in the latest pass counts as
    // explored only after a later pass has blended it in.
    return mBuffer0[TexelIndexAt(position)].g > 0;
}

}  // namespace lodestar
