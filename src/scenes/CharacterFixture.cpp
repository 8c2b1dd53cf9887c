/*
 * Turns an ASCII grid into a playable test ground and also offers its ladder, rope and box
 * builders separately. Text goes through Parse, directly or by way of Load, which fills the rows
 * and the start cell; StartPosition and Build then only read them. Build walks the grid cell by
 * cell, gathers solid ground into one tile collider and hands most other cells to the static
 * builders. Those builders take world coordinates and use no fixture state, so they work without a
 * parsed grid.
 */
#include "scenes/CharacterFixture.h"

#include "movement/DecayingPlatform.h"
#include "movement/FallingPlatform.h"
#include "movement/KillBox.h"
#include "movement/LadderCollider.h"
#include "movement/LadderControl.h"
#include "movement/PassthroughPlatform.h"
#include "movement/RopeCollider.h"
#include "movement/RopeControl.h"
#include "movement/SpringboardPlatform.h"
#include "movement/TopStepPlatform.h"
#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/core/PrintableText.h"
#include "platform/core/TextFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TileCollider.h"

#include <algorithm>
#include <sstream>

namespace lodestar {

namespace {

// Shared by ladder rungs, rope rungs and the ladder's top step.
constexpr float kRungThickness = 0.02f;
// Slabs: the top tenth of a cell.
constexpr float kSlabThickness = 0.1f;
// A springboard of the fixtures throws the character about three cells up.
constexpr float kFixtureSpringForce = 12.0f;
// Wider than the feet (0.4 apart), so a character over the rope holds it with all three.
constexpr float kRopeGripWidth = 0.6f;
constexpr float kRopeSegmentMass = 0.2f;
// A default half-unit rope segment gets four rungs at this spacing, which equals the spacing of a
// ladder's eight rungs per cell.
constexpr float kRopeRungSpacing = 0.125f;
constexpr float kRopeThickness = 0.08f;
// The climb over the top starts 0.75 below the ladder's top (the character's scene data matches it).
constexpr float kLadderLedgeClimbOffset = -0.75f;

// Rows count downwards while y grows upwards, hence the negated row: row 2, column 3 gives (3.5,
// -2.5, 0).
Vector3 CellCentre(int row, int column) {
    return Vector3(static_cast<float>(column) + 0.5f, -static_cast<float>(row) - 0.5f, 0.0f);
}

}  // namespace

// The fixture is reset first, so a reused one keeps no rows or start cell from an earlier text. On
// failure it holds the rows accepted before the fault and must not be built from. On success the
// error string is left as it was.
bool CharacterFixture::Parse(std::string_view text, CharacterFixture& fixture, std::string& error) {
    fixture = CharacterFixture();
    std::string line;
    std::istringstream in{std::string(text)};
    int row = 0;
    while (std::getline(in, line)) {
        // getline strips only the newline, so text with CRLF endings would otherwise fail on the
        // carriage return as an unknown cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (size_t column = 0; column < line.size(); ++column) {
            char cell = line[column];
            if (cell == 'P') {
                // The default of -1 means no start cell has been seen yet; any row from 0 up means
                // this 'P' is a duplicate.
                if (fixture.startRow >= 0) {
                    error = "line " + std::to_string(row + 1) + ": a second start cell 'P'";
                    return false;
                }
                fixture.startRow = row;
                fixture.startColumn = static_cast<int>(column);
            } else if (std::string_view("#=LR^KFD.").find(cell) == std::string_view::npos) {
                error = "line " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                        ": unknown cell '" + PrintableText::Of(std::string(1, cell)) + "'";
                return false;
            }
        }
        // Blank lines are kept as empty rows, so the rows below them stay at their drawn height.
        fixture.rows.push_back(line);
        ++row;
    }
    // Empty text also ends here, since it has no cells at all.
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
    // Parse's message gives only the place in the text, so the path is put in front to tell which
    // file it came from.
    error = path + ": " + error;
    return false;
}

// Meaningful only after a successful Parse or Load; with the default -1, -1 it gives a point
// outside the grid.
Vector3 CharacterFixture::StartPosition() const { return CellCentre(startRow, startColumn); }

