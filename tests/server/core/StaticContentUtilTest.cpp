#include "server/core/StaticContentUtil.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/web/WebRequest.h"
#include "support/HttpsTestServer.h"
#include "support/NetworkTest.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::server {
namespace {

using testsupport::Reply;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StaticContentUtilTest : public testsupport::NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        engine::WebRequest::SetDefaultCaBundle(server.caFile());
    }

    void TearDown() override {
        engine::WebRequest::SetDefaultCaBundle({});
        server.Stop();
        NetworkTest::TearDown();
    }

    // The static URL of the test server, ending in "/" as the controller's does.
    std::string StaticUrl() const { return server.Url("/static/"); }

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const auto& line : logged()) {
            if (line.type == engine::LogType::Error) lines.push_back(line.text);
        }
        return lines;
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : logged()) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    testsupport::HttpsTestServer server;
};

TEST_F(StaticContentUtilTest, FullUrlKeepsTheSlashOfTheStaticUrlBesideItsOwn) {
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://cdn/p/", "lib/a.json"),
              "https://cdn/p//lib/a.json");
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://cdn/p", "lib/a.json"),
              "https://cdn/p/lib/a.json");
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://cdn/p", "/lib/a.json"),
              "https://cdn/p/lib/a.json");
}

TEST_F(StaticContentUtilTest, EmptyStaticOrSubUrlIsLoggedAndGivesNone) {
    EXPECT_EQ(StaticContentUtil::GetFullUrl("", "a"), std::nullopt);
    EXPECT_EQ(StaticContentUtil::GetFullUrl("https://cdn/", ""), std::nullopt);
    EXPECT_TRUE(Logged("invalid static url: "));
    EXPECT_TRUE(Logged("invalid sub url: "));

    bool called = false;
    std::optional<std::string> text = "unset";
    StaticContentUtil::LoadTextAsync(
        "",
        [&](std::optional<std::string> result) {
            called = true;
            text = std::move(result);
        },
        10, StaticUrl());
    EXPECT_TRUE(called);
    EXPECT_EQ(text, std::nullopt);
}

TEST_F(StaticContentUtilTest, WithoutAControllerTheDefaultStaticUrlIsInvalid) {
    EXPECT_EQ(StaticContentUtil::DefaultStaticUrl(), "");
    EXPECT_EQ(StaticContentUtil::LoadText("a.json", 5), std::nullopt);
    EXPECT_TRUE(Logged("invalid static url: "));
}

TEST_F(StaticContentUtilTest, LoadTextAsyncGivesTheBodyOrNoneOnAnHttpError) {
    server.Handle("/static//lib.json", Reply(R"({"version":"2"})"));
    server.Handle("/static//missing.json", Reply(404, "no"));

    std::optional<std::optional<std::string>> good;
    std::optional<std::optional<std::string>> bad;
    StaticContentUtil::LoadTextAsync(
        "lib.json", [&](std::optional<std::string> text) { good = std::move(text); }, 60,
        StaticUrl());
    StaticContentUtil::LoadTextAsync(
        "missing.json", [&](std::optional<std::string> text) { bad = std::move(text); }, 60,
        StaticUrl());
    EXPECT_FALSE(good.has_value()) << "completes in a later frame";
    ASSERT_TRUE(RunUntil([&] { return good && bad; }));

    EXPECT_EQ(*good, R"({"version":"2"})");
    EXPECT_EQ(*bad, std::nullopt);
    EXPECT_EQ(ErrorLines().size(), 1u) << "the HTTP error is logged";
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
}

TEST_F(StaticContentUtilTest, DownloadToFileAsyncWritesTheFileOnlyWhenTheTransferSucceeds) {
    server.Handle("/static//pic.png", Reply("PNGDATA"));
    server.Handle("/static//cut.png", Reply("0123456789").CutAfter(3));
    const auto good = persistentPath() / "pic.png";
    const auto cut = persistentPath() / "cut.png";

    std::optional<bool> goodDone;
    std::optional<bool> cutDone;
    StaticContentUtil::DownloadToFileAsync(
        "pic.png", good.string(), [&](bool ok) { goodDone = ok; }, StaticUrl());
    StaticContentUtil::DownloadToFileAsync(
        "cut.png", cut.string(), [&](bool ok) { cutDone = ok; }, StaticUrl());
    ASSERT_TRUE(RunUntil([&] { return goodDone && cutDone; }));

    EXPECT_TRUE(*goodDone);
    EXPECT_EQ(ReadFile(good), "PNGDATA");
    EXPECT_FALSE(*cutDone);
    EXPECT_FALSE(std::filesystem::exists(cut));
}

