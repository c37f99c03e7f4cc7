/*
 * Tests the queue that all bundle downloads share: a request starts at once while a slot is free,
 * otherwise it waits until a running one ends. Results come back through callbacks during later
 * frames, with a bundle and an error text, or just a success flag when the content is not wanted.
 * The counts of running and queued requests are static state, so the tests also check that
 * failures give their slot back. The fixture resets the limit before each test.
 */
#include "content/assets/WebAssetBundleLoadingManager.h"

#include "AssetsTestSupport.h"
#include "platform/engine/assets/Caching.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Paths.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornhald::assets::testing {
namespace {

using Manager = WebAssetBundleLoadingManager;

// Both parts are kept because a failure can leave the error empty: the null bundle is then the one
// sign of it.
struct Outcome {
    std::shared_ptr<engine::AssetBundle> bundle;
    std::string error;
};

class WebAssetBundleLoadingManagerTest : public AssetsTest {
protected:
    // Queues a download with content of /cdn/<path>; the outcome lands in `outcome`.
    void Add(const std::string& path, std::optional<Outcome>& outcome, int bundleId = 1,
             Manager::StartRequest onStart = {}) {
        // After the bundle id come version 1 and CRC 0. The callback holds the outcome by
        // reference, so the caller's variable must live until the download has ended.
        Manager::AddRequestWithContent(
            server.Url("/cdn/" + path), bundleId, 1, 0,
            [&outcome](const std::shared_ptr<engine::AssetBundle>& bundle,
                       const std::string& error) {
                outcome = Outcome{bundle, error};
            },
            std::move(onStart));
    }
};

TEST_F(WebAssetBundleLoadingManagerTest, RunsAtMostSixteenDownloadsAndStartsTheNextOnCompletion) {
    constexpr int kDownloads = 17;
    // The vector gets its full size up front: callbacks keep references to its elements, which
    // growing it would break.
    std::vector<std::optional<Outcome>> outcomes(kDownloads);
    int started = 0;
    // Minus one means the last download has not started, so the later check for at least 1 also
    // fails if it never does.
    int completedWhenLastStarted = -1;
    auto completed = [&] {
        int count = 0;
        for (const auto& outcome : outcomes) count += outcome.has_value() ? 1 : 0;
        return count;
    };
    for (int i = 0; i < kDownloads; ++i) {
        const std::string path = "b" + std::to_string(i) + ".bundle";
        ServeBundle(path);
        // The index is captured by value, since the loop variable changes and is gone by the time
        // the last callback runs.
        Add(path, outcomes[i], i, [&, i](const auto&) {
            ++started;
            if (i == kDownloads - 1) completedWhenLastStarted = completed();
        });
    }
    // No frame has run yet, so the sixteen starts happened inside the Add calls and the
    // seventeenth request is the one left queued.
    EXPECT_EQ(started, 16);
    EXPECT_EQ(Manager::ActiveProcessCount(), 16);
    EXPECT_EQ(Manager::QueuedRequestCount(), 1u);

    RunUntil([&] { return completed() == kDownloads; });
    EXPECT_EQ(started, kDownloads);
    // The count taken at the moment of the last start must include a finished download, which
    // proves that it waited for a slot.
    EXPECT_GE(completedWhenLastStarted, 1) << "the seventeenth started before a slot was free";
    for (const auto& outcome : outcomes) {
        EXPECT_NE(outcome->bundle, nullptr);
        EXPECT_EQ(outcome->error, "");
    }
    EXPECT_EQ(Manager::ActiveProcessCount(), 0);
}

TEST_F(WebAssetBundleLoadingManagerTest, FailedDownloadsReportNoBundle) {
    server.Handle("/cdn/missing.bundle", testsupport::Reply(404, "no"));
    server.Handle("/cdn/junk.bundle", testsupport::Reply("this is no bundle"));
    struct Case {
        const char* path;
        const char* error;
        int facadeLines;
    };
    // An HTTP error carries its text to the callback and adds no null bundle line to the log,
    // while a body that can't be read as a bundle does the reverse.
    for (const Case c : {Case{"missing.bundle", "HTTP/1.1 404 Not Found", 0},
                         // A response that is not a bundle fails without an error text.
                         Case{"junk.bundle", "", 1}}) {
        SCOPED_TRACE(c.path);
        std::optional<Outcome> outcome;
        Add(c.path, outcome, 9);
        RunUntil([&] { return outcome.has_value(); });
        EXPECT_EQ(outcome->bundle, nullptr);
        EXPECT_EQ(outcome->error, c.error);
        const std::string facade =
            "null web bundle loaded: uri=" + server.Url("/cdn/") + c.path + ", bundle id: 9";
        EXPECT_EQ(CountLogged(engine::LogType::Error, facade), c.facadeLines);
    }
    // Failed downloads must free their slots too, or the queue would stall after enough of them.
    EXPECT_EQ(Manager::ActiveProcessCount(), 0);
}

TEST_F(WebAssetBundleLoadingManagerTest, ADownloadWithoutContentOnlyFillsTheCache) {
    ServeBundle("cards.bundle");
    server.Handle("/cdn/junk.bundle", testsupport::Reply("this is no bundle"));
    struct Case {
        const char* path;
        bool success;
        bool cached;
    };
    for (const Case c : {Case{"cards.bundle", true, true}, Case{"junk.bundle", false, false}}) {
        SCOPED_TRACE(c.path);
        std::optional<bool> success;
        // Here the version is 5 and the CRC is that of the good bundle, which the junk reply can't
        // match.
        Manager::AddRequestWithoutContent(server.Url("/cdn/") + c.path, 2, 5,
                                          engine::AssetBundle::ComputeCrc(UiBundleBytes()),
                                          [&](bool ok, const std::string&) { success = ok; }, {});
        RunUntil([&] { return success.has_value(); });
        EXPECT_EQ(*success, c.success);
        // The cache is asked under the name it derives from the URL, with the version given above;
        // a failed download must leave no entry.
        EXPECT_EQ(engine::Caching::IsVersionCached(engine::Caching::NameForUrl(c.path), 5),
                  c.cached);
    }
}

TEST_F(WebAssetBundleLoadingManagerTest, DownloadsStartWhileTheCacheIsNotReady) {
    Manager::SetMaxActiveProcessCount(1);
    ServeBundle("first.bundle");
    ServeBundle("second.bundle");
    // The paths are copied before the reset wipes them, so that they can be put back later in the
    // test.
    const engine::PathSettings paths{.data = engine::Paths::dataPath(),
                                     .persistent = engine::Paths::persistentDataPath(),
                                     .streamingAssets = engine::Paths::streamingAssetsPath(),
                                     .temporaryCache = engine::Paths::temporaryCachePath()};
    engine::Paths::Reset();
    // Makes sure that the reset really took the cache away; otherwise the test would prove
    // nothing.
    ASSERT_FALSE(engine::Caching::ready());

    std::optional<Outcome> first;
    std::optional<Outcome> second;
    Add("first.bundle", first);
    Add("second.bundle", second);
    EXPECT_EQ(Manager::ActiveProcessCount(), 1);
    RunUntil([&] { return first.has_value(); });
    ASSERT_NE(first->bundle, nullptr) << first->error;
    // The count is still 1 although the first has ended: its slot went straight to the second,
    // with the cache still not ready.
    EXPECT_EQ(Manager::ActiveProcessCount(), 1) << "the second starts when the first is done";

    // The second download began without a cache and ends with the paths restored, and must still
    // deliver its bundle.
    engine::Paths::Set(paths);
    RunUntil([&] { return second.has_value(); });
    EXPECT_NE(second->bundle, nullptr) << second->error;
    EXPECT_EQ(Manager::ActiveProcessCount(), 0);
}

TEST_F(WebAssetBundleLoadingManagerTest, ALimitOfZeroOrLessRestoresTheDefault) {
    // Zero and negative values both read back as 16, so callers can use 0 to reset the limit, as
    // the fixture does.
    for (const auto& [set, read] : {std::pair{3, 3}, std::pair{0, 16}, std::pair{-2, 16}}) {
        Manager::SetMaxActiveProcessCount(set);
        EXPECT_EQ(Manager::MaxActiveProcessCount(), read) << set;
    }
}

}  // namespace
}  // namespace vornhald::assets::testing
