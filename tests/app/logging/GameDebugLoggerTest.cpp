/*
 * Checks how the game's logger turns errors into records, renders them as JSON and sends them. The
 * fixture fixes the wall clock, the memory figure and the build kind, and supplies a fake source
 * for the library version and the reaction to server errors. A record takes most facts when it is
 * made, while the library version is read when it is rendered. Requests land in the fake client's
 * list and stay open until a test completes them, so overlapping sends can be arranged by hand.
 */
#include "app/logging/DebugLogger.h"

#include "app/logging/GameLogForm.h"
#include "app/logging/IGameRequestSource.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/logging/DebugLoggerTestSupport.h"
#include "core/logging/LogTag.h"
#include "core/logging/RequestView.h"
#include "core/logging/Syslog.h"
#include "core/utils/InternetChecker.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/json/Value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::debugging {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Without a value in libraryVersion it reports no version, which is also its initial state. Error
// codes are collected in the order they arrive.
class FakeGameRequestSource : public IGameRequestSource {
public:
    std::optional<std::string> GetCurrentVersionForLog() const override { return libraryVersion; }
    void GetOnServerErrorAction(const std::string& errorCode) override {
        errorCodes.push_back(errorCode);
    }

    std::optional<std::string> libraryVersion;
    std::vector<std::string> errorCodes;
};

// The game's logger with the memory figure and the build kind fixed.
class FixedLogger : public DebugLogger {
public:
    // 300 MiB, that is 300 * 1024 * 1024 = 314572800 bytes, the figure the records are expected to
    // carry.
    std::uint64_t memory = 300ull * 1024 * 1024;
    // When set, the timer sends nothing; a forced record still goes out.
    bool developmentBuild = false;

protected:
    std::uint64_t UsedMemory() const override { return memory; }
    bool IsDevelopmentBuild() const override { return developmentBuild; }
};

class GameDebugLoggerTest : public testsupport_core::DebugLoggerTestBase {
protected:
    void SetUp() override {
        DebugLoggerTestBase::SetUp();
        // This fixes the wall clock, seen in a record as clientStamp. Elapsed time is separate and
        // is moved with clock().Advance.
        engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
            std::chrono::system_clock::time_point(std::chrono::seconds(1715947439))));
        logger = MakeLogger<FixedLogger>();
        source = std::make_shared<FakeGameRequestSource>();
        logger->SetGameRequestSource(source);
    }

    // Renders anew on each call, so the same record can give another document once the request
    // source has changed.
    static json::Value Document(const GameLogForm& record) { return json::Parse(record.ToJson()); }

    FixedLogger* logger = nullptr;
    std::shared_ptr<FakeGameRequestSource> source;
};

TEST_F(GameDebugLoggerTest, TheLogFacadesTimePrefixIsStrippedFromTheErrorText) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A bracket pair at the very start is removed, whatever it holds, along with one following
    // space at most: two spaces leave one. Text stays whole if nothing would remain, as with
    // "[tag] ", or if the bracket is not closed. A second pair such as "[Network]" is kept.
    const Case cases[] = {
        {"[7.00s] [Network] Request (3): x received error: y",
         "[Network] Request (3): x received error: y"},
        {"[]x", "x"},
        {"[tag]", "[tag]"},
        {"[tag] ", "[tag] "},
        {"[3.10s]  two spaces", " two spaces"},
        {"[unclosed", "[unclosed"},
        {"no prefix [a] b", "no prefix [a] b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(logger->PerformAddErrorMessage(c.text, "", "Error").errorMessage, c.expected);
    }
}

TEST_F(GameDebugLoggerTest, AnErrorOfTheEngineLogIsRecordedWithoutItsTimePrefix) {
    // Here the prefix comes from the log facade itself and not from a literal. The tag stays, and
    // the built string ends each message with a line break.
    clock().Advance(7.0);
    vornhald::debugging::Debug::LogError(vornhald::debugging::LogTag::Network,
                                         "Request (3): x received error: y");
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "[Network] Request (3): x received error: y\n");
}

