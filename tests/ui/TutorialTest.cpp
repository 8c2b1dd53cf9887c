/*
 * Checks the tutorial: tip volumes that show a hint and hand over an item, the pointer trigger's
 * callbacks, the question about the control scheme, and where the volumes lie in the tutorial
 * mine. The fixture builds the tutorial before Start, and the cases then call the volumes' trigger
 * methods directly with a collider, so no character has to walk through the mine. The tips shown
 * depend on state shared with the HUD, the touch controls and the question's popup, which the
 * cases set by hand.
 */
#include "LevelScreensWorld.h"

#include "game/SaveKeys.h"
#include "mine/MineLayout.h"
#include "mine/MineTextFormat.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/TutorialBuilder.h"
#include "ui/PointerEventTrigger.h"
#include "ui/UIManager_Tutorial.h"
#include "ui/UIToolTip.h"

#include <string>
#include <vector>

namespace lodestar {
namespace {

class Tutorial : public LevelScreensWorld {
protected:
    // The tutorial flag is set and the objects are built before a case calls Start, so a case can
    // still change the flag first. The two colliders differ in their tag: only the body is tagged
    // "Player", and the rock stands for anything else that touches a volume.
    Tutorial() {
        levels->tutorialLevel = true;
        BuildScope build;
        tutorial = TutorialBuilder::AddTo();
        GameObject* body = GameObject::Create("PlayerBody");
        body->tag = "Player";
        playerCollider = body->AddComponent<BoxCollider>();
        GameObject* rock = GameObject::Create("Rock");
        otherCollider = rock->AddComponent<BoxCollider>();
    }

    // A volume of its own with the tips a case asks for.
    UIToolTip* Volume(bool joystickTip, bool tapTip) {
        // A tip that isn't asked for leaves its pointer null, which is how the cases describe a
        // volume with a hint for one scheme only.
        BuildScope build;
        auto* volume = GameObject::Create("Volume")->AddComponent<UIToolTip>();
        if (joystickTip) volume->toolTip = GameObject::Create("JoystickTip");
        if (tapTip) volume->tapToolTip = GameObject::Create("TapTip");
        return volume;
    }
    // The result of the lookup is used unchecked, so the name must belong to a volume the builder
    // made.
    UIToolTip* Built(const std::string& name) { return EventSystem::FindWidget(name + "Volume")->GetComponent<UIToolTip>(); }

