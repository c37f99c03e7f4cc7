#include "core/logging/DebugLogger.h"

#include "core/logging/DebugLoggerTestSupport.h"
#include "core/logging/LogForm.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/core/Scene.h"
#include "platform/json/Value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornhald::debugging::logger {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A logger whose records hold just the text, trace and kind, with the game's limits.
class TestLogger : public DebugLogger<LogForm> {
public:
    std::string ElasticSearchDb() const override { return "test-index"; }
    std::string CurrentVersion() const override { return version; }
    LogForm PerformAddErrorMessage(const std::string& logString, const std::string& stackTrace,
                                   const std::string& type) const override {
        LogForm form;
        form.errorMessage = logString;
        form.stackTrace = stackTrace;
        form.type = type;
        return form;
    }

    std::string version = "1.2.3";
    bool developmentBuild = false;
    std::shared_ptr<std::vector<std::string>> serverErrors =
        std::make_shared<std::vector<std::string>>();

protected:
    int MaxMessageLength() const override { return 255; }
    int MaxTraceLength() const override { return 1023; }
    int MaxDebugLogCount() const override { return 20; }
    int MaxErrorLogCount() const override { return 50; }
    OnServerErrorAction OnServerError() const override {
        return [errors = serverErrors](const std::string& code) { errors->push_back(code); };
    }
    bool IsDevelopmentBuild() const override { return developmentBuild; }
};

class DebugLoggerTest : public testsupport_core::DebugLoggerTestBase {
protected:
    void SetUp() override {
        DebugLoggerTestBase::SetUp();
        logger = MakeLogger<TestLogger>();
    }

    // Lets the timer tick once more after it last ticked `period` seconds ago.
    void NextTick(double period) { RunFor(period); }

    // The error record documents' field, in sending order.
    std::vector<std::string> SentField(const char* field) const {
        std::vector<std::string> values;
        for (const auto& request : client->sent) {
            values.push_back(json::Parse(request.doc)["mobile"]["error"][field].get<std::string>());
        }
        return values;
    }

    // Ends the logger's life now, as a new run would start without it.
    void DestroyLogger() {
        engine::Object::DestroyImmediate(logger->gameObject());
        logger = nullptr;
    }

    TestLogger* logger = nullptr;
};

TEST_F(DebugLoggerTest, ErrorsAndExceptionsBecomeRecordsAndOtherLinesOrdinaryLines) {
    engine::Log::Error("e1");
    engine::Log::Write(engine::LogType::Exception, "x1", "at Foo()");
    engine::Log::Warning("w");
    engine::Log::Info("l");
    engine::Log::Write(engine::LogType::Assert, "a");
    engine::Log::Error("");
    engine::Log::Warning("");

    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "e1\nx1\n");
    EXPECT_EQ(logger->DebugMessagesBuiltString(), "w\nl\na\n");

    logger->ActivateAutoSync(10);
    client->CompleteLast(true);
    NextTick(10);
    ASSERT_EQ(client->sent.size(), 2u);
    EXPECT_EQ(client->sent[0].type, "Error");
    EXPECT_EQ(client->sent[1].type, "Exception");
    EXPECT_THAT(SentField("stack_trace"), ElementsAre("", "at Foo()"));
}

TEST_F(DebugLoggerTest, OrdinaryLinesAreCutAndOnlyTheNewestTwentyStay) {
    engine::Log::Warning(std::string(300, 'w'));
    EXPECT_EQ(logger->DebugMessagesBuiltString(), std::string(255, 'w') + "\n");

    std::string expected;
    for (int i = 1; i <= 20; ++i) {
        engine::Log::Info("line " + std::to_string(i));
        expected += "line " + std::to_string(i) + "\n";
    }
    EXPECT_EQ(logger->DebugMessagesBuiltString(), expected);
}

