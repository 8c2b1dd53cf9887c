/*
 * Sends a mail with attachments over SMTP through libcurl, blocking until it is done or timed out.
 * Send works in stages: it checks the settings and the subject, reads all attachments into memory,
 * builds the MIME message and headers, sets up the encrypted connection and performs the transfer.
 * Any check that fails ends in Refuse, which logs and returns the reason, so nothing reaches the
 * network before the input has passed. SendSaveFiles is the same path with a fixed text and the
 * save files that exist.
 */
#include "platform/services/Mailer.h"

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

namespace lodestar {

namespace {
// One deleter for the three libcurl types; overloading picks the matching free function, so early
// returns in Send release everything.
struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
template <class T>
using CurlPtr = std::unique_ptr<T, CurlCleanup>;

void Append(CurlPtr<curl_slist>& list, const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    // On failure libcurl returns null and leaves the old list intact, so it is kept without the
    // new line.
    if (grown != nullptr) {
        // Growing a list that is not empty returns its old head. Without the release, reset would
        // free the very list it is about to hold.
        list.release();
        list.reset(grown);
    }
}

bool HasControlBytes(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Plain char may be signed, and then UTF-8 bytes from 0x80 up would be negative and
        // wrongly pass as below 0x20.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// A host name or an IPv4 address: nothing that could change what the server URL means.
bool PlainHost(const std::string& host) {
    // An empty host also passes, so MissingSettings has to be consulted first. The colons of an
    // IPv6 address are refused, as are slashes and "@".
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

// An address as SMTP carries it between angle brackets.
bool PlainAddress(const std::string& address) {
    // A line break here could add a header or an SMTP command, and a bracket or space could end
    // the address early.
    return !HasControlBytes(address) && address.find_first_of("<> ") == std::string::npos;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        // Two names give "a and b", three give "a, b and c".
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

bool ReadFile(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal; only a low-level read error counts as failure.
    return !in.bad();
}

// RFC 5322's date, in UTC.
std::string DateHeader() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // Fixed English names, since the header must not vary with the locale as strftime's names do.
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("Date: {}, {:02} {} {} {:02}:{:02}:{:02} +0000", kDays[utc.tm_wday], utc.tm_mday,
                       kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// The reason goes to the log as well as the caller, so text that may quote the settings must be
// masked beforehand.
Mailer::Result Refuse(Mailer::Status status, const std::string& reason) {
    Log::Warning("Mail: not sent: " + reason);
    return Mailer::Result{status, reason};
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text matches at every position, so the loop would never finish.
    if (what.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

Mailer::Config Mailer::ConfigFromSettings() {
    Config config;
    config.host = Settings::GetString("saveMailHost", "");
    config.port = Settings::GetInt("saveMailPort", 587);
    config.account = Settings::GetString("saveMailAccount", "");
    config.password = Settings::GetString("saveMailPassword", "");
    config.recipient = Settings::GetString("saveMailRecipient", "");
    config.caFile = Settings::GetString("saveMailCaFile", "");
    return config;
}

Mailer::Mailer(Config config) : config_(std::move(config)) {}

// The port is not listed because it has a default, nor the certificate file, which is optional.
std::vector<std::string> Mailer::MissingSettings() const {
    std::vector<std::string> missing;
    if (config_.host.empty()) missing.push_back("saveMailHost");
    if (config_.account.empty()) missing.push_back("saveMailAccount");
    if (config_.password.empty()) missing.push_back("saveMailPassword");
    if (config_.recipient.empty()) missing.push_back("saveMailRecipient");
    return missing;
}

// Returns an empty string when all is in order. It does not report empty values, so Send calls it
// after MissingSettings.
std::string Mailer::SettingsProblem() const {
    if (!PlainHost(config_.host)) return "saveMailHost must be a host name or an IPv4 address";
    if (config_.port < 1 || config_.port > 65535) return "saveMailPort must be a port number, 1 to 65535";
    if (!PlainAddress(config_.account)) return "saveMailAccount must be a plain mail address";
    if (!PlainAddress(config_.recipient)) return "saveMailRecipient must be a plain mail address";
    // With an error code the file test returns false instead of throwing, and the path is then
    // reported as missing.
    std::error_code ec;
    if (!config_.caFile.empty() && !std::filesystem::is_regular_file(config_.caFile, ec))
        return "the certificate file of saveMailCaFile is missing";
    return "";
}

// The server's and the library's messages may quote what we sent them.
std::string Mailer::Masked(std::string text) const {
    ReplaceAll(text, config_.password, "(password)");
    // The account goes before the host: an address may contain the host name, and masking that
    // first would break the match and leave the rest of the address readable.
    ReplaceAll(text, config_.account, "(account)");
    ReplaceAll(text, config_.host, "(mail host)");
    return text;
}

Mailer::Result Mailer::Send(const std::string& subject, const std::string& body,
                            const std::vector<std::filesystem::path>& attachments) const {
    const std::vector<std::string> missing = MissingSettings();
    if (!missing.empty())
        return Refuse(Status::NotConfigured, "the mailer is not configured: " + Join(missing) +
                                                 (missing.size() == 1 ? " is" : " are") + " not set in " +
                                                 Settings::file().string());
    if (const std::string problem = SettingsProblem(); !problem.empty()) return Refuse(Status::Failed, problem);
    if (HasControlBytes(subject)) return Refuse(Status::Failed, "the subject holds a line break or control byte");

    // Everything is read before connecting, so one unreadable file stops the mail instead of
    // leaving it incomplete.
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::filesystem::path& file : attachments) {
        std::string bytes;
        if (!ReadFile(file, bytes)) return Refuse(Status::Failed, "cannot read " + file.filename().string());
        files.emplace_back(file.filename().string(), std::move(bytes));
    }

    static std::once_flag curlStarted;
    // The global setup must run once per process before handles are made; call_once holds even if
    // two threads send at the same time.
    std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CurlPtr<CURL> curl(curl_easy_init());
    if (!curl) return Refuse(Status::Failed, "the mail library cannot start");
    CURL* c = curl.get();

    // Declared after the handle and so destroyed before it, but still alive during the transfer,
    // which reads from it.
    CurlPtr<curl_mime> mime(curl_mime_init(c));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    // The explicit size lets the text hold zero bytes, and libcurl takes its own copy.
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Mail servers may accept only 7-bit text in short lines; this encoding provides both while
    // plain text stays legible.
    curl_mime_encoder(text, "quoted-printable");
    for (const auto& [name, bytes] : files) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_data(part, bytes.data(), bytes.size());
        curl_mime_filename(part, name.c_str());
        curl_mime_type(part, "application/octet-stream");
        // Save files are binary, and base64 carries arbitrary bytes through a text protocol.
        curl_mime_encoder(part, "base64");
    }

    // libcurl keeps only pointers to these lists, so they must live until the transfer has ended.
    CurlPtr<curl_slist> headers, recipients;
    Append(headers, DateHeader());
    Append(headers, "From: " + config_.account);
    Append(headers, "To: " + config_.recipient);
    Append(headers, "Subject: " + subject);
    // The envelope address decides the delivery; the To header above is only what the reader sees.
    Append(recipients, "<" + config_.recipient + ">");
    const std::string url = fmt::format("smtp://{}:{}", config_.host, config_.port);
    const std::string sender = "<" + config_.account + ">";
    const std::string caFile = config_.caFile.string();
    char error[CURL_ERROR_SIZE] = "";

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Limits the handle to SMTP, whatever the URL might say.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS or nothing, TLS 1.2 at least, chain and host name checked.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a file of its own the connection uses libcurl's default certificate store.
    if (!caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, config_.account.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, config_.password.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, sender.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    // The send runs on the main thread: it must end, whatever the server does.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, config_.connectTimeoutSeconds);
    // This limits the whole operation, connecting included, not just the time after it.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, config_.transferTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    Log::Info(fmt::format("Mail: sending {} attachment{}", files.size(), files.size() == 1 ? "" : "s"));
    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        std::string reason = curl_easy_strerror(code);
        // The buffer holds the detailed message, which can quote the server, so it is masked; the
        // general text before it is fixed by the library.
        if (error[0] != '\0') reason += " (" + Masked(error) + ")";
        return Refuse(Status::Failed, reason);
    }
    Log::Info("Mail: sent");
    return Result{Status::Sent, ""};
}

// Tries 22 names: for each of three slots one main file and six level files, then the global one.
// Those not present are left out, so the order is stable but the count varies.
std::vector<std::filesystem::path> Mailer::SaveFileAttachments(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= 3; ++slot) {
        names.push_back(fmt::format("SG{}.dat", slot));
        for (int level = 0; level <= 5; ++level) names.push_back(fmt::format("SG{}L{}.dat", slot, level));
    }
    names.push_back("global.dat");
    std::vector<std::filesystem::path> present;
    for (const std::string& name : names) {
        std::error_code ec;
        // The save store's own existence test for a whole file.
        if (std::filesystem::is_regular_file(dataDir / name, ec)) present.push_back(dataDir / name);
    }
    return present;
}

// With no save files present the mail still goes out, with the body alone.
Mailer::Result Mailer::SendSaveFiles(const std::filesystem::path& dataDir) const {
    return Send(kSaveFilesSubject, kSaveFilesBody, SaveFileAttachments(dataDir));
}

}  // namespace lodestar
