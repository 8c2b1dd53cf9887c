#pragma once

#include "platform/core/Color.h"
#include "platform/core/Color32.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Bitmap.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lodestar {

class Transform;

// The fog of war over the mine: a grid of texels, one per cell, holding seen-now (red) and explored
// (green; saved with the level). Revealers light circles around them; digging, building, generation
// and loading uncover single cells through the tile API. A worker thread recomputes the grid every
// updateFrequency seconds; the main thread turns each result into two textures and blends from the old
// to the new over textureBlendTime.
//
// Threads: the main thread (engine hooks, tile API, revealer components) and the worker. One buffer
// lock guards the buffers, the height grid and every revealer's fields; the worker holds it for a whole
// recomputation. It is one lock for all fogs, as the revealer lists are shared by all fogs.
class FOWSystem : public Component {
public:
    // Starts before the generator, whose start already reveals cells.
    static constexpr int kExecutionOrder = -20;

    // Hand-over between the threads: the main thread asks (NeedUpdate), the worker answers
    // (UpdateTexture0), the main thread uploads the two textures over two frames.
    enum class State : int32_t { Blending = 0, NeedUpdate = 1, UpdateTexture0 = 2, UpdateTexture1 = 3 };
    // How a revealer lights the fog: a plain circle, line of sight once and cached, or every update.
    enum class LOSChecks : int32_t { None = 0, OnlyOnce = 1, EveryUpdate = 2 };

    // One light in the fog, shared with the worker: its fields are read and written under the buffer lock.
    class Revealer {
    public:
        bool isActive = false;
        LOSChecks los = LOSChecks::None;
        Vector3 pos;
        float inner = 0.0f;
        float outer = 0.0f;
        // The cached line-of-sight rectangle, none until computed. It keeps its own width (cachedSize)
        // and height: rounding can make the two differ by one (D30).
        std::optional<std::vector<uint8_t>> cachedBuffer;
        int cachedSize = 0;
        int cachedHeight = 0;
        int cachedX = 0;
        int cachedY = 0;
    };

    // The fog that woke up last.
    static Ref<FOWSystem> instance;

    // Makes a new inactive revealer and queues it for the next recomputation.
    static std::shared_ptr<Revealer> CreateRevealer();
    // Queues the revealer's removal at the next recomputation.
    static void DeleteRevealer(const std::shared_ptr<Revealer>& revealer);
    // The lock over the buffers, the height grid and the revealers' fields.
    static std::mutex& BufferLock();

    Color unexploredColor{0.05f, 0.05f, 0.05f, 1.0f};
    Color exploredColor{0.2f, 0.2f, 0.2f, 1.0f};
    int worldSize_x = 256;
    int worldSize_y = 256;
    int max_x = 256;
    // Set from max_x and worldSize_y at wake-up and start.
    int textureSize_x = 0;
    int textureSize_y = 0;
    float updateFrequency = 0.25f;
    float textureBlendTime = 1.0f;
    // Keep it even: the explored channel survives the blur's buffer swaps only then.
    int blurIterations = 2;
    Vector2 heightRange{0.0f, 10.0f};
    int raycastMask = LayerMask::Everything;
    float raycastRadius = 1.0f;
    float margin = 0.4f;
    // Logs each recomputation's milliseconds.
    bool debug = false;

    ~FOWSystem() override;

    // Reveals texel (x, y) of the fog; callers pass (column, row + 1, 255). Row y = textureSize_y is texel
    // row 0; anything outside 0 <= x < textureSize_x, 1 <= y <= textureSize_y logs "Invalid index".
    virtual void SetRevealedIndexFromTileIndex(int x, int y, uint8_t value);
    // The explored channel, one byte a texel, as the level file keeps it under "_FOW".
    virtual std::vector<uint8_t> GetRevealedBuffer();
    // Takes a saved explored channel of this grid's size, or of the older 512 x 512 layout; any other
    // length is logged and ignored.
    virtual void SetRevealedBuffer(const std::vector<uint8_t>& bytes);

