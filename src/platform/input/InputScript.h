#pragma once

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lodestar {

// Input played back by frame number (--script FILE). One event a line:
//   FRAME key down NAME | key up NAME        NAME as in KeyCodes ("space", "right shift", "w")
//   FRAME touch down X Y | touch move X Y | touch up X Y     screen pixels, origin bottom-left
//   FRAME press WIDGET-PATH                  presses a widget by its name path ("ShopWindow/BuyButton")
//   FRAME screenshot FILE                    writes a PNG of that frame once it is drawn
// FRAME counts from 1 like Time::frameCount. Blank lines and lines starting with # are skipped.
class InputScript {
public:
    enum class Kind { KeyDown, KeyUp, TouchDown, TouchMove, TouchUp, Press, Screenshot };
    struct Event {
        int frame = 0;
        int line = 0;
        Kind kind = Kind::KeyDown;
        KeyCode key = KeyCode::None;
        Vector2 position;
        std::string widget;
        std::filesystem::path file;
    };

    // The script, or none with error set to a message naming the line.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);

    const std::vector<Event>& EventsAt(int frame) const;
    int lastFrame() const { return byFrame_.empty() ? 0 : byFrame_.rbegin()->first; }
    size_t size() const;

private:
    std::map<int, std::vector<Event>> byFrame_;
};

}  // namespace lodestar