TEST_F(DebugLoggerTest, ErrorTracesAreCutAndOnlyTheNewestFiftyErrorsStay) {
    const std::string longText(2000, 'm');
    engine::Log::Write(engine::LogType::Error, longText, std::string(2000, 't'));
    logger->ActivateAutoSync(10);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_THAT(SentField("message"), ElementsAre(longText));
    EXPECT_THAT(SentField("stack_trace"), ElementsAre(std::string(1023, 't')));

    std::string expected;
    for (int i = 0; i < 51; ++i) {
        engine::Log::Error("error " + std::to_string(i));
        if (i > 0) expected += "error " + std::to_string(i) + "\n";
    }
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), expected);
}

TEST_F(DebugLoggerTest, OneRecordGoesOutPerTickAndNoneWhileOneIsInFlight) {
    for (const char* text : {"a", "b", "c"}) engine::Log::Error(text);
    logger->ActivateAutoSync(10);
    ASSERT_EQ(client->sent.size(), 1u) << "the first tick runs at once";
    EXPECT_EQ(client->sent[0].index, "test-index");
    EXPECT_EQ(client->sent[0].type, "Error");

    NextTick(10);
    EXPECT_EQ(client->sent.size(), 1u) << "the request is still in flight";

    client->CompleteLast(true);
    RunFor(9.5);
    EXPECT_EQ(client->sent.size(), 1u) << "nothing before the period is over";
    RunFor(0.5);
    client->CompleteLast(true);
    NextTick(10);
    EXPECT_THAT(SentMessages(), ElementsAre("a", "b", "c"));
}

TEST_F(DebugLoggerTest, EachTextIsSentOnceWhileItIsAmongTheLastFiftySent) {
    // Every tick sends what it can, and the server answers at once.
    const auto tick = [this] {
        const auto before = client->sent.size();
        NextTick(1);
        if (client->sent.size() > before) client->CompleteLast(true);
    };
    for (int i = 0; i < 10; ++i) engine::Log::Error("same");
    logger->ActivateAutoSync(1);
    client->CompleteLast(true);
    tick();
    EXPECT_THAT(SentMessages(), ElementsAre("same"));

    for (int i = 1; i < 50; ++i) engine::Log::Error("other " + std::to_string(i));
    for (int i = 1; i < 50; ++i) tick();
    ASSERT_EQ(client->sent.size(), 50u);

    engine::Log::Error("same");
    tick();
    EXPECT_EQ(client->sent.size(), 50u) << "still among the last fifty sent";

    engine::Log::Error("other 50");
    tick();
    tick();
    ASSERT_EQ(client->sent.size(), 52u);
    EXPECT_EQ(SentMessages()[50], "other 50");
    EXPECT_EQ(SentMessages()[51], "same");
}

TEST_F(DebugLoggerTest, AFailedSendIsTriedAgainAtTheNextTickAfterTheServerErrorReaction) {
    engine::Log::Error("a");
    engine::Log::Error("b");
    logger->ActivateAutoSync(5);
    client->Complete(0, false, "NetworkError");
    EXPECT_THAT(*logger->serverErrors, ElementsAre("NetworkError"));

    NextTick(5);
    client->CompleteLast(true);
    NextTick(5);
    EXPECT_THAT(SentMessages(), ElementsAre("a", "a", "b"));
}

TEST_F(DebugLoggerTest, ARequestThatCannotBeMadeIsLoggedAndTriedAgainAtTheNextTick) {
    engine::Log::Error("a");
    client->refuseWith = "no route";
    logger->ActivateAutoSync(5);
    EXPECT_THAT(client->sent, IsEmpty());
    const auto& line = logged().back();
    EXPECT_EQ(line.type, engine::LogType::Error);
    EXPECT_THAT(line.text, ::testing::EndsWith(
                               "DebugLogger: smth went wrong on logRequest send exception message: "
                               "no route"));
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "a\n" + line.text + "\n");

    client->refuseWith.reset();
    NextTick(5);
    EXPECT_THAT(SentMessages(), ElementsAre("a"));
}

TEST_F(DebugLoggerTest, WithoutAServerClientTheSendFailsTheSameWay) {
    logger->SetRequestClient(nullptr);
    engine::Log::Error("a");
    logger->ActivateAutoSync(5);
    EXPECT_THAT(logged().back().text,
                ::testing::EndsWith("exception message: no server client is set"));
}

