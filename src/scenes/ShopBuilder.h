#pragma once

namespace lodestar {

class Transform;
class UIManager_Shop;
class UIManager_Stats;

struct ShopScreens {
    UIManager_Shop* shop = nullptr;
    UIManager_Stats* stats = nullptr;
};

// The level's shop screen and statistics window, for the level scene's builder, which passes the
// shop component and the heads-up display's canvas (both made by the display's builder). The two
// screens go on a canvas of their own over the display and under the pop-ups, so the info texts and
// the not-enough-credits notice show over the shop. The display's shop button opens the shop; a
// statistics button goes on the display's canvas under its read-outs. Every button is bound to its
// handler; their name paths are in the README.
ShopScreens BuildShopScreens(UIManager_Shop& shop, Transform* hudCanvas);

}  // namespace lodestar