int CharacterFixture::Build() const {
    BuildScope build;
    int colliders = 0;

    GameObject* ground = GameObject::Create("Ground");
    ground->layer = LayerMask::NameToLayer("Background");
    auto* tiles = ground->AddComponent<TileCollider>();

    // Anything outside the grid reads as empty, so a ladder run ends properly at the last row or
    // where a shorter row stops.
    auto cellAt = [this](size_t r, size_t c) { return r < rows.size() && c < rows[r].size() ? rows[r][c] : '.'; };
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& line = rows[r];
        for (size_t c = 0; c < line.size(); ++c) {
            int row = static_cast<int>(r), column = static_cast<int>(c);
            Vector3 centre = CellCentre(row, column);
            // Raises the slab so its top face meets the cell's top edge: in row 2 the cell centre
            // is at y -2.5, the slab centre at -2.05 and its top at -2.0.
            Vector3 slabCentre = centre + Vector3(0.0f, 0.5f - kSlabThickness * 0.5f, 0.0f);
            Vector3 slab(1.0f, kSlabThickness, 1.0f);
            switch (line[c]) {
                case '#':
                    tiles->SetCellSolid(row, column, true);
                    ++colliders;
                    break;
                case '=': {
                    auto* passThrough =
                        BuildBox("PassThrough", "PassThrough", slabCentre, slab)->AddComponent<PassthroughPlatform>();
                    passThrough->dropTime = 0.25f;
                    passThrough->fallThroughTime = 0.5f;
                    ++colliders;
                    break;
                }
                case 'L':
                    // The run's top cell builds the whole ladder.
                    if (r == 0 || cellAt(r - 1, c) != 'L') {
                        // Lower cells of the run are skipped because the cell above them is also
                        // 'L'. A run of three gives one ladder and adds 3 * 8 + 1 = 25 colliders,
                        // the last being the top step.
                        int pieces = 0;
                        while (cellAt(r + pieces, c) == 'L') ++pieces;
                        BuildLadder(centre.x, centre.y + 0.5f, pieces);
                        colliders += pieces * kRungsPerPiece + 1;
                    }
                    break;
                case 'R':
                    // The rope hangs three units down from the cell's top edge, through the cells
                    // below it, whatever they hold. Those cells are still built as drawn.
                    BuildRope(centre + Vector3(0.0f, 0.5f, 0.0f), kRopeSegments);
                    colliders += kRopeSegments;
                    break;
                case '^':
                    BuildBox("Springboard", "Background", centre, Vector3::one())
                        ->AddComponent<SpringboardPlatform>()
                        ->springForce = kFixtureSpringForce;
                    ++colliders;
                    break;
                case 'K':
                    BuildBox("KillBox", "Background", centre, Vector3::one())->AddComponent<KillBox>();
                    ++colliders;
                    break;
                case 'F':
                case 'D': {
                    GameObject* platform = BuildBox(line[c] == 'F' ? "FallingPlatform" : "DecayingPlatform",
                                                    "Background", slabCentre, slab);
                    // Kinematic, so that gravity does not pull the slab down as soon as the scene
                    // runs.
                    platform->AddComponent<Rigidbody>()->SetIsKinematic(true);
                    if (line[c] == 'F')
                        platform->AddComponent<FallingPlatform>();
                    else
                        platform->AddComponent<DecayingPlatform>();
                    ++colliders;
                    break;
                }
                // 'P' and '.' build nothing; the caller places the character from StartPosition.
                default:
                    break;
            }
        }
    }
    return colliders;
}

// The size goes to the collider and not to the transform's scale, so children attached to the box
// are not stretched.
GameObject* CharacterFixture::BuildBox(const char* name, const char* layer, const Vector3& centre,
                                       const Vector3& size) {
    BuildScope build;
    GameObject* box = GameObject::Create(name);
    box->layer = LayerMask::NameToLayer(layer);
    box->transform()->SetPosition(centre);
    box->AddComponent<BoxCollider>()->SetSize(size);
    return box;
}

