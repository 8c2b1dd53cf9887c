/*
 * Builds the shop, its two offers and the statistics window as widget trees on one canvas, and
 * stores the texts, buttons and pages that change later in the shop and statistics components.
 * Small helpers make the recurring pieces, and the page builders walk the components' static
 * tables. A row's index ties together a card's place, its slots in the component and often the
 * argument its handler gets, so table and slot order must agree. The windows are left inactive;
 * their click handlers call back into the components, which open, close and refresh them.
 */
#include "scenes/ShopBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerInventory.h"
#include "scenes/HudWidgets.h"
#include "ui/CanvasFit.h"
#include "ui/UIManager_Shop.h"
#include "ui/UIManager_Stats.h"

#include <array>
#include <cctype>
#include <string>

namespace lodestar {

using namespace HudWidgets;

namespace {

// Over the heads-up display (10), under the pop-ups (20).
constexpr int kShopSortingOrder = 15;

// Black at 55 percent opacity, so what lies under a modal window stays visible but subdued.
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
const Color kGold{1.0f, 0.82f, 0.3f, 1.0f};
const Color kPale{0.78f, 0.8f, 0.88f, 1.0f};
const Color kPipSocket{0.08f, 0.09f, 0.16f, 0.9f};
const Color kPipOn{1.0f, 0.78f, 0.2f, 1.0f};
// The selected tab takes no clicks; it shows lit instead of greyed.
const Color kSelectedTab{1.0f, 0.86f, 0.45f, 1.0f};

using Shop = UIManager_Shop;

// ---- Pieces ----------------------------------------------------------------------------------------

RectTransform* RectOf(Button* button) { return button->GetComponent<RectTransform>(); }

// Hands the same object back, so that a widget can be switched off and stored in the component in
// one expression.
GameObject* Inactive(GameObject* object) {
    object->SetActive(false);
    return object;
}

// A picture placed by its centre from the parent's top-left corner.
Image* Icon(Transform* parent, Vector2 centre, float size, const std::string& art, const std::string& name = "Icon") {
    // The anchor (0, 1) is the top-left corner and y grows upward, so places inside the parent
    // have a negative y. A centre of (30, -28) with size 40 covers x 10 to 50 and y -8 to -48.
    return Picture(name, parent, Vector2(0, 1), centre, Vector2(size, size), art);
}

// A label placed by its top-left corner from the parent's.
Text* SmallLabel(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize,
                 const std::string& key = "", TextAnchor alignment = TextAnchor::MiddleLeft) {
    Text* text = Label(name, parent, Vector2(0, 1), position, size, fontSize, key, alignment);
    // The pivot moves to the top-left corner so that position means that corner; the offsets the
    // callers pass count on it.
    text->rectTransform()->pivot = Vector2(0, 1);
    text->outline = 1.0f;
    text->shrinkToFit = true;
    return text;
}

// A button's caption on one line, drawn smaller where a translation runs long.
Text* Caption(Button* button, float fontSize) {
    // The text is found by the child name "Label" and used without a check, so this works only on
    // buttons made with such a child.
    Text* caption = button->transform()->Find("Label")->GetComponent<Text>();
    caption->fontSize = fontSize;
    caption->wrap = false;
    caption->shrinkToFit = true;
    // Inside the button's rim.
    caption->rectTransform()->sizeDelta = Vector2(-8, -6);
    return caption;
}

Button* CardButton(const std::string& name, Transform* card, Vector2 position, Vector2 size, const std::string& key,
                   float fontSize = 16.0f) {
    // The anchor is the card's bottom-left corner, so a positive y goes up here, while icons and
    // labels on the same card count down from its top.
    Button* button = WideButton(name, card, Vector2(0, 0), position, size, key);
    Caption(button, fontSize);
    return button;
}

// A round "?" at a card's bottom-right corner.
Button* InfoButton(Transform* card, float size) {
    // The anchor is the bottom-right corner, so the negative x moves the button inward from the
    // card's edge. The font follows the size: 28 gives 15.4 and 44 gives 24.2.
    RectTransform* rect = Widget("InfoButton", card, Vector2(1, 0), Vector2(-6, 7), Vector2(size, size));
    rect->gameObject()->AddComponent<Image>()->sprite = ArtLibrary::Find("hud/button");
    Button* button = rect->gameObject()->AddComponent<Button>();
    Text* mark = Label("Label", rect->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(size, size),
                       size * 0.55f);
    mark->text = "?";
    // Stretched over the whole button, so the mark stays centred at either size.
    mark->rectTransform()->Stretch();
    return button;
}

Transform* Card(const std::string& name, Transform* page, Vector2 topLeft, Vector2 size) {
    Image* card = Panel(name, page, Vector2(0, 1), topLeft, size, "hud/slot");
    // The card's picture takes no pointers; the buttons placed on it have pictures of their own
    // for that.
    card->raycastTarget = false;
    return card->transform();
}

// A page of the shop: the area under the tabs.
Transform* Page(const std::string& name, Transform* window) {
    // The three pages share this one rectangle, so they overlap and only one should be active at a
    // time. The size fits the 1220 by 680 window: 20 remain at each side, and 128 above, where the
    // tabs end 126 below the window's top.
    RectTransform* page = Widget(name, window, Vector2(0.5f, 0), Vector2(0, 14), Vector2(1180, 538));
    return page->transform();
}

// A modal window of its own: a shade over what lies beneath, which takes its pointers, and a panel.
// The shade is what opens and closes; the panel carries the name the buttons' paths start with.
Transform* Window(const std::string& name, Transform* canvas, Vector2 size, bool modal, Ref<GameObject>& shown) {
    // For "ShopWindow" the outer object is "ShopWindowScreen" and the panel inside it
    // "ShopWindow". Callers get the panel to build on, while shown receives the outer object, so
    // that shade and panel switch together.
    RectTransform* screen = Widget(name + "Screen", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2::zero());
    screen->Stretch();
    // Without the shade nothing here covers the area around the panel, and pointers there reach
    // what lies beneath.
    if (modal) screen->gameObject()->AddComponent<Image>()->color = kDim;
    Image* panel = Panel(name, screen->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), size);
    shown = Inactive(screen->gameObject());
    return panel->transform();
}

// Turns an item's name into its picture's name: "O2 REFILL" becomes "o2_refill". The cast to
// unsigned char is needed because std::tolower is undefined for negative char values other than
// EOF.
std::string ArtName(const std::string& nameString) {
    std::string name;
    for (char c : nameString) name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The enum's value is the row number, so the start table must keep the enum's order. The name
// serves both as translation key and, through ArtName, as picture name; changing it affects both.
const std::string& ItemName(InventoryItem_Enum item) {
    return PlayerInventory::StartTable()[static_cast<size_t>(item)].nameString;
}

// ---- Items tab -------------------------------------------------------------------------------------

void BuildItemsPage(Shop& shop, Transform* window) {
    // Six cards of 190 with gaps of 8 fill the page's width of 1180 exactly. Four rows take 536 of
    // its 538 in height, so the grid holds 24 items; a fifth row would need 672.
    Transform* page = Page("ItemsPage", window);
    shop.itemsScrollView = page->gameObject();
    constexpr int kColumns = 6;
    const Vector2 card(190, 128);
    for (size_t i = 0; i < Shop::kItemRows.size(); ++i) {
        const Shop::ItemRow& row = Shop::kItemRows[i];
        const int index = static_cast<int>(i);
        // Column and row come from the remainder and the quotient: index 8 is column 2, row 1, at
        // (396, -136).
        const Vector2 at((index % kColumns) * (card.x + 8), -(index / kColumns) * (card.y + 8));
        Transform* t = Card(std::string(row.name), page, at, card);
        Icon(t, Vector2(30, -28), 40, "icon/" + ArtName(ItemName(row.item)));
        SmallLabel("Name", t, Vector2(56, -6), Vector2(128, 42), 14.0f, "Store/" + ItemName(row.item));
        Text* price = SmallLabel("Price", t, Vector2(10, -50), Vector2(172, 20), 16.0f);
        price->color = kGold;
        // The texts are stored under the row's index, the same number that BuyItem and SellItem
        // get, so the component can match a click to its labels.
        shop.itemPriceTexts[i] = price;
        shop.itemOwnedTexts[i] = SmallLabel("Owned", t, Vector2(10, -70), Vector2(172, 18), 13.0f);
        shop.itemOwnedTexts[i]->color = kPale;
        // The handler copies index, because the loop's variable is gone by the time of a click,
        // but refers to shop, which must therefore outlive its use. The widths 74, 70 and 28 of
        // the buy, sell and info buttons leave 18 of the card's 190 for gaps.
        CardButton("BuyButton", t, Vector2(6, 7), Vector2(74, 30), "Shop/BUY", 15.0f)
            ->onClick.Subscribe(shop, [&shop, index] { shop.BuyItem(index); });
        // A negative sellButton means that the item has no sell button. Otherwise it is the slot
        // in sellButtons, a numbering of its own beside the card index. The button starts hidden
        // until the component shows it.
        if (row.sellButton >= 0) {
            Button* sell = CardButton("SellButton", t, Vector2(83, 7), Vector2(70, 30), "Shop/SELL", 14.0f);
            sell->onClick.Subscribe(shop, [&shop, index] { shop.SellItem(index); });
            shop.sellButtons[row.sellButton] = Inactive(sell->gameObject());
        }
        const PriceSheet::ShopItem_Enum info = row.info;
        InfoButton(t, 28)->onClick.Subscribe(shop, [&shop, info] { shop.ShowShopInfo(info); });
    }
}

// ---- Upgrades tab ----------------------------------------------------------------------------------

struct TrackLook {
    const char* icon;
    const char* key;
};

// Picture and caption key of each track. A new track needs a case here, as nothing is derived from
// its name the way it is for items.
TrackLook LookOf(Shop::UpgradeTrack track) {
    switch (track) {
        case Shop::UpgradeTrack::Backpack: return {"hud/backpack", "Store/BACKPACK"};
        case Shop::UpgradeTrack::Flashlight: return {"icon/flashlight", "Store/FLASHLIGHT"};
        case Shop::UpgradeTrack::O2Tank: return {"hud/gauge_o2", "Store/O2 TANK"};
        case Shop::UpgradeTrack::FuelTank: return {"hud/gauge_fuel", "Store/FUEL TANK"};
        case Shop::UpgradeTrack::Strength: return {"icon/strength", "Store/STRENGTH"};
        case Shop::UpgradeTrack::Precision: return {"icon/precision", "Store/PRECISION"};
        case Shop::UpgradeTrack::Jump: return {"icon/double_jump", "Store/JUMP"};
        case Shop::UpgradeTrack::Pickaxe: return {"icon/zirconia_pickaxe", "Store/PICKAXE"};
        case Shop::UpgradeTrack::MineLaser: return {"icon/mining_laser_charge", "Store/MINING LASER CHARGE"};
    }
    // Reached only for a value without a case, so that the function still returns something.
    return {"", ""};
}

// The loop index is cast to the track, so kUpgradeTracks must follow the enum's order. Three cards
// of 388 with gaps of 8 make 1180, and three rows of 174 make 538, which is the page exactly: nine
// tracks fit and a tenth would fall below it. Track 7 lands in column 1, row 2, at (396, -364).
void BuildUpgradesPage(Shop& shop, Transform* window) {
    Transform* page = Page("UpgradesPage", window);
    shop.upgradesScrollView = page->gameObject();
    const Vector2 card(388, 174);
    for (int i = 0; i < Shop::kUpgradeTrackCount; ++i) {
        const Shop::UpgradeTrackRow& row = Shop::kUpgradeTracks[i];
        const auto track = static_cast<Shop::UpgradeTrack>(i);
        const TrackLook look = LookOf(track);
        Transform* t = Card(std::string(row.name), page, Vector2((i % 3) * (card.x + 8), -(i / 3) * (card.y + 8)), card);
        Icon(t, Vector2(42, -42), 52, look.icon);
        SmallLabel("Name", t, Vector2(78, -12), Vector2(296, 30), 19.0f, look.key);
        Text* price = SmallLabel("Price", t, Vector2(78, -44), Vector2(296, 26), 18.0f);
        price->color = kGold;
        shop.upgradePriceTexts[i] = price;
        // Ten pips for a levelled track, one per tier for a tool track; each lit pip sits in a socket.
        const int pips = i < Shop::kLevelledTrackCount ? 10 : (row.tiers[1] ? 2 : 1);
        // Levelled tracks come first in the table, which is why comparing the index is enough.
        // Their pips start every 36 units, the tenth at 324; tool pips start every 83, so two of
        // them end at 163.
        const float pipWidth = i < Shop::kLevelledTrackCount ? 33.0f : 80.0f;
        RectTransform* bar = Widget("Progress", t, Vector2(0, 1), Vector2(16, -84), Vector2(356, 22));
        for (int p = 0; p < pips; ++p) {
            RectTransform* socket = Widget("Pip" + std::to_string(p), bar->transform(), Vector2(0, 1),
                                                  Vector2(p * (pipWidth + 3), 0), Vector2(pipWidth, 20));
            Image* back = socket->gameObject()->AddComponent<Image>();
            back->color = kPipSocket;
            back->raycastTarget = false;
            RectTransform* lit = Widget("On", socket->transform(), Vector2(0.5f, 0.5f), Vector2::zero(), Vector2::zero());
            lit->Stretch();
            // After stretching, the negative sizeDelta shrinks the lit part by 2 on each side, so
            // a socket of 33 by 20 keeps a rim around a light of 29 by 16.
            lit->sizeDelta = Vector2(-4, -4);
            Image* on = lit->gameObject()->AddComponent<Image>();
            on->color = kPipOn;
            on->raycastTarget = false;
            // Lights are appended from left to right, so entry 0 is the leftmost pip, and all
            // start unlit. Since this appends instead of filling fixed slots, building twice for
            // the same shop would double the list.
            shop.upgradeProgress[i].push_back(Inactive(lit->gameObject()));
        }
        CardButton("BuyButton", t, Vector2(16, 14), Vector2(160, 44), "Shop/BUY", 18.0f)
            ->onClick.Subscribe(shop, [&shop, track] { shop.BuyUpgrade(track); });
        const PriceSheet::ShopItem_Enum info = row.info;
        InfoButton(t, 44)->onClick.Subscribe(shop, [&shop, info] { shop.ShowShopInfo(info); });
    }
}

// ---- Special tab -----------------------------------------------------------------------------------

void BuildSpecialPage(Shop& shop, Transform* window) {
    // Feature cards form the top row and skins the row below, at y -208, where their height of 330
    // ends at the page's 538. Four features take 1180 of the width and seven skins 1175.
    Transform* page = Page("SpecialPage", window);
    shop.specialScrollView = page->gameObject();
    const Vector2 feature(289, 200), skin(161, 330);
    // Each kind counts its own columns, so features and skins may be mixed in the table without
    // leaving holes in either row.
    int features = 0, skins = 0;
    for (size_t i = 0; i < Shop::kSpecialRows.size(); ++i) {
        const Shop::SpecialRow& row = Shop::kSpecialRows[i];
        // This counts table rows, not columns. With a feature in row 0 and a skin in row 1, the
        // skin is in column 0 but BuySpecial gets 1.
        const int index = static_cast<int>(i);
        Transform* t = nullptr;
        // A row without a skin must name an item, because its picture and caption are read from
        // the item unchecked.
        if (!row.skin) {
            t = Card(std::string(row.name), page, Vector2(features++ * (feature.x + 8), 0), feature);
            Icon(t, Vector2(46, -46), 60, "icon/" + ArtName(ItemName(*row.item)));
            SmallLabel("Name", t, Vector2(88, -14), Vector2(192, 64), 18.0f, "Store/" + ItemName(*row.item));
            CardButton("BuyButton", t, Vector2(12, 12), Vector2(170, 46), "Shop/GET", 18.0f)
                ->onClick.Subscribe(shop, [&shop, index] { shop.BuySpecial(index); });
        } else {
            t = Card(std::string(row.name), page, Vector2(skins++ * (skin.x + 8), -(feature.y + 8)), skin);
            // A skin tied to an item is captioned with the item's name. One without an item is
            // taken for one of the two default skins, so a further skin without an item would get
            // the female default's caption.
            const std::string key = row.item ? "Store/" + ItemName(*row.item)
                                             : (*row.skin == CharacterSkin_ENUM::Default ? "Store/DEFAULT SKIN"
                                                                                          : "Store/DEFAULT FEMALE SKIN");
            SmallLabel("Name", t, Vector2(6, -8), Vector2(149, 44), 15.0f, key, TextAnchor::MiddleCenter);
            // The skin's enum value picks its entry in Skins, which must keep the enum's order;
            // the entry is the folder of the miner's pictures.
            const std::string& art = ArtLibrary::Skins()[static_cast<size_t>(*row.skin)];
            Icon(t, Vector2(skin.x * 0.5f, -140), 128, "miner/" + art + "/front", "Miner");
            // The button gives way to the info button where there is one: 8 + 96 ends at 104, and
            // the 44 wide "?" starts at 111. Alone, its 145 leaves 8 at either side of the card's
            // 161.
            CardButton("BuyButton", t, Vector2(8, 12), Vector2(row.info ? 96 : 145, 44), "Shop/WEAR", 17.0f)
                ->onClick.Subscribe(shop, [&shop, index] { shop.BuySpecial(index); });
        }
        // Rows without an item have no count to show and get no such label.
        if (row.item) {
            const bool isSkin = row.skin.has_value();
            Text* owned = SmallLabel("Owned", t, isSkin ? Vector2(6, -226) : Vector2(16, -96),
                                     isSkin ? Vector2(149, 24) : Vector2(260, 26), isSkin ? 14.0f : 16.0f, "",
                                     isSkin ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
            owned->color = kPale;
            // The row names the shop's field through a pointer to member, so each row with an item
            // must have that pointer set.
            shop.*row.ownedText = owned;
        }
        // The optional is unpacked into a copy before the handler is made, so the handler holds a
        // plain value.
        if (row.info) {
            const PriceSheet::ShopItem_Enum info = *row.info;
            InfoButton(t, 44)->onClick.Subscribe(shop, [&shop, info] { shop.ShowShopInfo(info); });
        }
    }
}

// ---- The shop window -------------------------------------------------------------------------------

Button* TabButton(const std::string& name, Transform* window, float x, const std::string& key) {
    Button* tab = WideButton(name, window, Vector2(0, 1), Vector2(x, -76), Vector2(220, 50), key);
    Caption(tab, 22.0f);
    tab->disabledColor = kSelectedTab;
    return tab;
}

// Fills the shop's window, tab and money fields, then its pages.
void BuildShopWindow(Shop& shop, Transform* canvas) {
    Transform* window = Window("ShopWindow", canvas, Vector2(1220, 680), true, shop.shopWindow);
    Text* title = SmallLabel("Title", window, Vector2(28, -14), Vector2(300, 52), 34.0f, "Shop/TITLE");
    title->color = kGold;

    // Tabs are 220 wide and start every 228 units, at 20, 248 and 476, which leaves gaps of 8.
    shop.itemTabButton = TabButton("ItemsTabButton", window, 20, "Shop/ITEMS");
    shop.itemTabButton->onClick.Subscribe(shop, [&shop] { shop.ClickItemsTab(); });
    shop.upgradeTabButton = TabButton("UpgradesTabButton", window, 248, "Shop/UPGRADES");
    shop.upgradeTabButton->onClick.Subscribe(shop, [&shop] { shop.ClickUpgradeTab(); });
    shop.specialTabButton = TabButton("SpecialTabButton", window, 476, "Shop/SPECIAL");
    shop.specialTabButton->onClick.Subscribe(shop, [&shop] { shop.ClickSpecialTab(); });

    // Cash, free credits and the close button along the top right.
    Image* money = Panel("Money", window, Vector2(1, 1), Vector2(-470, -20), Vector2(200, 50));
    // Anchored at the right but with its pivot on the left, so x is the left edge. The money panel
    // spans -470 to -270, the free credits button -260 to -90 and the close button -80 to -20, all
    // measured from the window's right edge.
    money->rectTransform()->pivot = Vector2(0, 1);
    money->raycastTarget = false;
    Picture("Icon", money->transform(), Vector2(0, 0.5f), Vector2(28, 0), Vector2(32, 32), "hud/cash");
    shop.shopMoneyText = Label("MoneyText", money->transform(), Vector2(0, 0.5f), Vector2(52, 0), Vector2(150, 40), 24.0f,
                               "", TextAnchor::MiddleLeft);
    // With the pivot at the left the amount starts at 52, clear of the icon that ends at 44, and
    // grows to the right.
    shop.shopMoneyText->rectTransform()->pivot = Vector2(0, 0.5f);
    Button* free = WideButton("FreeCreditsButton", window, Vector2(1, 1), Vector2(-260, -20), Vector2(170, 50),
                              "Shop/FREE CREDITS");
    RectOf(free)->pivot = Vector2(0, 1);
    Caption(free, 16.0f);
    free->onClick.Subscribe(shop, [&shop] { shop.OnClick_FreeCredits(); });
    // Stays hidden until the component has an offer to show.
    shop.freeCreditsButton = Inactive(free->gameObject());
    Button* close = WideButton("CloseButton", window, Vector2(1, 1), Vector2(-20, -20), Vector2(60, 50), "");
    close->transform()->Find("Label")->GetComponent<Text>()->text = "X";
    close->onClick.Subscribe(shop, [&shop] { shop.HideShopMenu(); });

    // The pages are all left active under the hidden window; choosing the one to show is up to the
    // component's tab handlers.
    BuildItemsPage(shop, window);
    BuildUpgradesPage(shop, window);
    BuildSpecialPage(shop, window);
}

// An offer over the shop: a text and OK and CANCEL.
template <class Ok, class Cancel>
void BuildOffer(Shop& shop, Transform* canvas, const std::string& name, const std::string& key, const std::string& icon,
                Ref<GameObject>& shown, Ok ok, Cancel cancel) {
    // Ok and Cancel are pointers to member functions of the shop, and shown is the shop's field
    // that receives the offer's outer object.
    Transform* panel = Window(name, canvas, Vector2(600, 280), true, shown);
    Picture("Icon", panel, Vector2(0.5f, 1), Vector2(0, -52), Vector2(48, 48), icon);
    Label("Text", panel, Vector2(0.5f, 0.5f), Vector2(0, 12), Vector2(540, 90), 24.0f, key);
    // The two buttons lie evenly about the middle: 180 wide at -110 and 110, they leave a gap of
    // 40.
    Button* okButton = WideButton("OKButton", panel, Vector2(0.5f, 0), Vector2(-110, 48), Vector2(180, 56), "Shop/OK");
    Caption(okButton, 22.0f);
    okButton->onClick.Subscribe(shop, [&shop, ok] { (shop.*ok)(); });
    Button* cancelButton = WideButton("CancelButton", panel, Vector2(0.5f, 0), Vector2(110, 48), Vector2(180, 56),
                                      "Shop/CANCEL");
    Caption(cancelButton, 22.0f);
    cancelButton->onClick.Subscribe(shop, [&shop, cancel] { (shop.*cancel)(); });
}

// ---- Statistics window -----------------------------------------------------------------------------

struct StatLook {
    const char* key;
    const char* icon;
};

// Captions and icons in the component's label order.
constexpr std::array<StatLook, 48> kStatLooks = {{
    {"Stats/CLONES", "item/respawn"},
    {"Stats/CREDITS EARNED", "hud/cash"},
    {"Stats/CREDITS SPENT", "hud/cash"},
    {"Stats/FARTHEST FLING", "hud/jump"},
    {"Stats/FALL DEATHS", "hud/elevator_down"},
    {"Stats/STONE DEATHS", "icon/helmet_spike"},
    {"Stats/EXPLOSION DEATHS", "icon/dynamite"},
    {"Stats/O2 DEATHS", "hud/gauge_o2"},
    {"Stats/GIVE UPS", "hud/inventory"},
    {"Stats/TILES MINED", "hud/mine"},
    {"Stats/DEEPEST LEVEL", "hud/elevator_down"},
    {"Game/IRON", "icon/ore_iron"},
    {"Game/LEAD", "icon/ore_lead"},
    {"Game/NICKEL", "icon/ore_nickel"},
    {"Game/COBALT", "icon/ore_cobalt"},
    {"Game/COPPER", "icon/ore_copper"},
    {"Game/SILVER", "icon/ore_silver"},
    {"Game/GOLD", "icon/ore_gold"},
    {"Game/PLATINUM", "icon/ore_platinum"},
    {"Game/URANIUM", "icon/ore_uranium"},
    {"Game/DIAMOND", "icon/ore_diamond"},
    {"Game/AMETHYST", "icon/ore_amethyst"},
    {"Game/SAPPHIRE", "icon/ore_sapphire"},
    {"Game/RUBY", "icon/ore_ruby"},
    {"Game/GARNET", "icon/ore_garnet"},
    {"Game/EMERALD", "icon/ore_emerald"},
    {"Game/TOPAZ", "icon/ore_topaz"},
    {"Game/BONE", "icon/ore_bones"},
    {"Game/FOSSIL", "icon/ore_fossil"},
    {"Game/ARTIFACT", "icon/ore_artifact"},
    {"Game/MAP", "icon/ore_map"},
    {"Game/BOX", "icon/ore_box"},
    {"Store/LADDER", "icon/ladder"},
    {"Store/SUPPORT", "icon/support"},
    {"Store/BRIDGE", "icon/bridge"},
    {"Store/ELEVATOR", "icon/elevator"},
    {"Store/EXPLOSIVE TIP", "icon/explosive_tip"},
    {"Store/ENERGY DRINK", "icon/energy_drink"},
    {"Store/PROSPECTOR BOT", "icon/prospector_bot"},
    {"Store/DYNAMITE", "icon/dynamite"},
    {"Store/TELEPORTER", "icon/teleporter"},
    {"Store/PARACHUTE", "icon/parachute"},
    {"Store/HELMET SPIKE", "icon/helmet_spike"},
    {"Store/O2 REFILL", "icon/o2_refill"},
    {"Store/FUEL REFILL", "icon/fuel_refill"},
    {"Store/O2 STATION", "icon/o2_station"},
    {"Store/FUEL STATION", "icon/fuel_station"},
    {"Store/STORE", "icon/store"},
}};

// The window's three columns: the miner and his finds, the ores, the items used.
struct StatColumn {
    const char* heading;
    // Both ends are included: 0 to 10 makes eleven rows.
    int first, last;
};

// Builds the window and fills stats.labels, one value text for each of the 48 statistics. The
// values stay blank here; only captions and icons are set.
void BuildStatsWindow(UIManager_Stats& stats, Transform* canvas) {
    // Not modal: the game and its controls go on around it, so it keeps clear of the display's
    // read-outs and context buttons (left and top) and its action buttons (right).
    Image* window = Panel("StatsWindow", canvas, Vector2(0.5f, 0.5f), Vector2(-18, 6), Vector2(756, 470));
    // The panel itself is what opens and closes, as there is no shade around it.
    stats.statsWindow = Inactive(window->gameObject());
    Transform* t = window->transform();
    Text* title = SmallLabel("Title", t, Vector2(24, -8), Vector2(400, 40), 26.0f, "Stats/TITLE");
    title->color = kGold;
    Button* close = WideButton("CloseButton", t, Vector2(1, 1), Vector2(-12, -10), Vector2(54, 42), "");
    close->transform()->Find("Label")->GetComponent<Text>()->text = "X";
    close->onClick.Subscribe(stats, [&stats] { stats.HideStatsWindow(); });

    // The third column ends at 14 + 2 * 245 + 237 = 741 of the window's 756. The lowest line is
    // 17, from y -430 to -452, within the height of 470; one more line would not fit.
    constexpr float kRow = 22.0f, kColumnWidth = 237.0f, kColumnStep = 245.0f, kTop = -56.0f;
    auto row = [&](int column, int line, int index) {
        const float x = 14 + column * kColumnStep, y = kTop - line * kRow;
        // One index reads the look, the component's label name and the value's slot, so
        // kStatLooks, kLabels and labels must stay in step. Inserting a statistic also shifts the
        // ranges given below.
        const StatLook& look = kStatLooks[index];
        RectTransform* r = Widget(std::string(UIManager_Stats::kLabels[index].name), t, Vector2(0, 1),
                                         Vector2(x, y), Vector2(kColumnWidth, kRow));
        Picture("Icon", r->transform(), Vector2(0, 0.5f), Vector2(11, 0), Vector2(18, 18), look.icon);
        Text* caption = SmallLabel("Caption", r->transform(), Vector2(24, 0), Vector2(124, kRow), 12.0f, look.key);
        caption->color = kPale;
        caption->wrap = false;
        // Right-aligned on one line: a long value runs left over the caption's free end.
        Text* value = SmallLabel("Value", r->transform(), Vector2(120, 0), Vector2(kColumnWidth - 120, kRow), 13.0f, "",
                                 TextAnchor::MiddleRight);
        value->wrap = false;
        stats.labels[index] = value;
    };
    auto heading = [&](int column, int line, const char* key) {
        SmallLabel(std::string("Heading") + key, t, Vector2(14 + column * kColumnStep, kTop - line * kRow),
                   Vector2(kColumnWidth, kRow), 15.0f, key)
            ->color = kGold;
    };
    // The ranges leave out 27 to 31, the finds, which are placed separately under the first
    // column. A missed index would leave its slot in labels without a text.
    const StatColumn columns[] = {{"Stats/MINER", 0, 10}, {"Stats/ORES", 11, 26}, {"Stats/ITEMS USED", 32, 47}};
    for (int c = 0; c < 3; ++c) {
        heading(c, 0, columns[c].heading);
        for (int i = columns[c].first; i <= columns[c].last; ++i) row(c, 1 + i - columns[c].first, i);
    }
    // The finds under the miner's own values.
    heading(0, 12, "Stats/FINDS");
    for (int i = 27; i <= 31; ++i) row(0, 13 + i - 27, i);
}

}  // namespace

// Call once, after the display has set shop.shopButton: a second call would build a second canvas
// and bind the opening button again.
ShopScreens BuildShopScreens(UIManager_Shop& shop, Transform* hudCanvas) {
    RectTransform* root = RectTransform::Create("ShopCanvas", nullptr);
    Canvas* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = kShopSortingOrder;
    root->gameObject()->AddComponent<CanvasFit>();
    Transform* screens = root->transform();

    BuildShopWindow(shop, screens);
    // The offers come after the shop window because their shades have to cover it.
    BuildOffer(shop, screens, "FreeCreditsPopUpFacebook", "Shop/SOCIAL OFFER", "hud/cash", shop.freeCreditsPopUpFacebook,
               &Shop::OnClick_FreeCreditsFacebook_OK, &Shop::OnClick_FreeCreditsFacebook_Cancel);
    BuildOffer(shop, screens, "FreeCreditsPopUpAd", "Shop/VIDEO OFFER", "hud/cash", shop.freeCreditsPopUpAd,
               &Shop::OnClick_FreeCreditsAd_OK, &Shop::OnClick_FreeCreditsAd_Cancel);
    // Without a shop button, or a Button component on it, the screens are still built but nothing
    // here opens the shop.
    if (shop.shopButton)
        if (Button* open = shop.shopButton->GetComponent<Button>())
            open->onClick.Subscribe(shop, [&shop] { shop.ShowShopMenu(); });

    // The component sits on the canvas root, not on its window, so it stays active while the
    // window is hidden and can open it.
    auto* stats = root->gameObject()->AddComponent<UIManager_Stats>();
    BuildStatsWindow(*stats, screens);
    // A null display canvas leaves out only the button; the statistics window and its component
    // still exist.
    if (hudCanvas != nullptr) {
        Button* open = WideButton("StatsButton", hudCanvas, Vector2(0, 1), Vector2(12, -212), Vector2(160, 40), "Game/STATS");
        Caption(open, 18.0f);
        // The pointer is captured by copy, since the local variable ends with this function while
        // the handler lives on.
        open->onClick.Subscribe(*stats, [stats] { stats->ShowStatsWindow(); });
    }
    // Both pointers only refer to the components; the caller does not take ownership.
    return {&shop, stats};
}

}  // namespace lodestar
