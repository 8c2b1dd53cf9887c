#pragma once

namespace lodestar {

class StarSystemManager;

// The galaxy scene "04_GalaxyScene" and the star-system scene "05_StarSystemScene".
class StarMapScenes {
public:
    // The manager that carries the chosen star's planets across scene loads; the first one made in a
    // run is kept, so any scene may add it.
    static StarSystemManager* AddStarSystemManager();
};

}  // namespace lodestar
