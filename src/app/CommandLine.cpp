#include "app/CommandLine.h"

#include "platform/core/NumberText.h"

namespace lodestar {

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size() && cl.error.empty(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                cl.error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--frames") {
            if (const std::string* v = value()) {
                std::optional<long> n = NumberText::Read<long>(*v);
                if (!n || *n < 0)
                    cl.error = "--frames needs a whole number of frames, not '" + *v + "'";
                else
                    cl.frames = n;
            }
        } else if (a == "--data-dir") {
            if (const std::string* v = value()) cl.dataDir = *v;
        } else if (a == "--scene") {
            if (const std::string* v = value()) cl.scene = *v;
        } else if (a == "--screenshot") {
            if (const std::string* v = value()) cl.screenshot = *v;
        } else if (a == "--script") {
            if (const std::string* v = value()) cl.script = *v;
        } else {
            cl.error = "unknown option '" + a + "'";
        }
    }
    return cl;
}

std::string CommandLine::Usage() {
    return "Usage: lodestar [options]\n"
           "  --help              show this text\n"
           "  --headless          run without a window or sound device\n"
           "  --frames N          run N frames, then exit\n"
           "  --data-dir DIR      keep saved games and service files in DIR\n"
           "                      (default: $XDG_DATA_HOME/lodestar or ~/.local/share/lodestar)\n"
           "  --scene NAME        start in the named scene (default: 00_IntroScene)\n"
           "  --screenshot FILE   write a PNG of the last frame to FILE when the run ends\n"
           "  --script FILE       play input from FILE, one event a line:\n"
           "                        FRAME key down|up NAME       e.g. 30 key down space\n"
           "                        FRAME touch down|move|up X Y  screen pixels from the bottom-left\n"
           "                        FRAME press WIDGET-PATH       e.g. 60 press ShopWindow/BuyLadderButton\n";
}

}  // namespace lodestar
