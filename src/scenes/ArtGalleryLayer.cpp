/*
 * Turns rows of characters into a grid of sprite pointers and draws it through a chunk cache,
 * which gets the grid as its tile source.
 */
#include "scenes/ArtGalleryLayer.h"

#include "platform/core/GameObject.h"
#include "platform/render/art/ArtLibrary.h"

namespace lodestar {

void ArtGalleryLayer::SetCells(const std::vector<std::string>& rows, const std::vector<std::pair<char, std::string>>& legend) {
    size_t width = 0;
    for (const std::string& r : rows) width = std::max(width, r.size());
    cells_.assign(rows.size(), std::vector<const Sprite*>(width, nullptr));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // The search runs on after a match, so the last of two entries for one character wins;
            // an unlisted character stays null.
            for (const auto& [ch, key] : legend)
                if (ch == rows[r][c]) cells_[r][c] = &ArtLibrary::Find(key);
        }
    }
    ++version_;
}

CellLook ArtGalleryLayer::lookAt(int row, int column) const {
    CellLook look;
    look.sprite = cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    return look;
}

void ArtGalleryLayer::Draw(RenderContext& ctx) { chunks_.Draw(ctx, *this, transform()->position()); }

}  // namespace lodestar
