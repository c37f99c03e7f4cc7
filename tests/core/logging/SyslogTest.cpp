/*
 * Checks the text of Syslog's two in-memory logs, one for application lines and one for requests,
 * and the masking of secret arguments. The logs are class-wide, so the tests that write to them
 * run their body in a fresh process and start with empty logs and default limits. SetUp fixes the
 * wall clock and moves the engine's clock on, which lets whole lines be compared, time included.
 */
#include "core/logging/Syslog.h"

#include "core/logging/FreshProcess.h"
#include "core/logging/RequestView.h"
#include "platform/engine/core/SystemClock.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport_core::RunInFreshProcess;
using vornhald::debugging::RequestView;
using vornhald::debugging::Syslog;

// Splits at newlines and leaves them out of the result. The text has to end with a newline, as the
// log lines do; an empty text gives no lines.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Local time 14:03:59 (UTC 12:03:59, two hours east), 3.456 s after start.
class SyslogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using namespace std::chrono;
        const auto now = sys_days{year{2024} / 5 / 17} + hours{12} + minutes{3} + seconds{59};
        // The source yields UTC plus an offset: 12:03:59 and two hours give the 14:03:59 seen in
        // the expected lines.
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(now, hours{2}));
        // Printed with two decimals, 3.456 becomes the 3.46s in the expected lines.
        clock().Advance(3.456);
    }

    // Holds sid and sig, whose values must be masked, between arguments that must come through
    // unchanged. The last member, the answer's text, is absent.
    RequestView post_{"POST",
                      "https://127.0.0.1:8443/ravelmoor-ot/7/user.my?format=f&sid=42&a=b&sig=0a1b",
                      std::nullopt};
};

TEST_F(SyslogTest, ApplicationLinesShowTypeTimeOfDayAndSeconds) {
    // The child process runs this test again from its start, SetUp included, so the fixed clock
    // and the fixture's members are there as well.
    RunInFreshProcess([] {
        Syslog::LogInfo("screen open");
        Syslog::LogWarning("slow");
        Syslog::LogError("broken");
        EXPECT_EQ(Syslog::AppLog(),
                  "[i] 14:03:59 [3.46s] screen open\n"
                  "[w] 14:03:59 [3.46s] slow\n"
                  "[e] 14:03:59 [3.46s] broken\n");
        EXPECT_EQ(Syslog::RequestsLog(), "");
    });
}

// There is no state before the first call, so nothing stands left of the arrow. An empty name is a
// state like the others and is logged, leaving the right side blank.
TEST_F(SyslogTest, StateLinesShowThePreviousAndTheNewState) {
    RunInFreshProcess([] {
        Syslog::LogAppState("Game");
        Syslog::LogAppState("Loading");
        Syslog::LogAppState("");
        EXPECT_THAT(LinesOf(Syslog::AppLog()),
                    testing::ElementsAre("[s] 14:03:59 [3.46s] =>Game",
                                         "[s] 14:03:59 [3.46s] Game=>Loading",
                                         "[s] 14:03:59 [3.46s] Loading=>"));
    });
}

TEST_F(SyslogTest, TheApplicationLogIsEmptiedByItsThousandthLineAndNotesIt) {
    RunInFreshProcess([] {
        // One line short of the limit, so nothing has been cleared yet.
        for (int i = 1; i <= 999; ++i) Syslog::LogInfo(std::to_string(i));
        EXPECT_EQ(LinesOf(Syslog::AppLog()).size(), 999u);
        // The thousandth line clears the log before it is written, so it survives, placed after
        // the note.
        Syslog::LogInfo("1000");
        EXPECT_THAT(LinesOf(Syslog::AppLog()),
                    testing::ElementsAre("[i] 14:03:59 [3.46s] log has been truncated",
                                         "[i] 14:03:59 [3.46s] 1000"));
        // The note counts: a later cycle holds at most 1000 lines before the next clear.
        for (int i = 1; i <= 998; ++i) Syslog::LogInfo("more");
        EXPECT_EQ(LinesOf(Syslog::AppLog()).size(), 1000u);
        Syslog::LogInfo("next");
        EXPECT_EQ(LinesOf(Syslog::AppLog()).size(), 2u);
    });
}

TEST_F(SyslogTest, TheRequestLogIsEmptiedWithoutANote) {
    RunInFreshProcess([this] {
        // Each response adds one line. The thousandth clears the 999 before it and is then
        // written, so one line remains.
        for (int i = 1; i <= 1000; ++i) Syslog::LogResponse(i, &post_, false, false);
        EXPECT_THAT(LinesOf(Syslog::RequestsLog()),
                    testing::ElementsAre("[1000] [14:03:59] [POST] [done]"));
        // The request log has its own count and its own text: clearing it puts no note in the
        // application log either.
        EXPECT_EQ(Syslog::AppLog(), "");
    });
}

TEST_F(SyslogTest, LimitsChangeOnlyToPositiveValues) {
    RunInFreshProcess([] {
        // The first number limits the application log, the second the request log.
        Syslog::UpdateLogsLimit(3, 2);
        // Zero and negative numbers leave the limits at 3 and 2, which the rest of the test shows:
        // the third application line and the second request line each set off a clear.
        Syslog::UpdateLogsLimit(0, -1);
        Syslog::LogInfo("a");
        Syslog::LogInfo("b");
        Syslog::LogInfo("c");
        EXPECT_THAT(LinesOf(Syslog::AppLog()),
                    testing::ElementsAre("[i] 14:03:59 [3.46s] log has been truncated",
                                         "[i] 14:03:59 [3.46s] c"));
        RequestView get{"GET", "u", std::nullopt};
        Syslog::LogResponse(1, &get, true, false);
        Syslog::LogResponse(2, &get, true, false);
        EXPECT_THAT(LinesOf(Syslog::RequestsLog()),
                    testing::ElementsAre("[2] [14:03:59] [GET] [error]"));
    });
}

