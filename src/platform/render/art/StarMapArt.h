#pragma once

namespace lodestar {

class ArtLibrary;

// The star map: a star as white light, so each star's tint gives its colour.
class StarMapArt {
public:
    static void Paint(ArtLibrary& art);
};

}  // namespace lodestar
