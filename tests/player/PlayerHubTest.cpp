/*
 * Takes the player hub through short scenes: the start of a level, mining, tools, selling, death
 * and respawn, hiding, skins, parachute and shoes. The fixture builds a level around the player
 * that PlayerWorld supplies. A test sets saves and level flags, calls Start, acts on the hub and
 * reads the result back from the objects. Saves and flags must be in place before Start, which
 * decides what to load. Depth and the mining board are brought up to date by engine.Step. Texts
 * pile up during a test, so a mark separates new ones from old.
 */
#include "game/SaveKeys.h"
#include "mine/TileSystemManager.h"
#include "platform/tilemap/Brush.h"
#include "movement/RagdollLimb.h"
#include "platform/anim/AnimatorRenderer.h"
#include "platform/services/AchievementsRecorder.h"
#include "platform/services/Localization.h"
#include "platform/ui/Text.h"
#include "player/PriceSheet.h"
#include "ui/UIManager_HUD.h"
#include "ui/UIManager_Shop.h"
#include "ui/UIManager_Tutorial.h"

#include "player/PlayerTestWorld.h"

#include <map>

namespace lodestar {
namespace {

using E = InventoryItem_Enum;
using Scores = std::vector<std::pair<std::string, int64_t>>;

// The level around the hub: a mine layer 40 rows deep with its top-left corner at the origin, the shop,
// the tutorial screen, the display's context buttons, and achievements that remember every call.
class PlayerHubTest : public PlayerWorld {
protected:
    // The engine owns the recorder, and `services` just points to it for reading the calls back.
    // The scope `build` lives until the constructor ends, so the objects below are created and
    // wired within it.
    PlayerHubTest() {
        services = engine.Add<Achievements>(std::make_unique<AchievementsRecorder>());
        BuildScope build;
        auto* tiles = GameObject::Create("TileSystemManager")->AddComponent<TileSystemManager>();
        tiles->MineTileSystem = GameObject::Create("Mine Tile System")->AddComponent<TileSystem>();
        tiles->MineTileSystem->CreateSystem(1, 1, 1, 40, 30, 30, 30);
        // Depth is counted from this level: with 5 here, row 12 is depth 7 and row 3 is depth -2.
        mine->startLevel = 5;
        shop = GameObject::Create("Shop")->AddComponent<UIManager_Shop>();
        shop->shopButton = Shown("ShopButton");
        shop->godModeOwnedText = GameObject::Create("GodModeOwned")->AddComponent<Text>();
        tutorial = GameObject::Create("Tutorial")->AddComponent<UIManager_Tutorial>();
        tutorial->tutControlsPopup = GameObject::Create("ControlsPopup");
        // Hidden beforehand, so that finding it active after Start proves the start opened it.
        tutorial->tutControlsPopup->SetActive(false);
        // Looked up, not created here, so the display has to exist before this constructor body
        // runs.
        hud = Object::FindObjectOfType<UIManager_HUD>();
        // The loop walks the addresses of the fields, so each field is given an object of its own.
        // They begin shown because later checks look for buttons that were switched off; a button
        // hidden from the outset would prove nothing.
        for (auto* button : {&hud->SaveButton, &hud->LaunchButton, &hud->OpenButton, &hud->rewardButton,
                             &hud->TeleportNodeButton, &hud->TeleportSurfaceButton, &hud->JetpackOn,
                             &hud->tapControlButton})
            *button = Shown("HudButton");
        hud->tapControls = true;
        popUp->popUpWindow = GameObject::Create("PopUpWindow");
        popUp->popUpText = popUp->popUpWindow->AddComponent<Text>();
    }

