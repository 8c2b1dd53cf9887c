#include "scenes/ArtGalleryCatalogue.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/render/art/ArtLibrary.h"

#include <algorithm>

namespace lodestar {

void ArtGalleryCatalogue::Awake() {
    // Shelves of pictures of about one height, tallest first, so little space is lost.
    constexpr float gap = 2.0f / 16.0f;
    std::vector<std::string> keys;
    // The miner's poses have a scene of their own (MinerPoses): here each skin stands once.
    auto shown = [](const std::string& key) {
        if (key.find("skybox") != std::string::npos) return false;
        return !key.starts_with("miner/") || key.ends_with("/idle0");
    };
    for (const std::string& key : ArtLibrary::Keys())
        if (shown(key)) keys.push_back(key);
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        return ArtLibrary::Find(a).height() > ArtLibrary::Find(b).height();
    });
    float x = 0.0f, y = 0.0f, rowHeight = 0.0f;
    for (const std::string& key : keys) {
        const Sprite& s = ArtLibrary::Find(key);
        float w = s.width() / 16.0f, h = s.height() / 16.0f;
        if (x + w > width) {
            x = 0.0f;
            y += rowHeight + gap;
            rowHeight = 0.0f;
        }
        places_.push_back({key, x, y});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    height_ = y + rowHeight;
}

void ArtGalleryCatalogue::Draw(RenderContext& ctx) {
    Vector3 origin = transform()->position();
    for (const Place& p : places_) {
        const Sprite& s = ArtLibrary::Find(p.key);
        Vector2 size = s.worldSize();
        // Placed by the top-left corner, whatever the pivot.
        Vector3 pivot(origin.x + p.x + s.pivot.x * size.x, origin.y - p.y - (1.0f - s.pivot.y) * size.y, origin.z);
        ctx.DrawSprite(s, pivot);
    }
}

}  // namespace lodestar
