/*
 * Tests the pause screen of a level: stopping and restarting the clock, the options, quitting to
 * the menu, the contact link and the mailer for save files. The fixture adds the menu to the
 * display in its constructor, and a test then starts the level and presses buttons by their path.
 * Results are read from the time scale, the bytes of the save files and the log, and from
 * recorders that take the place of achievements, analytics and the link opener. Settings, the time
 * scale and the save keys are reached statically, so one step's changes are visible to the next.
 */
#include "LevelScreensWorld.h"

#include "game/SaveKeys.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scene.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/core/Time.h"
#include "platform/services/AchievementsRecorder.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/GlobalMute.h"
#include "platform/services/Settings.h"
#include "platform/services/SmtpTestServer.h"
#include "platform/services/UrlOpenRecorder.h"
#include "platform/ui/Toggle.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "ui/UIManager_PauseMenu.h"
#include "ui/UIManager_Tutorial.h"

#include <filesystem>
#include <functional>

namespace lodestar {
namespace {

class PauseMenu : public LevelScreensWorld {
protected:
    // The settings are read from an empty temporary folder, so a test starts without any mail or
    // contact values. The menu is added inside a BuildScope that ends with the constructor, before
    // a test calls Start().
    PauseMenu() {
        Paths::SetConfigDir(config.path());
        Settings::Reload();
        BuildScope build;
        menu = PauseMenuBuilder::AddTo(*hud);
    }
    // The body runs before the members are destroyed, so the config folder still exists while the
    // settings are read again.
    ~PauseMenu() override { Settings::Reload(); }

    std::vector<uint8_t> GlobalFile() const { return folder.Bytes("global.dat"); }
    bool JoystickUsable() const { return hud->MovementJoystick->activated() && hud->MovementJoystick->visible(); }
    // The save files in the data folder with their bytes.
    std::map<std::string, std::vector<uint8_t>> SaveFiles() const {
        // Keyed by file name, so comparing two of these maps notices a file that was added,
        // removed or changed.
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& entry : std::filesystem::directory_iterator(Paths::DataDir()))
            if (entry.path().extension() == ".dat") files[entry.path().filename().string()] = folder.Bytes(entry.path().filename().string());
        return files;
    }

