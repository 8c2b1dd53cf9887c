#include "platform/render/art/WorldPalette.h"

#include "platform/render/art/Painter.h"

#include <vector>

namespace lodestar {

const WorldPalette& WorldPalette::For(const std::string& world) {
    static const std::vector<WorldPalette> palettes = {
        // Meteor: scorched basalt under a charred crust, violet space.
        {"meteor", {Hex(0x7a5a48), Hex(0x654a44), Hex(0x514048), Hex(0x3e3446)}, Hex(0x8c8478), Hex(0x4c5566),
         Hex(0x2a2330), Hex(0x3a2c2a), Hex(0xe0884c), Hex(0x0e0a1e), Hex(0x3b2250), Hex(0xff9a52)},
        // Moon: pale regolith turning to blue-grey rock, black sky.
        {"moon", {Hex(0xa8a6a0), Hex(0x8e8d8e), Hex(0x74768a), Hex(0x5c6078)}, Hex(0xb4b0a4), Hex(0x5a5e6e),
         Hex(0x2c2e38), Hex(0xd6d4cc), Hex(0xf2f0ea), Hex(0x05060c), Hex(0x1a1e34), Hex(0x6fa8ff)},
        // Star: warm golden stone glowing deeper down, deep blue sky.
        {"star", {Hex(0xd8a84e), Hex(0xc4803e), Hex(0xa85c3c), Hex(0x7c3c44)}, Hex(0xe8d0a0), Hex(0x6c4a5a),
         Hex(0x3a2232), Hex(0xfff0a8), Hex(0xfffbe0), Hex(0x0a1030), Hex(0x28407c), Hex(0xffe27a)},
        // Ice: packed snow over blue ice, pale teal sky.
        {"ice", {Hex(0xb8d8e8), Hex(0x8cb8d8), Hex(0x6890c4), Hex(0x4e6aa8)}, Hex(0xd0e4ee), Hex(0x4c6488),
         Hex(0x28324e), Hex(0xf4fbff), Hex(0xffffff), Hex(0x1c3450), Hex(0x7cb6c8), Hex(0xe8ffff)},
        // Cheese: soft yellow paste getting riper and darker, wax rind, pink sky.
        {"cheese", {Hex(0xf2cc5a), Hex(0xe4b048), Hex(0xcc9240), Hex(0xa87038)}, Hex(0xf6e2a0), Hex(0x9c6a3c),
         Hex(0x5a3424), Hex(0xd8442e), Hex(0xfff4c0), Hex(0x3a1c3c), Hex(0xd87aa0), Hex(0xffd0e0)},
        // Mars: rust dust over red rock and dark iron stone, salmon sky.
        {"mars", {Hex(0xc0643c), Hex(0xa44e34), Hex(0x864034), Hex(0x683234)}, Hex(0xd08c64), Hex(0x5a3a3e),
         Hex(0x341e22), Hex(0xe08a52), Hex(0xffc28a), Hex(0x4a2228), Hex(0xd8906c), Hex(0xffe0b0)},
    };
    for (const WorldPalette& p : palettes)
        if (p.name == world) return p;
    return palettes[0];
}

}  // namespace lodestar
