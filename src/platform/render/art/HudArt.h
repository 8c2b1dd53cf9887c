#pragma once

namespace lodestar {

class ArtLibrary;

// The interface: round touch buttons and their icons, inventory slots and item icons, panels,
// gauges and bars, the on-screen joystick, toggles.
class HudArt {
public:
    static void Paint(ArtLibrary& art);
};

}  // namespace lodestar
