/*
 * Turns the tutorial's text layout into four templates, one per tile layer. TutorialLevelPrefabs
 * reads the layout and wraps BuildLayer in a Prefab for each layer; BuildLayer makes a grid of the
 * layout's size and paints it cell by cell. Mine cells go through the token parser and
 * MineBrushOf, background cells straight to a background brush, and the support and bridge grids
 * get no tiles. The templates share one read-only layout.
 */
#include "scenes/LoadingSceneTutorial.h"

#include "game/Level_Enum.h"
#include "mine/MineGenerator.h"
#include "mine/MineLayout.h"
#include "mine/MineTextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/TileSystem.h"
#include "scenes/MineWorlds.h"

#include <memory>
#include <optional>

namespace lodestar {

namespace {

// The values index the two name tables in BuildLayer, so a change of order here must be made there
// too.
enum class Layer { Mine, Background, Support, Bridge };

std::shared_ptr<const MineLayout> ReadLayout() {
    const auto path = Paths::ResourceDir() / "tutorial_mine.txt";
    std::optional<std::string> text = TextFile::Read(path);
    // This text is logged when the file itself gives no text, since the parser that could replace
    // it is then not called.
    std::string error = "cannot be read";
    std::optional<MineLayout> layout = text ? MineTextFormat::Read(*text, error) : std::nullopt;
    if (!layout) {
        Log::Error("Tutorial mine " + path.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<const MineLayout>(std::move(*layout));
}

// stoi throws on text without a leading number and on values outside int, and both give the
// fallback. Text after the number is ignored, so "12abc" reads as 12.
int HeaderInt(const MineLayout& layout, const char* name, int fallback) {
    try {
        return std::stoi(layout.Value(name));
    } catch (...) {
        return fallback;
    }
}

// With groundLevel 5, a boundary in row 4 gets variant 0 and one in row 5 gets variant 1. Kinds
// not listed in the switch give a null brush.
const Brush* MineBrushOf(const MineTextFormat::Token& token, int row, int groundLevel, int set) {
    using Kind = MineTextFormat::Token::Kind;
    switch (token.kind) {
        case Kind::Type:
            // The text keeps no boundary variant: the frame above the ground is sky boundary, below it stone.
            if (token.code == static_cast<int>(TileType_ENUM::Boundary))
                return MineWorlds::MineBrush(set, TileType_ENUM::Boundary, row < groundLevel ? 0 : 1);
            return MineWorlds::MineBrush(set, static_cast<TileType_ENUM>(token.code), token.state);
        case Kind::Item: return MineWorlds::ItemBrush(static_cast<TileItem_ENUM>(token.code));
        case Kind::Ore: return MineWorlds::OreBrush(static_cast<TileOre_ENUM>(token.code), token.state);
        default: return nullptr;
    }
}

GameObject* BuildLayer(const MineLayout& layout, Layer kind) {
    static const char* const names[4] = {"Mine Tile System", "Background Tile System", "Support Tile System",
                                         "Bridge Tile System"};
    static const char* const physicsLayers[4] = {"Background", "Default", "Support", "Background"};
    GameObject* object = GameObject::Create(names[static_cast<int>(kind)]);
    const int physicsLayer = LayerMask::NameToLayer(physicsLayers[static_cast<int>(kind)]);
    if (physicsLayer >= 0) object->layer = physicsLayer;
    auto* layer = object->AddComponent<TileSystem>();
    layer->CreateSystem(1.0f, 1.0f, 1.0f, layout.rows, layout.columns, TileSystem::kDefaultChunkSize,
                        TileSystem::kDefaultChunkSize);
    layer->dynamicMeshes = kind != Layer::Background;

    const int set = MineGenerator::BrushSetOfLevel(Mars);
    // Without a usable header value the ground level is the row count, so r < groundLevel holds in
    // each row and all boundaries take variant 0.
    const int groundLevel = HeaderInt(layout, "groundLevel", layout.rows);
    layer->BeginBulkEdit();
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c) {
            if (kind == Layer::Mine) {
                // A token that does not parse leaves its cell unpainted.
                if (auto token = MineTextFormat::ParseMineToken(layout.mine[r][c]))
                    layer->PaintTile(r, c, MineBrushOf(*token, r, groundLevel, set));
            } else if (kind == Layer::Background && !layout.background.empty()) {
                auto token = MineTextFormat::ParseBackgroundToken(layout.background[r][c]);
                if (token && token->kind == MineTextFormat::Token::Kind::Background)
                    layer->PaintTile(r, c, MineWorlds::BackgroundBrush(set, static_cast<BackgroundTileType_ENUM>(token->code)));
            }
        }
    layer->EndBulkEdit();
    return object;
}

}  // namespace

LevelPrefab LoadingSceneTutorial::TutorialLevelPrefabs() {
    // The static makes the first call read the file and later calls reuse the result, a failed
    // read included. It also lets the lambda in make use layout without capturing it, while kind
    // is copied because it ends with the call.
    static const std::shared_ptr<const MineLayout> layout = ReadLayout();
    LevelPrefab prefabs;
    if (!layout) return prefabs;
    auto make = [](const char* name, Layer kind) {
        return Prefab(name, [kind] { return BuildLayer(*layout, kind); });
    };
    prefabs.mineTileSystemPrefab = make("TutorialMineTileSystem", Layer::Mine);
    prefabs.backgroundTileSystemPrefab = make("TutorialBackgroundTileSystem", Layer::Background);
    prefabs.supportTileSystemPrefab = make("TutorialSupportTileSystem", Layer::Support);
    prefabs.bridgeTileSystemPrefab = make("TutorialBridgeTileSystem", Layer::Bridge);
    return prefabs;
}

}  // namespace lodestar
