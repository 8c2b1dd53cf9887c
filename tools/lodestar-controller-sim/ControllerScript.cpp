/*
 * Turns a text of held inputs into one record per frame. Load reads the file and hands its text to
 * Parse, which expands each line into that many copies of the same inputs, so the result can be
 * indexed by frame number. Parsing stops at the first bad line, and Load puts the path before the
 * message.
 */
#include "ControllerScript.h"

#include "platform/core/NumberText.h"
#include "platform/core/PrintableText.h"
#include "platform/core/TextFile.h"

#include <sstream>

namespace lodestar {

namespace {

bool SetInput(const std::string& name, ControllerScript::Inputs& inputs) {
    if (name == "left")
        inputs.left = true;
    else if (name == "right")
        inputs.right = true;
    else if (name == "up")
        inputs.up = true;
    else if (name == "down")
        inputs.down = true;
    else if (name == "jump")
        inputs.jump = true;
    else if (name == "jetpack")
        inputs.jetpack = true;
    else if (name == "mine")
        inputs.mine = true;
    else
        return false;
    return true;
}

}  // namespace

bool ControllerScript::Parse(std::string_view text, ControllerScript& script, std::string& error) {
    // Frames from an earlier parse are dropped; after a failure the lines before the fault remain.
    script = ControllerScript();
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string count;
        // The '#' test looks only at the first word: in "5 # jump" the '#' is taken as an input
        // name and refused.
        if (!(words >> count) || count[0] == '#') continue;
        const long frames = NumberText::Read<long>(count).value_or(-1);
        // Subtracting what is already stored avoids a sum that could overflow: with 999990 frames
        // held, 10 more pass and 11 are refused.
        if (frames < 0 || frames > kMaxFrames - static_cast<long>(script.frames.size())) {
            error = "line " + std::to_string(number) + ": '" + PrintableText::Of(count) + "' is not a frame count";
            return false;
        }
        Inputs inputs;
        for (std::string name; words >> name;)
            if (!SetInput(name, inputs)) {
                error = "line " + std::to_string(number) + ": unknown input '" + PrintableText::Of(name) + "'";
                return false;
            }
        script.frames.insert(script.frames.end(), static_cast<size_t>(frames), inputs);
    }
    return true;
}

bool ControllerScript::Load(const std::string& path, ControllerScript& script, std::string& error) {
    std::optional<std::string> text = TextFile::Read(path);
    if (!text) {
        error = "cannot read " + path;
        return false;
    }
    if (Parse(*text, script, error)) return true;
    error = path + ": " + error;
    return false;
}

}  // namespace lodestar
