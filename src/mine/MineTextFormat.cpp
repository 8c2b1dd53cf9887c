/*
 * Turns a generated mine into line-based text and reads such text back into a MineLayout. Writing
 * goes from the generator's fields to header lines, then through both tile layers cell by cell,
 * and ends with the artefact cells. Reading runs a small state machine in which a title line picks
 * the section that the following lines belong to. The token parsers serve there as validators,
 * since the layout keeps the tokens as text. Checks that compare sections wait until the whole
 * text has been read.
 */
#include "mine/MineTextFormat.h"

#include "mine/MineGenStartArea.h"
#include "mine/MineGenerator.h"
#include "mine/TileFlags.h"
#include "platform/core/NumberText.h"
#include "platform/tilemap/TileData.h"

#include <fmt/format.h>

#include <sstream>

namespace lodestar {

namespace {

std::optional<int> Number(std::string_view text) { return NumberText::Read<int>(text); }

// Splits on runs of whitespace, so extra spaces between tokens, or at either end of the line, make
// no empty parts.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> parts;
    std::istringstream in{std::string(line)};
    std::string part;
    while (in >> part) parts.push_back(part);
    return parts;
}

const char* StartName(int start) {
    switch (start) {
        case static_cast<int>(MineGenStartArea::MIDDLE): return "middle";
        case static_cast<int>(MineGenStartArea::RIGHT): return "right";
        default: return "left";
    }
}

}  // namespace

// Ore is tested before item, and a tile that is neither is written as a plain type. The low six
// bits of the flags give the code, hence 0 to 63: an ore with code 5 and state 2 becomes "O5:2",
// and with state 0 just "O5".
std::string MineTextFormat::MineToken(const TileData* tile) {
    if (tile == nullptr) return ".";
    const int f = tile->userFlags;
    const char kind = TileFlags::TileIsOre(f) ? 'O' : TileFlags::TileIsItem(f) ? 'I' : 'T';
    const int code = f & 63;
    const int state = TileFlags::GetTileState(f);
    return state == 0 ? fmt::format("{}{}", kind, code) : fmt::format("{}{}:{}", kind, code, state);
}

std::string MineTextFormat::BackgroundToken(const TileData* tile) {
    return tile == nullptr ? "." : fmt::format("B{}", tile->userFlags & 3);
}

// Reverses MineToken: "O5:2" leaves "5:2" after the letter, the colon is found at 1, and the parts
// give code 5 and state 2. An empty cell is a Token with its defaults, while nullopt means
// malformed text, so callers must keep the two apart.
std::optional<MineTextFormat::Token> MineTextFormat::ParseMineToken(std::string_view text) {
    if (text == ".") return Token{};
    if (text.size() < 2) return std::nullopt;
    Token token;
    switch (text[0]) {
        case 'T': token.kind = Token::Kind::Type; break;
        case 'I': token.kind = Token::Kind::Item; break;
        case 'O': token.kind = Token::Kind::Ore; break;
        default: return std::nullopt;
    }
    std::string_view rest = text.substr(1);
    const size_t colon = rest.find(':');
    // Without a colon, find gives npos and substr takes the whole rest as the code.
    const auto code = Number(rest.substr(0, colon));
    if (!code || *code < 0 || *code > 63) return std::nullopt;
    token.code = *code;
    if (colon != std::string_view::npos) {
        const auto state = Number(rest.substr(colon + 1));
        // State 0 is refused because the writer leaves it out; "T5" is the one spelling of that
        // tile.
        if (!state || *state < 1 || *state > 3) return std::nullopt;
        token.state = *state;
    }
    return token;
}

std::optional<MineTextFormat::Token> MineTextFormat::ParseBackgroundToken(std::string_view text) {
    if (text == ".") return Token{};
    if (text.size() < 2 || text[0] != 'B') return std::nullopt;
    const auto code = Number(text.substr(1));
    if (!code || *code < 0 || *code > 2) return std::nullopt;
    return Token{Token::Kind::Background, *code, 0};
}

