/*
 * Carries out a text of mine actions in three stages. Parse turns the whole text into a list or
 * refuses it, so a bad line is found before anything touches the mine. Apply then takes one action
 * at a time, in order, and steps the engine until its timed work has ended or a time limit is
 * reached, so the next action meets the mine as this one left it. The caller collects the answers
 * in the same order, and Report pairs them with the actions and lists the ore lying loose at the
 * end.
 */
#include "MineActions.h"

#include "mine/MineManager.h"
#include "mine/Ore.h"
#include "mine/TileSystemManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tilemap/TileData.h"
#include "player/PlayerInventory.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace lodestar {

namespace {

// Long enough for a big box's draws and their showers; a wait may ask for up to ten minutes.
constexpr float kLongestTimedSteps = 10.0f;
// Parse's message for wait spells this limit out as 600, so the two have to change together.
constexpr float kLongestWait = 600.0f;

constexpr InventoryItem_Enum kPlaceable[] = {InventoryItem_Enum::Ladder,      InventoryItem_Enum::Support,
                                             InventoryItem_Enum::Bridge,      InventoryItem_Enum::Elevator,
                                             InventoryItem_Enum::O2Station,   InventoryItem_Enum::FuelStation,
                                             InventoryItem_Enum::Store};

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Stripping '\r' lets files with Windows line ends parse. For "  wait 5 \r" first is 2 and the
// last kept character is at 7, so 7 - 2 + 1 = 6 characters remain. The result points into the
// argument's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The frames that game time needs to pass by `seconds`.
void StepFor(Engine& engine, float seconds) {
    // Time passes in whole frames, so the wait can overshoot by part of a frame; 0 seconds steps
    // none.
    const float until = Time::time() + seconds;
    while (Time::time() < until) engine.Step();
}

// A mine cell as its record reads, to tell a crack from a refusal.
struct CellState {
    // The defaults stand for a cell without a tile, so breaking a tile away also shows up as a
    // difference.
    const void* brush = nullptr;
    int flags = -1;
    bool operator==(const CellState&) const = default;
};
CellState StateOf(TileIndex cell) {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    const TileData* tile = tiles != nullptr && tiles->MineTileSystem ? tiles->MineTileSystem->GetTile(cell) : nullptr;
    return tile == nullptr ? CellState{} : CellState{tile->brush, tile->userFlags};
}

// Every cell of the mine layer as its record reads.
std::vector<CellState> MineState() {
    // Filled row by row, so two snapshots of the same map compare cell for cell.
    std::vector<CellState> cells;
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    const TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
    if (mine == nullptr) return cells;
    for (int r = 0; r < mine->RowCount(); ++r)
        for (int c = 0; c < mine->ColumnCount(); ++c) cells.push_back(StateOf(TileIndex(r, c)));
    return cells;
}

// A charge held still at the cell's centre (so the crater is where it was asked for), its fuse run out;
// true when the blast changed the mine.
bool PlaceCharge(TileIndex cell, MineManager& manager, Engine& engine) {
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    const TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
    if (mine == nullptr || !manager.dynamitePrefab.valid() || !mine->InBounds(cell.row, cell.column)) return false;
    // The whole layer is recorded because a blast can reach beyond the charge's own cell. Any cell
    // that changes while the frames run counts towards the answer.
    const std::vector<CellState> before = MineState();
    GameObject* charge = Object::Instantiate(manager.dynamitePrefab, mine->WorldPositionFromTileIndex(cell), Quaternion::identity());
    if (Rigidbody* body = charge != nullptr ? charge->GetComponent<Rigidbody>() : nullptr) body->SetIsKinematic(true);
    // The Ref tests false once the charge is destroyed, which ends the loop below; the time limit
    // stops it if that never happens.
    Ref<GameObject> alive = charge;
    const float until = Time::time() + kLongestTimedSteps;
    while (alive && Time::time() < until) engine.Step();
    return MineState() != before;
}

}  // namespace

