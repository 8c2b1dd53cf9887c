/*
 * Turns the argument list into a filled CommandLine and supplies the help text. Parse takes the
 * options one at a time and checks each value as it comes, then checks combinations once
 * everything has been read, so the order of the flags does not matter. Problems end up as text in
 * the error field rather than as exceptions. Other fields may already be filled when that happens,
 * so a caller has to look at help and error before using the rest.
 */
#include "app/CommandLine.h"

#include "platform/core/CommandOptions.h"
#include "platform/core/NumberText.h"
#include "platform/core/PrintableText.h"

namespace lodestar {

namespace {

// The option's value as a whole number from `low` to `high`; none, with the reading stopped, otherwise.
std::optional<long long> WholeNumber(CommandOptions& options, const std::string& option, long long low,
                                     long long high, const std::string& what) {
    std::optional<std::string> v = options.Value();
    if (!v) return std::nullopt;
    std::optional<long long> n = NumberText::Read<long long>(*v);
    // Both ends are allowed: with 1 to 3, a 3 passes and a 4 fails. Text that is not a number gets
    // the same message as a number out of range.
    if (!n || *n < low || *n > high) {
        options.Fail(option + " needs " + what + ", not '" + PrintableText::Of(*v) + "'");
        return std::nullopt;
    }
    return n;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine cl;
    CommandOptions options(args);
    // The scene and the slot have defaults, so their values cannot show whether the flag was
    // given. These two remember it for the combination checks below.
    bool sceneChosen = false, slotChosen = false;
    while (options.Next()) {
        if (options.Is("--headless")) {
            cl.headless = true;
        } else if (options.Is("--frames")) {
            if (std::optional<std::string> v = options.Value()) {
                std::optional<long> n = NumberText::Read<long>(*v);
                // Zero is accepted and means that no frame is run, while leaving the option out
                // keeps the field unset, which means no limit.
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
            // Without a value the default scene stays. The name is not checked here; main compares
            // it with the registered scenes.
            cl.scene = options.Value().value_or(cl.scene);
            sceneChosen = true;
        } else if (options.Is("--level")) {
            // A refused value leaves the level unset. World 0 still counts as chosen, because
            // PlaysALevel asks whether there is a value, not whether it is non-zero.
            if (auto n = WholeNumber(options, "--level", 0, 5, "a world from 0 (Meteor) to 5 (Mars)"))
                cl.level = static_cast<int>(*n);
        } else if (options.Is("--tutorial")) {
            cl.tutorial = true;
        } else if (options.Is("--slot")) {
            if (auto n = WholeNumber(options, "--slot", 1, 3, "a save slot from 1 to 3")) cl.slot = static_cast<int>(*n);
            // Set even when the number was refused, so it records only that the flag appeared.
            slotChosen = true;
        } else if (options.Is("--seed")) {
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (auto n = WholeNumber(options, "--seed", 0, UINT32_MAX, "a whole number from 0 to 4294967295"))
                cl.seed = static_cast<uint32_t>(*n);
        } else if (options.Is("--screenshot")) {
            // An empty name is the same as not asking for a screenshot, since main tests for
            // emptiness.
            cl.screenshot = options.Value().value_or("");
        } else if (options.Is("--script")) {
            cl.script = options.Value().value_or("");
        } else {
            options.Unknown();
        }
    }
    // No branch above handles --help or -h; the options reader keeps track of that request itself.
    cl.help = options.helpWanted();
    cl.error = options.error();
    // An error from a single option is kept, and a request for help skips these checks.
    if (cl.error.empty() && !cl.help) {
        // This pair is ruled out first, so the next message can name whichever one of the two
        // flags was given. The last check goes by the flag, not its value: --slot 1 alone is
        // refused although 1 is the default.
        if (cl.level && cl.tutorial)
            cl.error = "--level and --tutorial cannot be used together";
        else if (cl.PlaysALevel() && sceneChosen)
            cl.error = std::string(cl.level ? "--level" : "--tutorial") + " starts at " + kLoadingScene +
                       "; leave out --scene";
        else if (slotChosen && !cl.PlaysALevel())
            cl.error = "--slot goes with --level or --tutorial";
    }
    // Done after the checks and whatever their outcome, so --level 1 replaces the default
    // 00_IntroScene with 03_LoadingScene.
    if (cl.PlaysALevel()) cl.scene = kLoadingScene;
    return cl;
}

// main prints this to stdout for help and to stderr after an error message. The ranges and
// defaults are written out by hand, so a change to the limits in Parse or to the defaults in
// CommandLine must be repeated here.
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
           "  --level N           play world N (0 Meteor, 1 Moon, 2 Star, 3 Ice, 4 Cheese, 5 Mars): start at\n"
           "                      its loading scene as the level select does\n"
           "  --tutorial          play the tutorial (on Mars) in the same way\n"
           "  --slot N            the save slot (1 to 3, default 1) for --level or --tutorial\n"
           "  --seed N            seed the random generator once at start-up, so a run plays the same\n"
           "                      every time (without it nothing is seeded)\n"
           "  --screenshot FILE   write a PNG of the last frame to FILE when the run ends\n"
           "  --script FILE       play input from FILE, one event a line:\n"
           "                        FRAME key down|up NAME       e.g. 30 key down space\n"
           "                        FRAME touch down|move|up X Y  screen pixels from the bottom-left\n"
           "                        FRAME press WIDGET-PATH       e.g. 60 press Canvas/NextWorldButton\n"
           "                                                      (a button of the ArtGallery scene)\n"
           "                        FRAME screenshot FILE         a PNG of that frame, written once it is drawn\n"
           "The game's tables are read from $LODESTAR_DATA when it is set.\n";
}

}  // namespace lodestar
