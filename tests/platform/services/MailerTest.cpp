/*
 * Tests the mailer from its settings to delivery: which settings it refuses, which save files it
 * picks, how long a silent server can hold it, and what a real local SMTP server receives. The
 * last suite shares one SmtpTestServer and compares its JSON records of messages and logins with
 * what was sent. Outcomes are judged by the status, the reason and the captured log. Fixtures that
 * use Settings set a temporary config folder before reloading, and reset it before reloading
 * again.
 */
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/services/Mailer.h"
#include "platform/services/Settings.h"
#include "platform/services/SmtpTestServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lodestar {
namespace {

// The test server is started with this account and password, and Configured uses the same pair, so
// a login is accepted unless a case changes one of them.
constexpr const char* kAccount = "miner@lodestar.test";
constexpr const char* kPassword = "pick-axe-7319";
constexpr const char* kRecipient = "keeper@lodestar.test";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the
// mailer can read the file at once.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Writes two lowercase digits for each byte, high half first, to compare with the hex text in the
// server's records: 0x4F becomes 4f. Reading the bytes as unsigned char matters, because a
// negative char from 0x80 up would index before the digit table.
std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0x0F];
    }
    return out;
}

// Every byte value, at lengths around base64's 3-byte groups and 57-byte lines.
std::string SaveBytes(size_t length, unsigned seed) {
    std::string bytes(length, '\0');
    // The i >> 8 term moves the pattern on by one every 256 bytes, so neighbouring blocks differ
    // and a lost or swapped block shows. With seed 1, byte 0 is 31, while byte 256 is (1792 + 31 +
    // 1) & 0xFF = 32.
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + seed * 31 + (i >> 8)) & 0xFF);
    return bytes;
}

// Drops the folder but keeps the order, since the order of the listing is part of what is
// compared.
std::vector<std::string> Names(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.filename().string());
    return names;
}

// No line of the log names what D37 keeps out of it.
void ExpectNoSecretLogged(const LogCapture& log, const Mailer::Config& config) {
    for (const LogEntry& entry : log.entries()) {
        // An empty string is found in any text at position 0, so the config passed in must have
        // all three fields filled.
        for (const std::string& secret : {config.password, config.account, config.host})
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << "logged: " << entry.text;
    }
}

// Gives a config with every required setting filled in, from which a case changes what it needs.
// The port and the CA file keep their defaults, so a case that talks to a server must set them
// itself.
Mailer::Config Configured() {
    Mailer::Config config;
    config.host = "127.0.0.1";
    config.account = kAccount;
    config.password = kPassword;
    config.recipient = kRecipient;
    config.connectTimeoutSeconds = 5;
    config.transferTimeoutSeconds = 10;
    return config;
}

class ServicesMailerSettings : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetConfigDir(config.path());
        Settings::Reload();
    }
    void TearDown() override {
        // The path is reset before the reload, so that Settings reads the usual folder again. The
        // temporary one still exists here, as members are destroyed after TearDown.
        Paths::Reset();
        Settings::Reload();
    }
    TemporaryFolder config{"lodestar-mail-config"};
};

TEST_F(ServicesMailerSettings, OffUntilConfiguredAndSaysWhatIsMissing) {
    Mailer::Config defaults = Mailer::ConfigFromSettings();
    // 587 is the standard port for mail submission, so a player need not set it.
    EXPECT_EQ(defaults.port, 587);
    EXPECT_TRUE(defaults.host.empty() && defaults.account.empty() && defaults.password.empty() &&
                defaults.recipient.empty() && defaults.caFile.empty());

    LogCapture log;
    Mailer::Result result = Mailer(defaults).SendSaveFiles(config.path());
    EXPECT_EQ(result.status, Mailer::Status::NotConfigured);
    EXPECT_FALSE(result.sent());
    // Four missing names are joined into one sentence ending in "are not set"; the single missing
    // name further down expects "is not set".
    EXPECT_EQ(result.reason, "the mailer is not configured: saveMailHost, saveMailAccount, saveMailPassword and "
                             "saveMailRecipient are not set in " + Settings::file().string());
    EXPECT_TRUE(log.Contains("Mail: not sent: " + result.reason));

    Settings::SetString("saveMailHost", "smtp.lodestar.test");
    Settings::SetInt("saveMailPort", 2525);
    Settings::SetString("saveMailAccount", kAccount);
    Settings::SetString("saveMailRecipient", kRecipient);
    Settings::SetString("saveMailCaFile", "/etc/lodestar/mail-ca.pem");
    // The config is returned by value, so the new settings are seen through a second call and not
    // in defaults.
    Mailer::Config partial = Mailer::ConfigFromSettings();
    EXPECT_EQ(partial.port, 2525);
    EXPECT_EQ(partial.caFile, "/etc/lodestar/mail-ca.pem");
    // The port has a default and the CA file is optional, so neither counts as missing; the
    // password is the one setting still to be filled in.
    EXPECT_EQ(Mailer(partial).MissingSettings(), std::vector<std::string>{"saveMailPassword"});
    result = Mailer(partial).Send("Test Mail", "", {});
    EXPECT_EQ(result.status, Mailer::Status::NotConfigured);
    EXPECT_NE(result.reason.find("saveMailPassword is not set"), std::string::npos) << result.reason;
}

