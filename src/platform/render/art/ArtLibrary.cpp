/*
 * Holds the game's pictures in one shared table that the painters fill while the single instance
 * is being constructed. They store through Add and SetBorder and read earlier pictures through
 * Get, all on the reference they are handed. Everyone else goes through the static lookups, which
 * reach the table by Instance, so the first lookup pays for all the painting.
 */
#include "platform/render/art/ArtLibrary.h"

#include "platform/core/Log.h"
#include "platform/render/art/EffectArt.h"
#include "platform/render/art/HudArt.h"
#include "platform/render/art/ItemArt.h"
#include "platform/render/art/KitArt.h"
#include "platform/render/art/MenuArt.h"
#include "platform/render/art/MinerArt.h"
#include "platform/render/art/OreArt.h"
#include "platform/render/art/StarMapArt.h"
#include "platform/render/art/TileArt.h"

#include <mutex>

namespace lodestar {

// The painters run while Instance is still initialising its static, so they must work on the
// reference passed to them: calling Find, Has or Keys from here would enter that initialisation
// again, which is undefined behaviour. The checker has squares of 4 pixels, black at (0, 0) and
// magenta at (4, 0), and is kept out of sprites_, so Has and Keys do not report it.
ArtLibrary::ArtLibrary() {
    Bitmap checker(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            checker.SetPixel(x, y, ((x / 4 + y / 4) & 1) ? Color32(255, 0, 255) : Color32(0, 0, 0));
    missing_.bitmap = std::make_shared<Bitmap>(std::move(checker));
    missing_.name = "missing";
    // Order matters: items reuse tiles, icons reuse items, ores and the miner.
    TileArt::Paint(*this);
    OreArt::Paint(*this);
    ItemArt::Paint(*this);
    EffectArt::Paint(*this);
    MinerArt::Paint(*this);
    HudArt::Paint(*this);
    StarMapArt::Paint(*this);
    KitArt::Paint(*this);
    MenuArt::Paint(*this);
}

ArtLibrary& ArtLibrary::Instance() {
    static ArtLibrary library;
    return library;
}

// A key added twice keeps the later picture. The whole sprite is replaced, borders included, so
// SetBorder has to come after Add.
void ArtLibrary::Add(const std::string& key, Bitmap bitmap, Vector2 pivot) {
    Sprite s;
    s.bitmap = std::make_shared<Bitmap>(std::move(bitmap));
    s.name = key;
    s.pivot = pivot;
    sprites_[key] = std::move(s);
}

// An unknown key is ignored without a message.
void ArtLibrary::SetBorder(const std::string& key, float left, float bottom, float right, float top) {
    auto it = sprites_.find(key);
    if (it == sprites_.end()) return;
    it->second.borderLeft = left;
    it->second.borderBottom = bottom;
    it->second.borderRight = right;
    it->second.borderTop = top;
}

// Null for a key not painted yet, which is how a wrong painter order shows up. The library keeps
// ownership of the bitmap.
const Bitmap* ArtLibrary::Get(const std::string& key) const {
    auto it = sprites_.find(key);
    return it == sprites_.end() ? nullptr : it->second.bitmap.get();
}

// The table is read without the lock because it is filled during construction and only read by the
// static lookups afterwards; the mutex guards warned_, which grows with each new unknown key.
// insert reports true only the first time, which limits the warnings. The returned reference
// points into the static library, so callers can hold on to it.
const Sprite& ArtLibrary::Find(std::string_view key) {
    static std::mutex mutex;
    ArtLibrary& library = Instance();
    auto it = library.sprites_.find(key);
    if (it != library.sprites_.end()) return it->second;
    std::lock_guard lock(mutex);
    if (library.warned_.insert(std::string(key)).second) Log::Warning("Art: no picture for the look '" + std::string(key) + "'");
    return library.missing_;
}

bool ArtLibrary::Has(std::string_view key) { return Instance().sprites_.count(key) > 0; }

// Copies the keys in the map's sorted order, not in the order they were painted.
std::vector<std::string> ArtLibrary::Keys() {
    std::vector<std::string> keys;
    for (const auto& [k, s] : Instance().sprites_) keys.push_back(k);
    return keys;
}

// This list and the ones below are statics of their own and do not touch Instance, so reading them
// paints nothing and is possible even while the library is being constructed.
const std::vector<std::string>& ArtLibrary::Worlds() {
    static const std::vector<std::string> worlds = {"meteor", "moon", "star", "ice", "cheese", "mars"};
    return worlds;
}

const std::vector<std::string>& ArtLibrary::OreKinds() {
    static const std::vector<std::string> kinds = {
        "iron", "lead", "nickel", "cobalt", "copper", "silver", "gold", "platinum", "uranium", "diamond", "amethyst", "sapphire",
        "ruby", "garnet", "emerald", "topaz", "map", "bones", "fossil", "artifact", "collectible", "box", "bigbox"};
    return kinds;
}

const std::vector<std::string>& ArtLibrary::Items() {
    static const std::vector<std::string> items = {"ladder", "support", "bridge", "elevator", "elevator_car",
                                                   "o2station", "fuelstation", "store", "rocket", "respawn",
                                                   "teleporter", "dynamite", "prospector"};
    return items;
}

const std::vector<std::string>& ArtLibrary::Skins() {
    static const std::vector<std::string> skins = {"default", "robot", "pirate", "ninja", "zombie", "alien", "defaultfemale"};
    return skins;
}

const std::vector<std::string>& ArtLibrary::MinerFrames() {
    static const std::vector<std::string> frames = {
        "idle0", "idle1", "walk0", "walk1", "walk2", "walk3", "climb0", "climb1", "swing0", "swing1", "swing2",
        "front", "back", "run0", "run1", "run2", "run3", "slide0", "jump0", "air0", "fall0", "fall1", "walljump0",
        "doublejump0", "doublejump1", "doublejump2", "doublejump3", "parachute0", "jetpack0", "jetpack1",
        "wallslide0", "crouch0", "crouchslide0", "hold0", "laddertop0", "laddertop1", "hang0", "ledgeclimb0",
        "ledgeclimb1", "ledgeclimb2", "ropeclimb0", "ropeclimb1", "ropehang0", "ropeswing0", "push0", "push1",
        "pull0", "pull1", "stunned0", "stunned1", "death0", "death1", "death2", "swingup0", "swingup1", "swingup2",
        "swingdown0", "swingdown1", "swingdown2", "climbswingright0", "climbswingright1", "climbswingright2",
        "climbswingleft0", "climbswingleft1", "climbswingleft2", "climbswingup0", "climbswingup1", "climbswingup2",
        "laserforward", "laserup", "laserdown", "climblaserright", "climblaserleft"};
    return frames;
}

}  // namespace lodestar
