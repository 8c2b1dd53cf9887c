#pragma once

#include "platform/core/Color.h"
#include "platform/core/Color32.h"
#include "platform/core/Vector2.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace lodestar {

class RenderBackend;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// How a text is drawn. Sizes are in screen pixels.
struct TextStyle {
    int size = 16;
    bool bold = false;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Break lines at the width of the rectangle (explicit newlines always break).
    bool wrap = false;
    // Drawn smaller, down to half the size, where the text would not fit the rectangle: no word wider
    // than it, no lines below it. For captions whose translations run long.
    bool shrinkToFit = false;
    int outline = 0;
    Color outlineColor = Color::black();
    bool shadow = false;
    Vector2 shadowOffset{1.0f, -1.0f};
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.6f};
};

// Renders strings with SDL2_ttf (DejaVu Sans, or the setting "fontPath") into textures of their colour
// and keeps them: a string is rendered once and reused until it goes unused for a while.
class TextCache {
public:
    struct Entry {
        std::unique_ptr<Texture> texture;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };

    explicit TextCache(RenderBackend& backend);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // A picture of the text in the colour's red, green and blue (its alpha is left to the drawing, so
    // fading texts reuse it); with outline > 0, the picture of its outline (outline pixels wider on each
    // side). None for an empty text or when no font can be loaded.
    const Entry* Get(const std::string& text, int size, bool bold, int outline, int wrapWidth, TextAnchor alignment,
                     Color32 colour = Color32(255, 255, 255, 255));
    // Width and height in pixels of the text as Get would draw it.
    Vector2 Measure(const std::string& text, int size, bool bold, int wrapWidth);
    // The largest size from size down to half of it at which the text fits a box of width by height
    // pixels (with an outline of that many pixels); half the size when none does.
    int FittingSize(const std::string& text, int size, bool bold, int outline, bool wrap, int width, int height);
    // Drops strings that have not been drawn for a few seconds.
    void EndFrame();
    size_t size() const { return entries_.size(); }

    static std::string FontPath(bool bold);

private:
    TTF_Font* FontFor(int size, bool bold, int outline);

    using Key = std::tuple<std::string, int, bool, int, int, int, uint32_t>;
    RenderBackend& backend_;
    std::map<Key, Entry> entries_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool, int, bool, int, int>, int> fittingSizes_;
    uint64_t frame_ = 0;
    bool fontMissingLogged_ = false;
};

}  // namespace lodestar