TEST_F(DebugLoggerTest, WithoutInternetTicksPassWithoutSending) {
    engine::Log::Error("a");
    SetOnline(false);
    logger->ActivateAutoSync(5);
    NextTick(5);
    EXPECT_THAT(client->sent, IsEmpty());

    SetOnline(true);
    NextTick(5);
    EXPECT_THAT(SentMessages(), ElementsAre("a"));
}

TEST_F(DebugLoggerTest, ASecondActivationKeepsTheFirstPeriod) {
    logger->ActivateAutoSync(40);
    engine::Log::Error("a");
    logger->ActivateAutoSync(5);
    RunFor(39);
    EXPECT_THAT(client->sent, IsEmpty());
    RunFor(1);
    EXPECT_THAT(SentMessages(), ElementsAre("a"));
}

TEST_F(DebugLoggerTest, DeactivationStopsTheTimerAndAllowsANewOne) {
    logger->ActivateAutoSync(1);
    logger->DeactivateAutoSync();
    engine::Log::Error("a");
    RunFor(3);
    EXPECT_THAT(client->sent, IsEmpty());

    logger->ActivateAutoSync(1);
    EXPECT_THAT(SentMessages(), ElementsAre("a"));
    client->CompleteLast(true);
    engine::Log::Error("b");
    logger->Dispose();
    RunFor(3);
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(DebugLoggerTest, ALoggerMadeWhileAGoneOnesTimerStillWaitsRunsItsOwnTimer) {
    logger->ActivateAutoSync(40);
    DestroyLogger();
    auto* next = MakeLogger<TestLogger>("NextLogger");
    engine::Log::Error("a");
    next->ActivateAutoSync(5);
    EXPECT_THAT(SentMessages(), ElementsAre("a")) << "the first tick runs at once";
    client->CompleteLast(true);
    engine::Log::Error("b");
    RunFor(5);
    EXPECT_THAT(SentMessages(), ElementsAre("a", "b"));
}

TEST_F(DebugLoggerTest, ADevelopmentBuildCollectsButNeitherSendsOnItsOwnNorStores) {
    logger->developmentBuild = true;
    engine::Log::Error("a");
    logger->ActivateAutoSync(1);
    RunFor(3);
    EXPECT_THAT(client->sent, IsEmpty());
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "a\n");

    logger->SaveErrors();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("error.log"));
}

TEST_F(DebugLoggerTest, CustomLogRecordsAnErrorOfTheCallersKindAndAnOrdinaryLine) {
    logger->CustomLog("", "crash");
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "");
    EXPECT_EQ(logger->DebugMessagesBuiltString(), "");

    logger->CustomLog("boom", "crash");
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "boom\n");
    EXPECT_EQ(logger->DebugMessagesBuiltString(), "boom\n");
    logger->ActivateAutoSync(1);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].type, "crash");
    EXPECT_THAT(SentField("stack_trace"), ElementsAre(""));
}

TEST_F(DebugLoggerTest, SavedErrorsAreStoredAsAListAndTheFileIsWritten) {
    logger->SaveErrors();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("error.log")) << "nothing to store";

    engine::Log::Write(engine::LogType::Error, "p1", "at A");
    engine::Log::Error("p2");
    logger->SaveErrors();
    engine::PlayerPrefs::Reload();
    const json::Value stored = json::Parse(engine::PlayerPrefs::GetString("error.log"));
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_EQ(stored["messageList"].size(), 2u);
    EXPECT_EQ(stored["messageList"][0]["errorMessage"], "p1");
    EXPECT_EQ(stored["messageList"][0]["stackTrace"], "at A");
    EXPECT_EQ(stored["messageList"][0]["type"], "Error");
    EXPECT_EQ(stored["messageList"][0].size(), 23u) << "every field of the record";
    EXPECT_EQ(stored["messageList"][1]["errorMessage"], "p2");
}

