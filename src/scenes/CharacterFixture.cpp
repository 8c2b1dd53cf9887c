#include "scenes/CharacterFixture.h"

#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "movement/PassthroughPlatform.h"
#include "movement/TopStepPlatform.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/PrintableText.h"
#include "platform/core/TextFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/TileCollider.h"

#include <sstream>

namespace lodestar {

namespace {

constexpr int kRungsPerPiece = 8;
constexpr float kRungThickness = 0.02f;
// The climb over the top starts 0.75 below the ladder's top (the character's scene data matches it).
constexpr float kLadderLedgeClimbOffset = -0.75f;

Vector3 CellCentre(int row, int column) {
    return Vector3(static_cast<float>(column) + 0.5f, -static_cast<float>(row) - 0.5f, 0.0f);
}

}  // namespace

bool CharacterFixture::Parse(std::string_view text, CharacterFixture& fixture, std::string& error) {
    fixture = CharacterFixture();
    std::string line;
    std::istringstream in{std::string(text)};
    int row = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (size_t column = 0; column < line.size(); ++column) {
            char cell = line[column];
            if (cell == 'P') {
                if (fixture.startRow >= 0) {
                    error = "line " + std::to_string(row + 1) + ": a second start cell 'P'";
                    return false;
                }
                fixture.startRow = row;
                fixture.startColumn = static_cast<int>(column);
            } else if (cell != '#' && cell != '=' && cell != 'H' && cell != '.') {
                error = "line " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                        ": unknown cell '" + PrintableText::Of(std::string(1, cell)) + "'";
                return false;
            }
        }
        fixture.rows.push_back(line);
        ++row;
    }
    if (fixture.startRow < 0) {
        error = "no start cell 'P'";
        return false;
    }
    return true;
}

bool CharacterFixture::Load(const std::string& path, CharacterFixture& fixture, std::string& error) {
    std::optional<std::string> text = TextFile::Read(path);
    if (!text) {
        error = "cannot read " + path;
        return false;
    }
    if (Parse(*text, fixture, error)) return true;
    error = path + ": " + error;
    return false;
}

Vector3 CharacterFixture::StartPosition() const { return CellCentre(startRow, startColumn); }

int CharacterFixture::Build() const {
    BuildScope build;
    int colliders = 0;

    GameObject* ground = GameObject::Create("Ground");
    ground->layer = LayerMask::NameToLayer("Background");
    auto* tiles = ground->AddComponent<TileCollider>();

    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& line = rows[r];
        for (size_t c = 0; c < line.size(); ++c) {
            int row = static_cast<int>(r), column = static_cast<int>(c);
            if (line[c] == '#') {
                tiles->SetCellSolid(row, column, true);
                ++colliders;
            } else if (line[c] == '=') {
                // A thin slab at the top of the cell.
                GameObject* platform = GameObject::Create("PassThrough");
                platform->layer = LayerMask::NameToLayer("PassThrough");
                platform->transform()->SetPosition(CellCentre(row, column));
                auto* box = platform->AddComponent<BoxCollider>();
                box->SetCenter(Vector3(0.0f, 0.45f, 0.0f));
                box->SetSize(Vector3(1.0f, 0.1f, 1.0f));
                auto* passThrough = platform->AddComponent<PassthroughPlatform>();
                passThrough->dropTime = 0.25f;
                passThrough->fallThroughTime = 0.5f;
                ++colliders;
            } else if (line[c] == 'H' && (r == 0 || c >= rows[r - 1].size() || rows[r - 1][c] != 'H')) {
                int pieces = 0;
                while (r + pieces < rows.size() && c < rows[r + pieces].size() && rows[r + pieces][c] == 'H') ++pieces;
                BuildLadder(static_cast<float>(column) + 0.5f, -static_cast<float>(row), pieces);
                colliders += pieces * kRungsPerPiece + 1;
            }
        }
    }
    return colliders;
}

GameObject* CharacterFixture::BuildLadder(float x, float topY, int pieces) {
    BuildScope build;
    int climbable = LayerMask::NameToLayer("Climable");
    GameObject* ladder = GameObject::Create("Ladder");
    ladder->layer = climbable;
    ladder->transform()->SetPosition(Vector3(x, topY, 0.0f));
    auto* control = ladder->AddComponent<LadderControl>();
    control->ledgeClimbOffset = kLadderLedgeClimbOffset;

    for (int i = 0; i < pieces; ++i) {
        GameObject* piece = GameObject::Create("LadderPiece");
        piece->layer = climbable;
        piece->transform()->SetParent(ladder->transform());
        piece->transform()->SetPosition(Vector3(x, topY - static_cast<float>(i) - 0.5f, 0.0f));
        for (int k = 0; k < kRungsPerPiece; ++k) {
            auto* rung = piece->AddComponent<BoxCollider>();
            float y = -0.5f + (static_cast<float>(k) + 0.5f) / kRungsPerPiece;
            rung->SetCenter(Vector3(0.0f, y, 0.0f));
            rung->SetSize(Vector3(1.0f, kRungThickness, 1.0f));
        }
        piece->AddComponent<LadderCollider>()->control = control;
    }

    GameObject* top = GameObject::Create("TopStep");
    top->layer = climbable;
    top->transform()->SetParent(ladder->transform());
    top->transform()->SetPosition(Vector3(x, topY, 0.0f));
    auto* step = top->AddComponent<BoxCollider>();
    step->SetCenter(Vector3(0.0f, -kRungThickness * 0.5f, 0.0f));
    step->SetSize(Vector3(1.0f, kRungThickness, 1.0f));
    top->AddComponent<TopStepPlatform>()->control = control;
    return ladder;
}

}  // namespace lodestar