std::string MineTextFormat::Write(const MineGenerator& g, int world, uint32_t seed) {
    std::string out;
    auto header = [&out](const char* name, const auto& value) { out += fmt::format("# {} {}\n", name, value); };
    header("world", world);
    header("seed", seed);
    header("start", StartName(g.startLocation));
    header("size_x", g.size_x);
    header("size_y", g.size_y);
    header("boundaryWidth_sides", g.boundaryWidth_sides);
    header("boundaryWidth_top", g.boundaryWidth_top);
    header("boundaryWidth_btm", g.boundaryWidth_btm);
    header("groundLevel", g.groundLevel);
    header("noiseHeight", g.noiseHeight);
    header("startAreaWidth", g.startAreaWidth);
    header("startElevatorOffset", g.startElevatorOffset);
    header("crustLevel1", g.crustLevel1);
    header("crustLevel2", g.crustLevel2);
    header("crustLevel3", g.crustLevel3);
    header("ground0_bottom", g.ground0_bottom);

    // Rows go out from index 0 upwards, one line each, so a token's place in the text is its row
    // and column. A missing layer still gets its title, with no rows under it.
    auto layer = [&out](const char* title, const TileSystem* ts, auto token) {
        out += title;
        out += '\n';
        if (ts == nullptr) return;
        for (int r = 0; r < ts->RowCount(); ++r) {
            for (int c = 0; c < ts->ColumnCount(); ++c) {
                if (c > 0) out += ' ';
                out += token(ts->GetTile(r, c));
            }
            out += '\n';
        }
    };
    layer("mine", g.mineTS.get(), MineToken);
    layer("background", g.backgroundTS.get(), BackgroundToken);

    out += "artifacts\n";
    const MineManager* manager = g.mm.get();
    // The list holds world positions, and the mine layer is needed to turn them into cells.
    if (manager != nullptr && g.mineTS)
        for (const Vector3& p : manager->artifactLocationList) {
            const TileIndex cell = g.mineTS->ClosestTileIndexFromWorld(p);
            out += fmt::format("{} {}\n", cell.row, cell.column);
        }
    return out;
}

// Stops at the first bad line. The error text is set only on failure, so a caller should test the
// result and not the string.
std::optional<MineLayout> MineTextFormat::Read(std::string_view text, std::string& error) {
    enum class Section { Header, Mine, Background, Artifacts } section = Section::Header;
    MineLayout layout;
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    // Captures lineNumber by reference: inside the loop it names the current line, and for the
    // checks after the loop the last line read.
    auto fail = [&](const std::string& why) {
        error = fmt::format("line {}: {}", lineNumber, why);
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so reported numbers match those in a text
        // editor.
        ++lineNumber;
        // getline leaves the carriage return of Windows line endings, which would keep a title
        // from matching.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // A title must be the whole line exactly. It is tested before the section switch, or
        // "mine" would be parsed as a header or a token.
        if (line == "mine" || line == "background" || line == "artifacts") {
            section = line == "mine" ? Section::Mine : line == "background" ? Section::Background : Section::Artifacts;
            continue;
        }
        const std::vector<std::string> parts = Split(line);
        switch (section) {
            case Section::Header:
                if (parts.size() < 2 || parts[0] != "#") return fail("expected \"# name value\"");
                // Only the first word of a value is kept, and a name without a value gets an empty
                // string.
                layout.header.emplace_back(parts[1], parts.size() > 2 ? parts[2] : "");
                break;
            case Section::Mine:
                for (const std::string& token : parts)
                    if (!ParseMineToken(token)) return fail("bad mine token \"" + token + "\"");
                // The first row sets the width that later rows must match.
                if (!layout.mine.empty() && parts.size() != layout.mine.front().size())
                    return fail("mine rows differ in length");
                layout.mine.push_back(parts);
                break;
            case Section::Background:
                for (const std::string& token : parts)
                    if (!ParseBackgroundToken(token)) return fail("bad background token \"" + token + "\"");
                layout.background.push_back(parts);
                break;
            case Section::Artifacts: {
                const auto row = parts.size() == 2 ? Number(parts[0]) : std::nullopt;
                const auto column = parts.size() == 2 ? Number(parts[1]) : std::nullopt;
                if (!row || !column) return fail("expected \"row col\"");
                layout.artifacts.push_back({*row, *column});
                break;
            }
        }
    }
    if (layout.mine.empty()) return fail("no mine rows");
    layout.rows = static_cast<int>(layout.mine.size());
    layout.columns = static_cast<int>(layout.mine.front().size());
    // The background is optional, but when present it must cover the same grid as the mine.
    if (!layout.background.empty()) {
        if (static_cast<int>(layout.background.size()) != layout.rows) return fail("background rows differ from mine rows");
        for (const auto& row : layout.background)
            if (static_cast<int>(row.size()) != layout.columns) return fail("background rows differ in length");
    }
    // Checked last because the grid size is known only once all mine rows are in.
    for (const TileIndex& cell : layout.artifacts)
        if (cell.row < 0 || cell.row >= layout.rows || cell.column < 0 || cell.column >= layout.columns)
            return fail("artefact outside the mine");
    return layout;
}

}  // namespace lodestar