TEST_F(GameDebugLoggerTest, ARecordCarriesTheFactsOfTheMomentItWasMade) {
    // The record copies these facts of the client's last request, so they are set before it is
    // made.
    client->last = {.web = "127.0.0.1:8443",
                    .pid = 7,
                    .method = "user.my",
                    .duration = 0.5f,
                    .generation = 3.0f};
    engine::Log::Warning("w1");
    // 12.9 seconds must give 12000: the fraction is cut before the conversion to milliseconds.
    // Rounding would give 13000.
    clock().Advance(12.9);

    const GameLogForm record = logger->PerformAddErrorMessage("[12.90s] m", "at A", "Error");
    EXPECT_EQ(record.errorMessage, "m");
    EXPECT_EQ(record.stackTrace, "at A");
    EXPECT_EQ(record.type, "Error");
    EXPECT_EQ(record.elapsedTime, 12000u) << "whole seconds";
    EXPECT_EQ(record.debugLog, "w1\n");
    EXPECT_EQ(record.platform, vornhald::device::OperatingSystem::ExternalPlatformName());
    EXPECT_TRUE(record.isOnline);
    EXPECT_EQ(record.used_memory, 314572800u);
    EXPECT_EQ(record.clientStamp, 1715947439);
    EXPECT_EQ(record.web, "127.0.0.1:8443");
    EXPECT_EQ(record.pid, 7u);
    EXPECT_EQ(record.method, "user.my");
    EXPECT_EQ(record.duration, 0.5f);
    EXPECT_EQ(record.generation, 3.0f);
    EXPECT_EQ(record.uid, "");
    EXPECT_EQ(record.level, 0u);

    vornhald::utils::InternetChecker::ToggleDebugInternetConnection();
    EXPECT_FALSE(logger->PerformAddErrorMessage("m", "", "Error").isOnline)
        << "the debug overlay's switch counts";
    // The switch is static and each call flips it, so this second call restores the connection for
    // later tests.
    vornhald::utils::InternetChecker::ToggleDebugInternetConnection();
}

TEST_F(GameDebugLoggerTest, UsedMemoryIsClampedToThirtyTwoBits) {
    struct Case {
        std::uint64_t memory;
        std::uint32_t expected;
    };
    // The cases stand on both sides of the limit. 4294967295 still fits; 4294967296 would become 0
    // if merely narrowed, and 5 GiB would become 1073741824, a believable but false figure.
    for (const Case& c : {Case{300ull << 20, 314572800u}, Case{4294967295ull, 4294967295u},
                          Case{4294967296ull, 4294967295u}, Case{5ull << 30, 4294967295u}}) {
        SCOPED_TRACE(c.memory);
        logger->memory = c.memory;
        EXPECT_EQ(logger->PerformAddErrorMessage("m", "", "Error").used_memory, c.expected);
    }
}

TEST_F(GameDebugLoggerTest, TheProcessMemoryIsMeasuredByDefault) {
    auto object = engine::GameObject::Create("Other");
    // A second logger is refused, but it still makes records.
    auto plain = object->AddComponent<DebugLogger>();
    EXPECT_GT(plain->PerformAddErrorMessage("m", "", "Error").used_memory, 0u);
}

TEST_F(GameDebugLoggerTest, TheDocumentCarriesTheLogsAndVersionsOfTheSendingTime) {
    vornhald::debugging::Syslog::LogInfo("screen Collections");
    // The address carries a session id and a signature, so the test can show that both are masked
    // before the request log enters the document.
    const vornhald::debugging::RequestView request{
        "POST", "https://game.example/api?method=user.my&sid=S3CR3T-SID&sig=S1GNATURE-9F",
        std::nullopt};
    vornhald::debugging::Syslog::LogRequest(4, &request);
    source->libraryVersion = "ab-7";
    const GameLogForm record = logger->PerformAddErrorMessage("m", "", "Error");
    // Changed between making and rendering the record, which tells the two moments apart: "ab-7"
    // in the document would mean that the version had been stored too early.
    source->libraryVersion = "ab-8";

    const std::string text = record.ToJson();
    const json::Value document = json::Parse(text);
    const json::Value& mobile = document["mobile"];
    EXPECT_EQ(mobile["build_lib"], "ab-8") << "read when the record is sent";
    EXPECT_EQ(mobile["syslog"], vornhald::debugging::Syslog::AppLog());
    EXPECT_THAT(mobile["syslog"].get<std::string>(), HasSubstr("screen Collections"));
    EXPECT_EQ(mobile["requestLog"], vornhald::debugging::Syslog::RequestsLog());
    EXPECT_THAT(mobile["requestLog"].get<std::string>(), HasSubstr("sid=***&sig=***"));
    // Searches the whole document, not just the request log, since the values could also slip in
    // through another field.
    EXPECT_THAT(text, Not(HasSubstr("S3CR3T-SID")));
    EXPECT_THAT(text, Not(HasSubstr("S1GNATURE-9F")));
    EXPECT_EQ(mobile["error"]["build_version"], vornhald::device::OperatingSystem::GameVersion());
    EXPECT_EQ(mobile["error"]["message"], "m");
    EXPECT_EQ(document["user"]["platform"],
              vornhald::device::OperatingSystem::ExternalPlatformName());
}