    // At the texel nearest the world position: seen now (in the old or the current image), or explored
    // (in the old image). False before the fog has a grid.
    bool IsVisible(const Vector3& position);
    bool IsExplored(const Vector3& position);

    std::shared_ptr<const Bitmap> texture0() const { return mTexture0; }
    std::shared_ptr<const Bitmap> texture1() const { return mTexture1; }
    float blendFactor() const { return mBlendFactor.load(); }

    // Line of sight (worker thread, under the buffer lock; CreateGrid at start).
    // Samples the height grid from the scene's colliders.
    virtual void CreateGrid();
    int WorldToGridHeight(float height) const;
    void RevealUsingLOS(Revealer& r, float worldToTex);
    void RevealUsingCache(Revealer& r, float worldToTex);
    void RevealIntoCache(Revealer& r, float worldToTex);
    // Whether the target texel can be seen from (sx, sy) at sightHeight, walking the line between them.
    bool IsVisible(int sx, int sy, int fx, int fy, float outer, int sightHeight, int variance) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    // Revealer lists shared by every fog of the program; mRevealers is the worker's own.
    static std::vector<std::shared_ptr<Revealer>> mRevealers;
    static std::vector<std::shared_ptr<Revealer>> mAdded;
    static std::vector<std::shared_ptr<Revealer>> mRemoved;
    static std::mutex mAddedLock;
    static std::mutex mRemovedLock;

    // The recomputation, under the buffer lock.
    void UpdateBuffer();
    void RevealUsingRadius(Revealer& r, float worldToTex);
    void BlurVisibility();
    void RevealMap();
    // Uploads the buffers the state asks for (main thread; takes the buffer lock).
    void UpdateTexture();

    Color32& Texel(std::vector<Color32>& buffer, int x, int y) { return buffer[static_cast<size_t>(y) * textureSize_x + x]; }
    int& Height(int x, int y) { return mHeights[static_cast<size_t>(y) * textureSize_x + x]; }
    int Height(int x, int y) const { return mHeights[static_cast<size_t>(y) * textureSize_x + x]; }

    std::vector<int> mHeights;
    Transform* mTrans = nullptr;
    Vector3 mOrigin;
    Vector3 mSize{1.0f, 1.0f, 1.0f};
    // Displayed-old, current and scratch; row-major, texel (x, y) at y * textureSize_x + x, row 0 at the bottom.
    std::vector<Color32> mBuffer0, mBuffer1, mBuffer2;
    std::shared_ptr<Bitmap> mTexture0, mTexture1;
    std::atomic<float> mBlendFactor{0.0f};
    float mNextUpdate = 0.0f;
    int mScreenHeight = 0;
    std::atomic<State> mState{State::Blending};
    std::thread mThread;
    float mElapsed = 0.0f;

private:
    // Sizes the grid from the settings and makes the buffers and the height grid when missing or of
    // another size.
    void EnsureBuffers();
    void ThreadUpdate();
    void StopWorker();
    void Upload(const std::vector<Color32>& buffer, Bitmap& texture) const;
    // The texel nearest a world position, clamped into the grid.
    size_t TexelIndexAt(const Vector3& position) const;
    // A line-of-sight reveal's box (texels [x0, x1) x [y0, y1)), centre and limits.
    struct SightSquare {
        int x0, y0, x1, y1, cx, cy;
        int minR2, maxR2, sightHeight, variance;
    };
    SightSquare SquareOf(const Revealer& r, float worldToTex, bool clampCorners) const;
    // Whether the revealer lights texel (x, y) of its square.
    bool Lights(const Revealer& r, const SightSquare& sq, int x, int y) const;
    void SetRevealed(int x, int y) { Texel(mBuffer1, x, y) = Color32(255, 255, 255, 255); }

    std::atomic<bool> mStop{false};
    // The blur's scratch (worker only): one row's red, and every row's sums of three.
    std::vector<uint8_t> mBlurRed;
    std::vector<uint16_t> mBlurRows;
};

}  // namespace lodestar
