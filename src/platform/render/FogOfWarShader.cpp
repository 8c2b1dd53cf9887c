/*
 * Darkens a finished picture by multiplying it with fog colours taken from two fog textures,
 * blended over time or state by a factor. Render first copies the source, then limits the work to
 * the texels in view and picks one of two drawing paths. An upright picture is filled with screen
 * rectangles, one per run of equal colour; a turned one gets a single textured quad. Both paths
 * share the same texel colours and the same mapping from texel edges to world positions.
 */
#include "platform/render/FogOfWarShader.h"

#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderImage.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace lodestar {

namespace {

// Texel columns [i0, i1) and rows [j0, j1).
struct TexelWindow {
    int i0, i1, j0, j1;
    bool empty() const { return i0 >= i1 || j0 >= j1; }
};

// The texels whose cells the view's corners reach on the fog plane, one texel of margin around them.
TexelWindow TexelsInView(const Matrix4x4& inverseMVP, float depth, const Vector4& p, int w, int h) {
    TexelWindow all{0, w, 0, h};
    float minU = Mathf::Infinity, maxU = -Mathf::Infinity, minV = Mathf::Infinity, maxV = -Mathf::Infinity;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            // Each screen corner becomes a line from the near to the far clip plane, and the code
            // below finds where it crosses the fog's z.
            Vector3 nearPoint = inverseMVP.MultiplyPoint(Vector3(x, y, -1.0f));
            Vector3 farPoint = inverseMVP.MultiplyPoint(Vector3(x, y, 1.0f));
            float dz = farPoint.z - nearPoint.z;
            if (Mathf::Abs(dz) < 1e-6f) return all;  // looking along the plane
            float t = (depth - nearPoint.z) / dz;
            // Written as a negated range test so that a NaN also falls back to the whole map.
            if (!(t >= 0.0f && t <= 1.0f)) return all;  // the plane is not in the view's depth
            Vector3 onPlane = nearPoint + (farPoint - nearPoint) * t;
            // This inverts worldX and worldY in Render: the edge X(i) gives exactly i, so the
            // floor of u is the texel column containing the point.
            float u = (onPlane.x * p.z + p.x) * w + 0.5f, v = (onPlane.y * p.z + p.y) * h + 0.5f;
            minU = Mathf::Min(minU, u);
            maxU = Mathf::Max(maxU, u);
            minV = Mathf::Min(minV, v);
            maxV = Mathf::Max(maxV, v);
        }
    // The upper end is exclusive: u from 10.3 to 20.7 gives [9, 22), columns 10 to 20 plus one on
    // each side. Clamping before the cast keeps huge values within int, and a view wholly off the
    // map ends up empty.
    auto lo = [](float v, int n) { return static_cast<int>(Mathf::Clamp(std::floor(v) - 1.0f, 0.0f, static_cast<float>(n))); };
    auto hi = [](float v, int n) { return static_cast<int>(Mathf::Clamp(std::floor(v) + 2.0f, 0.0f, static_cast<float>(n))); };
    return {lo(minU, w), hi(maxU, w), lo(minV, h), hi(maxV, h)};
}

