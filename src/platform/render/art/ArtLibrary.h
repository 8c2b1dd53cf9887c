#pragma once

#include "platform/render/Sprite.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lodestar {

// Every picture of the game, painted in code the first time anything asks (deterministically: the
// same pixels on every run) and looked up by its look key:
//   W/<tile look>[#crack]  for W in meteor, moon, star, ice, cheese, mars (e.g. "moon/ground2#1"),
//                          plus W/skybox, the sky behind the world
//   ore/<kind>#<crack>, pickup/<kind>       the 23 ores and finds
//   item/<name>                             placed items (ladder, rocket, ...)
//   miner/<skin>/<frame>                    the miner in every pose (MinerFrames) and its ragdoll's
//                                           limbs (MinerArt::Limbs)
//   icon/<item name>                        inventory icons, named after the item's key
//                                           ("JET PACK" -> icon/jet_pack)
//   hud/<name>                              buttons, gauges, panels, the joystick
//   fx/<name>                               effect particles and overlays (dust, spark, EffectArt's)
//   starmap/star                            a star of the galaxy map, white for tinting
//   menu/..., flag/<language>, planet/<world>  the front end's pictures (MenuArt)
// Tiles are 16 x 16 pixels at 16 pixels per unit with the pivot at the centre; larger looks say
// where their pivot is. For drawing, Renderer::TextureOf(sprite.bitmap) gives the texture.
class ArtLibrary {
public:
    // The sprite of a key; an unknown key gets the magenta and black "missing" checker and one
    // warning per key.
    static const Sprite& Find(std::string_view key);
    static bool Has(std::string_view key);
    static std::vector<std::string> Keys();

    static const std::vector<std::string>& Worlds();
    static const std::vector<std::string>& OreKinds();
    static const std::vector<std::string>& Items();
    static const std::vector<std::string>& Skins();
    static const std::vector<std::string>& MinerFrames();

    // For the painters: store a picture under a key.
    void Add(const std::string& key, Bitmap bitmap, Vector2 pivot = Vector2(0.5f, 0.5f));
    // For panels that stretch: the nine-slice borders in pixels.
    void SetBorder(const std::string& key, float left, float bottom, float right, float top);
    // Already painted (by this or another painter).
    const Bitmap* Get(const std::string& key) const;

private:
    ArtLibrary();
    static ArtLibrary& Instance();

    std::map<std::string, Sprite, std::less<>> sprites_;
    Sprite missing_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace lodestar