// Each row spoils one field of a complete config and expects the reason to name that setting. The
// status is Failed and not NotConfigured, because the value is there but cannot be used.
TEST(ServicesMailer, SettingsThatCouldChangeTheConversationAreRefused) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer.
        void (*change)(Mailer::Config&);
        const char* reason;
    };
    // Ports 0 and 65536 sit just outside the valid range of 1 to 65535. The account with a line
    // break holds a whole RCPT command, which would add a recipient if it were written into the
    // SMTP dialogue as it stands.
    const Case cases[] = {
        {"host with a path", [](Mailer::Config& c) { c.host = "mail.test/other"; }, "saveMailHost"},
        {"host with a user", [](Mailer::Config& c) { c.host = "someone@mail.test"; }, "saveMailHost"},
        {"port 0", [](Mailer::Config& c) { c.port = 0; }, "saveMailPort"},
        {"port 65536", [](Mailer::Config& c) { c.port = 65536; }, "saveMailPort"},
        {"account with a line break", [](Mailer::Config& c) { c.account = "a@b.test\r\nRCPT TO:<x@y.test>"; },
         "saveMailAccount"},
        {"recipient in brackets", [](Mailer::Config& c) { c.recipient = "<x@y.test>"; }, "saveMailRecipient"},
        {"missing CA file", [](Mailer::Config& c) { c.caFile = "/nonexistent/lodestar-ca.pem"; }, "saveMailCaFile"},
    };
    for (const Case& c : cases) {
        Mailer::Config config = Configured();
        c.change(config);
        Mailer::Result result = Mailer(config).Send("Test Mail", "body", {});
        EXPECT_EQ(result.status, Mailer::Status::Failed) << c.what;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.what << ": " << result.reason;
    }
    // The reason gives the file's name without its folder.
    Mailer::Result unreadable = Mailer(Configured()).Send("Test Mail", "", {"/nonexistent/SG1.dat"});
    EXPECT_EQ(unreadable.status, Mailer::Status::Failed);
    EXPECT_EQ(unreadable.reason, "cannot read SG1.dat");
    // A line break in the subject would end that header and begin another, here a Bcc, so the mail
    // is refused.
    EXPECT_EQ(Mailer(Configured()).Send("Test\r\nBcc: x@y.test", "", {}).status, Mailer::Status::Failed);
}

TEST(ServicesMailer, SaveFilesAreListedSlotBySlotThenTheGlobalFile) {
    struct Case {
        std::vector<std::string> present;
        std::vector<std::string> listed;
    };
    // Builds all 22 names in the expected order: for each of the 3 slots its own file and 6 level
    // files, then the global file.
    std::vector<std::string> everything;
    for (int slot = 1; slot <= 3; ++slot) {
        everything.push_back("SG" + std::to_string(slot) + ".dat");
        for (int level = 0; level <= 5; ++level)
            everything.push_back("SG" + std::to_string(slot) + "L" + std::to_string(level) + ".dat");
    }
    everything.push_back("global.dat");
    const Case cases[] = {
        {{}, {}},
        // Only slot 2 played, in worlds 0 and 3.
        {{"global.dat", "SG2L3.dat", "SG2.dat", "SG2L0.dat"}, {"SG2.dat", "SG2L0.dat", "SG2L3.dat", "global.dat"}},
        // A level file is sent even without its slot file; other files of the folder never are.
        {{"SG3L5.dat", "SG1L6.dat", "SG4.dat", "analytics.jsonl", "settings.json", "SG1.dat.tmp"}, {"SG3L5.dat"}},
        {everything, everything},
    };
    // The files are created in the order of present, which for slot 2 differs from the order of
    // listed, so the listing cannot simply follow creation.
    for (const Case& c : cases) {
        TemporaryFolder data("lodestar-mail-data");
        for (const std::string& name : c.present) WriteBytes(data.path() / name, "x");
        std::vector<std::filesystem::path> listed = Mailer::SaveFileAttachments(data.path());
        EXPECT_EQ(Names(listed), c.listed);
        // The listing holds full paths, which can be opened from any working directory.
        for (const auto& file : listed) EXPECT_EQ(file.parent_path(), data.path());
    }
    // A folder that happens to carry a save file's name is not a save file.
    TemporaryFolder data("lodestar-mail-data");
    // The name matches a save file exactly, so the file type must be checked as well as the name.
    std::filesystem::create_directory(data.path() / "SG1.dat");
    EXPECT_TRUE(Mailer::SaveFileAttachments(data.path()).empty());
}