std::optional<std::vector<MineActions::Action>> MineActions::Parse(std::string_view text, std::string& error) {
    std::vector<Action> actions;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Sets the message and returns nullopt, so "return fail(...)" ends Parse and discards the
        // actions read so far.
        auto fail = [&](const std::string& why) {
            error = fmt::format("line {}: {}", number, why);
            return std::nullopt;
        };
        const std::vector<std::string> words = Words(line);
        // Made anew for each line, so a strike without STRENGTH gets 1 and not the value of an
        // earlier strike.
        Action action;
        action.line = std::string(line);
        const std::string& verb = words[0];
        // The cell's two numbers start at words[at].
        auto cellAt = [&](size_t at) {
            // Callers check the word count first, as both words are read unconditionally. The map
            // is not known here, so only the number format is tested: "strike -1 4" parses.
            const auto row = NumberText::Read<int32_t>(words[at]);
            const auto column = NumberText::Read<int32_t>(words[at + 1]);
            if (row && column) action.cell = TileIndex(*row, *column);
            return row && column;
        };
        if (verb == "strike") {
            action.kind = Action::Kind::Strike;
            if (words.size() != 3 && words.size() != 4) return fail("strike takes ROW COL [STRENGTH]");
            if (!cellAt(1)) return fail("ROW and COL are whole numbers");
            if (words.size() == 4) {
                const auto strength = NumberText::Read<int>(words[3]);
                if (!strength || *strength < 1) return fail("STRENGTH is a whole number of 1 or more");
                action.strength = *strength;
            }
        } else if (verb == "break" || verb == "saw" || verb == "dynamite") {
            action.kind = verb == "break" ? Action::Kind::Break : verb == "saw" ? Action::Kind::Saw : Action::Kind::Dynamite;
            if (words.size() != 3) return fail(verb + " takes ROW COL");
            if (!cellAt(1)) return fail("ROW and COL are whole numbers");
        } else if (verb == "place") {
            action.kind = Action::Kind::Place;
            if (words.size() != 4) return fail("place takes ITEM ROW COL");
            bool known = false;
            for (const InventoryItem_Enum item : kPlaceable)
                if (words[1] == InventoryItem_EnumName(item)) {
                    action.item = item;
                    known = true;
                }
            // This list is written by hand and has to follow kPlaceable.
            if (!known) return fail("ITEM is Ladder, Support, Bridge, Elevator, O2Station, FuelStation or Store");
            if (!cellAt(2)) return fail("ROW and COL are whole numbers");
        } else if (verb == "wait") {
            action.kind = Action::Kind::Wait;
            // A wrong word count gives the same empty value as an unreadable number, so one
            // message serves both.
            const auto seconds = words.size() == 2 ? NumberText::Read<float>(words[1]) : std::nullopt;
            if (!seconds || *seconds < 0.0f || *seconds > kLongestWait) return fail("wait takes SECONDS, 0 to 600");
            action.seconds = *seconds;
        } else {
            return fail("unknown action \"" + verb + "\"");
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

bool MineActions::Apply(const Action& action, MineManager& manager, Engine& engine) {
    bool changed = true;
    switch (action.kind) {
        case Action::Kind::Strike: {
            // Compared right after the strike, before any frame is stepped, so later timed steps
            // cannot affect the answer. A strike that only alters the tile's flags still counts as
            // a change.
            const CellState before = StateOf(action.cell);
            manager.MineTileAtIndex(action.cell, false, false, action.strength, MineDirection::FROMABOVE);
            changed = !(StateOf(action.cell) == before);
            break;
        }
        case Action::Kind::Break: changed = manager.DestroyTileAtIndex(action.cell, true, false); break;
        case Action::Kind::Saw: changed = manager.UseSawAtIndex(action.cell); break;
        case Action::Kind::Dynamite: changed = PlaceCharge(action.cell, manager, engine); break;
        case Action::Kind::Place:
            switch (action.item) {
                case InventoryItem_Enum::Ladder: changed = manager.PlaceLadderAtIndex(action.cell); break;
                case InventoryItem_Enum::Support: changed = manager.PlaceSupportAtIndex(action.cell); break;
                case InventoryItem_Enum::Bridge: changed = manager.PlaceBridgeAtIndex(action.cell); break;
                case InventoryItem_Enum::Elevator:
                    changed = manager.PlaceElevatorAtIndex(action.cell, PlayerInventory::ELEVATOR_SIZE);
                    break;
                case InventoryItem_Enum::O2Station: changed = manager.PlaceO2StationAtIndex(action.cell); break;
                case InventoryItem_Enum::FuelStation: changed = manager.PlaceFuelStationAtIndex(action.cell); break;
                // From a parsed action only Store gets here. An item added to kPlaceable needs its
                // own case above, or it would place a store.
                default: changed = manager.PlaceStoreAtIndex(action.cell); break;
            }
            break;
        case Action::Kind::Wait: StepFor(engine, action.seconds); break;
    }
    // Timed steps run as routines; nothing else in the mine runs one once it is built.
    const float until = Time::time() + kLongestTimedSteps;
    while (engine.routines().count() > 0 && Time::time() < until) engine.Step();
    // Except for a charge, the answer was settled before any frame ran; a wait keeps the initial
    // true.
    return changed;
}

std::string MineActions::Report(const std::vector<Action>& actions, const std::vector<bool>& answers,
                                const MineManager& manager) {
    std::string out = "actions\n";
    // Pairs by position and stops at the shorter list; a line reads like "saw 3 4 true".
    for (size_t i = 0; i < actions.size() && i < answers.size(); ++i)
        out += fmt::format("{} {}\n", actions[i].line, answers[i] ? "true" : "false");
    out += "pickups\n";
    TileSystemManager* tiles = Singleton<TileSystemManager>::Instance();
    const TileSystem* mine = tiles != nullptr ? tiles->MineTileSystem.get() : nullptr;
    for (const Ref<GameObject>& pickup : manager.oreLocationList) {
        // Entries whose object is gone or carries no Ore are skipped, as are all of them when
        // there is no mine layer to give a cell.
        const Ore* ore = pickup ? pickup->GetComponent<Ore>() : nullptr;
        if (ore == nullptr || mine == nullptr) continue;
        // The cell comes from where the pickup lies now, which may differ from where it was dug
        // out.
        const TileIndex cell = mine->ClosestTileIndexFromWorld(pickup->transform()->position());
        out += fmt::format("{} {} {}\n", cell.row, cell.column, TileOre_ENUMName(ore->type));
    }
    return out;
}

}  // namespace lodestar
