/*
 * Builds a small mine out of text maps and shows it in one of six worlds. ShowWorld turns each map
 * character into an art key through a legend, hands the grids to their layers, then sets the
 * skybox and the label to match. The maps are the same for each world; only keys with the world's
 * prefix change, while items and ores keep theirs. Update runs apart from this and pushes a
 * floating text at intervals.
 */
#include "scenes/ArtGalleryDirector.h"

#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/FloatingText.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"
#include "scenes/ArtGalleryLayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lodestar {

namespace {
// The diorama: a start area with its facilities, two hills, the crust bands with every kind of ore
// and stone, a tunnel with a ladder, supports and an elevator shaft, a bridged pit and a cave.
const std::vector<std::string> kMine = {
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "                                        ",
    "                                        ",
    "                             /SS\\       ",
    "q                           /0000\\  /S\\ ",
    "Bq @   $   R   O  U  T     /000000\\/000\\",
    "BBSSFFEFFHFFFFFFFFFFFSSZSSS000g000000000",
    "BB0040E00H000o00000000  00000X00000400j0",
    "BB00i0E00H00000d0Xx000  04000000Y000w000",
    "BB1111E11H1111X1111k1511r111111111u1G111",
    "BB111zE11H        1111111111   1111h1111",
    "BB22n2E22222A22222Y222222222   2c2222f22",
    "BB2K2vE2l22222y22222Pm2222222222262e2I22",
    "BB3333E333t33N3333333333337333333333333Y",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
};
// Has the same 15 rows of 40 characters as kMine, so the two grids match cell for cell; keep them
// equal when editing either.
const std::vector<std::string> kBack = {
    "                                        ",
    "                                        ",
    "                                        ",
    "                             (##)       ",
    "                            (####)  (#) ",
    "  ###################      (######)(###)",
    "  ######################################",
    "  ######################################",
    "  ######################################",
    "  ######################################",
    "  ######################################",
    "  ######################################",
    "  ######################################",
    "  ######################################",
    "                                        ",
};
// Lined up with kMine by row and column: the bridge in row 7 fills the gap at columns 22 and 23,
// and the supports in row 10 stand in the tunnel at columns 12 and 16. Rows may be short here
// because ShowWorld pads them.
const std::vector<std::string> kItems = {
    "", "", "", "", "", "", "",
    "                      ==                ",
    "", "",
    "            +   +                       ",
};

// Indexed by the same number as ArtLibrary::Worlds(), so the order must agree with that list or
// the label names the wrong world.
const char* kWorldKeys[6] = {"Gallery/METEOR", "Gallery/MOON", "Gallery/STAR", "Gallery/ICE", "Gallery/CHEESE", "Gallery/MARS"};
}  // namespace

void ArtGalleryDirector::Start() { ShowWorld(world); }

void ArtGalleryDirector::ShowWorld(int index) {
    const auto& worlds = ArtLibrary::Worlds();
    // Wraps any index into 0 to 5, negative ones too, since % keeps the sign in C++: -1 gives -1 +
    // 6 = 5, and 6 gives 0. Callers can therefore step past either end.
    world = ((index % 6) + 6) % 6;
    std::string w = worlds[static_cast<size_t>(world)] + "/";
    // Case matters: 'g' and 'G' are different gold pictures. Each character used in the maps has
    // an entry except the space, so a new map character needs one here as well.
    std::vector<std::pair<char, std::string>> legend = {
        {'0', w + "ground0#0"}, {'1', w + "ground1#0"}, {'2', w + "ground2#0"}, {'3', w + "ground3#0"},
        {'4', w + "ground0#1"}, {'5', w + "ground1#2"}, {'6', w + "ground2#3"}, {'7', w + "ground3#1"},
        {'S', w + "ground_surface#0"}, {'Z', w + "ground_surface#2"}, {'F', w + "ground_surface_floor"},
        {'/', w + "mountain_left#0"}, {'\\', w + "mountain_right#0"}, {'X', w + "stone_fall#0"}, {'x', w + "stone_fall#2"},
        {'Y', w + "stone_nofall#0"}, {'y', w + "stone_nofall#1"}, {'B', w + "boundary_stone"}, {'q', w + "boundary_mountain_right"},
        {'~', w + "boundary_sky"}, {'#', w + "background"}, {'(', w + "background_left"}, {')', w + "background_right"},
        {'H', "item/ladder"}, {'E', "item/elevator"}, {'$', "item/store"}, {'R', "item/rocket"}, {'O', "item/o2station"},
        {'U', "item/fuelstation"}, {'@', "item/respawn"}, {'T', "item/teleporter"}, {'+', "item/support"}, {'=', "item/bridge"},
        {'g', "ore/gold#0"}, {'G', "ore/gold#2"}, {'d', "ore/diamond#0"}, {'r', "ore/ruby#0"}, {'e', "ore/emerald#1"},
        {'i', "ore/iron#0"}, {'I', "ore/iron#3"}, {'u', "ore/uranium#0"}, {'A', "ore/artifact#0"}, {'k', "ore/box#0"},
        {'K', "ore/bigbox#0"}, {'f', "ore/fossil#0"}, {'n', "ore/bones#1"}, {'m', "ore/map#0"}, {'c', "ore/collectible#0"},
        {'h', "ore/sapphire#0"}, {'v', "ore/amethyst#2"}, {'o', "ore/copper#0"}, {'l', "ore/silver#0"}, {'t', "ore/platinum#1"},
        {'j', "ore/lead#0"}, {'w', "ore/nickel#0"}, {'z', "ore/cobalt#0"}, {'P', "ore/topaz#0"}, {'N', "ore/garnet#0"},
    };
    if (mine) mine->SetCells(kMine, legend);
    if (back) back->SetCells(kBack, legend);
    if (items) {
        // Works on a copy, as kItems is constant. Padding brings each row to the 40 characters of
        // kMine; an empty string becomes 40 spaces.
        std::vector<std::string> rows = kItems;
        for (std::string& r : rows) r.resize(kMine[0].size(), ' ');
        items->SetCells(rows, legend);
    }
    RenderSettings::SetSkybox(ArtLibrary::Find(w + "skybox"));
    if (worldLabel) worldLabel->key = kWorldKeys[world];
}

// Steps through the languages in list order and wraps at the end: with three, index 2 gives (2 +
// 1) % 3 = 0. A current language that isn't listed leads to the first one. The list must not be
// empty.
void ArtGalleryDirector::NextLanguage() {
    const auto& all = Localization::Languages();
    auto it = std::find(all.begin(), all.end(), Localization::currentLanguage());
    size_t next = it == all.end() ? 0 : (static_cast<size_t>(it - all.begin()) + 1) % all.size();
    Localization::SetLanguage(all[next]);
}

void ArtGalleryDirector::Update() {
    if (Time::time() < nextText_ || !floatingText) return;
    // Counted from now rather than from the old deadline, so a long frame is followed by one text
    // and not by a burst catching up.
    nextText_ = Time::time() + 1.2f;
    // Looked up at each push, so a change of language shows from the next text on.
    floatingText->PushText("+1 " + Localization::Get("Game/GOLD"));
}

}  // namespace lodestar
