/*
 * Drives the sink that queues analytics records, sends them in batches to a test server and keeps
 * unsent ones in a file. LogEvent fills the queue, the passing of time sends batches, OnPause
 * writes what is unsent to the file and Configure reads that file back. Queue and in-flight counts
 * are static, shared by the sinks of the process, so the fixture resets them around each test.
 * Numbered records make order, loss and repetition visible.
 */
#include "app/analytics/VornhaldAnalytics.h"

#include "platform/json/Value.h"
#include "platform/net/ConnectivityMonitor.h"
#include "server/core/ServerClientTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrune {
namespace {

using testsupport::Reply;
using vornhald::server::testing::ServerClientTest;

// Uses the sink's own formatter, so expected batches match byte for byte; the format itself is
// pinned by a separate test with literal text. The number n identifies the record.
std::string Record(int n) {
    return VornhaldAnalytics::MakeRecord(json::Value{{"table", "meta"}, {"n", n}});
}

class VornhaldAnalyticsTest : public ServerClientTest {
protected:
    void SetUp() override {
        ServerClientTest::SetUp();
        controller->Init();
        // Comes before the connection is forced online, so that records left by an earlier test
        // cannot go out during this one.
        VornhaldAnalytics::ResetShared();
        ::net::ConnectivityMonitor::Start({"127.0.0.1", 9, 3600.0, 3.0}).ForceState(true);
        pendingFile = persistentPath() / VornhaldAnalytics::FILE_NAME;
    }

    void TearDown() override {
        VornhaldAnalytics::ResetShared();
        ::net::ConnectivityMonitor::Stop();
        ServerClientTest::TearDown();
    }

    // The "message" form field of each "stat.send" the server received.
    std::vector<std::string> Batches() const {
        std::vector<std::string> batches;
        for (const auto& request : server.requests()) {
            for (const auto& [name, value] : request.form) {
                if (name == "message") batches.push_back(value);
            }
        }
        return batches;
    }

    // The "n" of every record sent, batch after batch.
    std::vector<int> SentNumbers() const {
        // Counts what the server received, including batches it answered with an error, so a
        // retried record appears twice.
        std::vector<int> numbers;
        for (const auto& batch : Batches()) {
            for (const auto& record : json::Value::parse(batch)) {
                numbers.push_back(record["data"]["n"].get<int>());
            }
        }
        return numbers;
    }

    // A batch is a plain JSON array of records without spaces: BatchOf({10, 11}) is "[", record
    // 10, a comma, record 11 and "]".
    static std::string BatchOf(const std::vector<int>& numbers) {
        std::string text = "[";
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) text += ",";
            text += Record(numbers[i]);
        }
        return text + "]";
    }

    // A missing file and an empty one both read as "", so callers cannot tell them apart by this.
    std::string ReadPending() const {
        std::ifstream in(pendingFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path pendingFile;
};

TEST_F(VornhaldAnalyticsTest, RecordHoldsTheTableAndTheWholeContextInOrder) {
    json::Value context = json::Value::object();
    context["date"] = 1700000000000LL;
    context["table"] = "meta";
    context["tiny"] = 0.000001;
    context["ids"] = json::Value::array({1, 2});
    context["none"] = nullptr;
    // Assigning a key again replaces its value but keeps its place, so "date" stays first with 5.
    // The table name appears twice in the result, on top and within the data, and the small number
    // is written without an exponent.
    context["date"] = 5;
    EXPECT_EQ(VornhaldAnalytics::MakeRecord(context),
              R"({"table":"meta","data":{"date":5,"table":"meta","tiny":0.000001,)"
              R"("ids":[1,2],"none":null}})");
}

TEST_F(VornhaldAnalyticsTest, TwelveEventsGoOutAsFiveFiveAndTwoOneBatchPerTwoSeconds) {
    Answers("stat.send", R"({"response":{}})");
    VornhaldAnalytics sink;
    sink.Configure();
    for (int i = 0; i < 12; ++i) sink.LogEvent("E", json::Value{{"table", "meta"}, {"n", i}});

    RunFor(1.9);
    EXPECT_TRUE(Batches().empty()) << "the first batch waits two seconds";
    ASSERT_TRUE(RunUntil([&] { return Batches().size() == 1; }));
    // Together with the wait before, this stays within the two seconds after the first batch, so
    // the second must not have gone out yet.
    RunFor(1.5);
    EXPECT_EQ(Batches().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Batches().size() == 3; }));
    ASSERT_TRUE(RunUntil([&] { return VornhaldAnalytics::InProcessBatchCount() == 0; }));
    // Leaves time for two more batches, so a surplus one would show up in the comparison below.
    RunFor(4);

    EXPECT_EQ(Batches(), (std::vector<std::string>{BatchOf({0, 1, 2, 3, 4}),
                                                   BatchOf({5, 6, 7, 8, 9}), BatchOf({10, 11})}));
    EXPECT_TRUE(VornhaldAnalytics::PendingLogs().empty());
}

