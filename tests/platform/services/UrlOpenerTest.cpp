/*
 * Checks the two halves of handing a link to the outside world: escaping free text so that it can
 * sit inside a URL, and opening a finished URL. Opening is tested first with a recorder registered
 * as the engine's UrlOpener, which keeps the accepted links in a list, and then with the desktop
 * opener, which starts a program and hands it the link. In that last test a small shell script
 * takes the program's place.
 */
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/services/MyEscapeURL.h"
#include "platform/services/UrlOpenRecorder.h"
#include "platform/services/XdgUrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace lodestar {
namespace {

TEST(ServicesMyEscapeURL, PercentEncodesAllButUnreservedAndSpacesBecomePercent20) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works on UTF-8 bytes, so "ü" gives two escapes, %C3%BC. A percent sign is escaped
    // like other reserved characters: "%20" comes out as "%2520", so text must pass through
    // exactly once.
    const Case cases[] = {
        {"", ""},
        {"Help!", "Help%21"},
        {"Comments, Feedback, Bug Reports, or anything else you want to talk about.\r\n",
         "Comments%2C%20Feedback%2C%20Bug%20Reports%2C%20or%20anything%20else%20you%20want%20to%20talk%20about.%0D%0A"},
        {"AZaz09-._~", "AZaz09-._~"},
        // A "+" of the text stays a plus sign for the mail client.
        {"1+1 = 2", "1%2B1%20%3D%202"},
        {"a&b=c?d#e/f:g@h", "a%26b%3Dc%3Fd%23e%2Ff%3Ag%40h"},
        {"%20", "%2520"},
        {"Grüße, ¿qué?", "Gr%C3%BC%C3%9Fe%2C%20%C2%BFqu%C3%A9%3F"},
    };
    for (const Case& c : cases) {
        const std::string escaped = MyEscapeURL(c.text);
        EXPECT_EQ(escaped, c.escaped) << c.text;
        // Form encoding writes a space as "+", which a mail client would show as a plus sign.
        // These two checks hold whatever the table says.
        EXPECT_EQ(escaped.find('+'), std::string::npos) << c.text;
        EXPECT_EQ(escaped.find(' '), std::string::npos) << c.text;
    }
}

TEST(ServicesUrlOpener, OnlyWebAndMailLinksInUrlCharactersAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/lodestar", true},
        {"http://example.org/a?b=c&d=e#f", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"mailto:help@lodestar.test?subject=Help%21&body=Comments%2C%20Feedback", true},
        {"https://example.org/a;b,c'(d)*$!~", true},
        {"", false},
        {"https://", false},
        {"mailto:", false},
        {"file:///home/miner/.ssh/id_rsa", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"./xdg-open", false},
        {"--help", false},
        {" https://example.org/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm", false},
        {"https://example.org/\"quoted\"", false},
        {"https://example.org/`id`", false},
        {"https://example.org/a|b", false},
        {"https://example.org/grüße", false},
    };
    Engine engine;
    // Registered under the base type, so that UrlOpener::Current() finds the recorder instead of
    // the desktop opener. The engine owns it; the pointer is good only while the engine lives.
    auto* recorder = engine.Add<UrlOpener>(std::make_unique<UrlOpenRecorder>());
    ASSERT_EQ(&UrlOpener::Current(), recorder);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // A new capture for each link. IsAllowed and Open both run inside it, yet a refused link
        // may warn once in total.
        LogCapture log;
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.opened) << c.url;
        EXPECT_EQ(UrlOpener::Current().Open(c.url), c.opened) << c.url;
        if (c.opened) expected.push_back(c.url);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.opened ? 0 : 1) << c.url;
    }
    EXPECT_EQ(recorder->opened, expected);

    LogCapture log;
    // The line break must reach the log as a backslash and an "n", so that a refused link cannot
    // begin a log line of its own.
    UrlOpener::Current().Open("file:///etc/passwd\n");
    EXPECT_EQ(log.Lines(LogLevel::Warning),
              std::vector<std::string>{"URL opener: refused \"file:///etc/passwd\\n\": only http, https and mailto "
                                       "links written in URL characters are opened"});
}

TEST(ServicesUrlOpener, TheDesktopOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
    Engine engine;
    EXPECT_NE(dynamic_cast<XdgUrlOpener*>(&UrlOpener::Current()), nullptr);

    // A stand-in for xdg-open that writes down its arguments, one a line.
    TemporaryFolder folder("lodestar-url");
    const std::filesystem::path program = folder.path() / "xdg-open";
    const std::filesystem::path written = folder.path() / "arguments";
    // The script writes the argument count and the arguments to a ".part" file and then renames
    // it. The wait below looks only for the final name, so it cannot read a half-written file.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << written.string() << ".part'\nmv '"
                           << written.string() << ".part' '" << written.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    // Each of these characters is allowed in a link, but a shell would act on several of them: ";"
    // and "&" end a command, "$(id)" runs one.
    const std::string url = "https://example.org/a;b&c=$(id)'x'?q=1*2#top";
    XdgUrlOpener opener(program.string());
    LogCapture log;
    ASSERT_TRUE(opener.Open(url));
    // The program may still be running when Open returns, so the test polls for its output and
    // gives up after ten seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(written) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(written);
    std::stringstream arguments;
    arguments << in.rdbuf();
    // The leading 1 is the script's argument count; a link split in two would give 2.
    EXPECT_EQ(arguments.str(), "1\n" + url + "\n");
    EXPECT_TRUE(log.Contains("URL opener: opening " + url));

    // A program that cannot be started makes Open return false. The capture also covers the
    // successful call, so that one must have logged no error.
    XdgUrlOpener missing((folder.path() / "no-such-opener").string());
    EXPECT_FALSE(missing.Open(url));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace lodestar
