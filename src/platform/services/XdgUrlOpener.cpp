#include "platform/services/XdgUrlOpener.h"

#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace lodestar {

XdgUrlOpener::XdgUrlOpener(std::string program) : program_(std::move(program)) {}

bool XdgUrlOpener::Launch(const std::string& url) {
    std::string program = program_, link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    // The opener starts with default signal handling and nothing blocked, whatever the game set up.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        Log::Error("URL opener: cannot start " + PrintableText::Of(program_) + ": " + std::strerror(error));
        return false;
    }
    Log::Info("URL opener: opening " + url);
    // Reaped on the side, so an opener that waits for its browser never holds up the game.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace lodestar
