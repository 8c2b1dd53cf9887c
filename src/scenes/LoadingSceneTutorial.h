#pragma once

#include "mine/LevelPrefab.h"

namespace lodestar {

// The tutorial's prepared mine, laid out in data/tutorial_mine.txt (the mine text format) and painted
// with the brushes of the world the tutorial plays in (Mars).
class LoadingSceneTutorial {
public:
    // The four layer templates; empty templates (and one logged error) when the layout cannot be read.
    static LevelPrefab TutorialLevelPrefabs();
};

}  // namespace lodestar
