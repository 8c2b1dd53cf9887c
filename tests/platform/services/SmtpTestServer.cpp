/*
 * Runs a Python SMTP server as a child process and reads back what it recorded. The constructor
 * calls Start, which spawns the child on two pipes and waits for one JSON line with its ports and
 * CA file; a failure is kept in error_ and followed by Stop. The other methods answer from that
 * line and from files under folder_. Stop can run twice, after a failed start and again in the
 * destructor, so it resets input_ and pid_.
 */
#include "platform/services/SmtpTestServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program. It hands the parent's environment on to the child.
extern char** environ;

namespace lodestar {

namespace {
constexpr const char* kPython = "/usr/bin/python3";
// The build defines the directory as a string literal, which the compiler joins to the rest of the
// path.
constexpr const char* kScript = LODESTAR_TEST_DIR "/platform/services/smtp_test_server.py";
// The server gives up by itself after this, should the test never stop it.
constexpr const char* kLifetimeSeconds = "120";
constexpr auto kStartLimit = std::chrono::seconds(30);
constexpr auto kStopLimit = std::chrono::seconds(5);

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

SmtpTestServer::SmtpTestServer(const std::string& login, const std::string& password) {
    if (folder_.path().empty())
        error_ = "cannot make a temporary folder for the SMTP test server";
    else
        Start(login, password);
    // The child may still be running here, when its line came too late or could not be used, so it
    // has to be ended. The message in error_ stays.
    if (!error_.empty()) Stop();
}

SmtpTestServer::~SmtpTestServer() { Stop(); }

void SmtpTestServer::Start(const std::string& login, const std::string& password) {
    int toServer[2], fromServer[2];
    // Close-on-exec keeps the raw pipe ends out of the child, while the copies made by dup2 as its
    // input and output survive. Otherwise the child would hold the write end of its own input and
    // would not see it close in Stop.
    if (::pipe2(toServer, O_CLOEXEC) != 0 || ::pipe2(fromServer, O_CLOEXEC) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    const std::string errFile = (folder_.path() / "server.err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
    // Standard output is kept for the JSON line, so errors go to a file, which is quoted if the
    // child stops early.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The -I option runs Python isolated, so PYTHON variables and the user's own packages cannot
    // change the server.
    std::vector<std::string> args{kPython,  "-I", kScript, "--workdir", folder_.path().string(), "--login",
                                  login,    "--password", password, "--lifetime", kLifetimeSeconds};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toServer[0]);
    ::close(fromServer[1]);
    input_ = toServer[1];
    // posix_spawn returns its error number and need not set errno. On failure pid_ has no defined
    // value, so it is reset before Stop looks at it.
    if (spawned != 0) {
        pid_ = -1;
        ::close(fromServer[0]);
        error_ = std::string("cannot start ") + kPython + " (" + std::strerror(spawned) +
                 "): the mailer test needs Debian's python3 and python3-aiosmtpd; run scripts/setup";
        return;
    }

    // The server's one line: its ports and CA file, once every listener is up.
    std::string line;
    const auto giveUp = std::chrono::steady_clock::now() + kStartLimit;
    while (line.find('\n') == std::string::npos) {
        // Worked out anew on each round, so a line that arrives in pieces still shares one limit
        // of 30 seconds.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
        pollfd fd{fromServer[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            error_ = "the SMTP test server did not start in time";
            break;
        }
        char buffer[512];
        const ssize_t got = ::read(fromServer[0], buffer, sizeof buffer);
        // Zero means the child closed its output, normally by ending. This can be seen because the
        // parent closed its own copy of that write end above.
        if (got <= 0) {
            error_ = "the SMTP test server stopped: " + ReadText(errFile);
            break;
        }
        line.append(buffer, static_cast<size_t>(got));
    }
    ::close(fromServer[0]);
    if (!error_.empty()) return;
    // The last argument turns exceptions off, so bad text gives a discarded value, which the next
    // line reports.
    ready_ = nlohmann::json::parse(line, nullptr, false);
    if (ready_.is_discarded() || !ready_.contains("ports")) error_ = "the SMTP test server said: " + line;
}

void SmtpTestServer::Stop() {
    // Its input closing is the server's signal to end.
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    if (pid_ <= 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + kStopLimit;
    // With WNOHANG the call returns 0 while the child runs. Once the limit has passed the child is
    // killed, and the blocking wait collects it so that no zombie stays behind.
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
}

int SmtpTestServer::port(const std::string& listener) const {
    // Gives 0 for an unknown listener name, or when the server did not announce its ports.
    return ready_.contains("ports") ? ready_["ports"].value(listener, 0) : 0;
}

std::filesystem::path SmtpTestServer::caFile() const {
    return ready_.is_object() ? ready_.value("ca", "") : std::string();
}

std::vector<nlohmann::json> SmtpTestServer::Messages(const std::string& listener) const {
    std::vector<nlohmann::json> messages;
    for (int n = 1;; ++n) {
        // Messages are numbered from 1 without gaps, so the first missing number ends the list.
        // Counting also keeps 10 after 9, which sorting by name would not.
        const std::filesystem::path file = folder_.path() / listener / (std::to_string(n) + ".json");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) break;
        messages.push_back(nlohmann::json::parse(ReadText(file), nullptr, false));
    }
    return messages;
}

std::vector<nlohmann::json> SmtpTestServer::LoginAttempts(const std::string& listener) const {
    std::vector<nlohmann::json> attempts;
    std::ifstream in(folder_.path() / listener / "auth.jsonl");
    // Each line is one JSON object. If the file does not exist the list is empty, which reads as
    // no attempts.
    for (std::string line; std::getline(in, line);) attempts.push_back(nlohmann::json::parse(line, nullptr, false));
    return attempts;
}

}  // namespace lodestar
