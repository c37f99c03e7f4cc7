/*
 * Follows a single download from a bundle record to its end: the record's file name becomes a URL
 * on the loopback server, ProcessRequest hands the work to the loading manager, and start,
 * complete and error subscribers hear the outcome. The loader is given a bare pointer to the
 * record, so each test keeps the record alive beside it. The cases cover a cached success, an HTTP
 * error, an abort while waiting for a slot, and records without a usable file.
 */
#include "content/assets/WebAssetBundleLoader.h"

#include "AssetsTestSupport.h"
#include "BundleRecords.h"
#include "content/assets/WebAssetBundleLoadingManager.h"
#include "platform/engine/assets/Caching.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace vornhald::assets::testing {
namespace {

using WebAssetBundleLoaderTest = AssetsTest;

TEST_F(WebAssetBundleLoaderTest, DownloadsTheRecordsFileIntoTheCache) {
    ServeBundle("bundles/ui-1.bundle");
    // The record carries the CRC of the very bytes being served, so the download can pass a check
    // against it.
    auto record =
        BundleRecord(4, "bundles/ui-1.bundle", 3, engine::AssetBundle::ComputeCrc(UiBundleBytes()));
    auto loader = std::make_shared<WebAssetBundleLoader>(record.get());
    EXPECT_EQ(loader->GetBundleName(), "bundle4");
    std::string startedUrl;
    std::shared_ptr<engine::AssetBundle> loaded;
    loader->HandleOnStart([&](const auto& request) { startedUrl = request->url(); });
    loader->HandleOnComplete([&](const auto& bundle) { loaded = bundle; });
    EXPECT_FALSE(loader->isStart()) << "nothing happens before ProcessRequest";

    loader->ProcessRequest(true);
    // With a free slot the start callback comes within ProcessRequest, before a frame has run.
    EXPECT_EQ(startedUrl, server.Url("/cdn/bundles/ui-1.bundle"));
    RunUntil([&] { return loader->isComplete(); });
    EXPECT_NE(loaded, nullptr);
    // The cache key is the file name without folder and extension, ui-1, together with the
    // record's version 3.
    EXPECT_TRUE(engine::Caching::IsVersionCached("ui-1", 3));
}

TEST_F(WebAssetBundleLoaderTest, AnHttpErrorIsWarnedAboutAndFailsWithTheEnginesText) {
    // The error expected below is the status line of the response; the body text "no" must not
    // show up in it.
    server.Handle("/cdn/bundles/missing.bundle", testsupport::Reply(404, "no"));
    auto record = BundleRecord(5, "bundles/missing.bundle");
    auto loader = std::make_shared<WebAssetBundleLoader>(record.get());
    // An optional tells a callback with empty text from no callback at all.
    std::optional<std::string> error;
    loader->HandleOnError([&](const std::string& text) { error = text; });

    loader->ProcessRequest(true);
    RunUntil([&] { return error.has_value(); });
    EXPECT_EQ(*error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(
        CountLogged(engine::LogType::Warning, "Bundle 'bundles/missing.bundle' download error!"),
        1);
    EXPECT_TRUE(loader->isError());
}

TEST_F(WebAssetBundleLoaderTest, AnAbortedQueuedDownloadStillRunsButOnlyStartSubscribersHear) {
    // One slot makes the second loader wait. The fixture's SetUp puts the default limit back for
    // the next test.
    WebAssetBundleLoadingManager::SetMaxActiveProcessCount(1);
    // The delay keeps the one slot taken while the second loader subscribes and is aborted.
    server.Handle("/cdn/slow.bundle", testsupport::Reply(UiBundleBytes())
                                          .Type("application/octet-stream")
                                          .Delay(std::chrono::milliseconds(100)));
    ServeBundle("queued.bundle");
    auto slowRecord = BundleRecord(1, "slow.bundle");
    auto queuedRecord = BundleRecord(2, "queued.bundle");
    auto slow = std::make_shared<WebAssetBundleLoader>(slowRecord.get());
    auto queued = std::make_shared<WebAssetBundleLoader>(queuedRecord.get());
    slow->ProcessRequest(true);
    queued->ProcessRequest(true);
    std::shared_ptr<engine::WebRequest> queuedRequest;
    int endings = 0;
    // Subscribing after ProcessRequest still works here, because the queued request has not
    // started.
    queued->HandleOnStart([&](const auto& request) { queuedRequest = request; });
    queued->HandleOnComplete([&](const auto&) { ++endings; });
    queued->HandleOnError([&](const auto&) { ++endings; });

    queued->Abort();
    // Abort marks the loader complete at once, although its request is still in the queue.
    EXPECT_TRUE(queued->isComplete());
    // The null check comes first: the request is unknown until the start callback has delivered
    // it.
    RunUntil([&] { return queuedRequest && queuedRequest->isDone(); });
    EXPECT_EQ(queuedRequest->result(), engine::WebRequest::Result::Success);
    // The download succeeded, yet neither the complete nor the error subscriber was told.
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(queued->GetBundleName(), "") << "the aborted loader forgot its record";
}

TEST_F(WebAssetBundleLoaderTest, TheUrlComesFromTheStaticContentLocation) {
    auto record = BundleRecord(6, "bundles/cards-2.bundle");
    EXPECT_EQ(WebAssetBundleLoader::GetAssetBundleUrl(record.get()),
              server.Url("/cdn/bundles/cards-2.bundle"));

    auto fileless = BundleRecord(7, "");
    // A record without a file is logged as an error but still gives a URL, the bare folder,
    // whereas a null record gives an empty string.
    EXPECT_EQ(WebAssetBundleLoader::GetAssetBundleUrl(fileless.get()), server.Url("/cdn/"));
    EXPECT_EQ(CountLogged(engine::LogType::Error, "bundleLibItem id - 7 - doesn't have a file"), 1);
    EXPECT_EQ(WebAssetBundleLoader::GetAssetBundleUrl(nullptr), "");
    EXPECT_EQ(CountLogged(engine::LogType::Error, "bundleLibItem is null"), 1);
}

}  // namespace
}  // namespace vornhald::assets::testing