    static GameObject* Shown(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(true);
        return object;
    }
    // The floating texts pushed after `mark` texts were up.
    std::vector<std::string> TextsSince(size_t mark) const {
        // A mark beyond the end is cut to the size, giving an empty list instead of a range that
        // starts past its end. With five texts and a mark of 3 the result is the fourth and fifth.
        std::vector<std::string> all = Texts();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
    }
    // The message on screen, then those waiting.
    std::vector<std::string> Messages() const {
        std::vector<std::string> all;
        // The shown message is not in the queue, so it is put in front here. With the welcome on
        // screen and the meteor message waiting, the result is those two in that order.
        if (popUp->popupShowing) all.push_back(popUp->popUpText->text);
        all.insert(all.end(), popUp->messageQueue.begin(), popUp->messageQueue.end());
        return all;
    }
    static std::string Local(const char* key) { return Localization::Get(key); }
    // The character placed so that its model stands in the given row.
    void StandInRow(int row) { character->transform()->SetPosition(Vector3(5.5f, -row - 0.25f, 0.0f)); }
    // What an earlier visit of this slot left: cash, statistics and a skin.
    void SaveSlot() {
        // These values differ from those of a fresh slot (cash 100, no tiles mined, no clones, the
        // Default skin), so a test can tell a load from a start without one.
        SaveKeys::cash.Save(555);
        PlayerStatistics stats;
        stats.totalTilesMined = 1234;
        stats.cloneCount = 3;
        SaveKeys::stats.Save(stats);
        SaveKeys::skin.Save(CharacterSkin_ENUM::Pirate);
    }
    // A world played before, with an artefact still buried (so its load does not clear the world).
    void SaveLevelFile() {
        SaveKeys::playerO2Level.Save(99.0f);
        TileSystem& layer = *Singleton<TileSystemManager>::Instance()->MineTileSystem;
        // The tile is painted as well as listed: the list saved next holds the world position of
        // this same row 20, column 5, so list and layer agree.
        layer.PaintTile(20, 5, &buriedArtifact);
        SaveKeys::artifactList.Save({layer.WorldPositionFromTileIndex(20, 5)});
    }

    // An ore tile holding an artefact (ore code 19).
    Brush buriedArtifact = [] {
        Brush brush;
        // The flags come to 4096 + 19 = 4115, with the ore code in the low bits. The lambda runs
        // while the member is initialised, before the constructor's body.
        brush.userFlags = (1 << 12) | 19;
        return brush;
    }();

