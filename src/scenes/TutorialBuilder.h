#pragma once

namespace lodestar {

class UIManager_Tutorial;

// The tutorial's objects in the level: the manager with its two tip canvases (tips placed in the
// tutorial mine, tips on the screen) and the tap-or-joystick question, and the tip volumes laid over
// the tutorial mine (data/tutorial_mine.txt) along its road: walk, the store and the stations, dig,
// a ladder, the jetpack and hovering, the hill and the rocket. Outside the tutorial every one of them
// removes itself at its start. The question's answers are TutorialControlsPopup/TapButton and
// TutorialControlsPopup/JoystickButton.
class TutorialBuilder {
public:
    static UIManager_Tutorial* AddTo();
};

}  // namespace lodestar
