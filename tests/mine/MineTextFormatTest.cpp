/*
 * Checks the mine text format from two sides: tokens and whole layouts are parsed directly, then
 * the built lodestar-minegen program is run and its output goes through the same reader.
 * RunMinegen starts the tool through the shell and hands back its standard output and exit status,
 * and small helpers cut that output into sections to compare. Several tests run the tool twice
 * with one world and seed and count on getting the same cells both times. Files exchanged with the
 * tool lie in one scratch folder shared by the whole process, so a name reused by another test
 * means the same file.
 */
#include "app/ProgramRunner.h"
#include "mine/MineTextFormat.h"
#include "mine/TileFlags.h"
#include "platform/core/Paths.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/render/Png.h"
#include "platform/save/SaveStore.h"
#include "platform/tilemap/Brush.h"
#include "platform/tilemap/TileData.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace lodestar {
namespace {

TEST(MineTextFormatTokens, WriteAndParseEachKind) {
    struct Row {
        int flags;
        const char* token;
    };
    // The low six bits hold the code and the bits from 6 up the state; bit 11 turns the letter
    // into I, bit 12 into O. The fourth value is 4307: 4307 & 63 is 19, the state is 3, and bit 12
    // is set, hence O19:3. Bit 13 in the second row leaves no trace in the token, and a state of 0
    // is written without a colon.
    const Row rows[] = {{3, "T3"},
                        {5 | (2 << 6) | (1 << 13), "T5:2"},
                        {3 | (1 << 11), "I3"},
                        {19 | (1 << 12) | (3 << 6), "O19:3"},
                        {10, "T10"}};
    for (const Row& row : rows) {
        TileData tile;
        tile.empty = false;
        tile.userFlags = row.flags;
        EXPECT_EQ(MineTextFormat::MineToken(&tile), row.token);
        auto token = MineTextFormat::ParseMineToken(row.token);
        ASSERT_TRUE(token) << row.token;
        EXPECT_EQ(token->code, row.flags & 63);
        EXPECT_EQ(token->state, TileFlags::GetTileState(row.flags));
    }
    EXPECT_EQ(MineTextFormat::MineToken(nullptr), ".");
    EXPECT_EQ(MineTextFormat::ParseMineToken(".")->kind, MineTextFormat::Token::Kind::Empty);
    EXPECT_EQ(MineTextFormat::ParseMineToken("I8")->kind, MineTextFormat::Token::Kind::Item);
    EXPECT_EQ(MineTextFormat::ParseMineToken("O21")->kind, MineTextFormat::Token::Kind::Ore);
    // A state of 0 must be left out, so "T3:0" is refused although "T3" is fine, and 4 is past the
    // highest state. 64 no longer fits the six code bits. "B1" is refused here because background
    // tokens have a parser of their own.
    for (const char* bad : {"", "T", "X3", "T3:0", "T3:4", "T64", "T-1", "T3:", "T 3", "B1"})
        EXPECT_FALSE(MineTextFormat::ParseMineToken(bad)) << bad;
    EXPECT_TRUE(MineTextFormat::ParseBackgroundToken("B2"));
    EXPECT_FALSE(MineTextFormat::ParseBackgroundToken("B3"));
    EXPECT_FALSE(MineTextFormat::ParseBackgroundToken("T0"));
}

TEST(MineTextFormatRead, AcceptsAWellFormedMineAndNamesTheFirstFault) {
    std::string error;
    // The smallest text with all the parts: header lines, two mine rows of three cells, a
    // background of the same width and one artefact position.
    auto layout = MineTextFormat::Read("# world 1\n# size_x 3\nmine\nT0 T1 .\nT3 O0:1 I5\nbackground\n. . .\nB0 B1 B2\n"
                                       "artifacts\n1 1\n",
                                       error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->rows, 2);
    EXPECT_EQ(layout->columns, 3);
    EXPECT_EQ(layout->Value("world"), "1");
    // A header name that was not given reads as an empty string, so a caller can't tell it from
    // one with an empty value by this alone.
    EXPECT_EQ(layout->Value("nothing"), "");
    EXPECT_EQ(layout->mine[1][1], "O0:1");
    ASSERT_EQ(layout->artifacts.size(), 1u);
    EXPECT_EQ(layout->artifacts[0], TileIndex(1, 1));

    // Line numbers count from 1 and include the section titles. A row of the wrong width is
    // reported where it stands, and a text that ends without a mine is reported at its last line.
    // The header and the background may be absent: the two artefact cases have neither, and their
    // fault is still the artefact line.
    const std::pair<const char*, const char*> bad[] = {
        {"mine\nT0 T1\nT0\n", "line 3: mine rows differ in length"},
        {"mine\nT0 Q1\n", "line 2: bad mine token \"Q1\""},
        {"world 1\nmine\nT0\n", "line 1: expected \"# name value\""},
        {"# world 1\n", "line 1: no mine rows"},
        {"mine\nT0 T0\nbackground\nB0\n", "line 4: background rows differ in length"},
        {"mine\nT0\nartifacts\n3 0\n", "line 4: artefact outside the mine"},
        {"mine\nT0\nartifacts\nfive\n", "line 4: expected \"row col\""},
    };
    // The same error string serves all cases, so each failing Read has to replace the text left by
    // the one before.
    for (const auto& [text, why] : bad) {
        EXPECT_FALSE(MineTextFormat::Read(text, error)) << text;
        EXPECT_EQ(error, why);
    }
}

TEST(MineTextFormatRead, TheTutorialLayoutReads) {
    std::ifstream in(Paths::ResourceDir() / "tutorial_mine.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto layout = MineTextFormat::Read(text.str(), error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->rows, 26);
    EXPECT_EQ(layout->columns, 44);
    EXPECT_EQ(layout->background.size(), 26u);
    int respawns = 0, stores = 0;
    for (const auto& row : layout->mine)
        for (const auto& token : row) {
            // The comparison adds 1 for a match and 0 otherwise.
            respawns += token == "I8";
            stores += token == "I5";
        }
    EXPECT_EQ(respawns, 1);
    EXPECT_EQ(stores, 1);
}

// A folder of this test run's own for the files the tool reads and writes: other checkouts may run the
// same tests at the same time.
std::string Scratch() {
    // Created on the first call and kept until the process ends, so each later call returns the
    // same path.
    static const TemporaryFolder folder("lodestar-minegen-test");
    return folder.path().string() + "/";
}

// Runs the built tool and returns its standard output and exit status.
std::pair<std::string, int> RunMinegen(const std::string& arguments) {
    // The shell splits the arguments at spaces, so a path passed in here must not contain any.
    // Error output is dropped; a test that needs the message has to use ProgramRunner instead.
    const std::string command = std::string(LODESTAR_BINARY_DIR) + "/lodestar-minegen " + arguments + " 2>/dev/null";
    // The deleter closes the pipe if appending to the string throws. A null pipe means the shell
    // could not be started and gives status -1; a missing tool still opens a pipe and shows up as
    // a nonzero exit status.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (!pipe) return {out, -1};
    std::array<char, 65536> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    // Releasing the pointer first leaves this as the only pclose, whose return value carries the
    // exit status. The output has to be read to its end before this, or the tool could be cut off
    // while still writing.
    const int status = pclose(pipe.release());
    return {out, WEXITSTATUS(status)};
}

TEST(MineTextFormatTool, PrintsAValidMineForEveryWorldAndStart) {
    const char* starts[] = {"left", "middle", "right"};
    for (int world = 0; world < 6; ++world)
        for (const char* start : starts) {
            SCOPED_TRACE(testing::Message() << "world " << world << " " << start);
            auto [out, status] = RunMinegen("--world " + std::to_string(world) + " --start " + start + " --seed 7");
            ASSERT_EQ(status, 0);
            std::string error;
            auto layout = MineTextFormat::Read(out, error);
            ASSERT_TRUE(layout) << error;
            EXPECT_EQ(layout->Value("world"), std::to_string(world));
            EXPECT_EQ(layout->Value("start"), start);
            EXPECT_EQ(layout->Value("seed"), "7");
            // size_x is the number of columns and size_y the number of rows, the reverse of the
            // row-first order used to index the mine.
            EXPECT_EQ(std::to_string(layout->columns), layout->Value("size_x"));
            EXPECT_EQ(std::to_string(layout->rows), layout->Value("size_y"));
            EXPECT_EQ(layout->background.size(), static_cast<size_t>(layout->rows));
            std::map<std::string, int> count;
            for (const auto& row : layout->mine)
                for (const auto& token : row) ++count[token];
            // A facility that never occurs is inserted by the map with a count of 0, so it fails
            // the comparison instead of throwing.
            for (const char* facility : {"I4", "I5", "I6", "I7", "I8"}) EXPECT_EQ(count[facility], 1) << facility;
            EXPECT_GE(count["I3"], 11) << "the start shaft";
            EXPECT_EQ(static_cast<int>(layout->artifacts.size()), count["O19"]);
            // Equal counts alone would also hold for positions that point at the wrong cells, so
            // each one is looked up.
            for (const TileIndex& a : layout->artifacts) EXPECT_EQ(layout->mine[a.row][a.column], "O19");
        }
}

TEST(MineTextFormatTool, SameSeedSameMineOtherSeedOtherMine) {
    auto first = RunMinegen("--world 5 --start middle --seed 99");
    auto second = RunMinegen("--world 5 --start middle --seed 99");
    auto other = RunMinegen("--world 5 --start middle --seed 100");
    // Without this, two failed runs would both give empty output and pass as the same mine.
    ASSERT_EQ(first.second, 0);
    EXPECT_EQ(first.first, second.first);
    EXPECT_NE(first.first, other.first);
}

TEST(MineTextFormatTool, DrawsThePictureAtEightPixelsACell) {
    const std::string file = Scratch() + "lodestar-minegen-test.png";
    auto [out, status] = RunMinegen("--world 0 --start right --seed 3 --format png --out " + file);
    ASSERT_EQ(status, 0);
    // The picture carries no cell counts, so the same mine is printed as text to learn how large
    // the picture has to be.
    auto layout = RunMinegen("--world 0 --start right --seed 3");
    std::string error;
    auto mine = MineTextFormat::Read(layout.first, error);
    ASSERT_TRUE(mine) << error;
    std::optional<Bitmap> picture = ReadPng(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), mine->columns * 8);
    EXPECT_EQ(picture->height(), mine->rows * 8);
    // The sky above the ground and the rock below it are painted, not left transparent.
    EXPECT_EQ(picture->GetPixel(picture->width() / 2, 8 * 8).a, 255);
    // 8 * 8 is 64 pixels, or eight cells, so the two samples lie eight rows in from the top and
    // the bottom edge, in the middle column.
    EXPECT_EQ(picture->GetPixel(picture->width() / 2, picture->height() - 8 * 8).a, 255);
    std::remove(file.c_str());
}

TEST(MineTextFormatTool, RefusesBadArguments) {
    // Besides values out of range, this covers options that depend on each other: a png needs
    // --out, and a new mine needs --seed.
    for (const char* args : {"", "--world 6 --start left --seed 1", "--world 1 --start top --seed 1",
                             "--world 1 --start left --seed x", "--world 1 --start left --seed 1 --format png",
                             "--world 1 --start left --seed 1 --format jpeg",
                             "--world 1 --start left", "--seed 1", "--world", "--bogus 1"})
        EXPECT_EQ(RunMinegen(args).second, 2) << args;
}

// The mine and background sections of the tool's output.
std::string MapSections(const std::string& out) {
    // The second argument of substr is a length, hence the difference of the two positions. The
    // header stays out of the comparison, and so do the artefacts, which are compared without
    // regard to order.
    return out.substr(out.find("\nmine\n"), out.find("\nartifacts\n") - out.find("\nmine\n"));
}
// A multiset ignores the order of the lines but still notices a repeated one. It reads to the end
// of the output, so it suits only runs without actions, where no further section follows.
std::multiset<std::string> ArtefactLines(const std::string& out) {
    std::multiset<std::string> lines;
    // 11 is the length of the title with the newline on either side.
    std::istringstream in(out.substr(out.find("\nartifacts\n") + 11));
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

TEST(MineTextFormatTool, SavedMapLoadsBackAsTheSameMine) {
    const std::string file = Scratch() + "lodestar-minegen-save.dat";
    std::remove(file.c_str());
    // Puts an unrelated value into the file first, to show that --save adds to an existing file
    // and does not replace it. 12.5 is exact in binary, so it can be compared with equality later.
    ASSERT_TRUE(SaveStore::SaveFloat(file + "?tag=playerO2Level", 12.5f));
    auto generated = RunMinegen("--world 5 --start right --seed 4 --save " + file);
    ASSERT_EQ(generated.second, 0);
    EXPECT_EQ(SaveStore::LoadFloat(file + "?tag=playerO2Level"), 12.5f) << "the file's other values stay";
    EXPECT_TRUE(SaveStore::Exists(file + "?tag=TileDataList"));
    auto loaded = RunMinegen("--load " + file + " --world 5");
    ASSERT_EQ(loaded.second, 0);
    EXPECT_EQ(MapSections(loaded.first), MapSections(generated.first));
    EXPECT_EQ(ArtefactLines(loaded.first), ArtefactLines(generated.first)) << "rebuilt from the tiles";
    // Two empty lists would also be equal, so the comparison above counts only if there are
    // artefacts.
    EXPECT_FALSE(ArtefactLines(loaded.first).empty());

    // Saving the loaded mine again writes the same map and fog.
    const std::string again = Scratch() + "lodestar-minegen-again.dat";
    std::remove(again.c_str());
    ASSERT_EQ(RunMinegen("--load " + file + " --world 5 --save " + again).second, 0);
    // Returns the raw payload stored under a tag. An unreadable file and a missing tag both give
    // an empty vector, which is why the loop below checks for that before comparing. The bytes are
    // copied out while the loaded file still exists.
    auto record = [](const std::string& path, const char* tag) {
        std::string error;
        std::optional<SaveFile> saved = SaveStore::ReadFile(path, error);
        const SaveEntry* entry = saved ? saved->Find(tag) : nullptr;
        if (entry == nullptr) return std::vector<uint8_t>();
        return std::vector<uint8_t>(saved->Bytes().begin() + entry->payloadBegin, saved->Bytes().begin() + entry->payloadEnd);
    };
    for (const char* tag : {"TileDataList", "BrushGuidList", "_FOW"}) {
        EXPECT_FALSE(record(file, tag).empty()) << tag;
        EXPECT_EQ(record(again, tag), record(file, tag)) << tag;
    }
    std::remove(file.c_str());
    std::remove(again.c_str());
}

// The lines of one section of the tool's output, up to the next section or the end.
std::vector<std::string> SectionLines(const std::string& out, const std::string& title) {
    std::vector<std::string> lines;
    const size_t start = out.find("\n" + title + "\n");
    if (start == std::string::npos) return lines;
    // Skips the title and the newlines around it: for "actions" that is 7 + 2 characters. Only the
    // line "pickups" ends a section, so the actions stop there and the pickups run to the end of
    // the output.
    std::istringstream in(out.substr(start + title.size() + 2));
    for (std::string line; std::getline(in, line) && line != "pickups";) lines.push_back(line);
    return lines;
}

std::string WriteActions(const std::string& name, const std::string& text) {
    const std::string path = Scratch() + name;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the tool is started.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

TEST(MineTextFormatTool, ActionsChangeTheMineAndAreSavedWithIt) {
    // This untouched mine supplies the coordinates for the actions, which works because the later
    // run uses the same world and seed.
    auto plain = RunMinegen("--world 0 --seed 1");
    ASSERT_EQ(plain.second, 0);
    std::string error;
    auto layout = MineTextFormat::Read(plain.first, error);
    ASSERT_TRUE(layout) << error;
    // Cells to work on, found in the generated mine: an ore, and a column of Ground0 to dig.
    const int ground = 45;
    // A negative index means not found yet; it ends the search loops and is checked before use.
    TileIndex ore{-1, -1};
    int column = -1;
    for (int c = 40; c < layout->columns - 40 && column < 0; ++c) {
        bool solid = true;
        // Fourteen cells from row 45 to 58 must be plain ground: one to crack, one to dig out, and
        // twelve for the elevator shaft.
        for (int r = ground; r < ground + 14; ++r) solid = solid && layout->mine[r][c] == "T3";
        if (solid) column = c;
    }
    for (int r = ground; r < layout->rows && ore.row < 0; ++r)
        for (int c = 0; c < layout->columns && ore.row < 0; ++c)
            if (layout->mine[r][c] == "O0") ore = {r, c};  // iron
    ASSERT_GE(column, 0);
    ASSERT_GE(ore.row, 0);
    const std::string a = std::to_string(ground) + " " + std::to_string(column);
    const std::string below = std::to_string(ground + 1) + " " + std::to_string(column);
    const std::string shaft = std::to_string(ground + 2) + " " + std::to_string(column);
    // A charge well clear of the shaft, in the solid ground.
    const TileIndex blast{ground + 20, column + 20 < layout->columns - 10 ? column + 20 : column - 20};
    // The charge lies in row 65, so even the ring at distance 5 begins at row 60, below the last
    // shaft cell in row 58.
    const std::string crater = std::to_string(blast.row) + " " + std::to_string(blast.column);
    // The order matters. The ladder needs the cell that the break has just emptied, the store is
    // refused on ground that is only cracked, and the second saw finds the ladder already gone.
    // The ore gets a strength of 100 so that one strike breaks it, while the plain strike leaves
    // its cell at T3:1.
    const std::string actions = "# a dig, a ladder, a shaft\n"
                                "strike " + a + "\n"
                                "strike " + std::to_string(ore.row) + " " + std::to_string(ore.column) + " 100\n"
                                "strike 0 0\n"
                                "\n"
                                "break " + below + "\n"
                                "place Ladder " + below + "\n"
                                "place Store " + a + "\n"
                                "place Elevator " + shaft + "\n"
                                "saw " + below + "\n"
                                "saw " + below + "\n"
                                "dynamite " + crater + "\n"
                                "dynamite 0 0\n"
                                "wait 1.5\n";
    const std::string file = WriteActions("lodestar-minegen-actions.txt", actions);
    const std::string saved = Scratch() + "lodestar-minegen-actions.dat";
    std::remove(saved.c_str());
    auto worked = RunMinegen("--world 0 --seed 1 --actions " + file + " --save " + saved);
    ASSERT_EQ(worked.second, 0);
    // Each action is echoed with its result. A refused one says false and the tool still exits
    // with 0; comments and blank lines are not echoed.
    EXPECT_EQ(SectionLines(worked.first, "actions"),
              (std::vector<std::string>{"strike " + a + " true",
                                        "strike " + std::to_string(ore.row) + " " + std::to_string(ore.column) + " 100 true",
                                        "strike 0 0 false", "break " + below + " true", "place Ladder " + below + " true",
                                        "place Store " + a + " false", "place Elevator " + shaft + " true",
                                        "saw " + below + " true", "saw " + below + " false", "dynamite " + crater + " true",
                                        "dynamite 0 0 false", "wait 1.5 true"}));
    const std::vector<std::string> pickups = SectionLines(worked.first, "pickups");
    EXPECT_NE(std::find(pickups.begin(), pickups.end(),
                        std::to_string(ore.row) + " " + std::to_string(ore.column) + " Iron"),
              pickups.end());
    // Read gets only the part before the actions; the + 1 keeps the newline that ends the last
    // line. If the title were absent, npos + 1 would wrap to 0 and Read would get an empty text.
    auto after = MineTextFormat::Read(worked.first.substr(0, worked.first.find("\nactions\n") + 1), error);
    ASSERT_TRUE(after) << error;
    EXPECT_EQ(after->mine[ground][column], "T3:1") << "cracked";
    EXPECT_EQ(after->mine[ground + 1][column], ".") << "dug, laddered and sawn";
    for (int r = ground + 2; r < ground + 14; ++r) EXPECT_EQ(after->mine[r][column], "I3") << r;
    EXPECT_EQ(after->mine[ore.row][ore.column], ".");
    // The crater: the charge's cell and the disc of radius 4 around it are dug out, the ring one
    // further out is cracked or broken.
    for (const auto& [dr, dc] : {std::pair{0, 0}, {0, 4}, {0, -4}, {4, 0}, {-4, 0}, {2, 3}, {-3, -2}})
        EXPECT_EQ(after->mine[blast.row + dr][blast.column + dc], ".") << dr << " " << dc;
    // The ring starts beyond radius 4, so 5 is inside it and 6 is not. What fills these cells
    // depends on the generated mine, so they are compared with the untouched one.
    EXPECT_NE(after->mine[blast.row][blast.column + 5], layout->mine[blast.row][blast.column + 5]) << "the ring is hit";
    EXPECT_EQ(after->mine[blast.row][blast.column + 6], layout->mine[blast.row][blast.column + 6]) << "beyond the ring";
    EXPECT_NE(MapSections(worked.first), MapSections(plain.first));

    // The saved level file brings back the worked mine.
    auto loaded = RunMinegen("--load " + saved);
    ASSERT_EQ(loaded.second, 0);
    EXPECT_EQ(MapSections(loaded.first), MapSections(worked.first));
    std::remove(file.c_str());
    std::remove(saved.c_str());
}

TEST(MineTextFormatTool, StonesDugFromUnderneathComeToRestDuringAWait) {
    auto plain = RunMinegen("--world 0 --seed 1");
    ASSERT_EQ(plain.second, 0);
    std::string error;
    auto layout = MineTextFormat::Read(plain.first, error);
    ASSERT_TRUE(layout) << error;
    // A falling stone on two cells of ground.
    TileIndex stone{-1, -1};
    // The bound on r keeps r + 3 inside the mine. That fourth cell must not be empty, as it is
    // what stops the stone after two cells.
    for (int r = 0; r + 3 < layout->rows && stone.row < 0; ++r)
        for (int c = 0; c < layout->columns && stone.row < 0; ++c)
            if (layout->mine[r][c] == "T7" && layout->mine[r + 1][c] == "T3" && layout->mine[r + 2][c] == "T3" &&
                layout->mine[r + 3][c] != ".")
                stone = {r, c};
    ASSERT_GE(stone.row, 0);
    auto cell = [&](int below) { return std::to_string(stone.row + below) + " " + std::to_string(stone.column); };
    // Both runs dig the same two cells and differ only in the wait, so any difference in the
    // stone's place comes from the time that passed.
    const std::string file = WriteActions("lodestar-minegen-fall.txt", "break " + cell(1) + "\nbreak " + cell(2) + "\n");
    auto dug = RunMinegen("--world 0 --seed 1 --actions " + file);
    const std::string waited = WriteActions("lodestar-minegen-fall-wait.txt",
                                            "break " + cell(1) + "\nbreak " + cell(2) + "\nwait 3\n");
    auto settled = RunMinegen("--world 0 --seed 1 --actions " + waited);
    ASSERT_EQ(dug.second, 0);
    ASSERT_EQ(settled.second, 0);
    auto before = MineTextFormat::Read(dug.first.substr(0, dug.first.find("\nactions\n") + 1), error);
    auto after = MineTextFormat::Read(settled.first.substr(0, settled.first.find("\nactions\n") + 1), error);
    ASSERT_TRUE(before && after) << error;
    EXPECT_EQ(before->mine[stone.row][stone.column], "T7") << "still trembling when the digging is done";
    EXPECT_EQ(after->mine[stone.row][stone.column], ".");
    EXPECT_EQ(after->mine[stone.row + 1][stone.column], ".");
    EXPECT_EQ(after->mine[stone.row + 2][stone.column], "T7") << "two cells down, on the ground";
    std::remove(file.c_str());
    std::remove(waited.c_str());
}

TEST(MineTextFormatTool, ABadActionsLineIsReportedWithItsNumber) {
    // Blank lines and comments count towards the line number, as the second case shows. Extra
    // arguments, a strength of 0 and a wait of 601 are refused, and 99999999999 is too large for a
    // 32-bit int.
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"strike 50 40\ndig 50 40\n", 2},
        {"\n# fine\nstrike 50\n", 3},
        {"strike 50 40 0\n", 1},
        {"strike 50 forty\n", 1},
        {"break 50 40 7\n", 1},
        {"place Teleporter 50 40\n", 1},
        {"place Ladder 50\n", 1},
        {"saw\n", 1},
        {"dynamite 50\n", 1},
        {"wait -1\n", 1},
        {"wait 601\n", 1},
        {"wait soon\n", 1},
        {"strike 99999999999 1\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = WriteActions("lodestar-minegen-bad.txt", c.text);
        // Used instead of RunMinegen because the message on the error output is checked here.
        ProgramRunner runner;
        const ProgramRun run = runner.Run("lodestar-minegen", {"--world", "0", "--seed", "1", "--actions", file});
        EXPECT_EQ(run.status, 2);
        // The first case starts with a valid strike, yet nothing may be printed.
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("line " + std::to_string(c.line) + ":"), std::string::npos) << run.err;
        std::remove(file.c_str());
    }
    EXPECT_EQ(RunMinegen("--world 0 --seed 1 --actions /nonexistent/actions.txt").second, 2);
}

TEST(MineTextFormatTool, LoadAndSaveRefuseWhatTheyCannotUse) {
    // A file that can't be read counts as bad input and gives 2, while failing to write the result
    // gives 1.
    EXPECT_EQ(RunMinegen("--load /nonexistent/SG1L0.dat").second, 2);
    EXPECT_EQ(RunMinegen("--world 0 --start left --seed 1 --save /nonexistent/dir/SG1L0.dat").second, 1);
    // A level file without a map gets a new mine, as in the game.
    const std::string empty = Scratch() + "lodestar-minegen-empty.dat";
    { std::ofstream(empty, std::ios::binary | std::ios::trunc); }
    // Neither a world nor a seed is given, so the test can ask only that the new mine is well
    // formed, not which one it is.
    auto out = RunMinegen("--load " + empty + " --start left");
    EXPECT_EQ(out.second, 0);
    std::string error;
    EXPECT_TRUE(MineTextFormat::Read(out.first, error)) << error;
    std::remove(empty.c_str());
}

}  // namespace
}  // namespace lodestar
