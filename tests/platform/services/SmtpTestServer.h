#pragma once

#include "platform/core/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lodestar {

// The local SMTP server of smtp_test_server.py (python3-aiosmtpd under /usr/bin/python3), started on
// free loopback ports and stopped when this goes; its certificates and received mail live in a
// temporary folder removed with it. Listeners: "tls" (STARTTLS required, certificate from caFile()),
// "plain" (no STARTTLS), "other_ca" (certificate from another CA), "wrong_name" (certificate for
// another host). Each accepts only the given login and password.
class SmtpTestServer {
public:
    SmtpTestServer(const std::string& login, const std::string& password);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    // Why the server is not running; empty while it is.
    const std::string& error() const { return error_; }
    int port(const std::string& listener) const;
    std::filesystem::path caFile() const;
    // The messages the listener took, oldest first.
    std::vector<nlohmann::json> Messages(const std::string& listener) const;
    // Its login attempts, oldest first (login, accepted, over TLS; never the password).
    std::vector<nlohmann::json> LoginAttempts(const std::string& listener) const;

private:
    void Start(const std::string& login, const std::string& password);
    void Stop();

    TemporaryFolder folder_{"lodestar-smtp"};
    pid_t pid_ = -1;
    int input_ = -1;
    nlohmann::json ready_;
    std::string error_;
};

}  // namespace lodestar