TEST(ServicesMailer, AServerThatNeverAnswersCannotHoldTheGameLong) {
    // A loopback port that takes the connection into its backlog and then says nothing.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    // The zeroed address asks for port 0, which lets the kernel pick a free one. This call reads
    // the choice back, and ntohs below turns it into host byte order for the config.
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);

    Mailer::Config config = Configured();
    config.port = ntohs(address.sin_port);
    // The kernel completes the TCP handshake for a listening socket without an accept, so the
    // mailer connects and then waits for a greeting that does not come. Both limits are cut to 1
    // second, so whichever applies ends the wait soon.
    config.connectTimeoutSeconds = 1;
    config.transferTimeoutSeconds = 1;
    const auto started = std::chrono::steady_clock::now();
    Mailer::Result result = Mailer(config).Send("Test Mail", "body", {});
    const auto waited = std::chrono::steady_clock::now() - started;
    ::close(silent);
    EXPECT_EQ(result.status, Mailer::Status::Failed);
    EXPECT_NE(result.reason.find("Timeout"), std::string::npos) << result.reason;
    // The two limits add up to 2 seconds; the wide margin keeps a busy machine from failing the
    // case.
    EXPECT_LT(waited, std::chrono::seconds(10));
}

// Against the real server: one started for the whole suite, so every case pays for one start-up.
class ServicesMailerSmtp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new SmtpTestServer(kAccount, kPassword); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the case's body, so no case runs against
        // a server that did not start. TearDown still runs.
        ASSERT_TRUE(server->error().empty()) << server->error();
        Paths::SetConfigDir(config.path());
        Settings::Reload();
    }
    void TearDown() override {
        Paths::Reset();
        Settings::Reload();
    }
    // Adds up all four listeners, so a mail that reached the wrong one is noticed too.
    size_t MessagesEverywhere() const {
        size_t count = 0;
        for (const char* listener : {"tls", "plain", "other_ca", "wrong_name"})
            count += server->Messages(listener).size();
        return count;
    }

    static SmtpTestServer* server;
    // Both folders are new for each case, while the server and its records last for the whole
    // suite.
    TemporaryFolder config{"lodestar-mail-config"};
    TemporaryFolder data{"lodestar-mail-data"};
};
SmtpTestServer* ServicesMailerSmtp::server = nullptr;

TEST_F(ServicesMailerSmtp, SaveFilesArriveOverTlsInOrderAndIntact) {
    // The rows stand in the order the mailer must send them, so row i is compared with attachment
    // i. 57 bytes fill exactly one base64 line of 76 characters, 58 spill into a second, and 1
    // byte needs two padding characters.
    const std::vector<std::pair<std::string, std::string>> saves = {
        {"SG1.dat", SaveBytes(4099, 1)}, {"SG1L0.dat", SaveBytes(57, 2)}, {"SG1L4.dat", SaveBytes(1, 3)},
        {"SG3.dat", SaveBytes(58, 4)},   {"SG3L5.dat", SaveBytes(120000, 5)}, {"global.dat", SaveBytes(256, 6)}};
    for (const auto& [name, bytes] : saves) WriteBytes(data.path() / name, bytes);
    // This file must stay out of the mail; the attachment count below, equal to the number of
    // saves, proves it.
    WriteBytes(data.path() / "analytics.jsonl", "{}\n");

    // Configured the way a player does it: settings.json in the run's folder.
    Settings::SetString("saveMailHost", "127.0.0.1");
    Settings::SetInt("saveMailPort", server->port("tls"));
    Settings::SetString("saveMailAccount", kAccount);
    Settings::SetString("saveMailPassword", kPassword);
    Settings::SetString("saveMailRecipient", kRecipient);
    Settings::SetString("saveMailCaFile", server->caFile().string());
    // Saving and then reloading makes the values pass through the file, so the config is built
    // from what was written and not from memory.
    ASSERT_TRUE(Settings::Save());
    Settings::Reload();
    const Mailer::Config settings = Mailer::ConfigFromSettings();

    LogCapture log;
    Mailer::Result result = Mailer(settings).SendSaveFiles(data.path());
    ASSERT_TRUE(result.sent()) << result.reason;
    EXPECT_EQ(result.status, Mailer::Status::Sent);
    EXPECT_TRUE(result.reason.empty());

    const std::vector<nlohmann::json> messages = server->Messages("tls");
    // The server's records add up over the suite. A count of one holds because the other case of
    // this suite delivers nothing.
    ASSERT_EQ(messages.size(), 1u);
    const nlohmann::json& mail = messages[0];
    // Searching back from position 0 tests for a prefix, so TLSv1.2 and TLSv1.3 both pass.
    EXPECT_EQ(mail["tls"].get<std::string>().rfind("TLSv1.", 0), 0u) << mail["tls"];
    EXPECT_TRUE(mail["authenticated"].get<bool>());
    // SMTP carries addresses twice, in the envelope commands and in the message headers, and the
    // two can differ, so both are checked.
    EXPECT_EQ(mail["mail_from"], kAccount);
    EXPECT_EQ(mail["rcpt_tos"], nlohmann::json::array({kRecipient}));
    EXPECT_EQ(mail["from"], kAccount);
    EXPECT_EQ(mail["to"], kRecipient);
    EXPECT_EQ(mail["subject"], "Test Mail");
    EXPECT_EQ(mail["body"], "This is for testing SMTP mail from GMAIL");
    EXPECT_FALSE(mail["date"].is_null());
    ASSERT_EQ(mail["attachments"].size(), saves.size());
    for (size_t i = 0; i < saves.size(); ++i) {
        const nlohmann::json& part = mail["attachments"][i];
        EXPECT_EQ(part["name"], saves[i].first);
        EXPECT_EQ(part["type"], "application/octet-stream");
        EXPECT_EQ(part["encoding"], "base64");
        // The comparison sits inside EXPECT_TRUE so that a mismatch prints the file's name and not
        // up to 240000 hex digits.
        EXPECT_TRUE(part["hex"] == Hex(ReadBytes(data.path() / saves[i].first))) << saves[i].first << " differs";
    }
    const std::vector<nlohmann::json> logins = server->LoginAttempts("tls");
    // The refused password case also logs in on this listener, so this count relies on that case
    // running later.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0]["tls"].get<bool>());
    EXPECT_TRUE(logins[0]["accepted"].get<bool>());
    EXPECT_TRUE(log.Contains("Mail: sending 6 attachments"));
    EXPECT_TRUE(log.Contains("Mail: sent"));
    ExpectNoSecretLogged(log, settings);
}