TEST_F(VornhaldAnalyticsTest, FailedBatchIsRetriedAfterTheRecordsQueuedBehindIt) {
    std::atomic<int> calls{0};
    server.Handle(PathOf("stat.send"), [&calls](const testsupport::RecordedRequest&) {
        // Only the first request is refused; the retry and everything after it succeed.
        return ++calls == 1 ? Reply(R"({"error":{"code":17,"message":"busy"}})")
                            : Reply(R"({"response":{}})");
    });
    VornhaldAnalytics sink;
    for (int i = 0; i < 7; ++i) sink.LogEvent("E", json::Value{{"table", "meta"}, {"n", i}});
    // Whether the failed five join the two behind them in one batch depends on when the failure
    // answers; either way they go out after those two, and nothing is lost or sent twice.
    ASSERT_TRUE(RunUntil([&] { return SentNumbers().size() == 12; }));
    // The server has a request before the sink has handled its answer, so the test also waits for
    // the in-flight count to fall to zero. The twelve numbers awaited above are seven records plus
    // the five sent a second time.
    ASSERT_TRUE(RunUntil([&] { return VornhaldAnalytics::InProcessBatchCount() == 0; }));

    EXPECT_EQ(Batches().front(), BatchOf({0, 1, 2, 3, 4}));
    EXPECT_EQ(SentNumbers(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4}));
}

TEST_F(VornhaldAnalyticsTest, OfflineRecordsWaitAndPauseWritesQueuedThenInFlight) {
    ::net::ConnectivityMonitor::Instance()->ForceState(false);
    Answers("stat.send", R"({"response":{}})");
    VornhaldAnalytics sink;
    sink.Configure();
    for (int i = 0; i < 2; ++i) sink.LogEvent("E", json::Value{{"table", "meta"}, {"n", i}});
    // Longer than three batch intervals, so the silence is due to the connection and not to the
    // timer.
    RunFor(7);
    EXPECT_TRUE(server.requests().empty());

    // The slow answer holds records 0 and 1 in flight while 2 and 3 are queued. The pause must
    // then write 2, 3, 0, 1, joined by "{,}".
    server.Handle(PathOf("stat.send"), Reply(R"({"response":{}})").Delay(std::chrono::seconds(3)));
    ::net::ConnectivityMonitor::Instance()->ForceState(true);
    ASSERT_TRUE(RunUntil([&] { return VornhaldAnalytics::InProcessBatchCount() == 1; }));
    for (int i = 2; i < 4; ++i) sink.LogEvent("E", json::Value{{"table", "meta"}, {"n", i}});
    sink.OnPause(true);

    EXPECT_EQ(ReadPending(), Record(2) + "{,}" + Record(3) + "{,}" + Record(0) + "{,}" + Record(1));
}

TEST_F(VornhaldAnalyticsTest, PendingFileIsQueuedAgainWithoutItsEmptyPieces) {
    {
        std::ofstream out(pendingFile, std::ios::binary);
        // Two separators in a row split into three pieces, the middle one empty. That piece is
        // dropped and reported as a count of 1. The inner scope closes the stream before Configure
        // reads the file.
        out << Record(1) << "{,}{,}" << Record(2);
    }
    VornhaldAnalytics sink;
    sink.Configure();

    EXPECT_EQ(VornhaldAnalytics::PendingLogs(), (std::vector<std::string>{Record(1), Record(2)}));
    bool logged = false;
    for (const auto& line : LinesOf(engine::LogType::Error)) {
        if (line.find("SendPreviousPendingLogs empty logs exist. Count: 1") != std::string::npos)
            logged = true;
    }
    EXPECT_TRUE(logged);
    EXPECT_FALSE(std::filesystem::exists(pendingFile)) << "its records are in the queue now";
}

// A pause writes the batch in flight to the file but leaves it in flight: when its answer comes
// it is not sent again, and once everything went out a restart sends nothing again.
TEST_F(VornhaldAnalyticsTest, APauseDuringASendAndARestartSendEveryRecordOnce) {
    // Late enough to pause while the batch is in flight, within the request's time-out in frames.
    server.Handle(PathOf("stat.send"),
                  Reply(R"({"response":{}})").Delay(std::chrono::milliseconds(200)));
    {
        VornhaldAnalytics sink;
        sink.Configure();
        for (int i = 0; i < 3; ++i) sink.LogEvent("E", json::Value{{"table", "meta"}, {"n", i}});
        ASSERT_TRUE(RunUntil([&] { return VornhaldAnalytics::InProcessBatchCount() == 1; }));
        sink.OnPause(true);
        EXPECT_EQ(ReadPending(), Record(0) + "{,}" + Record(1) + "{,}" + Record(2));
        ASSERT_TRUE(RunUntil([&] { return VornhaldAnalytics::InProcessBatchCount() == 0; }));
        // The answer also clears the file; if the records stayed there, the next start would send
        // them again.
        EXPECT_EQ(ReadPending(), "") << "the batch went out while paused";
        sink.OnPause(false);
        sink.LogEvent("E", json::Value{{"table", "meta"}, {"n", 3}});
        // Waits for at least four, not exactly four, so that a duplicate fails the comparison
        // below with its numbers instead of running into a time-out.
        ASSERT_TRUE(RunUntil([&] { return SentNumbers().size() >= 4; }));
        ASSERT_TRUE(RunUntil([&] { return VornhaldAnalytics::InProcessBatchCount() == 0; }));
        RunFor(5);
        EXPECT_EQ(SentNumbers(), (std::vector<int>{0, 1, 2, 3}));
        sink.OnQuit();
    }
    // Stands for a new process: the queue in memory is gone, so records could only come back
    // through the file.
    VornhaldAnalytics::ResetShared();
    VornhaldAnalytics restarted;
    restarted.Configure();
    RunFor(5);
    EXPECT_EQ(SentNumbers(), (std::vector<int>{0, 1, 2, 3})) << "nothing is sent again";
}

}  // namespace
}  // namespace kestrune