    AchievementsRecorder* services = nullptr;
    UIManager_Shop* shop = nullptr;
    UIManager_Tutorial* tutorial = nullptr;
    UIManager_HUD* hud = nullptr;
};

// Two hubs are built: a bare one, which must name what it lacks, and a whole one, which must log
// no error and move the character to the mine's start point.
TEST_F(PlayerHubTest, WakeUpReportsEachMissingPieceAndPutsTheCharacterAtTheStart) {
    LogCapture log;
    mine->startPoint = Vector3(3.0f, -4.0f, 7.0f);
    {
        BuildScope build;
        GameObject::Create("BareHub")->AddComponent<PlayerManager>();
    }
    // Order counts as well as content, so moving one of the hub's checks fails here too. The 14
    // messages also show that a hub with gaps reports on to the last one instead of stopping at
    // the first.
    const std::vector<std::string> missing = {
        "Missing PlayerInventory component on PlayerManager", "Missing PlayerUpgrades component on PlayerManager",
        "Missing PlayerBackpack component on PlayerManager", "Missing PlayerO2Tank component on PlayerManager",
        "Missing PlayerFuelTank component on PlayerManager", "Missing PlayerFlashlight component on PlayerManager",
        "Missing PlayerPrecision component on PlayerManager", "Missing PlayerStrength component on PlayerManager",
        "Missing RaycastCharacterController component on PlayerManager",
        "Missing left pickaxe component on PlayerManager", "Missing right pickaxe component on PlayerManager",
        "Missing backpack component on PlayerManager", "Missing helmet spike component on PlayerManager",
        "Missing parachute component on PlayerManager"};
    EXPECT_EQ(log.Lines(LogLevel::Error), missing);

    log.Clear();
    PlayerManager* second = BuildPlayerHub(character);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(second->controller.get(), controller) << "looked up on the character";
    // From the start point (3, -4, 7) x is kept, y goes down by 0.25 and z becomes 0.
    EXPECT_EQ(character->transform()->position(), Vector3(3.0f, -4.25f, 0.0f));
}

// With neither slot nor world saved, the start shows the welcome, queues the meteor message and
// saves startMessage. That saved mark keeps a later world of the slot from welcoming the player
// again.
TEST_F(PlayerHubTest, ANewMineOfANewSlotWelcomesThePlayerOnce) {
    Start();
    EXPECT_EQ(Messages(), (std::vector<std::string>{Local("Game/WELCOME MESSAGE"), Local("Game/METEOR MESSAGE")}));
    EXPECT_TRUE(SaveKeys::startMessage.Load());
    EXPECT_TRUE(mine->savingEnabled);
    EXPECT_EQ(inventory->cash, 100);
    EXPECT_EQ(services->scores, (Scores{{"TopMiners", 0}}));
    // The display the mine's floating texts go to is the player's, and the shop's labels are written.
    EXPECT_EQ(mine->floatingText.get(), player->floatingText.get());
    EXPECT_EQ(shop->godModeOwnedText->text, Local("Game/OWNED") + ": " + Local("Game/NO"));
    // The fixture left these buttons shown, so the start must have switched them off.
    EXPECT_FALSE(hud->SaveButton->activeSelf());
    EXPECT_FALSE(hud->LaunchButton->activeSelf());
    EXPECT_FALSE(hud->OpenButton->activeSelf());
    EXPECT_FALSE(hud->rewardButton->activeSelf());
    EXPECT_FALSE(shop->shopButton->activeSelf());
}

TEST_F(PlayerHubTest, ASecondWorldOfTheSlotShowsOnlyItsOwnMessageButLoadsTheSlot) {
    SaveSlot();
    // The mark of an earlier welcome. Without it this new world would greet the player as the
    // first one does.
    SaveKeys::startMessage.Save(true);
    levels->currentLevel = Moon;
    Start();
    EXPECT_EQ(Messages(), std::vector<std::string>{Local("Game/MOON MESSAGE")});
    EXPECT_EQ(inventory->cash, 555);
    EXPECT_EQ(player->playerStats.cloneCount, 3);
    // The count used for submissions moves up to the loaded total. Left at 0, it would make the
    // first step see 1234 new tiles and submit at once; from 1234 the next submission falls due at
    // 1284.
    EXPECT_EQ(player->tempTilesMined, 1234);
    EXPECT_EQ(player->GetCharacterSkin(), CharacterSkin_ENUM::Pirate);
}

TEST_F(PlayerHubTest, ASavedWorldIsLoadedWithoutMessages) {
    SaveSlot();
    SaveLevelFile();
    // A saved world needs both its level file and a loaded map. The next test takes away just the
    // map and gets a new mine.
    mine->MapLoaded = true;
    Start();
    EXPECT_TRUE(Messages().empty());
    // Loading a saved world shows no welcome, so it must not mark one as shown either.
    EXPECT_FALSE(SaveKeys::startMessage.Exists());
    EXPECT_EQ(inventory->cash, 555);
    EXPECT_EQ(player->playerStats.totalTilesMined, 1234);
    EXPECT_EQ(player->tempTilesMined, 1234);
    EXPECT_EQ(player->characterMesh->artPrefix, "miner/pirate/");
    // This comes from the level file, while the cash, statistics and skin above come from the
    // slot.
    EXPECT_EQ(o2->O2Remaining, 99.0f);
    EXPECT_TRUE(mine->savingEnabled);
    // The start submits before the saved statistics are read: a board keeps its best, so nothing is lost.
    EXPECT_EQ(services->scores, (Scores{{"TopMiners", 0}}));
}

TEST_F(PlayerHubTest, ALevelFileWithoutItsMapCountsAsANewMineButTheSlotStillLoads) {
    SaveSlot();
    SaveLevelFile();
    mine->MapLoaded = false;
    Start();
    // The two messages show that the world is treated as new although its level file exists. The
    // slot is read regardless: cash is 555, not the 100 of a new slot.
    EXPECT_EQ(Messages(), (std::vector<std::string>{Local("Game/WELCOME MESSAGE"), Local("Game/METEOR MESSAGE")}));
    EXPECT_EQ(inventory->cash, 555);
    EXPECT_EQ(player->playerStats.totalTilesMined, 1234);
    EXPECT_EQ(player->GetCharacterSkin(), CharacterSkin_ENUM::Pirate);
    EXPECT_TRUE(mine->savingEnabled);
}

TEST_F(PlayerHubTest, TheTutorialLoadsNothingNeverSavesAndAsksForControls) {
    // Slot, level file and map are all present, so it is the tutorial flag that keeps them from
    // being read.
    SaveSlot();
    SaveLevelFile();
    mine->MapLoaded = true;
    levels->tutorialLevel = true;
    Start();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(inventory->cash, 100);
    EXPECT_EQ(player->playerStats.totalTilesMined, 0);
    EXPECT_EQ(player->tempTilesMined, 0);
    EXPECT_EQ(player->GetCharacterSkin(), CharacterSkin_ENUM::Default);
    EXPECT_FALSE(mine->savingEnabled);
    EXPECT_TRUE(services->scores.empty());
    // The tutorial's own gear, and its question of controls.
    EXPECT_EQ(o2->currO2TankLevel, O2TankLevel_ENUM::Level5);
    // Size and content are compared separately: 450 of 450 oxygen, and 300 of 300 fuel below, mean
    // that the tutorial starts with full tanks.
    EXPECT_EQ(o2->currO2TankSize, 450.0f);
    EXPECT_EQ(o2->O2Remaining, 450.0f);
    EXPECT_EQ(fuel->currFuelTankSize, 300.0f);
    EXPECT_EQ(fuel->fuelRemaining, 300.0f);
    EXPECT_EQ(flashlight->currFlashlightLevel, FlashlightLevel_ENUM::Level3);
    EXPECT_TRUE(tutorial->tutControlsPopup->activeSelf());
    EXPECT_EQ(mine->floatingText.get(), player->floatingText.get());
}

TEST_F(PlayerHubTest, AChallengeLevelLoadsNothingAndNeverSaves) {
    SaveSlot();
    // As in the tutorial, the saved 555 is ignored and cash starts at 100, but no question of
    // controls appears. The shop's labels are still written, so that part of the start does not
    // depend on loading.
    levels->challengeLevel = true;
    Start();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(inventory->cash, 100);
    EXPECT_FALSE(mine->savingEnabled);
    EXPECT_FALSE(tutorial->tutControlsPopup->activeSelf());
    EXPECT_TRUE(services->scores.empty());
    EXPECT_EQ(shop->godModeOwnedText->text, Local("Game/OWNED") + ": " + Local("Game/NO"));
}

TEST_F(PlayerHubTest, DepthFollowsTheModelAndTheDeepestLevelOnlyGrows) {
    Start();
    // Depth is the model's row less the start level of 5: 3 - 5 = -2 and 12 - 5 = 7. The deepest
    // row comes second, so the shallower rows after it would expose a deepest level that follows
    // the player back up.
    const std::pair<int, int> rows[] = {{3, -2}, {12, 7}, {2, -3}, {5, 0}};
    for (auto [row, depth] : rows) {
        StandInRow(row);
        // Depth is worked out in the step, so it has to run after the move and before the check.
        engine.Step();
        EXPECT_EQ(player->playerDepth, depth) << "row " << row;
    }
    EXPECT_EQ(player->playerStats.deepestLevelMined, 7);
}

TEST_F(PlayerHubTest, EveryFiftyTilesMinedSubmitTheBoardAndTheAchievementsReached) {
    Start();
    services->scores.clear();
    struct Step {
        int32_t mined;
        Scores submitted;
        std::vector<std::string> unlocked;
    };
    // A submission falls due when the total is at least 50 above tempTilesMined, which then takes
    // the new total. After 50, a total of 99 is 49 more and waits; 999 submits, 1000 does not,
    // 1049 does. Achievements are reported along with a submission, so none comes at 1000 and
    // SkilledMiner waits until 1049.
    const Step steps[] = {
        {49, {}, {}},
        {50, {{"TopMiners", 50}}, {"NewbieMiner"}},
        {99, {}, {}},
        {999, {{"TopMiners", 999}}, {}},
        {1000, {}, {}},
        {1049, {{"TopMiners", 1049}}, {"SkilledMiner"}},
        {5000, {{"TopMiners", 5000}}, {"ProMiner"}},
        {10000, {{"TopMiners", 10000}}, {"MasterMiner"}},
        {20000, {{"TopMiners", 20000}}, {}},
    };
    for (const Step& step : steps) {
        services->scores.clear();
        services->unlocks.clear();
        // The total is written directly. A jump such as 1049 to 5000 gives one submission with the
        // final figure, not one for each fifty, and achievements unlocked earlier are not reported
        // again.
        player->playerStats.totalTilesMined = step.mined;
        engine.Step();
        EXPECT_EQ(services->scores, step.submitted) << step.mined;
        EXPECT_EQ(services->unlocks, step.unlocked) << step.mined;
    }
    EXPECT_EQ(player->tempTilesMined, 20000);
}

TEST_F(PlayerHubTest, TheToolTable) {
    Start();
    enum Tool { Left, Right, Back, LaserLeft, LaserRight };
    // Tools are gathered in the order of the enum, and the expected lists must follow it:
    // {LaserRight, Back} would fail.
    auto shown = [&] {
        std::vector<Tool> on;
        const std::pair<Tool, GameObject*> tools[] = {
            {Left, player->pickaxeLeftGO}, {Right, player->pickaxeRightGO}, {Back, player->pickaxeBackGO},
            {LaserLeft, player->mineLaserLeftGO}, {LaserRight, player->mineLaserRightGO}};
        for (auto [tool, object] : tools)
            if (object->activeSelf()) on.push_back(tool);
        return on;
    };
    // With the five tools shown beforehand, a tool still on afterwards was either shown by the
    // operation or not touched by it. That is why putting the pickaxe away lists both lasers.
    auto showAll = [&] {
        for (GameObject* tool : {player->pickaxeLeftGO.get(), player->pickaxeRightGO.get(), player->pickaxeBackGO.get(),
                                 player->mineLaserLeftGO.get(), player->mineLaserRightGO.get()})
            tool->SetActive(true);
    };
    struct Case {
        const char* what;
        void (PlayerManager::*operation)();
        // The four operations that enable a named tool start from the opposite value, so they must
        // set pickaxeActiveprev themselves. The other four leave it as it was.
        bool pickaxeBefore;
        std::vector<Tool> shown;
        bool pickaxeAfter;
    };
    // EnablePreviousTool hides the left-hand tools. With the pickaxe as previous tool the one on
    // the back goes too; with the laser it stays. The right pickaxe is still on in the last row
    // because showAll put it there and that operation does not hide it.
    const Case cases[] = {
        {"left pickaxe", &PlayerManager::EnableLeftPickaxe, false, {Left}, true},
        {"right pickaxe", &PlayerManager::EnableRightPickaxe, false, {Right}, true},
        {"pickaxe away", &PlayerManager::DisablePickaxe, false, {Back, LaserLeft, LaserRight}, false},
        {"left laser", &PlayerManager::EnableLeftMiningLaser, true, {Back, LaserLeft}, false},
        {"right laser", &PlayerManager::EnableRightMiningLaser, true, {Back, LaserRight}, false},
        {"lasers away", &PlayerManager::DisableMiningLasers, true, {Left, Right, Back}, true},
        {"previous: the pickaxe", &PlayerManager::EnablePreviousTool, true, {Right, LaserRight}, true},
        {"previous: the laser", &PlayerManager::EnablePreviousTool, false, {Right, Back, LaserRight}, false},
    };
    for (const Case& c : cases) {
        showAll();
        player->pickaxeActiveprev = c.pickaxeBefore;
        (player->*c.operation)();
        EXPECT_EQ(shown(), c.shown) << c.what;
        EXPECT_EQ(player->pickaxeActiveprev, c.pickaxeAfter) << c.what;
    }

    // After a laser shot the previous tool is the laser, carried with the pickaxe on the back.
    player->EnableRightPickaxe();
    // This hides the right pickaxe and makes the laser the previous tool. EnablePreviousTool then
    // finds the pickaxe hidden already, so two tools remain where the table's last row has three.
    player->EnableRightMiningLaser();
    player->EnablePreviousTool();
    EXPECT_EQ(shown(), (std::vector<Tool>{Back, LaserRight}));

    // The dead switch nothing.
    player->playerDead = true;
    // showAll is not called here, so the picture left by the laser has to survive the whole table.
    // EnableLeftPickaxe, for one, would change it if it ignored playerDead.
    for (const Case& c : cases) {
        (player->*c.operation)();
        EXPECT_EQ(shown(), (std::vector<Tool>{Back, LaserRight})) << c.what << " while dead";
    }
}

TEST_F(PlayerHubTest, SellingTheBackpackWithAndWithoutTheCreditDoubler) {
    Start();
    // The expected amounts are taken from the price sheet, so a changed price does not break the
    // cases.
    const int32_t gold = PriceSheet::OrePrice[static_cast<size_t>(TileOre_ENUM::Gold)];
    const int32_t ruby = PriceSheet::OrePrice[static_cast<size_t>(TileOre_ENUM::Ruby)];
    struct Case {
        const char* what;
        bool doubler;
        std::vector<TileOre_ENUM> carried;
        int32_t paid;
    };
    const Case cases[] = {
        {"plain", false, {TileOre_ENUM::Gold, TileOre_ENUM::Ruby}, gold + ruby},
        {"doubled after summing", true, {TileOre_ENUM::Gold, TileOre_ENUM::Ruby}, 2 * (gold + ruby)},
        {"empty", true, {}, 0},
    };
    for (const Case& c : cases) {
        // This row of the inventory decides on doubling. It is set afresh for each case, as are
        // cash and earnings, so the results start from 100 and 10 and do not add up over the
        // cases.
        inventory->Row(E::CreditDoubler).num = c.doubler ? 1 : 0;
        backpack->backpackList = c.carried;
        inventory->cash = 100;
        player->playerStats.totalCashEarned = 10;
        services->scores.clear();
        const size_t mark = Texts().size();
        Forget();
        LogCapture log;
        player->SellBackpack();
        EXPECT_TRUE(backpack->backpackList.empty()) << c.what;
        EXPECT_EQ(inventory->cash, 100 + c.paid) << c.what;
        EXPECT_EQ(player->playerStats.totalCashEarned, 10 + c.paid) << c.what;
        if (c.paid > 0) {
            EXPECT_EQ(Played(), std::vector<std::string>{"StoreSell"}) << c.what;
            EXPECT_EQ(TextsSince(mark), std::vector<std::string>{"+ $" + std::to_string(c.paid)}) << c.what;
            // The board receives the total earned, not the amount of this sale: with 10 earned
            // before, that is 10 + paid.
            EXPECT_EQ(services->scores, (Scores{{"TopEarners", 10 + c.paid}})) << c.what;
            EXPECT_TRUE(log.Contains("Sold Backpack for " + std::to_string(c.paid))) << c.what;
        } else {
            // An empty backpack is no sale: even with the doubler it gives no sound, text,
            // submission or log line.
            EXPECT_TRUE(Played().empty());
            EXPECT_TRUE(TextsSince(mark).empty());
            EXPECT_TRUE(services->scores.empty());
            EXPECT_TRUE(log.entries().empty());
        }
    }
}

TEST_F(PlayerHubTest, KillingThePlayerActsOnceAndTheRespawnResetsIt) {
    Start();
    backpack->backpackList = {TileOre_ENUM::Gold, TileOre_ENUM::Iron};
    player->OpenParachute();
    // The second call meets a player who is already dead and must not drop another bag.
    for (int i = 0; i < 2; ++i) player->KillPlayer();
    EXPECT_TRUE(player->playerDead);
    ASSERT_EQ(mine->droppedBackpackLocationList.size(), 1u) << "one bag for two calls";
    EXPECT_TRUE(backpack->backpackList.empty());
    EXPECT_FALSE(player->backpackGO->activeSelf());
    EXPECT_FALSE(player->parachuteOpen);
    for (GameObject* button : {hud->JetpackOn.get(), hud->TeleportSurfaceButton.get(), hud->LaunchButton.get(),
                               hud->TeleportNodeButton.get(), hud->SaveButton.get(), hud->OpenButton.get(),
                               hud->tapControlButton.get(), shop->shopButton.get()})
        EXPECT_FALSE(button->activeSelf()) << button->name;

    // Both tanks are brought low, so that full tanks after the respawn can only come from a
    // refill.
    o2->O2Remaining = 3.0f;
    fuel->fuelRemaining = 1.0f;
    const size_t mark = Texts().size();
    player->Respawn();
    EXPECT_FALSE(player->playerDead);
    EXPECT_EQ(o2->O2Remaining, o2->currO2TankSize);
    EXPECT_FALSE(o2->shownPopup25);
    EXPECT_EQ(fuel->fuelRemaining, fuel->currFuelTankSize);
    EXPECT_TRUE(player->backpackGO->activeSelf());
    EXPECT_EQ(player->playerStats.cloneCount, 1);
    EXPECT_TRUE(hud->tapControlButton->activeSelf());
    EXPECT_EQ(TextsSince(mark), std::vector<std::string>{Local("Game/CLONE") + " 1"});
    // The states are set after Respawn has returned, yet one step later both are idle. A reset
    // done wholly inside Respawn would have been overwritten here.
    controller->SetMineState(CharacterMineState::MINEFORWARD);
    controller->SetState(CharacterState::JUMPING);
    engine.Step();
    EXPECT_EQ(controller->State(), CharacterState::IDLE);
    EXPECT_EQ(controller->MineState(), CharacterMineState::IDLE);

    player->KillPlayer();
    EXPECT_TRUE(player->playerDead) << "alive again, so the next death counts";
}

TEST_F(PlayerHubTest, HidingTheCharacterRemembersItsHandTools) {
    Start();
    // With the right pickaxe and the left laser on and the other two hand tools off, a restore
    // that showed everything or swapped sides would fail below.
    player->EnableRightPickaxe();
    player->mineLaserLeftGO->SetActive(true);
    player->helmetSpikeGO->SetActive(true);
    player->SetCharacterVisibility(false);
    for (GameObject* piece : {player->pickaxeLeftGO.get(), player->pickaxeRightGO.get(), player->mineLaserLeftGO.get(),
                              player->mineLaserRightGO.get(), player->helmetSpikeGO.get(), player->backpackGO.get()})
        EXPECT_FALSE(piece->activeSelf()) << piece->name;
    // The body is hidden through its renderer, while the pieces above are deactivated as objects.
    EXPECT_FALSE(player->characterMesh->enabled());

    player->SetCharacterVisibility(true);
    EXPECT_FALSE(player->pickaxeLeftGO->activeSelf());
    EXPECT_TRUE(player->pickaxeRightGO->activeSelf());
    EXPECT_TRUE(player->mineLaserLeftGO->activeSelf());
    EXPECT_FALSE(player->mineLaserRightGO->activeSelf());
    // The spike was visible before, but it is not remembered like the hand tools: the count in the
    // inventory decides. With a count of 1, further down, it comes back.
    EXPECT_FALSE(player->helmetSpikeGO->activeSelf()) << "no spike owned";
    EXPECT_TRUE(player->backpackGO->activeSelf());
    EXPECT_TRUE(player->characterMesh->enabled());

    inventory->Row(E::HelmetSpike).num = 1;
    player->SetCharacterVisibility(false);
    player->SetCharacterVisibility(true);
    EXPECT_TRUE(player->helmetSpikeGO->activeSelf());
}

TEST_F(PlayerHubTest, ASkinDressesTheBodyAndTheRagdollAndIsKeptForEverySlot) {
    Start();
    std::vector<GameObject*> accessories;
    for (const char* name : {"Helmet", "Antenna", "Hat"}) accessories.push_back(Shown(name));
    // A skin picks its accessory by position: Robot takes entry 1, and entry 0, shown until then,
    // is switched off.
    player->characterSkinAccessories = {accessories[0], accessories[1], accessories[2]};
    player->SetCharacterSkin(CharacterSkin_ENUM::Robot);
    EXPECT_EQ(player->GetCharacterSkin(), CharacterSkin_ENUM::Robot);
    EXPECT_EQ(player->characterMesh->artPrefix, "miner/robot/");
    // The argument true takes in inactive limbs, so the ragdoll is dressed even while it is not in
    // use.
    for (RagdollLimb* limb : player->characterModelGO->GetComponentsInChildren<RagdollLimb>(true))
        EXPECT_EQ(limb->artPrefix, "miner/robot/");
    EXPECT_EQ(SaveKeys::skin.Load(), CharacterSkin_ENUM::Robot);
    EXPECT_FALSE(accessories[0]->activeSelf());
    EXPECT_TRUE(accessories[1]->activeSelf());

    // The same skin again hides and shows the same accessory and saves again.
    SaveKeys::skin.Delete();
    // The key was deleted, so a skin found below was written by this call. The old accessory must
    // be hidden before the new one is shown: here they are the same object, and the other order
    // would leave it hidden.
    player->SetCharacterSkin(CharacterSkin_ENUM::Robot);
    EXPECT_TRUE(accessories[1]->activeSelf());
    EXPECT_EQ(SaveKeys::skin.LoadIfPresent(), CharacterSkin_ENUM::Robot);

    // A skin without an accessory entry just changes the picture.
    player->SetCharacterSkin(CharacterSkin_ENUM::DefaultFemale);
    EXPECT_EQ(player->characterMesh->artPrefix, "miner/defaultfemale/");
    // The previous accessory goes even though nothing takes its place.
    EXPECT_FALSE(accessories[1]->activeSelf());
}

TEST_F(PlayerHubTest, TheParachuteOpensOnceAndHidesAfterItsCloseClip) {
    // Turns seconds into steps at 60 a second. Adding 0.5 before the cut rounds to the nearest
    // step: 0.2 s gives 12 and 0.1 s gives 6, even if the float product falls just below the whole
    // number.
    auto seconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.Step();
    };
    Start();
    EXPECT_TRUE(player->parachuteGO->activeSelf()) << "the start clip plays first";
    seconds(0.5f);
    EXPECT_FALSE(player->parachuteGO->activeSelf());