class FogPass {
public:
    void Render(const Material& m, RenderImage& source, RenderImage& destination) {
        // Copied before the checks, so an early return leaves the picture without fog instead of
        // an unfilled destination.
        destination.CopyFrom(source);
        auto tex0 = m.GetTexture("_FogTex0"), tex1 = m.GetTexture("_FogTex1");
        // One index reads both textures, so their sizes must match.
        if (tex0 == nullptr || tex1 == nullptr || tex0->empty() || tex0->width() != tex1->width() ||
            tex0->height() != tex1->height())
            return;
        Vector4 p = m.GetVector("_Params");
        // The mapping back to world positions divides by this scale.
        if (p.z == 0.0f) return;
        const int w = tex0->width(), h = tex0->height();
        float depth = m.GetFloat("_FogDepth");
        std::optional<Matrix4x4> inverseMVP = m.GetMatrix("_InverseMVP");
        // Without the matrix the view is unknown, so the whole map is processed.
        TexelWindow win = inverseMVP ? TexelsInView(*inverseMVP, depth, p, w, h) : TexelWindow{0, w, 0, h};
        if (win.empty()) return;

        Color unexplored = m.GetColor("_Unexplored"), explored = m.GetColor("_Explored");
        float blend = Mathf::Clamp01(p.w);
        RenderContext& ctx = destination.context();
        // Texel i spans world x from X(i) to X(i + 1), its centre on the point the mapping gives.
        auto worldX = [&](int i) { return ((i - 0.5f) / w - p.x) / p.z; };
        auto worldY = [&](int j) { return ((j - 0.5f) / h - p.y) / p.z; };
        auto texel = [&](int i, int j) {
            size_t k = static_cast<size_t>(j) * w + i;
            return FogOfWarShader::TexelColor(tex0->pixels()[k], tex1->pixels()[k], blend, unexplored, explored);
        };

        // Two points one unit apart along world x have the same screen y in an upright picture; a
        // difference means it is turned and screen-aligned rectangles would not fit.
        Vector3 a = ctx.WorldToScreen(Vector3(0, 0, depth)), b = ctx.WorldToScreen(Vector3(1, 0, depth));
        if (Mathf::Abs(b.y - a.y) > 1e-3f) {
            DrawTurned(ctx, win, w, h, texel, worldX, worldY, depth);
            return;
        }
        // The picture is upright: fill runs of texels of one colour; seen texels leave it as it is.
        auto screenX = [&](int i) { return std::round(ctx.WorldToScreen(Vector3(worldX(i), 0, depth)).x); };
        auto screenY = [&](int j) { return std::round(ctx.WorldToScreen(Vector3(0, worldY(j), depth)).y); };
        // One more edge than columns, since a run ending at the last column reads xs[run] one past
        // it.
        std::vector<float> xs(static_cast<size_t>(win.i1 - win.i0 + 1));
        for (int i = win.i0; i <= win.i1; ++i) xs[static_cast<size_t>(i - win.i0)] = screenX(i);
        std::vector<Color32> row(static_cast<size_t>(win.i1 - win.i0));
        const Color32 clear(255, 255, 255, 255);
        std::vector<std::pair<Rect, Color32>> runs;
        for (int j = win.j0; j < win.j1; ++j) {
            float y0 = screenY(j), y1 = screenY(j + 1);
            // When zoomed far out, a row can round to no height and has nothing to fill.
            if (y1 <= y0) continue;
            for (int i = win.i0; i < win.i1; ++i) row[static_cast<size_t>(i - win.i0)] = texel(i, j);
            for (size_t i = 0; i < row.size();) {
                size_t run = i + 1;
                while (run < row.size() && row[run] == row[i]) ++run;
                // Multiplying by white changes nothing, so fully seen runs are skipped.
                if (row[i] != clear) runs.emplace_back(Rect(xs[i], y0, xs[run] - xs[i], y1 - y0), row[i]);
                i = run;
            }
        }
        ctx.FillScreenRects(runs, BlendMode::Multiply);
    }

private:
    // A turned picture (a camera shake's roll): the window as one turned textured quad.
    template <class Texel, class WorldX, class WorldY>
    void DrawTurned(RenderContext& ctx, const TexelWindow& win, int w, int h, const Texel& texel, const WorldX& worldX,
                    const WorldY& worldY, float depth) {
        // Sized to the whole map rather than the window, so a moving view reuses the bitmap.
        if (composite_ == nullptr || composite_->width() != w || composite_->height() != h)
            composite_ = std::make_shared<Bitmap>(w, h);
        auto& out = composite_->pixels();
        // Bitmap rows run from the top while j rises with world y for a positive scale, so rows
        // are stored flipped. Texels outside the window keep old values, but src below excludes
        // them.
        for (int j = win.j0; j < win.j1; ++j)
            for (int i = win.i0; i < win.i1; ++i) out[static_cast<size_t>(h - 1 - j) * w + i] = texel(i, j);
        // Writing through pixels() does not raise the version, so the change must be marked before
        // the texture is requested.
        composite_->MarkChanged();
        Texture* texture = ctx.renderer().TextureOf(composite_);
        if (texture == nullptr) return;
        float x0 = worldX(win.i0), x1 = worldX(win.i1), y0 = worldY(win.j0), y1 = worldY(win.j1);
        // The top follows the flip: with h = 64 and rows [10, 20), the bitmap rows are 44 to 53,
        // so src starts at 64 - 20 = 44.
        PixelRect src{static_cast<float>(win.i0), static_cast<float>(h - win.j1), static_cast<float>(win.i1 - win.i0),
                      static_cast<float>(win.j1 - win.j0)};
        ctx.DrawWorldTexture(*texture, &src, Vector3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, depth), Vector2(x1 - x0, y1 - y0),
                             0.0f, Color::white(), BlendMode::Multiply);
    }

    std::shared_ptr<Bitmap> composite_;
};

}  // namespace

Color32 FogOfWarShader::TexelColor(Color32 texel0, Color32 texel1, float blend, Color unexplored, Color explored) {
    // The subtraction is done in int, so falling levels work: 200 to 100 at blend 0.25 gives 175.
    float r = texel0.r + (texel1.r - texel0.r) * blend;
    float g = texel0.g + (texel1.g - texel0.g) * blend;
    // Red says how far the texel is seen now, green how far it is explored. Levels at or above
    // kFullLevel count as full.
    float seen = Mathf::Min(1.0f, r / kFullLevel), known = Mathf::Min(1.0f, g / kFullLevel);
    Color fog = Color::Lerp(unexplored, explored, known);
    // Applied last, so a fully seen texel becomes white whatever its explored level.
    Color c = Color::Lerp(fog, Color::white(), seen);
    c.a = 1.0f;
    return Color32(c);
}

Shader FogOfWarShader::Create() {
    auto pass = std::make_shared<FogPass>();
    // The callback holds the pass by shared pointer, so its composite bitmap persists between
    // calls and copies of the callback share it.
    return Shader(kName, [pass](const Material& m, RenderImage& source, RenderImage& destination) {
        pass->Render(m, source, destination);
    });
}

}  // namespace lodestar
