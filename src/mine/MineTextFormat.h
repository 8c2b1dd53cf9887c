#pragma once

#include "mine/MineLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lodestar {

class MineGenerator;
class TileData;

// The mine as text, one token per cell:
//   # name value      header lines
//   mine              then one line per row of space-separated tokens:
//                     "." empty, "T<n>" a TileType_ENUM tile, "I<n>" a TileItem_ENUM tile, "O<n>" a
//                     TileOre_ENUM tile, each followed by ":<state>" when the crack state is not 0
//   background        then one line per row: "." or "B<n>" with n a BackgroundTileType_ENUM
//   artifacts         then one "row col" line per entry of the artefact list
class MineTextFormat {
public:
    // What one token names.
    struct Token {
        enum class Kind { Empty, Type, Item, Ore, Background };
        Kind kind = Kind::Empty;
        int code = 0;
        int state = 0;
    };

    static std::string MineToken(const TileData* tile);
    static std::string BackgroundToken(const TileData* tile);
    static std::optional<Token> ParseMineToken(std::string_view text);
    static std::optional<Token> ParseBackgroundToken(std::string_view text);

    // The generator's current mine, headed by the world, seed and start it was made with.
    static std::string Write(const MineGenerator& generator, int world, uint32_t seed);
    // None with a reason in error when the text is not a well-formed mine.
    static std::optional<MineLayout> Read(std::string_view text, std::string& error);
};

}  // namespace lodestar