    const size_t mark = Texts().size();
    player->OpenParachute();
    // The second call finds the parachute open and puts up no text, so the use is reported once.
    player->OpenParachute();
    EXPECT_TRUE(player->parachuteOpen);
    EXPECT_TRUE(player->parachuteGO->activeSelf());
    EXPECT_EQ(TextsSince(mark), std::vector<std::string>{"-1 " + Local("Store/PARACHUTE")});

    // The close clip runs at twice its speed: half its 0.5 s.
    player->CloseParachute();
    // The flag falls at once, while the object stays until the clip ends after 0.25 s, or 15
    // steps. It is therefore still shown after 12 steps and hidden after 18.
    EXPECT_FALSE(player->parachuteOpen);
    seconds(0.2f);
    EXPECT_TRUE(player->parachuteGO->activeSelf());
    seconds(0.1f);
    EXPECT_FALSE(player->parachuteGO->activeSelf());

    // Closed already: nothing starts.
    player->parachuteGO->SetActive(true);
    // The object was shown by hand while parachuteOpen is false. A close that started anyway would
    // hide it within the second that follows.
    player->CloseParachute();
    seconds(1.0f);
    EXPECT_TRUE(player->parachuteGO->activeSelf());

    // Opened again while closing: it stays.
    player->OpenParachute();
    // This starts the timed hiding, and the open after it has to call that off. Otherwise the
    // object would vanish a quarter of a second later with the parachute still open.
    player->CloseParachute();
    player->OpenParachute();
    seconds(1.0f);
    EXPECT_TRUE(player->parachuteGO->activeSelf());
}

TEST_F(PlayerHubTest, RunningShoesToggleWithAFloatingText) {
    Start();
    const size_t mark = Texts().size();
    // One call switches both ways: the shoes start off, so the first call reports ON and the
    // second OFF.
    player->ActivateRunningShoes();
    EXPECT_TRUE(player->RunningShoesActive());
    player->ActivateRunningShoes();
    EXPECT_FALSE(player->RunningShoesActive());
    EXPECT_EQ(TextsSince(mark), (std::vector<std::string>{Local("Store/RUNNING SHOES") + " " + Local("Game/ON"),
                                                 Local("Store/RUNNING SHOES") + " " + Local("Game/OFF")}));
}

}  // namespace
}  // namespace lodestar
