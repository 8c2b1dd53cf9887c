/*
 * Drives the input system with injected events and checks what game code sees through the static
 * Input calls, the swipe recognizer, UI buttons and the pause callback. Injected events wait until
 * the engine steps, so each test injects, steps once and then reads that frame's state. Scripts
 * take the same route from a text file, with each event tied to a frame number. Each test builds
 * its own PresentationTestEngine, which has to exist before Input is read or objects are created.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/SwipeRecognizer.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lodestar {
namespace {

TEST(InputTouches, TheMouseIsFingerZeroWithARisingTapCount) {
    PresentationTestEngine world;
    InputSystem& in = world.input();
    std::vector<int> counts;
    // Each round takes two frames, one for the press and one for the release, so the next press
    // follows soon enough to raise the tap count.
    for (int i = 0; i < 4; ++i) {
        in.InjectMouseButton(0, true, Vector2(100, 100));
        world.engine.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, TouchPhase::Began);
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        counts.push_back(t.tapCount);
        // The release is off by (2, 1) from the press, and the series still goes on: a small drift
        // does not break it.
        in.InjectMouseButton(0, false, Vector2(102, 101));
        world.engine.Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
    // After a pause the count starts again; far away too.
    world.engine.RunFrames(40);
    in.InjectMouseButton(0, true, Vector2(100, 100));
    world.engine.Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    in.InjectMouseButton(0, false, Vector2(100, 100));
    world.engine.Step();
    // This press comes one frame after the last release, so only the distance of 200 units can
    // restart the count.
    in.InjectMouseButton(0, true, Vector2(300, 100));
    world.engine.Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST(InputTouches, PhasesAndDeltasFollowTheFinger) {
    PresentationTestEngine world;
    InputSystem& in = world.input();
    // The finger id is 3, but GetTouch takes a place in the list of current touches, so this
    // finger is read at index 0.
    in.InjectTouch(3, TouchPhase::Began, Vector2(10, 10));
    world.engine.Step();
    in.InjectTouch(3, TouchPhase::Moved, Vector2(15, 12));
    world.engine.Step();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The delta is the change since the last frame: (15, 12) less (10, 10) gives (5, 2).
    EXPECT_EQ(t.deltaPosition, Vector2(5, 2));
    // Nothing is injected for this frame. The finger is still down, so it stays in the list with a
    // zero delta.
    world.engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    EXPECT_FALSE(Input::GetMouseButton(0));  // other fingers are not the mouse
    // A touch that lands and lifts within one frame shows as began, then ended.
    in.InjectTouch(4, TouchPhase::Began, Vector2(50, 50));
    // Both events are waiting before a single step. The end is held back for one frame, so code
    // that polls once per frame does not miss the touch.
    in.InjectTouch(4, TouchPhase::Ended, Vector2(50, 50));
    world.engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    world.engine.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    world.engine.Step();
    // An ended touch is listed for one frame and then dropped, which leaves finger 3, still down
    // since the start.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST(InputKeys, KeysByNameAndByCodeGoDownHoldAndComeUp) {
    PresentationTestEngine world;
    InputSystem& in = world.input();
    in.InjectKey(KeyCode::RightShift, true);
    in.InjectKey(KeyCode::D, true);
    world.engine.Step();
    EXPECT_TRUE(Input::GetKeyDown("right shift"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightShift));
    EXPECT_TRUE(Input::GetKey("d"));
    world.engine.Step();
    // GetKeyDown holds only for the frame of the press, while GetKey stays true until the release.
    EXPECT_FALSE(Input::GetKeyDown("d"));
    EXPECT_TRUE(Input::GetKey("d"));
    in.InjectKey(KeyCode::D, false);
    world.engine.Step();
    EXPECT_TRUE(Input::GetKeyUp("d"));
    EXPECT_FALSE(Input::GetKey("d"));
    // Tapped within one frame: down now, up on the next frame.
    in.InjectKey(KeyCode::Space, true);
    in.InjectKey(KeyCode::Space, false);
    world.engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    world.engine.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    LogCapture log;
    EXPECT_FALSE(Input::GetKey("hyperspace"));
    EXPECT_FALSE(Input::GetKey("hyperspace"));
    // The same unknown name is asked for twice but warned about once, so polling it every frame
    // does not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    for (const char* name : {"w", "up", "down", "left", "right", "space", "right shift", "o", "l", "j"})
        EXPECT_TRUE(KeyCodes::Parse(name).has_value()) << name;
    in.InjectMouseWheel(Vector2(0, 2));
    world.engine.Step();
    // Two wheel units read as 0.2, so the axis gives a tenth of the injected amount.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
}

TEST(InputScriptFile, ParsesEveryEventAndNamesTheBadLine) {
    std::string error;
    auto script = InputScript::Parse("# a comment\n\n3 key down right shift\n4 key up right shift\n5 touch down 10 20\n"
                                     "6 touch move 12.5 20\n7 touch up 12.5 20\n8 press ShopWindow/BuyLadderButton\n",
                                     error);
    ASSERT_TRUE(script.has_value()) << error;
    // The comment and the blank line yield no event, so eight lines of text give six events.
    EXPECT_EQ(script->size(), 6u);
    EXPECT_EQ(script->EventsAt(3)[0].key, KeyCode::RightShift);
    EXPECT_EQ(script->EventsAt(6)[0].position, Vector2(12.5f, 20));
    EXPECT_EQ(script->EventsAt(8)[0].widget, "ShopWindow/BuyLadderButton");
    // In order: a frame that is no number, frame zero, an unknown key, a missing coordinate, an
    // unknown touch action, a press without a widget, and an unknown event.
    for (const char* bad : {"x key down a", "0 key down a", "3 key down warp", "3 touch down 1", "3 touch sideways 1 2",
                            "3 press", "3 dance"}) {
        error.clear();
        EXPECT_FALSE(InputScript::Parse(std::string("\n") + bad, error).has_value()) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(InputScriptFile, AScriptPressesAButtonAndTouchesLikeTheMouse) {
    PresentationTestEngine world;
    Transform* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>()->transform();
    RectTransform* window = RectTransform::Create("ShopWindow", canvas);
    RectTransform* rt = RectTransform::Create("BuyLadderButton", window->transform());
    rt->Place(Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(100, 100));
    rt->gameObject()->AddComponent<Image>();
    int clicks = 0;
    rt->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    auto path = std::filesystem::temp_directory_path() / "lodestar_input_script.txt";
    // The press in frame 2 gives the first click and the touch over frames 4 and 5 the second,
    // hence the checks after three and after six frames. Frame 6 names a widget that does not
    // exist.
    std::ofstream(path) << "2 press ShopWindow/BuyLadderButton\n4 touch down 640 360\n5 touch up 640 360\n6 press Nowhere\n";
    std::string error;
    auto script = InputScript::Load(path, error);
    ASSERT_TRUE(script.has_value()) << error;
    world.input().SetScript(std::make_unique<InputScript>(std::move(*script)));
    LogCapture log;
    world.engine.RunFrames(3);
    EXPECT_EQ(clicks, 1);
    world.engine.RunFrames(3);
    EXPECT_EQ(clicks, 2);
    // The message gives the line in the file, 4, and not the frame, 6.
    EXPECT_TRUE(log.Contains("Script line 4: could not press 'Nowhere'"));
    std::filesystem::remove(path);
}

TEST(InputSwipes, ATouchTrackBecomesASwipeWithDirectionAndEnd) {
    PresentationTestEngine world;
    SwipeRecognizer* swipes = SwipeRecognizer::Current();
    ASSERT_NE(swipes, nullptr);
    std::vector<SwipeGesture> updates, ends;
    swipes->onSwipe.Subscribe([&](const SwipeGesture& g) { updates.push_back(g); });
    swipes->onSwipeEnd.Subscribe([&](const SwipeGesture& g) { ends.push_back(g); });
    InputSystem& in = world.input();
    in.InjectTouch(1, TouchPhase::Began, Vector2(100, 100));
    world.engine.Step();
    // This is about 10 units from the start, below the distance that makes a swipe.
    in.InjectTouch(1, TouchPhase::Moved, Vector2(110, 98));  // not far enough yet
    world.engine.Step();
    EXPECT_TRUE(updates.empty());
    in.InjectTouch(1, TouchPhase::Moved, Vector2(160, 90));
    world.engine.Step();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].direction, SwipeDirection::Right);
    // The vector runs from where the finger landed, (160, 90) less (100, 100), and not from the
    // previous move, which would give (50, -8). Its x part is the larger, so the direction is
    // Right despite the slight drop.
    EXPECT_EQ(updates[0].swipeVector, Vector2(60, -10));
    in.InjectTouch(1, TouchPhase::Ended, Vector2(160, 90));
    world.engine.Step();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GT(ends[0].velocity, 0.0f);
    // A tap is no swipe.
    in.InjectTouch(2, TouchPhase::Began, Vector2(10, 10));
    world.engine.Step();
    in.InjectTouch(2, TouchPhase::Ended, Vector2(12, 10));
    world.engine.Step();
    // The finger moved only 2 units before lifting, so the count stays at the one end from the
    // swipe above.
    EXPECT_EQ(ends.size(), 1u);
}

// Keeps the argument of each pause call in order, so that a repeated call would show up as an
// extra entry.
struct PauseListener : Component {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

TEST(InputWindow, FocusLossAndMinimisingPauseTheApplication) {
    PresentationTestEngine world;
    auto* listener = GameObject::Create("Listener")->AddComponent<PauseListener>();
    InputSystem& in = world.input();
    in.InjectFocus(false);
    world.engine.Step();
    in.InjectMinimized(true);  // still paused: no second call
    world.engine.Step();
    in.InjectFocus(true);
    world.engine.Step();
    in.InjectMinimized(false);
    world.engine.Step();
    // Four window changes give two calls: losing focus and being minimised count as one paused
    // state, and a call is made when that state changes, not for each event.
    EXPECT_EQ(listener->calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace lodestar
