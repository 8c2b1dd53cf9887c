/*
 * Turns strings into textures with SDL_ttf and keeps them for reuse, together with the opened
 * fonts and the results of size fitting. Get looks a string up by its text, style, wrapping and
 * colour, and renders and uploads it on a miss. Measure and FittingSize use the same fonts, and
 * wrapped or multi-line text is measured through Get. EndFrame advances the frame counter that
 * stamps entries and drops stale ones, while fonts stay open until the destructor.
 */
#include "platform/render/TextCache.h"

#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/render/RenderBackend.h"
#include "platform/services/Settings.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace lodestar {

namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Strings unused this many frames are dropped.
constexpr uint64_t kKeepFrames = 300;

int WrapAlign(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}
}  // namespace

TextCache::TextCache(RenderBackend& backend) : backend_(backend) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
}

TextCache::~TextCache() {
    entries_.clear();
    for (auto& [key, font] : fonts_)
        if (font != nullptr) TTF_CloseFont(font);
    fonts_.clear();
}

std::string TextCache::FontPath(bool bold) {
    std::string regular = Settings::GetString("fontPath", kDefaultFont);
    if (!bold) return regular;
    std::filesystem::path p(regular);
    // DejaVuSans.ttf becomes DejaVuSans-Bold.ttf in the same folder; if that file does not exist,
    // the regular font is used.
    std::filesystem::path boldPath = p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
    std::error_code ec;
    return std::filesystem::exists(boldPath, ec) ? boldPath.string() : regular;
}

TTF_Font* TextCache::FontFor(int size, bool bold, int outline) {
    auto key = std::make_tuple(size, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::string path = FontPath(bold);
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (font == nullptr) {
        if (!fontMissingLogged_) Log::Error("Cannot load the font " + path + ": " + TTF_GetError());
        fontMissingLogged_ = true;
    } else {
        // Without a separate bold file SDL_ttf thickens the regular glyphs itself.
        if (bold && path == FontPath(false)) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A failed load is stored as null too, so the file is not tried again on every call.
    fonts_[key] = font;
    return font;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int size, bool bold, int outline, int wrapWidth,
                                       TextAnchor alignment, Color32 colour) {
    if (text.empty() || size <= 0) return nullptr;
    // Alignment matters only with several lines. Using 0 for a single line lets all anchors share
    // one entry.
    int align = wrapWidth > 0 || text.find('\n') != std::string::npos ? WrapAlign(alignment) : 0;
    // Alpha is left out of the key, so requests that differ only in opacity share a texture.
    uint32_t rgb = (uint32_t(colour.r) << 16) | (uint32_t(colour.g) << 8) | colour.b;
    Key key{text, size, bold, outline, wrapWidth, align, rgb};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // The entry exists before rendering, so a failure leaves it without a texture and later calls
    // return null without retrying until it is dropped.
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    TTF_Font* font = FontFor(size, bold, outline);
    if (font == nullptr) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
        // Alignment is state of the font, which other strings share, so it is set before each
        // wrapped rendering.
        TTF_SetFontWrappedAlign(font, align);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapWidth)));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (surface == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return nullptr;
    Bitmap image(rgba->w, rgba->h);
    // Only the coverage in the fourth byte is kept, and the requested colour replaces the white.
    // Rows advance by pitch because SDL may pad them beyond four bytes per pixel.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            image.pixels()[static_cast<size_t>(y) * rgba->w + x] = Color32(colour.r, colour.g, colour.b, row[x * 4 + 3]);
    }
    SDL_FreeSurface(rgba);
    entry.width = image.width();
    entry.height = image.height();
    entry.texture = backend_.CreateTexture(image);
    return entry.texture ? &entry : nullptr;
}

Vector2 TextCache::Measure(const std::string& text, int size, bool bold, int wrapWidth) {
    if (text.empty()) return {0.0f, 0.0f};
    TTF_Font* font = FontFor(size, bold, 0);
    if (font == nullptr) return {0.0f, 0.0f};
    // A single line is measured from font metrics alone, without making a texture.
    if (wrapWidth <= 0 && text.find('\n') == std::string::npos) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // Line breaks are known only after rendering, so this fills the cache as a side effect.
    // Alignment does not change the size, hence the fixed anchor.
    const Entry* e = Get(text, size, bold, 0, wrapWidth, TextAnchor::UpperLeft);
    return e != nullptr ? Vector2(static_cast<float>(e->width), static_cast<float>(e->height)) : Vector2();
}

int TextCache::FittingSize(const std::string& text, int size, bool bold, int outline, bool wrap, int width, int height) {
    auto key = std::make_tuple(text, size, bold, outline, wrap, width, height);
    if (auto found = fittingSizes_.find(key); found != fittingSizes_.end()) return found->second;
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The lower limit is returned without being tested: for size 20 the loop tries 20 down to 11
    // and otherwise settles on 10, even if the text overflows.
    const int smallest = std::max(1, size / 2);
    int fitting = smallest;
    for (int s = size; s > smallest; --s) {
        bool fits = true;
        // Each word must fit by itself, so wrapping need not split one. Measure ignores the
        // outline, so both sides are added here: with outline 2 and width 100, a word may take 96.
        for (const std::string& word : words) fits = fits && Measure(word, s, bold, 0).x + 2 * outline <= width;
        Vector2 whole = Measure(text, s, bold, wrap ? width : 0);
        // Wrapped text is checked by height only, as its width is already bounded by the wrapping.
        fits = fits && whole.y + 2 * outline <= height && (wrap || whole.x + 2 * outline <= width);
        if (fits) {
            fitting = s;
            break;
        }
    }
    // Only the shown captions are kept; a cache of every text ever fitted is not needed.
    if (fittingSizes_.size() > 4096) fittingSizes_.clear();
    fittingSizes_[key] = fitting;
    return fitting;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // The sweep runs every 60 frames, so an entry last used at frame 10 survives frame 300, at age
    // 290, and goes at frame 360.
    std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace lodestar