// At this limit a single line is enough to clear the log. The note is a line too, yet it must not
// set off another clear, or it would be lost or repeat without end.
TEST_F(SyslogTest, ALimitOfOneKeepsTheNoteAndTheLatestLine) {
    RunInFreshProcess([] {
        Syslog::UpdateLogsLimit(1, 1);
        Syslog::LogInfo("a");
        Syslog::LogInfo("b");
        EXPECT_THAT(LinesOf(Syslog::AppLog()),
                    testing::ElementsAre("[i] 14:03:59 [3.46s] log has been truncated",
                                         "[i] 14:03:59 [3.46s] b"));
    });
}

TEST_F(SyslogTest, RequestLinesCarryTheFormOnlyWhenAskedAndPresent) {
    RunInFreshProcess([this] {
        const Syslog::WwwArgs args = {{"doc", "{\"a\":1}"}, {"type", "Error"}};
        const Syslog::WwwArgs none;
        const std::string head =
            "[5] [14:03:59] [POST] [https://127.0.0.1:8443/ravelmoor-ot/7/user.my?format=f&sid=***"
            "&a=b&sig=***]";
        Syslog::LogRequest(5, &post_, &args, true);
        Syslog::LogRequest(5, &post_, &args, false);
        Syslog::LogRequest(5, &post_, &none, true);
        Syslog::LogRequest(5, &post_, nullptr, true);
        // Without a request nothing is written, even with a form and details asked for: five calls
        // give the four lines expected below.
        Syslog::LogRequest(5, nullptr, &args, true);
        EXPECT_THAT(
            LinesOf(Syslog::RequestsLog()),
            testing::ElementsAre(
                head +
                    R"( [{"wwwArgs":[{"key":"doc","value":"{\"a\":1}"},{"key":"type","value":"Error"}]}])",
                head, head, head));
    });
}

TEST_F(SyslogTest, SecretFormArgumentsAreWrittenRedacted) {
    RunInFreshProcess([this] {
        // Names are compared whole: sidx begins with sid but keeps its value.
        const Syslog::WwwArgs args = {{"sid", "42"}, {"sig", "0a1b"}, {"sidx", "7"}};
        Syslog::LogRequest(1, &post_, &args, true);
        EXPECT_THAT(
            Syslog::RequestsLog(),
            testing::HasSubstr(
                R"([{"wwwArgs":[{"key":"sid","value":"***"},{"key":"sig","value":"***"},{"key":"sidx","value":"7"}]}])"));
        EXPECT_EQ(Syslog::RequestsLog().find("0a1b"), std::string::npos);
    });
}

// A value is replaced when sid or sig is the complete name of an argument after the question mark.
// An empty value is masked too, so "sid=" becomes "sid=***", while "sig" without an equals sign
// stays as it is, and so does "sid=1" in the path. An encoded argument before sig does not stop
// sig from being masked.
TEST(SyslogRedactionTest, OnlyTheValuesOfSecretQueryArgumentsAreReplaced) {
    struct Case {
        const char* url;
        const char* redacted;
    };
    const Case cases[] = {
        {"https://h/p?sid=1&sig=ab", "https://h/p?sid=***&sig=***"},
        {"https://h/p?a=1&sid=&b=2", "https://h/p?a=1&sid=***&b=2"},
        {"https://h/p?xsid=1&sidx=2&sig", "https://h/p?xsid=1&sidx=2&sig"},
        {"https://h/sid=1", "https://h/sid=1"},
        {"https://h/p?", "https://h/p?"},
        {"https://h/p?format%3D%7B%7D&authvars%3D%7B%7D&sig=9",
         "https://h/p?format%3D%7B%7D&authvars%3D%7B%7D&sig=***"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Syslog::RedactUrl(c.url), c.redacted) << c.url;
}

// With details the answer's text stands in place of the word, whether or not the call failed. An
// absent or empty answer then gives empty brackets, not "done" or "error".
TEST_F(SyslogTest, ResponseLinesShowTheAnswerOnlyWhenAsked) {
    RunInFreshProcess([] {
        struct Case {
            std::optional<std::string> body;
            bool error;
            bool details;
            const char* detail;
        };
        const Case cases[] = {
            {"{\"ok\":1}", false, false, "done"},
            {"{\"ok\":1}", true, false, "error"},
            {"{\"ok\":1}", true, true, "{\"ok\":1}"},
            {std::nullopt, false, true, ""},
            {"", true, true, ""},
        };
        std::vector<std::string> expected;
        for (const auto& c : cases) {
            RequestView get{"GET", "https://h/p?sid=1", c.body};
            Syslog::LogResponse(3, &get, c.error, c.details);
            expected.push_back(std::string("[3] [14:03:59] [GET] [") + c.detail + "]");
        }
        // Adds nothing to the expected lines, because a response without a request is not logged.
        Syslog::LogResponse(3, nullptr, false, false);
        EXPECT_EQ(LinesOf(Syslog::RequestsLog()), expected);
    });
}

}  // namespace
