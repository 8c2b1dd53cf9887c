#pragma once

#include "platform/core/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace lodestar {

struct ProgramRun {
    // The exit status; -1 when the program did not exit by itself.
    int status = -1;
    std::string out, err;
};

// Runs a built program (the game or a tool) as a user would: its own arguments, no shell between,
// standard output and error kept. Variables in `environment` are set for it; an empty value unsets one.
class ProgramRunner {
public:
    using Environment = std::map<std::string, std::string>;

    static std::string Binary(const std::string& name) { return LODESTAR_BINARY_DIR "/" + name; }

    // `program` is a path, or the name of a program in the build tree.
    void Start(const std::string& program, const std::vector<std::string>& args, const Environment& environment = {}) {
        ASSERT_FALSE(folder_.path().empty());
        const std::string path = program.find('/') == std::string::npos ? Binary(program) : program;
        const std::string out = (folder_.path() / "out").string(), err = (folder_.path() / "err").string();
        // Everything is prepared before the fork: the child only redirects and starts the program.
        std::vector<std::string> variables;
        for (char** v = environ; *v != nullptr; ++v) {
            const std::string variable = *v;
            if (environment.count(variable.substr(0, variable.find('='))) == 0) variables.push_back(variable);
        }
        for (const auto& [name, value] : environment)
            if (!value.empty()) variables.push_back(name + "=" + value);
        std::vector<char*> envp, argv{const_cast<char*>(path.c_str())};
        for (std::string& v : variables) envp.push_back(v.data());
        envp.push_back(nullptr);
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_TRUE(outFd >= 0 && errFd >= 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(outFd, 1);
            ::dup2(errFd, 2);
            ::execve(path.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(outFd);
        ::close(errFd);
        ASSERT_GT(pid_, 0);
    }

    // Waits for the started program; one that has not ended after a minute is killed.
    ProgramRun Wait() {
        ProgramRun run;
        int raw = 0;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(pid_, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > give_up) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &raw, 0);
                ADD_FAILURE() << "the program did not end";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Read(folder_.path() / "out");
        run.err = Read(folder_.path() / "err");
        pid_ = -1;
        return run;
    }

    ProgramRun Run(const std::string& program, const std::vector<std::string>& args,
                   const Environment& environment = {}) {
        Start(program, args, environment);
        return Wait();
    }

    // True once the started program handles `signal` itself (it has set up its handler).
    bool WaitUntilItCatches(int signal) {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < give_up) {
            std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
            for (std::string line; std::getline(status, line);)
                if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1)
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void Signal(int signal) { ::kill(pid_, signal); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    TemporaryFolder folder_{"lodestar-run"};
    pid_t pid_ = -1;
};

}  // namespace lodestar