    UIManager_Tutorial* tutorial = nullptr;
    BoxCollider* playerCollider = nullptr;
    BoxCollider* otherCollider = nullptr;
};

TEST_F(Tutorial, OutsideTheTutorialNothingOfItRemainsAfterTheFirstFrame) {
    // The constructor has already built the tutorial with the flag on. Clearing it before Start is
    // what makes the lookups below prove removal, not just that nothing was built.
    levels->tutorialLevel = false;
    Start();
    EXPECT_EQ(Object::FindObjectOfType<UIManager_Tutorial>(), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<UIToolTip>(), nullptr);
    EXPECT_EQ(EventSystem::FindWidget("TutorialControlsPopup"), nullptr);
    EXPECT_EQ(EventSystem::FindWidget("TutorialWorldCanvas"), nullptr);
    EXPECT_EQ(EventSystem::FindWidget("WalkTip"), nullptr);
}

TEST_F(Tutorial, AVolumeShowsTheTipOfTheSchemeInUseWhileTheCharacterStays) {
    // The flags up to latched are the inputs of a case; the last two are the tips expected to be
    // visible.
    struct Case {
        const char* what;
        bool joystickTip, tapTip;
        bool tapControls;
        bool showBoth, showBothControlsStartup, questionOpen;
        bool jetpackToggleSpecific, latched;
        bool joystickShown, tapShown;
    };
    // The scheme in use picks the tip, but the fallback works one way only: a lone joystick tip
    // also shows under tap controls, while a lone tap tip shows nothing under the joystick. With
    // showBothControlsStartup both tips show while the question is open, and after that the scheme
    // decides again. A jetpackToggleSpecific volume shows nothing until the jetpack is latched.
    const Case cases[] = {
        {"joystick scheme", true, true, false, false, false, false, false, false, true, false},
        {"tap scheme", true, true, true, false, false, false, false, false, false, true},
        {"only a joystick tip, tap scheme", true, false, true, false, false, false, false, false, true, false},
        {"only a tap tip, joystick scheme", false, true, false, false, false, false, false, false, false, false},
        {"show both", true, true, false, true, false, false, false, false, true, true},
        {"both while the question is open", true, true, false, false, true, true, false, false, true, true},
        {"the question answered", true, true, true, false, true, false, false, false, false, true},
        {"jetpack tip, not latched", true, true, false, false, false, false, true, false, false, false},
        {"jetpack tip, latched", true, true, true, false, false, false, true, true, false, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIToolTip* volume = Volume(c.joystickTip, c.tapTip);
        volume->showBoth = c.showBoth;
        volume->showBothControlsStartup = c.showBothControlsStartup;
        volume->jetpackToggleSpecific = c.jetpackToggleSpecific;
        Frames(1);
        // The shared state is set again in each pass, after the new volume has had a frame, so
        // nothing carries over from the case before.
        hud->tapControls = c.tapControls;
        tutorial->tutControlsPopup->SetActive(c.questionOpen);
        touch->SetJetpackToggleOn(c.latched);
        volume->OnTriggerEnter(*playerCollider);
        // Staying is reported twice because a repeated call must not change which tips are
        // visible.
        volume->OnTriggerStay(*playerCollider);
        volume->OnTriggerStay(*playerCollider);
        EXPECT_EQ(Shown(volume->toolTip), c.joystickShown);
        EXPECT_EQ(Shown(volume->tapToolTip), c.tapShown);
        volume->OnTriggerExit(*playerCollider);
        EXPECT_FALSE(Shown(volume->toolTip) || Shown(volume->tapToolTip));
        // Only the character counts.
        volume->OnTriggerStay(*otherCollider);
        EXPECT_FALSE(Shown(volume->toolTip) || Shown(volume->tapToolTip));
    }
}

TEST_F(Tutorial, TipsStartHiddenAndEachOneShownIsLoggedOnce) {
    Start();
    UIToolTip* walk = Built("WalkTip");
    EXPECT_FALSE(Shown(walk->toolTip) || Shown(walk->tapToolTip));
    // Three steps inside the volume keep the tip up but must write a single log line. The loop
    // below adds 1 for each entry with exactly that text.
    for (int step = 0; step < 3; ++step) walk->OnTriggerStay(*playerCollider);
    EXPECT_TRUE(Shown(walk->toolTip));
    int shown = 0;
    for (const LogEntry& entry : logs.entries()) shown += entry.text == "Tool tip shown: WalkTip";
    EXPECT_EQ(shown, 1);
}

TEST_F(Tutorial, EveryEntryHandsOverTheVolumesItem) {
    Start();
    UIToolTip* ladder = Built("LadderTip");
    ASSERT_EQ(ladder->giveItem, InventoryItem_Enum::Ladder);
    // The count is compared with its starting value, so the case holds whatever the character
    // begins with. Three entries add three ladders, one each time and not just on the first; the
    // rock's entry adds none.
    const int32_t before = inventory->GetItemCount(InventoryItem_Enum::Ladder);
    for (int entry = 0; entry < 3; ++entry) {
        ladder->OnTriggerEnter(*playerCollider);
        ladder->OnTriggerExit(*playerCollider);
    }
    ladder->OnTriggerEnter(*otherCollider);
    EXPECT_EQ(inventory->GetItemCount(InventoryItem_Enum::Ladder), before + 3);
    // A volume that gives nothing leaves the inventory alone.
    const auto rows = inventory->inventory;
    Built("WalkTip")->OnTriggerEnter(*playerCollider);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(inventory->inventory[i].num, rows[i].num) << i;
}

TEST_F(Tutorial, ThePointerTriggerRunsEveryMatchingCallbackInListOrder) {
    Start();
    BuildScope build;
    RectTransform* rect = RectTransform::Create("TriggerControl", hud->transform());
    rect->Place(Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(100, 100));
    rect->gameObject()->AddComponent<Image>();
    auto* trigger = rect->gameObject()->AddComponent<PointerEventTrigger>();
    // Nothing listed: nothing happens.
    trigger->Execute(PointerEventTriggerType::PointerClick, PointerEventData{});

    std::vector<std::string> calls;
    // Add returns the new entry's callback to subscribe to. Adding PointerClick again makes a
    // separate entry and doesn't replace the first, so both clicks run in the order they were
    // added.
    trigger->Add(PointerEventTriggerType::PointerClick).Subscribe([&calls](const PointerEventData&) {
        calls.push_back("first click");
    });
    trigger->Add(PointerEventTriggerType::PointerDown).Subscribe([&calls](const PointerEventData&) {
        calls.push_back("down");
    });
    trigger->Add(PointerEventTriggerType::PointerClick).Subscribe([&calls](const PointerEventData&) {
        calls.push_back("second click");
    });
    // An entry with no callback is passed over.
    trigger->Add(PointerEventTriggerType::PointerClick);
    // The event data is passed through to the callback: id 3 given here comes back as "up from 3".
    PointerEventData data;
    data.pointerId = 3;
    trigger->Add(PointerEventTriggerType::PointerUp).Subscribe([&calls](const PointerEventData& e) {
        calls.push_back("up from " + std::to_string(e.pointerId));
    });

    trigger->Execute(PointerEventTriggerType::PointerClick, data);
    EXPECT_EQ(calls, (std::vector<std::string>{"first click", "second click"}));
    calls.clear();
    trigger->Execute(PointerEventTriggerType::PointerUp, data);
    EXPECT_EQ(calls, (std::vector<std::string>{"up from 3"}));

    // A real press: down, up and click, each to its own entries.
    calls.clear();
    ASSERT_TRUE(Press("TriggerControl"));
    // The press reports the up before the click, with -1 as its pointer id, and the click then
    // runs both of its entries.
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up from -1", "first click", "second click"}));
}

TEST_F(Tutorial, TheControlsQuestionKeepsTheJoystickAtRestUntilItIsChosen) {
    Start();
    // The hub asks at the tutorial's start.
    ASSERT_TRUE(Shown(tutorial->tutControlsPopup));
    EXPECT_FALSE(hud->MovementJoystick->activated());

    // Tap controls: the joystick stays at rest for good.
    ASSERT_TRUE(Press("TutorialControlsPopup/TapButton"));
    EXPECT_FALSE(Shown(tutorial->tutControlsPopup));
    EXPECT_TRUE(hud->tapControls && hud->tapAutoMine);
    EXPECT_TRUE(Shown(hud->tapControlButton));
    EXPECT_FALSE(hud->MovementJoystick->activated());
    // LoadIfPresent gives an empty optional when nothing was saved, so comparing with an optional
    // also proves that the answer was written.
    EXPECT_EQ(SaveKeys::tapControls.LoadIfPresent(), std::optional<bool>(true));
    EXPECT_EQ(Played("PopUp"), 1);

    // The joystick: it takes input again.
    tutorial->ShowTutorialControlsPopup();
    ASSERT_TRUE(Press("TutorialControlsPopup/JoystickButton"));
    EXPECT_FALSE(hud->tapControls);
    EXPECT_TRUE(hud->MovementJoystick->activated() && hud->MovementJoystick->visible());
    EXPECT_FALSE(Shown(hud->tapControlButton));
    EXPECT_EQ(SaveKeys::tapControls.LoadIfPresent(), std::optional<bool>(false));
}

TEST_F(Tutorial, TheVolumesLeadAlongTheTutorialMineToItsRocket) {
    std::string error;
    std::optional<std::string> text = TextFile::Read(Paths::ResourceDir() / "tutorial_mine.txt");
    ASSERT_TRUE(text);
    std::optional<MineLayout> layout = MineTextFormat::Read(*text, error);
    ASSERT_TRUE(layout) << error;
    // Row 0 is the top and y falls as rows go down, so a cell's centre is half a unit in from its
    // corner: row 4, column 10 gives (10.5, -4.5). The position is only meaningful if exactly one
    // cell holds "I7", hence the count.
    int rockets = 0;
    Vector3 rocket;
    for (int r = 0; r < layout->rows; ++r)
        for (int c = 0; c < layout->columns; ++c)
            if (layout->mine[r][c] == "I7") {
                ++rockets;
                rocket = Vector3(c + 0.5f, -r - 0.5f, 0.0f);
            }
    ASSERT_EQ(rockets, 1);
    // The rocket stands on ground.
    const int rocketRow = static_cast<int>(-rocket.y), rocketColumn = static_cast<int>(rocket.x);
    EXPECT_NE(layout->mine[rocketRow + 1][rocketColumn], "T1");

    Start();
    // Centre and full size: with 40 columns and 20 rows the box runs from 0 to 40 in x, from -20
    // to 0 in y and from -1 to 1 in z. A volume must fit in depth as well.
    const Bounds mine(Vector3(layout->columns * 0.5f, -layout->rows * 0.5f, 0.0f),
                      Vector3(static_cast<float>(layout->columns), static_cast<float>(layout->rows), 2.0f));
    std::vector<std::string> holding;
    for (const char* name : {"WalkTip", "StoreTip", "O2StationTip", "FuelStationTip", "DigTip", "LadderTip",
                             "JetpackTip", "HoverTip", "HillTip", "LaunchTip"}) {
        GameObject* volume = EventSystem::FindWidget(std::string(name) + "Volume");
        ASSERT_NE(volume, nullptr) << name;
        const Bounds bounds = volume->GetComponent<BoxCollider>()->bounds();
        // The boxes are aligned to the axes, so having both extreme corners inside means the whole
        // volume is inside.
        EXPECT_TRUE(mine.Contains(bounds.min()) && mine.Contains(bounds.max())) << name;
        if (bounds.Contains(rocket)) holding.push_back(name);
    }
    // Comparing the whole list proves two things: the launch volume covers the rocket, and none of
    // the other nine overlaps that point.
    EXPECT_EQ(holding, std::vector<std::string>{"LaunchTip"});
}

}  // namespace
}  // namespace lodestar