// The segments are siblings under the rope object; the hinges, not the hierarchy, link each one to
// the segment above.
GameObject* CharacterFixture::BuildRope(const Vector3& anchor, int segments, float segmentLength) {
    BuildScope build;
    int climbable = LayerMask::NameToLayer("Climable");
    GameObject* rope = GameObject::Create("Rope");
    rope->transform()->SetPosition(anchor);
    auto* control = rope->AddComponent<RopeControl>();

    // Null for the first segment, whose hinge therefore holds it to the fixed anchor point instead
    // of to another body.
    Rigidbody* above = nullptr;
    for (int i = 0; i < segments; ++i) {
        GameObject* segment = GameObject::Create("RopeSegment");
        // The segment's own solid shape gives it its swing; on "Ignore Raycast", which the level's
        // physics set-up keeps clear of the ground and the platforms.
        segment->layer = LayerMask::NameToLayer("Ignore Raycast");
        segment->transform()->SetParent(rope->transform());
        // With half-unit segments the centres lie 0.25, 0.75, 1.25 and so on below the anchor, so
        // the segments meet end to end.
        segment->transform()->SetPosition(anchor - Vector3(0.0f, (static_cast<float>(i) + 0.5f) * segmentLength, 0.0f));
        segment->AddComponent<BoxCollider>()->SetSize(Vector3(kRopeThickness, segmentLength, 1.0f));
        auto* body = segment->AddComponent<Rigidbody>();
        body->SetMass(kRopeSegmentMass);
        body->SetDrag(0.1f);
        body->SetAngularDrag(0.5f);
        auto* hinge = segment->AddComponent<HingeJoint>();
        // The hinge sits at the segment's top end, which is the bottom end of the one above: for
        // the second default segment, 0.75 - 0.25 = 0.5 below the anchor.
        hinge->SetAnchor(Vector3(0.0f, segmentLength * 0.5f, 0.0f));
        hinge->SetConnectedBody(above);

        // The climbable part: rungs like a ladder's, so the feet always find one within reach, and
        // triggers, so the rope swings past rock without catching on it.
        GameObject* grip = GameObject::Create("RopeCollider");
        // The layer belongs to the whole object, so the climbable part needs an object apart from
        // the segment's solid shape.
        grip->layer = climbable;
        grip->transform()->SetParent(segment->transform(), false);
        // Rounds to the nearest count, with at least one rung for a very short segment: 0.5 /
        // 0.125 + 0.5 = 4.5 gives 4.
        int rungs = std::max(1, static_cast<int>(segmentLength / kRopeRungSpacing + 0.5f));
        for (int k = 0; k < rungs; ++k) {
            auto* rung = grip->AddComponent<BoxCollider>();
            // Rungs are centred in equal shares of the segment. Four on a half-unit segment lie at
            // -0.1875, -0.0625, 0.0625 and 0.1875, so the 0.125 spacing also holds across the
            // joint to the next segment.
            rung->SetCenter(Vector3(0.0f, segmentLength * ((static_cast<float>(k) + 0.5f) / rungs - 0.5f), 0.0f));
            rung->SetSize(Vector3(kRopeGripWidth, kRungThickness, 1.0f));
            rung->SetIsTrigger(true);
        }
        grip->AddComponent<RopeCollider>()->control = control;
        // Set last, so the next segment's hinge connects to this body.
        above = body;
    }
    return rope;
}

// With no pieces, only the top step is built.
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
            // The eight rungs run from -0.4375 to 0.4375 in steps of 0.125. The outer ones are
            // half a step from the piece's ends, so the spacing carries on unbroken into the next
            // piece.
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
    // Lowered by half its thickness, the step fills topY - 0.02 to topY and stays clear of the
    // highest rung, centred at topY - 0.0625.
    step->SetCenter(Vector3(0.0f, -kRungThickness * 0.5f, 0.0f));
    step->SetSize(Vector3(1.0f, kRungThickness, 1.0f));
    top->AddComponent<TopStepPlatform>()->control = control;
    return ladder;
}

}  // namespace lodestar
