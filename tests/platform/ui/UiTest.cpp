/*
 * Drives the UI widgets with simulated touches on a 640 by 360 screen and checks which widget
 * receives them and which events it raises, in order. The fixture lays widgets out in reference
 * pixels on one canvas, while touches are given in screen pixels, so a size of 200 covers 100 on
 * screen. Each touch is injected and followed by one engine step, which is when the widgets react.
 * Some checks go round the touches and press a widget by name through the event system, and one
 * test uses a canvas placed in the world and seen by a camera.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/PresentationTestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodestar {
namespace {

class UiWidgets : public ::testing::Test {
protected:
    // The screen is half the reference resolution, so the canvas scales by 0.5.
    UiWidgets() : world(false, 640, 360) {
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>()->transform();
    }

    // Builds a widget on a new object under the parent. A type that is not itself a Graphic, such
    // as Button, gets an Image on the same object first, to give it something to draw; a Graphic
    // is added alone, so it does not end up beside a second one.
    template <class T>
    T* Make(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->Place(anchor, position, size);
        if constexpr (!std::is_base_of_v<Graphic, T>) rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<T>();
    }

    // Each helper moves finger 0 and then runs one frame, so every phase of a touch is handled in
    // a frame of its own. Tests that count events per frame rely on that single step.
    void Down(Vector2 p) { world.input().InjectTouch(0, TouchPhase::Began, p), world.engine.Step(); }
    void Move(Vector2 p) { world.input().InjectTouch(0, TouchPhase::Moved, p), world.engine.Step(); }
    void Up(Vector2 p) { world.input().InjectTouch(0, TouchPhase::Ended, p), world.engine.Step(); }

    PresentationTestEngine world;
    Transform* canvas;
    std::vector<std::string> log;
};

TEST_F(UiWidgets, RectanglesFollowAnchorsPivotAndCanvasScale) {
    // Top-right corner, 200 x 100 reference pixels, pivot at its centre, 120 in and 70 down.
    Button* b = Make<Button>("Close", canvas, Vector2(1, 1), Vector2(-120, -70), Vector2(200, 100));
    RectTransform* rt = b->GetComponent<RectTransform>();
    rt->pivot = Vector2(0.5f, 0.5f);
    Rect r = rt->screenRect();
    // Worked through: the left edge is 1280 - 120 - 100 = 1060 reference pixels, 530 on screen.
    // The bottom edge is 720 - 70 - 50 = 600, 300 on screen, as y counts up from the bottom.
    EXPECT_FLOAT_EQ(r.x, (1280 - 120 - 100) * 0.5f);
    EXPECT_FLOAT_EQ(r.y, (720 - 70 - 50) * 0.5f);
    EXPECT_FLOAT_EQ(r.width, 100.0f);
    // A stretched child fills its parent less a margin; scale applies around the pivot.
    Image* fill = Make<Image>("Fill", rt->transform(), Vector2(0, 0), Vector2::zero(), Vector2::zero());
    fill->rectTransform()->Stretch();
    // On a stretched rectangle sizeDelta is added to the parent's size: 200 - 20 = 180 reference
    // pixels, 90 on screen. Halving the parent's scale below halves the child as well, to 45,
    // while the parent's centre stays where it was.
    fill->rectTransform()->sizeDelta = Vector2(-20, -20);
    EXPECT_FLOAT_EQ(fill->rectTransform()->screenRect().width, 90.0f);
    rt->transform()->SetLocalScale(Vector3(0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(fill->rectTransform()->screenRect().width, 45.0f);
    EXPECT_FLOAT_EQ(rt->screenRect().center().x, r.center().x);
    // Hits: inside and outside the scaled rectangle.
    EXPECT_EQ(world.events().RaycastAt(r.center()), fill->gameObject());
    // The point is 2 pixels inside the corner of the rectangle as it was before scaling, at (532,
    // 302). The scaled one starts at x = 555, so the hit test must use the scale, and the bare
    // canvas counts as no hit.
    EXPECT_EQ(world.events().RaycastAt(Vector2(r.x + 2, r.y + 2)), nullptr);
}

TEST_F(UiWidgets, TheTopmostWidgetGetsThePointerAndHiddenOnesNothing) {
    Button* below = Make<Button>("Below", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(400, 400));
    // Both are children of the canvas, and the later sibling lies on top. The order of these two
    // calls therefore decides who gets the tap.
    Button* above = Make<Button>("Above", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(200, 200));
    int belowClicks = 0, aboveClicks = 0;
    below->onClick.Subscribe([&] { ++belowClicks; });
    above->onClick.Subscribe([&] { ++aboveClicks; });
    Vector2 centre(320, 180);
    world.Tap(centre);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    above->gameObject()->SetActive(false);
    world.Tap(centre);
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
    // A hidden on-screen button gets nothing and lets the pointer through.
    TouchButton* control = Make<TouchButton>("Control", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(100, 100));
    int downs = 0;
    control->onDown.Subscribe([&] { ++downs; });
    control->SetVisible(false);
    world.Tap(centre);
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(belowClicks, 2);
    // Press accepts a bare name or a path and returns false for a widget that is hidden or
    // inactive, so it reaches no widget that a touch could not.
    EXPECT_FALSE(world.events().Press("Control"));
    EXPECT_FALSE(world.events().Press("Canvas/Above"));
    EXPECT_TRUE(world.events().Press("Canvas/Below"));
    EXPECT_EQ(belowClicks, 3);
}

TEST_F(UiWidgets, LeavingAHeldButtonRaisesExitAndNoClick) {
    Button* b = Make<Button>("Slot", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(200, 200));
    b->onPointerDown.Subscribe([&](const PointerEventData& e) { log.push_back("down" + std::to_string(e.pointerId)); });
    b->onPointerUp.Subscribe([&](const PointerEventData&) { log.push_back("up"); });
    b->onPointerEnter.Subscribe([&](const PointerEventData&) { log.push_back("enter"); });
    b->onPointerExit.Subscribe([&](const PointerEventData& e) { log.push_back("exit@" + std::to_string(int(e.position.x))); });
    b->onClick.Subscribe([&] { log.push_back("click"); });
    // The button covers x from 270 to 370 on screen. The move to 330 stays inside and raises
    // nothing; the move to 600 leaves it and raises the exit at once, with the finger still down.
    // The release outside still raises "up" on the button that was pressed, but no click.
    Down(Vector2(320, 180));
    Move(Vector2(330, 180));
    Move(Vector2(600, 180));
    Up(Vector2(600, 180));
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down0", "exit@600", "up"}));
    log.clear();
    Down(Vector2(320, 180));
    Up(Vector2(321, 181));
    // A lifted finger no longer points at anything, so the exit follows even though the release
    // was over the button. It comes after the click and carries the release position.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down0", "up", "click", "exit@321"}));
    // A button that is not interactable raises nothing.
    log.clear();
    b->interactable = false;
    world.Tap(Vector2(320, 180));
    EXPECT_TRUE(log.empty());
}

TEST_F(UiWidgets, TogglesChangeWithOrWithoutNotifying) {
    Toggle* t = Make<Toggle>("Mute", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(100, 100));
    std::vector<bool> changes;
    t->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(changes.empty());
    // The silent call has already turned the toggle on, so this tap turns it off. That makes false
    // the first recorded change, and true comes from the last call below.
    world.Tap(Vector2(320, 180));
    EXPECT_FALSE(t->isOn());
    t->SetIsOn(false);  // no change, no event
    t->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(UiWidgets, TouchButtonsRaiseDownPressEachHeldFrameAndUp) {
    TouchButton* b = Make<TouchButton>("JumpButton", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(100, 100));
    b->onDown.Subscribe([&] { log.push_back("down"); });
    b->onPress.Subscribe([&] { log.push_back("press"); });
    b->onUp.Subscribe([&] { log.push_back("up"); });
    Vector2 c(320, 180);
    // Four frames pass here. The frame of the touch raises only "down", the two held frames one
    // "press" each, and the frame of the release only "up".
    Down(c);
    world.engine.Step();
    world.engine.Step();
    Up(c);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "press", "press", "up"}));
    // Switching it off while held lifts it at once; while off, nothing comes.
    for (bool visibleSwitch : {false, true}) {
        log.clear();
        Down(c);
        if (visibleSwitch) b->SetVisible(false); else b->SetActivated(false);
        // This frame must add no "press", and the real release after it no second "up", because
        // the switch has already ended the hold.
        world.engine.Step();
        Up(c);
        Down(c);
        Up(c);
        EXPECT_EQ(log, (std::vector<std::string>{"down", "up"})) << (visibleSwitch ? "visible" : "activated");
        // Either switch alone keeps the button dead, so both go back on before the next round.
        b->SetVisible(true);
        b->SetActivated(true);
    }
}

TEST_F(UiWidgets, JoystickMovesPerAxisAndEndsUnderBothSwitches) {
    Joystick* js = Make<Joystick>("MovementJoystick", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(200, 200));
    std::vector<Vector2> moves;
    int ends = 0;
    js->onMove.Subscribe([&](Vector2 v) { moves.push_back(v); });
    js->onMoveEnd.Subscribe([&] { ++ends; });
    Vector2 c(320, 180);  // 100 x 100 pixels on screen; the knob travels 25 pixels
    // 40 pixels is more than the 25 the knob can travel, so the value stops at a length of 1.
    Down(c + Vector2(40, 0));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], Vector2(1, 0));
    js->enableXAxis = false;
    // The offset of (10, -10) over 25 pixels of travel is (0.4, -0.4). The disabled axis reports 0
    // and leaves the other one as it was.
    Move(c + Vector2(10, -10));
    EXPECT_EQ(moves.back(), Vector2(0, -0.4f));
    world.engine.Step();  // held: a move every frame
    // One move each for the touch, the drag and the frame in which the finger rested.
    EXPECT_EQ(moves.size(), 3u);
    Up(c);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(js->value(), Vector2::zero());
    for (bool visibleSwitch : {false, true}) {
        moves.clear();
        ends = 0;
        Down(c);
        if (visibleSwitch) js->SetVisible(false); else js->SetActivated(false);
        world.engine.Step();
        Up(c);
        Down(c);
        Up(c);
        // The single move comes from the touch itself, before the switch. Switching off raises the
        // end; the release that follows must not raise it again, and the second touch must raise
        // nothing.
        EXPECT_EQ(moves.size(), 1u);
        EXPECT_EQ(ends, 1);
        js->SetVisible(true);
        js->SetActivated(true);
    }
}

TEST_F(UiWidgets, ScrollbarSizeSetsTheFillOfItsHandle) {
    Image* frame = Make<Image>("O2Bar", canvas, Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(200, 20));
    Image* fill = Make<Image>("Fill", frame->transform(), Vector2(0, 0), Vector2::zero(), Vector2::zero());
    Scrollbar* bar = frame->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = fill->rectTransform();
    // The fill was made with zero size, so its width comes from this call alone: a quarter of 200
    // reference pixels is 50, or 25 on screen.
    bar->SetSize(0.25f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->screenRect().width, 25.0f);
    // Sizes above 1 are clamped, so the fill never grows past its frame.
    bar->SetSize(2.0f);
    EXPECT_FLOAT_EQ(bar->size(), 1.0f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->screenRect().width, 100.0f);
}

TEST_F(UiWidgets, WorldCanvasWidgetsAreHitThroughTheCamera) {
    GameObject* camObject = GameObject::Create("Camera");
    // The test does not hand this camera to the canvas; the tag is what marks it as the main one.
    camObject->tag = "MainCamera";
    camObject->transform()->SetPosition(Vector3(0, 0, -10));
    Camera* cam = camObject->AddComponent<Camera>();
    GameObject* wc = GameObject::Create("WorldCanvas");
    Canvas* c = wc->AddComponent<Canvas>();
    c->renderMode = CanvasRenderMode::WorldSpace;
    wc->GetComponent<RectTransform>()->sizeDelta = Vector2(300, 100);
    // At this scale the canvas of 300 by 100 is 3 by 1 world units. Centred on x = 2, it spans x
    // from 0.5 to 3.5.
    wc->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 1));
    wc->transform()->SetPosition(Vector3(2, 1, 0));
    // Anchored to the canvas's left edge, with its centre 50 units in, the button covers world x
    // from 0.5 to 1.5. The first tap, at x = 1, meets its centre.
    Button* left = Make<Button>("sawLeftButton", wc->transform(), Vector2(0, 0.5f), Vector2(50, 0), Vector2(100, 100));
    int clicks = 0;
    left->onClick.Subscribe([&] { ++clicks; });
    Vector3 onScreen = cam->WorldToScreenPoint(Vector3(2 - 1.0f, 1, 0));
    world.Tap(Vector2(onScreen.x, onScreen.y));
    EXPECT_EQ(clicks, 1);
    // World x = 3 is still on the canvas but beyond the button, so a hit test against the canvas
    // alone would wrongly count this tap.
    Vector3 off = cam->WorldToScreenPoint(Vector3(2 + 1.0f, 1, 0));
    world.Tap(Vector2(off.x, off.y));
    EXPECT_EQ(clicks, 1);
}

// A button whose click loads another scene, pressed by name outside a frame (as tools and tests do):
// the load waits for the click to return, so the button is not freed under its own handler.
TEST(UiPress, ASceneLoadFromAPressOutsideAFrameWaitsForTheClick) {
    // Static, so that the scene's builder and the click handler can use it without a capture,
    // which could dangle if the registration outlives the test. It keeps its contents between
    // runs, hence the clear.
    static std::vector<std::string> seen;
    seen.clear();
    SceneManager::RegisterScene("UiPressMenu", [](Scene&) {
        Transform* canvas = GameObject::Create("PressCanvas")->AddComponent<Canvas>()->transform();
        RectTransform* rt = RectTransform::Create("Go", canvas);
        rt->Place(Vector2(0.5f, 0.5f), Vector2::zero(), Vector2(100, 100));
        rt->gameObject()->AddComponent<Image>();
        Button* go = rt->gameObject()->AddComponent<Button>();
        go->onClick.Subscribe([go] {
            SceneManager::LoadScene("UiPressOther");
            // Both names are read after the load was requested. "UiPressMenu" proves that the old
            // scene is still active, and reading the button's own name needs it to be alive.
            seen.push_back(SceneManager::GetActiveScene()->name() + "/" + go->name());
        });
    });
    SceneManager::RegisterScene("UiPressOther", [](Scene&) {});
    PresentationTestEngine world(false, 640, 360);
    // Outside a frame and outside a click the load takes effect at once: the press below finds the
    // button without an engine step between them.
    SceneManager::LoadScene("UiPressMenu");
    ASSERT_TRUE(world.events().Press("PressCanvas/Go"));
    EXPECT_EQ(seen, (std::vector<std::string>{"UiPressMenu/Go"}));
    // The waiting load has run by the time Press returns, again with no engine step.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "UiPressOther");
}

}  // namespace
}  // namespace lodestar