    TemporaryFolder config{"lodestar-pause-config"};
    UIManager_PauseMenu* menu = nullptr;
};

TEST_F(PauseMenu, TheLevelStartsWithTheSavedSchemeAndWritesOnlyWhatIsMissing) {
    // Each case: the device's saved choices, then the global file the start must leave, written the
    // same way from scratch.
    struct Case {
        const char* what;
        bool tutorial;
        std::function<void()> saved;
        std::function<void()> expected;
        // autoMine is compared just where tap is true; in the joystick cases its value is not
        // looked at.
        bool tap, autoMine;
    };
    const Case cases[] = {
        {"a new device", false, [] {}, [] { SaveKeys::tapControlsAutoMine.Save(true); }, false, false},
        {"tap controls without auto-mine", false,
         [] {
             SaveKeys::tapControlsAutoMine.Save(false);
             SaveKeys::tapControls.Save(true);
         },
         [] {
             SaveKeys::tapControlsAutoMine.Save(false);
             SaveKeys::tapControls.Save(true);
         },
         true, false},
        {"tap controls saved with auto-mine missing", false, [] { SaveKeys::tapControls.Save(true); },
         [] {
             SaveKeys::tapControls.Save(true);
             SaveKeys::tapControlsAutoMine.Save(true);
         },
         true, true},
        {"the tutorial over tap controls", true,
         [] {
             SaveKeys::tapControlsAutoMine.Save(false);
             SaveKeys::tapControls.Save(true);
         },
         [] {
             SaveKeys::tapControlsAutoMine.Save(false);
             SaveKeys::tapControls.Save(true);
             // The tutorial plays with the joystick although tap controls are saved. The file
             // keeps tapControls as true, while auto-mine goes from false to true. The writes are
             // repeated in the same order because whole files are compared, not single values.
             SaveKeys::tapControlsAutoMine.Save(true);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The global file is removed twice: once so the expected bytes start from nothing, and
        // again so that none of them is left when the case's own choices are saved.
        std::filesystem::remove(folder.File("global.dat"));
        c.expected();
        const std::vector<uint8_t> expected = GlobalFile();
        std::filesystem::remove(folder.File("global.dat"));
        c.saved();
        levels->tutorialLevel = c.tutorial;
        // The same menu is started for each case, so a start must also undo the scheme of the case
        // before: the tutorial case has to bring back the joystick after two cases with tap
        // controls.
        menu->Start();
        EXPECT_EQ(GlobalFile(), expected);
        EXPECT_EQ(hud->tapControls, c.tap);
        EXPECT_EQ(JoystickUsable(), !c.tap);
        EXPECT_EQ(Shown(hud->tapControlButton), c.tap);
        if (c.tap) { EXPECT_EQ(hud->tapAutoMine, c.autoMine); }
    }
}

TEST_F(PauseMenu, PausingStopsTheClockAndResumingGivesBackTheLevelsPace) {
    auto* achievements = world.engine.Add<Achievements>(std::make_unique<AchievementsRecorder>());
    Start();
    ASSERT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // A pace other than 1 shows that resuming gives back the value from before the pause instead
    // of simply setting 1.
    Time::SetTimeScale(1.2f);
    inventory->bridgeActive = true;
    player->playerStats.totalTilesMined = 60;

    ASSERT_TRUE(Press("PauseButton"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(menu->pauseWindow));
    EXPECT_FALSE(Shown(hud->PauseButtonImg1) || Shown(hud->PauseButtonImg2));
    EXPECT_TRUE(Shown(menu->achievementsButton) && Shown(menu->leaderboardButton) && Shown(menu->googleButton));
    EXPECT_FALSE(BarShown());
    EXPECT_TRUE(hud->UIHidden);
    EXPECT_FALSE(JoystickUsable());
    EXPECT_FALSE(inventory->bridgeActive);
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(achievements->scores.empty());
    EXPECT_EQ(achievements->scores.back(), (std::pair<std::string, int64_t>{"TopMiners", 60}));
    EXPECT_EQ(Played("PopUp"), 1);
    // deltaTime is read after a further frame, which has to run with the time scale at 0. The
    // resume press that follows shows that buttons still work while the clock stands.
    Frames(1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);

    ASSERT_TRUE(Press("PauseWindow/ResumeButton"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
    EXPECT_FALSE(Shown(menu->pauseWindow));
    EXPECT_TRUE(Shown(hud->PauseButtonImg1) && Shown(hud->PauseButtonImg2));
    EXPECT_FALSE(Shown(menu->achievementsButton) || Shown(menu->leaderboardButton) || Shown(menu->googleButton));
    EXPECT_TRUE(BarShown());
    EXPECT_FALSE(hud->UIHidden);
    EXPECT_TRUE(JoystickUsable());
    EXPECT_EQ(Played("PopUp"), 2);
}

TEST_F(PauseMenu, TheTutorialsTipsGoBehindThePauseScreen) {
    levels->tutorialLevel = true;
    UIManager_Tutorial* tutorial = nullptr;
    {
        // The scope closes before Start(), so the tutorial's canvases are built by the time the
        // level starts.
        BuildScope build;
        tutorial = TutorialBuilder::AddTo();
    }
    Start();
    menu->ShowPauseMenu();
    EXPECT_FALSE(Shown(tutorial->tutWorldSpaceCanvas) || Shown(tutorial->tutGUICanvas));
    menu->HidePauseMenu();
    EXPECT_TRUE(Shown(tutorial->tutWorldSpaceCanvas) && Shown(tutorial->tutGUICanvas));
}

TEST_F(PauseMenu, OptionsShowTheSavedChoicesAndSaveEachChangeAtOnce) {
    Start();
    // Saved straight through the key, past the menu. The toggle must pick the choice up when the
    // options open, while the mute itself stays off until the player changes it.
    SaveKeys::muteSFX.Save(true);
    const std::vector<uint8_t> before = GlobalFile();
    menu->ShowPauseMenu();
    ASSERT_TRUE(Press("PauseWindow/OptionsButton"));
    EXPECT_TRUE(Shown(menu->optionsWindow));
    EXPECT_FALSE(Shown(menu->pauseWindow));
    // Opening shows the saved choices without saving or applying anything.
    EXPECT_TRUE(menu->optionsMuteSFXToggle->isOn());
    EXPECT_FALSE(menu->controlsToggle->isOn());
    EXPECT_EQ(GlobalFile(), before);
    // Filling the toggle must not count as the player switching it. If its change handler ran
    // here, the mute would already be on.
    EXPECT_FALSE(world.engine.Get<GlobalMute>()->globalMute());

    // The toggle starts on, so the first press saves false and the second saves true again, which
    // also applies the mute at once.
    ASSERT_TRUE(Press("OptionsWindow/MuteSFXToggle"));
    EXPECT_EQ(SaveKeys::muteSFX.LoadIfPresent(), std::optional<bool>(false));
    ASSERT_TRUE(Press("OptionsWindow/MuteSFXToggle"));
    EXPECT_EQ(SaveKeys::muteSFX.LoadIfPresent(), std::optional<bool>(true));
    EXPECT_TRUE(world.engine.Get<GlobalMute>()->globalMute());

    // The scheme changes nothing on screen until the pause ends.
    ASSERT_TRUE(Press("OptionsWindow/ControlsToggle"));
    EXPECT_EQ(SaveKeys::tapControls.LoadIfPresent(), std::optional<bool>(true));
    EXPECT_TRUE(hud->tapControls);
    EXPECT_FALSE(Shown(hud->tapControlButton));
    ASSERT_TRUE(Press("OptionsWindow/BackButton"));
    EXPECT_TRUE(Shown(menu->pauseWindow));
    EXPECT_FALSE(Shown(menu->optionsWindow));
    ASSERT_TRUE(Press("PauseWindow/ResumeButton"));
    EXPECT_TRUE(Shown(hud->tapControlButton));
    EXPECT_FALSE(JoystickUsable());
    // Auto-mine was never chosen in this test. On a new device the level start saves it as true,
    // and switching to tap controls takes that value over.
    EXPECT_TRUE(hud->tapAutoMine);

    // And back to the joystick.
    menu->ShowPauseMenu();
    menu->ShowOptionsMenu();
    EXPECT_TRUE(menu->controlsToggle->isOn());
    ASSERT_TRUE(Press("OptionsWindow/ControlsToggle"));
    menu->HideOptionsMenu();
    menu->HidePauseMenu();
    EXPECT_FALSE(Shown(hud->tapControlButton));
    EXPECT_TRUE(JoystickUsable());
    EXPECT_EQ(SaveKeys::tapControls.LoadIfPresent(), std::optional<bool>(false));
}

struct QuitCase {
    const char* what;
    bool tutorial, challenge;
    // The reports expected in this order; an empty list means that quitting sends none.
    std::vector<AnalyticsRecorder::Entry> events;
};

// Quitting loads the menu and frees the level's screens, so each case gets a level of its own.
class PauseMenuQuit : public PauseMenu, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(PauseMenuQuit, QuittingReportsWhereThePlayerLeftAndSavesNothing) {
    const QuitCase& c = GetParam();
    auto* analytics = world.engine.Add<Analytics>(std::make_unique<AnalyticsRecorder>());
    Start();
    // The three figures differ from one another and from the cash in hand, so a report that mixed
    // them up would fail.
    player->playerStats.totalTilesMined = 77;
    player->playerStats.totalCashEarned = 900;
    player->playerStats.totalCashSpent = 250;
    levels->currentLevel = Ice;
    inventory->cash = 12345;

    menu->ShowPauseMenu();
    ASSERT_TRUE(Press("PauseWindow/QuitButton"));
    EXPECT_TRUE(Shown(menu->warningWindow));
    EXPECT_FALSE(Shown(menu->pauseWindow) || Shown(menu->achievementsButton));
    // Answering No has to lead back to the pause window without a report. The second round then
    // answers Yes from the same state.
    ASSERT_TRUE(Press("WarningWindow/NoButton"));
    EXPECT_FALSE(Shown(menu->warningWindow));
    EXPECT_TRUE(Shown(menu->pauseWindow) && Shown(menu->achievementsButton));
    EXPECT_TRUE(analytics->events.empty());

    // Taken after the pause and the refused quit, so a difference later can come only from the
    // quit itself, for example from the 12345 cash that was never saved.
    const auto files = SaveFiles();
    levels->tutorialLevel = c.tutorial;
    levels->challengeLevel = c.challenge;
    ASSERT_TRUE(Press("PauseWindow/QuitButton"));
    ASSERT_TRUE(Press("WarningWindow/YesButton"));
    ASSERT_EQ(analytics->events.size(), c.events.size());
    for (size_t i = 0; i < c.events.size(); ++i) {
        EXPECT_EQ(analytics->events[i].name, c.events[i].name);
        EXPECT_EQ(analytics->events[i].data, c.events[i].data);
    }
    // The pause had set it to 0. Left like that, the menu scene would come up with a stopped
    // clock.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(SaveFiles(), files);
    // The scene change needs a frame to take effect. After it the level's screens are gone, so
    // just the scene manager is asked.
    Frames(1);
    ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "01_MenuScene");
}

INSTANTIATE_TEST_SUITE_P(
    FromEachKindOfLevel, PauseMenuQuit,
    ::testing::Values(
        QuitCase{"a world", false, false,
                 {{"PlayerProgress",
                   {{"level", std::string("Ice")}, {"blocksMined", int64_t{77}}, {"cashEarned", int64_t{900}},
                    {"cashSpent", int64_t{250}}}}}},
        QuitCase{"the tutorial", true, false,
                 {{"Tutorial",
                   {{"started", true}, {"droppedOut", true}, {"appClosed", false}, {"completed", false}}}}},
        QuitCase{"a challenge level", false, true, {}}),
    [](const ::testing::TestParamInfo<QuitCase>& info) {
        // Test names may hold only letters, digits and underscores, so the name is made from the
        // flags and not from the text in what, which has spaces.
        return std::string(info.param.challenge ? "Challenge" : info.param.tutorial ? "Tutorial" : "World");
    });

TEST_F(PauseMenu, TheContactLinkIsOneEscapedMailtoAddress) {
    auto* opener = world.engine.Add<UrlOpener>(std::make_unique<UrlOpenRecorder>());
    Start();
    // Without an address nothing opens.
    menu->ShowPauseMenu();
    ASSERT_TRUE(Press("PauseWindow/ContactButton"));
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_TRUE(logs.Contains("Contact link: no contactMailAddress is set in settings.json"));

    Settings::SetString("contactMailAddress", "help@lodestar.test");
    ASSERT_TRUE(Press("PauseWindow/ContactButton"));
    ASSERT_EQ(opener->opened.size(), 1u);
    // Every reserved character is percent-encoded: the exclamation mark becomes %21, a comma %2C,
    // a space %20 and the closing line break %0D%0A.
    EXPECT_EQ(opener->opened[0],
              "mailto:help@lodestar.test?subject=Help%21&body=Comments%2C%20Feedback%2C%20Bug%20Reports%2C%20or%20"
              "anything%20else%20you%20want%20to%20talk%20about.%0D%0A");
    // Form encoding would write a space as a plus sign, which a mail program shows as a plus sign.
    EXPECT_EQ(opener->opened[0].find('+'), std::string::npos);
}

TEST_F(PauseMenu, TheSaveFileMailerSaysWhyItSentNothing) {
    Start();
    menu->ShowPauseMenu();
    menu->ShowOptionsMenu();
    ForgetSounds();
    ASSERT_TRUE(Press("OptionsWindow/SendSaveFilesButton"));
    // The four missing settings are named together with the file they belong in, so the player can
    // mend them in one go. The port and the CA file are not among them.
    EXPECT_EQ(menu->mailStatusText->text,
              "NOT SENT: the mailer is not configured: saveMailHost, saveMailAccount, saveMailPassword and "
              "saveMailRecipient are not set in " + Settings::file().string());
    // StoreBuy is the sound of a mail that was sent, as the next test expects.
    EXPECT_EQ(Played("StoreBuy"), 0);
    EXPECT_FALSE(logs.Contains("success"));
}

TEST_F(PauseMenu, TheSaveFileMailerSendsTheDevicesSavesToAVerifiedServer) {
    const std::string account = "miner@lodestar.test", password = "pick-axe-7319";
    SmtpTestServer server(account, password);
    // Stops here with the server's own message if it could not start, instead of failing later
    // with a mail error.
    ASSERT_TRUE(server.error().empty()) << server.error();
    Start();
    SaveKeys::muteSFX.Save(false);
    Settings::SetString("saveMailHost", "127.0.0.1");
    Settings::SetInt("saveMailPort", server.port("tls"));
    Settings::SetString("saveMailAccount", account);
    Settings::SetString("saveMailPassword", password);
    Settings::SetString("saveMailRecipient", "keeper@lodestar.test");
    // The test server's certificate is checked against the server's own CA file, so the connection
    // is verified here as well.
    Settings::SetString("saveMailCaFile", server.caFile().string());

    menu->ShowPauseMenu();
    menu->ShowOptionsMenu();
    ForgetSounds();
    ASSERT_TRUE(Press("OptionsWindow/SendSaveFilesButton"));
    // No frame runs between the press and this check, so the mail is sent within the press.
    EXPECT_TRUE(logs.Contains("success"));
    EXPECT_EQ(Played("StoreBuy"), 1);
    EXPECT_EQ(menu->mailStatusText->text, "SAVE FILES SENT");
    const std::vector<nlohmann::json> messages = server.Messages("tls");
    ASSERT_EQ(messages.size(), 1u);
    // The whole log is searched, since a line about the connection or the login could carry the
    // password.
    for (const LogEntry& entry : logs.entries()) EXPECT_EQ(entry.text.find(password), std::string::npos);
}

}  // namespace
}  // namespace lodestar