TEST_F(DebugLoggerTest, ThePreviousRunsErrorsGoFirstEveryTwoSecondsThenThisRunsAtThePeriod) {
    engine::Log::Error("p1");
    engine::Log::Error("p2");
    logger->SaveErrors();
    DestroyLogger();

    logger = MakeLogger<TestLogger>("NextRun");
    engine::Log::Error("c1");
    logger->LoadErrors();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("error.log"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("DebugObserverVer"), "1.2.3");

    logger->ActivateAutoSync(40);
    client->CompleteLast(true);
    RunFor(2);
    client->CompleteLast(true);
    EXPECT_THAT(SentMessages(), ElementsAre("p1", "p2"));
    RunFor(2);
    EXPECT_EQ(client->sent.size(), 2u) << "the tick that finds the list done sends nothing";
    RunFor(2);
    EXPECT_THAT(SentMessages(), ElementsAre("p1", "p2", "c1"));
    client->CompleteLast(true);
    engine::Log::Error("c2");
    RunFor(39);
    EXPECT_EQ(client->sent.size(), 3u);
    RunFor(1);
    EXPECT_EQ(SentMessages().back(), "c2");
}

TEST_F(DebugLoggerTest, LoadErrorsTakesOnlyAWholeListOfTheSameVersion) {
    const std::string list = R"({"messageList":[{"errorMessage":"stored","type":"Error"}]})";
    struct Case {
        const char* name;
        std::optional<std::string> storedVersion;
        std::optional<std::string> storedList;
        bool loaded;
        bool listKept;
    };
    const Case cases[] = {
        {"first run", std::nullopt, list, true, false},
        {"same version", "1.2.3", list, true, false},
        {"another version", "1.2.2", list, false, false},
        {"no list", "1.2.3", std::nullopt, false, false},
        {"empty list", "1.2.3", R"({"messageList":[]})", false, true},
        {"damaged list", "1.2.3", "{\"messageList\":[", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        if (c.storedVersion) engine::PlayerPrefs::SetString("DebugObserverVer", *c.storedVersion);
        if (c.storedList) engine::PlayerPrefs::SetString("error.log", *c.storedList);
        if (logger == nullptr) logger = MakeLogger<TestLogger>();
        client->sent.clear();

        logger->LoadErrors();
        EXPECT_EQ(engine::PlayerPrefs::GetString("DebugObserverVer"), "1.2.3");
        EXPECT_EQ(engine::PlayerPrefs::HasKey("error.log"), c.listKept);
        logger->ActivateAutoSync(40);
        EXPECT_EQ(SentMessages(),
                  c.loaded ? std::vector<std::string>{"stored"} : std::vector<std::string>{});
        logger->DeactivateAutoSync();
        DestroyLogger();
    }
}

TEST_F(DebugLoggerTest, OnlyTheFirstLoggerRegistersListensAndSurvivesSceneLoads) {
    auto* duplicate = MakeLogger<TestLogger>("Duplicate");
    EXPECT_EQ(TestLogger::Instance(), logger);
    EXPECT_EQ(logger->gameObject()->scene().name(), "DontDestroyOnLoad");

    engine::Log::Error("a");
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "a\n");
    EXPECT_EQ(duplicate->ErrorMessagesBuiltString(), "");

    // Before the end of the frame the duplicate is still in the scene: found, not registered.
    engine::Object::DestroyImmediate(logger->gameObject());
    EXPECT_EQ(TestLogger::Instance(), duplicate);
    RunFrames(1);
    EXPECT_EQ(TestLogger::Instance(), nullptr);
}

TEST_F(DebugLoggerTest, ADisabledLoggerHearsNothing) {
    logger->SetEnabled(false);
    engine::Log::Error("unheard");
    logger->SetEnabled(true);
    engine::Log::Error("heard");
    EXPECT_EQ(logger->ErrorMessagesBuiltString(), "heard\n");
}

TEST_F(DebugLoggerTest, TheTimerEndsWithTheLogger) {
    logger->ActivateAutoSync(1);
    DestroyLogger();
    RunFor(2);
    logger = MakeLogger<TestLogger>("NextRun");
    engine::Log::Error("a");
    logger->ActivateAutoSync(1);
    EXPECT_THAT(SentMessages(), ElementsAre("a")) << "a new timer starts at once";
}

}  // namespace
}  // namespace vornhald::debugging::logger