TEST_F(ServicesMailerSmtp, UncheckedOrRefusedServersGetNothing) {
    struct Case {
        const char* what;
        const char* listener;
        bool trustTestCa;
        const char* password;
        const char* reason;
        // Whether the server sees a login: only once the line is encrypted and verified.
        bool loginReachesServer;
    };
    // Rows that trust the test CA leave one thing wrong with the server or the password. The row
    // on "tls" that does not trust it meets a good listener whose CA the system store does not
    // know.
    const Case cases[] = {
        {"no STARTTLS offered", "plain", true, kPassword, "STARTTLS", false},
        {"certificate from another CA", "other_ca", true, kPassword, "unable to get local issuer certificate", false},
        {"certificate for another host name", "wrong_name", true, kPassword, "subject name matches target host name", false},
        {"test CA unknown to the system store", "tls", false, kPassword, "unable to get local issuer certificate",
         false},
        {"refused password", "tls", true, "not-the-pick-axe", "Login denied", true},
    };
    for (const Case& c : cases) {
        WriteBytes(data.path() / "SG1.dat", SaveBytes(100, 7));
        Mailer::Config config = Configured();
        config.port = server->port(c.listener);
        config.password = c.password;
        if (c.trustTestCa) config.caFile = server->caFile();
        // Earlier rows and cases leave their records on the shared server, so both counts are
        // taken before the attempt and compared afterwards.
        const size_t loginsBefore = server->LoginAttempts(c.listener).size();
        const size_t messagesBefore = MessagesEverywhere();

        LogCapture log;
        Mailer::Result result = Mailer(config).SendSaveFiles(data.path());
        EXPECT_FALSE(result.sent()) << c.what;
        EXPECT_EQ(result.status, Mailer::Status::Failed) << c.what;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << c.what << ": " << result.reason;
        EXPECT_TRUE(log.Contains("Mail: not sent: " + result.reason)) << c.what;
        EXPECT_FALSE(log.Contains("Mail: sent")) << c.what;
        EXPECT_EQ(MessagesEverywhere(), messagesBefore) << c.what;
        const std::vector<nlohmann::json> logins = server->LoginAttempts(c.listener);
        // This must be an ASSERT, since back() on an empty list below would be undefined. Attempts
        // are kept oldest first, so back() is the one just made.
        ASSERT_EQ(logins.size(), loginsBefore + (c.loginReachesServer ? 1 : 0)) << c.what;
        if (c.loginReachesServer) {
            EXPECT_TRUE(logins.back()["tls"].get<bool>()) << c.what;
            EXPECT_FALSE(logins.back()["accepted"].get<bool>()) << c.what;
        }
        ExpectNoSecretLogged(log, config);
    }
}

}  // namespace
}  // namespace lodestar