TEST_F(StaticContentUtilTest, BatchKeepsAtMostSixteenInFlightAndReportsProgress) {
    constexpr int kJobs = 40;
    StaticContentUtil::Jobs jobs;
    for (int i = 0; i < kJobs; ++i) {
        const std::string name = fmt::format("f{}.bin", i);
        server.Handle("/static//" + name, Reply(fmt::format("file {}", i)));
        jobs.emplace_back(name, (persistentPath() / name).string());
    }

    std::vector<std::pair<int, int>> progress;
    std::vector<std::size_t> receivedAtProgress;
    std::optional<bool> done;
    StaticContentUtil::DownloadFilesAsync(
        jobs, [&](bool ok) { done = ok; }, StaticUrl(),
        [&](int finished, int total) {
            progress.emplace_back(finished, total);
            receivedAtProgress.push_back(server.requests().size());
        },
        3, 30, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));

    EXPECT_TRUE(*done);
    ASSERT_EQ(progress.size(), static_cast<std::size_t>(kJobs));
    for (int i = 0; i < kJobs; ++i) {
        EXPECT_EQ(progress[static_cast<std::size_t>(i)], std::make_pair(i + 1, kJobs));
    }
    // When the first file has finished, no more than 16 transfers can have been started.
    EXPECT_LE(receivedAtProgress.front(), 16u);
    for (int i = 0; i < kJobs; ++i) {
        EXPECT_EQ(ReadFile(persistentPath() / fmt::format("f{}.bin", i)),
                  fmt::format("file {}", i));
    }
    EXPECT_EQ(server.requests().size(), static_cast<std::size_t>(kJobs)) << "no retries";
}

TEST_F(StaticContentUtilTest, FirstFailingFileEndsTheBatchAndLaterCompletionsCallNothing) {
    StaticContentUtil::Jobs jobs;
    server.Handle("/static//bad.bin", Reply(500, "down"));
    jobs.emplace_back("bad.bin", (persistentPath() / "bad.bin").string());
    for (int i = 0; i < 5; ++i) {
        const std::string name = fmt::format("slow{}.bin", i);
        server.Handle("/static//" + name, Reply("late").Delay(std::chrono::milliseconds(300)));
        jobs.emplace_back(name, (persistentPath() / name).string());
    }

    int doneCalls = 0;
    std::optional<bool> done;
    int progressCalls = 0;
    StaticContentUtil::DownloadFilesAsync(
        jobs,
        [&](bool ok) {
            ++doneCalls;
            done = ok;
        },
        StaticUrl(), [&](int, int) { ++progressCalls; }, 0, 30, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    RunForReal(0.5);

    EXPECT_FALSE(*done);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(progressCalls, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(std::filesystem::exists(persistentPath() / fmt::format("slow{}.bin", i)));
    }
}

TEST_F(StaticContentUtilTest, CancelledTokenEndsTheBatchWithFalse) {
    auto token = std::make_shared<StaticContentUtil::CancellationToken>();
    token->isCanceled = true;
    std::optional<bool> done;
    StaticContentUtil::DownloadFilesAsync(
        {{"a.bin", (persistentPath() / "a.bin").string()}}, [&](bool ok) { done = ok; },
        StaticUrl(), nullptr, 0, 30, token);
    EXPECT_EQ(done, false);

    server.Handle("/static//a.bin", Reply("a"));
    server.Handle("/static//b.bin", Reply("b"));
    auto running = std::make_shared<StaticContentUtil::CancellationToken>();
    done.reset();
    StaticContentUtil::DownloadFilesAsync(
        {{"a.bin", (persistentPath() / "a.bin").string()},
         {"b.bin", (persistentPath() / "b.bin").string()}},
        [&](bool ok) { done = ok; }, StaticUrl(), [&](int, int) { running->isCanceled = true; }, 0,
        30, running);
    ASSERT_TRUE(RunUntil([&] { return done.has_value(); }));
    EXPECT_FALSE(*done);
}

TEST_F(StaticContentUtilTest, EmptyBatchSucceedsAtOnce) {
    std::vector<std::pair<int, int>> progress;
    std::optional<bool> done;
    StaticContentUtil::DownloadFilesAsync(
        {}, [&](bool ok) { done = ok; }, StaticUrl(),
        [&](int finished, int total) { progress.emplace_back(finished, total); }, 0, 30, nullptr);
    EXPECT_EQ(done, true);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(StaticContentUtil::DownloadFiles({}, StaticUrl()));
}

TEST_F(StaticContentUtilTest, BlockingFormsWaitForTheirTransfers) {
    server.Handle("/static//t.txt", Reply("text"));
    server.Handle("/static//x.bin", Reply("x"));
    server.Handle("/static//y.bin", Reply("y"));
    server.Handle("/static//gone.bin", Reply(404));

    EXPECT_EQ(StaticContentUtil::LoadText("t.txt", 10, StaticUrl()), "text");
    EXPECT_TRUE(StaticContentUtil::DownloadToFile("x.bin", (persistentPath() / "x1.bin").string(),
                                                  StaticUrl()));
    EXPECT_EQ(ReadFile(persistentPath() / "x1.bin"), "x");
    EXPECT_TRUE(StaticContentUtil::DownloadFiles({{"x.bin", (persistentPath() / "x.bin").string()},
                                                  {"y.bin", (persistentPath() / "y.bin").string()}},
                                                 StaticUrl()));
    EXPECT_EQ(ReadFile(persistentPath() / "y.bin"), "y");
    EXPECT_FALSE(
        StaticContentUtil::DownloadFiles({{"gone.bin", (persistentPath() / "gone.bin").string()},
                                          {"y.bin", (persistentPath() / "y2.bin").string()}},
                                         StaticUrl()));
}

}  // namespace
}  // namespace vornhald::server
