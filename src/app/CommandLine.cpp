#include "app/CommandLine.h"

#include "platform/core/CommandOptions.h"
#include "platform/core/NumberText.h"
#include "platform/core/PrintableText.h"

namespace lodestar {

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    CommandOptions options(args);
    while (options.Next()) {
        if (options.Is("--headless")) {
            cl.headless = true;
        } else if (options.Is("--frames")) {
            if (std::optional<std::string> v = options.Value()) {
                std::optional<long> n = NumberText::Read<long>(*v);
                if (!n || *n < 0)
                    options.Fail("--frames needs a whole number of frames, not '" + PrintableText::Of(*v) + "'");
                else
                    cl.frames = n;
            }
        } else if (options.Is("--data-dir")) {
            cl.dataDir = options.Value().value_or("");
            // An empty folder name would quietly mean the player's own folders.
            if (cl.dataDir.empty()) options.Fail("--data-dir needs a folder");
        } else if (options.Is("--scene")) {
            cl.scene = options.Value().value_or(cl.scene);
        } else if (options.Is("--screenshot")) {
            cl.screenshot = options.Value().value_or("");
        } else if (options.Is("--script")) {
            cl.script = options.Value().value_or("");
        } else {
            options.Unknown();
        }
    }
    cl.help = options.helpWanted();
    cl.error = options.error();
    return cl;
}

std::string CommandLine::Usage() {
    return "Usage: lodestar [options]\n"
           "  --help, -h          show this text\n"
           "  --headless          run without a window or sound device\n"
           "  --frames N          run N frames, then exit (without it the game runs until closed,\n"
           "                      or until Ctrl-C or SIGTERM, at 60 frames a second)\n"
           "  --data-dir DIR      keep saved games, service files and settings.json in DIR\n"
           "                      (default: saves in $XDG_DATA_HOME/lodestar or ~/.local/share/lodestar,\n"
           "                      settings in $XDG_CONFIG_HOME/lodestar or ~/.config/lodestar)\n"
           "  --scene NAME        start in the named scene (default: 00_IntroScene; ArtGallery shows the art)\n"
           "  --screenshot FILE   write a PNG of the last frame to FILE when the run ends\n"
           "  --script FILE       play input from FILE, one event a line:\n"
           "                        FRAME key down|up NAME       e.g. 30 key down space\n"
           "                        FRAME touch down|move|up X Y  screen pixels from the bottom-left\n"
           "                        FRAME press WIDGET-PATH       e.g. 60 press Canvas/NextWorldButton\n"
           "                                                      (a button of the ArtGallery scene)\n"
           "The game's tables are read from $LODESTAR_DATA when it is set.\n";
}

}  // namespace lodestar