TEST_F(GameDebugLoggerTest, WithoutARequestControllerTheLibraryVariantIsEmpty) {
    source->libraryVersion.reset();
    const GameLogForm record = logger->PerformAddErrorMessage("m", "", "Error");
    EXPECT_EQ(Document(record)["mobile"]["build_lib"], "");
    // A source without a version and no source at all give the same empty text. The one record
    // serves for both, as it does not store the version.
    logger->SetGameRequestSource(nullptr);
    EXPECT_EQ(Document(record)["mobile"]["build_lib"], "");
}

TEST_F(GameDebugLoggerTest, AFailingLogRequestGetsTheGamesServerErrorReaction) {
    engine::Log::Error("a");
    // With an error already queued, activation sends at once; the test runs no frames before it
    // finds the first request.
    logger->ActivateAutoSync(40);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].index, "ravelmoor");
    client->Complete(0, false, "NetworkError");
    EXPECT_THAT(source->errorCodes, ElementsAre("NetworkError"));

    logger->SetGameRequestSource(nullptr);
    engine::Log::Error("b");
    // Lets one full interval pass, so that the timer sends again after the failed first request.
    RunFor(40);
    ASSERT_EQ(client->sent.size(), 2u);
    client->Complete(1, false, "6");
    EXPECT_THAT(source->errorCodes, ElementsAre("NetworkError")) << "nobody to react";
}

TEST_F(GameDebugLoggerTest, AForcedRecordGoesOutAtOnceBesideATimerSend) {
    engine::Log::Error("queued");
    logger->ActivateAutoSync(40);
    ASSERT_EQ(client->sent.size(), 1u);

    // The timer's request is still open here, so a forced record does not wait for it to finish.
    DebugLogger::ForceSendLogForm();
    ASSERT_EQ(client->sent.size(), 2u);
    const auto& forced = client->sent[1];
    EXPECT_EQ(forced.index, "ravelmoor");
    EXPECT_EQ(forced.type, "log");
    // The forced request has no error handler, so its failure cannot set off the game's reaction
    // to server errors.
    EXPECT_FALSE(forced.onServerError);
    EXPECT_EQ(json::Parse(forced.doc)["mobile"]["error"]["message"], "");
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "queued\n") << "the queues stay as they were";

    // The forced request fails first and the timer's succeeds afterwards. That "next" still goes
    // out shows that the failure did not disturb the timer's own cycle.
    client->Complete(1, false);
    client->Complete(0, true);
    engine::Log::Error("next");
    RunFor(40);
    EXPECT_EQ(SentMessages().back(), "next");
}

TEST_F(GameDebugLoggerTest, AForcedRecordGoesOutInADevelopmentBuildToo) {
    logger->developmentBuild = true;
    engine::Log::Error("queued");
    logger->ActivateAutoSync(40);
    // The queued error is held back by the build kind alone; in the other tests the same steps
    // send it at once.
    EXPECT_THAT(client->sent, IsEmpty());
    DebugLogger::ForceSendLogForm();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].type, "log");
}

TEST_F(GameDebugLoggerTest, AForcedRecordNeedsALoggerAndAServerClient) {
    // Two separate preconditions are tried in turn: first a logger without a client, then no
    // logger. Neither call may fail or send.
    logger->SetRequestClient(nullptr);
    DebugLogger::ForceSendLogForm();
    // The fixture's raw pointer is not cleared by this, so logger must not be used from here on.
    engine::Object::DestroyImmediate(logger->gameObject());
    DebugLogger::ForceSendLogForm();
    EXPECT_THAT(client->sent, IsEmpty());
}

}  // namespace
}  // namespace kestrune::debugging
