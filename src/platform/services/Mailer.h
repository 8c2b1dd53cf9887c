#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lodestar {

// Sends mail with file attachments over SMTP (libcurl). The connection must be upgraded with STARTTLS
// and the server's certificate chain and host name must check out, or nothing is sent: the password
// never crosses a clear or unverified line. A send holds the caller until it is done, bounded by the
// connect and transfer time limits.
//
// Nothing is built in: the settings saveMailHost, saveMailPort (587), saveMailAccount (the user name,
// also the sender), saveMailPassword, saveMailRecipient and, for a private server, saveMailCaFile (a
// PEM file trusted in place of the system's certificate store). Without them a send is refused as not
// configured. The host, account and password are never logged or shown: the mail library's messages,
// which may quote them, are masked.
class Mailer {
public:
    struct Config {
        std::string host;
        int port = 587;
        std::string account;
        std::string password;
        std::string recipient;
        // Empty: the system's certificate store.
        std::filesystem::path caFile;
        long connectTimeoutSeconds = 10;
        long transferTimeoutSeconds = 60;
    };

    enum class Status { Sent, NotConfigured, Failed };

    struct Result {
        Status status = Status::Failed;
        // Why it was not sent, fit to log and to show; empty once sent.
        std::string reason;
        bool sent() const { return status == Status::Sent; }
    };

    // The save-file mail's fixed texts.
    static constexpr const char* kSaveFilesSubject = "Test Mail";
    static constexpr const char* kSaveFilesBody = "This is for testing SMTP mail from GMAIL";

    static Config ConfigFromSettings();

    explicit Mailer(Config config);

    // The settings a send needs that are not set, by name; empty once configured.
    std::vector<std::string> MissingSettings() const;

    // One message to the recipient: the body as text, then the files in the given order, each under
    // its own file name (base64).
    Result Send(const std::string& subject, const std::string& body,
                const std::vector<std::filesystem::path>& attachments) const;

    // The save files in `dataDir`, each only if present, in the order the mail carries them: every
    // slot file followed by its level files (SG1.dat, SG1L0.dat ... SG1L5.dat, SG2.dat, ...), then
    // global.dat.
    static std::vector<std::filesystem::path> SaveFileAttachments(const std::filesystem::path& dataDir);

    // The save files of `dataDir` with the fixed subject and body.
    Result SendSaveFiles(const std::filesystem::path& dataDir) const;

private:
    std::string SettingsProblem() const;
    std::string Masked(std::string text) const;

    Config config_;
};

}  // namespace lodestar
