#include "content/cache/FileCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CacheTestSupport.h"
#include "FakeDownloadHandler.h"
#include "content/cache/MemoryCache.h"

namespace {

using cachetest::FakeDownloadHandler;
using kestrune::caching::CacheContainer;
using kestrune::caching::FileCache;
using kestrune::caching::MemoryCache;

// What one Get delivered.
struct Delivery {
    std::optional<std::string> bytes;
    int errors = 0;

    kestrune::caching::BytesAction Done() {
        return [this](std::string received) { bytes = std::move(received); };
    }
    kestrune::caching::ErrorAction Error() {
        return [this] { ++errors; };
    }
};

class FileCacheTest : public cachetest::CacheTest {
protected:
    void SetUp() override {
        CacheTest::SetUp();
        downloads = std::make_shared<FakeDownloadHandler>();
        cache = std::make_unique<FileCache>(downloads);
        folder = kestrune::caching::GetContainerFolder(CacheContainer::Player);
        cache->SetSaveLocation(folder);
    }

    std::shared_ptr<FakeDownloadHandler> downloads;
    std::unique_ptr<FileCache> cache;
    std::string folder;
};

TEST_F(FileCacheTest, StartsInTheFileCacheFolder) {
    const FileCache fresh(downloads);
    EXPECT_EQ(fresh.SaveLocation(), persistentPath().string() + "/FileCache");
}

TEST_F(FileCacheTest, APresentFileIsServedInsideTheCallHoweverOld) {
    const std::string path = Seed(CacheContainer::Player, "chars/a.jpg", "cached bytes");
    SetTimes(path, kNow - std::chrono::hours(24 * 365), kNow - std::chrono::hours(24 * 365));

    Delivery delivery;
    cache->Get("chars/a.jpg", delivery.Done(), delivery.Error());

    EXPECT_EQ(delivery.bytes, "cached bytes");
    EXPECT_TRUE(downloads->pending.empty());
}

TEST_F(FileCacheTest, AReadCountsAsAnAccessAtTheClocksNow) {
    const std::string path = Seed(CacheContainer::Player, "chars/a.jpg", "x");
    SetTimes(path, kNow - std::chrono::hours(30), kNow - std::chrono::hours(30));
    systemClock->Advance(std::chrono::minutes(5));

    cache->Get("chars/a.jpg", {}, {});

    EXPECT_EQ(LastAccess(path), kNow + std::chrono::minutes(5));
}

TEST_F(FileCacheTest, AMissDownloadsTheKeyThenStoresWhatArrived) {
    Delivery first;
    cache->Get("chars/a.jpg?v=2", first.Done(), first.Error());

    ASSERT_EQ(downloads->pending.size(), 1u);
    // The key itself, not the file it lands in.
    EXPECT_EQ(downloads->pending[0].url, "chars/a.jpg?v=2");
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(first.bytes);

    downloads->Succeed(0, std::string("\xFF\xD8\0jpeg", 7));
    EXPECT_EQ(first.bytes, std::string("\xFF\xD8\0jpeg", 7));
    EXPECT_EQ(ReadFile(PathOf(CacheContainer::Player, "chars/a.jpg?v=2")),
              std::string("\xFF\xD8\0jpeg", 7));

    Delivery second;
    cache->Get("chars/a.jpg?v=2", second.Done(), second.Error());
    EXPECT_EQ(second.bytes, first.bytes);
    EXPECT_EQ(downloads->pending.size(), 1u);
}

TEST_F(FileCacheTest, AFailedDownloadStoresNothingAndIsTriedAgain) {
    Delivery delivery;
    cache->Get("chars/a.jpg", delivery.Done(), delivery.Error());
    downloads->Fail(0);

    EXPECT_EQ(delivery.errors, 1);
    EXPECT_FALSE(delivery.bytes);
    EXPECT_FALSE(std::filesystem::exists(PathOf(CacheContainer::Player, "chars/a.jpg")));

    cache->Get("chars/a.jpg", {}, {});
    EXPECT_EQ(downloads->pending.size(), 2u);
}

TEST_F(FileCacheTest, TwoRequestsForOneKeyEachGetTheirOwnBytes) {
    Delivery first;
    Delivery second;
    cache->Get("chars/a.jpg", first.Done(), first.Error());
    cache->Get("chars/a.jpg", second.Done(), second.Error());
    ASSERT_EQ(downloads->pending.size(), 2u);

    downloads->Succeed(0, "old");
    downloads->Succeed(1, "new");

    EXPECT_EQ(first.bytes, "old");
    EXPECT_EQ(second.bytes, "new");
    EXPECT_EQ(ReadFile(PathOf(CacheContainer::Player, "chars/a.jpg")), "new");
}

TEST_F(FileCacheTest, ADownloadOutlivesTheCacheObject) {
    Delivery delivery;
    cache->Get("chars/a.jpg", delivery.Done(), delivery.Error());
    cache.reset();

    downloads->Succeed(0, "bytes");

    EXPECT_EQ(delivery.bytes, "bytes");
    EXPECT_EQ(ReadFile(PathOf(CacheContainer::Player, "chars/a.jpg")), "bytes");
}

TEST_F(FileCacheTest, AFailedWriteStillDeliversTheBytes) {
    // A folder where the file should go: the save fails and is logged by the file store.
    std::filesystem::create_directories(PathOf(CacheContainer::Player, "chars/a.jpg"));
    Delivery delivery;
    cache->Get("chars/a.jpg", delivery.Done(), delivery.Error());
    downloads->Succeed(0, "bytes");

    EXPECT_EQ(delivery.bytes, "bytes");
    EXPECT_FALSE(Lines(engine::LogType::Error).empty());
}

TEST_F(FileCacheTest, ClearRemovesOneKeyOrTheWholeFolder) {
    const std::string a = Seed(CacheContainer::Player, "chars/a.jpg", "a");
    const std::string b = Seed(CacheContainer::Player, "chars/b.jpg", "b");

    cache->Clear("chars/a.jpg");
    cache->Clear("chars/missing.jpg");
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_TRUE(std::filesystem::exists(b));

    cache->Clear();
    EXPECT_FALSE(std::filesystem::exists(folder));
    cache->Clear();
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(FileCacheTest, MemoryCacheKeepsWhatItDownloaded) {
    MemoryCache memory(downloads);
    Delivery first;
    Delivery second;
    memory.Get("a", first.Done(), first.Error());
    memory.Get("a", second.Done(), second.Error());
    ASSERT_EQ(downloads->pending.size(), 2u);
    downloads->Succeed(0, "one");
    // The later completion replaces the stored entry.
    downloads->Succeed(1, "two");
    EXPECT_EQ(first.bytes, "one");
    EXPECT_EQ(second.bytes, "two");

    Delivery hit;
    memory.Get("a", hit.Done(), hit.Error());
    EXPECT_EQ(hit.bytes, "two");
    EXPECT_EQ(downloads->pending.size(), 2u);

    memory.Clear("a");
    memory.Get("a", {}, {});
    EXPECT_EQ(downloads->pending.size(), 3u);

    downloads->Succeed(2, "three");
    memory.Clear();
    memory.Get("a", {}, {});
    EXPECT_EQ(downloads->pending.size(), 4u);
    downloads->Fail(3);
}

}  // namespace
