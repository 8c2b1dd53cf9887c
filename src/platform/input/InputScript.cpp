/*
 * Turns script text into events grouped by frame, so playback can fetch one frame's events with a
 * single lookup. Load reads the file and hands its text to Parse, which takes a line at a time and
 * gives up at the first bad one, returning no partial script. Error text is built in two layers:
 * Parse names the line and Load puts the path in front. Frames may appear in any order in the
 * text, while events sharing a frame keep their order.
 */
#include "platform/input/InputScript.h"

#include "platform/core/NumberText.h"
#include "platform/core/PrintableText.h"
#include "platform/core/TextFile.h"

#include <sstream>

namespace lodestar {

namespace {
bool ParseFloat(const std::string& s, float& out) {
    std::optional<float> v = NumberText::Read<float>(s);
    // On failure out keeps its old value.
    if (!v) return false;
    out = *v;
    return true;
}

std::string Trim(const std::string& s) {
    // Stripping the carriage return lets files with Windows line endings parse like any others.
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string frameText, verb, what;
        words >> frameText >> verb;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why + " (\"" + PrintableText::Of(line) + "\")";
            return std::nullopt;
        };
        // Text that is not a number becomes 0 and so fails the same test as a frame below 1.
        const int frame = NumberText::Read<int>(frameText).value_or(0);
        if (frame < 1) return fail("a line starts with a frame number from 1");
        Event e;
        e.frame = frame;
        e.line = lineNo;
        if (verb == "key") {
            words >> what;
            std::string name;
            // Taking the rest of the line keeps names of several words whole: "5 key down right
            // shift" leaves "right shift" after trimming.
            std::getline(words, name);
            name = Trim(name);
            auto key = KeyCodes::Parse(name);
            if (what != "down" && what != "up") return fail("key needs down or up");
            if (!key) return fail("unknown key '" + PrintableText::Of(name) + "'");
            e.kind = what == "down" ? Kind::KeyDown : Kind::KeyUp;
            e.key = *key;
        } else if (verb == "touch") {
            std::string xs, ys, rest;
            words >> what >> xs >> ys >> rest;
            if (what == "down") e.kind = Kind::TouchDown;
            else if (what == "move") e.kind = Kind::TouchMove;
            else if (what == "up") e.kind = Kind::TouchUp;
            else return fail("touch needs down, move or up");
            // The fourth word, rest, exists only to catch extra text, so "3 touch down 10 20 30"
            // is rejected.
            if (!ParseFloat(xs, e.position.x) || !ParseFloat(ys, e.position.y) || !rest.empty())
                return fail("touch needs two numbers X Y");
        } else if (verb == "press") {
            std::string path;
            // The path runs to the end of the line and may hold spaces; a # there is part of it,
            // since comments are recognised only at the start of a line.
            std::getline(words, path);
            e.kind = Kind::Press;
            e.widget = Trim(path);
            if (e.widget.empty()) return fail("press needs a widget path");
        } else if (verb == "screenshot") {
            std::string file;
            std::getline(words, file);
            e.kind = Kind::Screenshot;
            e.file = Trim(file);
            if (e.file.empty()) return fail("screenshot needs a file name");
        } else {
            return fail("unknown event '" + PrintableText::Of(verb) + "'");
        }
        // Grouping by frame here is what lets lines for frame 9 come before lines for frame 2.
        script.byFrame_[frame].push_back(e);
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::optional<std::string> text = TextFile::Read(path);
    if (!text) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    auto script = Parse(*text, error);
    if (!script) error = path.string() + ", " + error;
    return script;
}

const std::vector<InputScript::Event>& InputScript::EventsAt(int frame) const {
    // A shared empty list gives frames without events something lasting to refer to. Otherwise the
    // reference points into this script and is good only while it lives.
    static const std::vector<Event> none;
    auto it = byFrame_.find(frame);
    return it == byFrame_.end() ? none : it->second;
}

size_t InputScript::size() const {
    size_t n = 0;
    // Counts events, not frames: two events on frame 1 and one on frame 8 give 3.
    for (const auto& [f, events] : byFrame_) n += events.size();
    return n;
}

}  // namespace lodestar
