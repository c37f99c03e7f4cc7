/*
 * Checks expiry and removal by key against real files in the container folders, with the wall
 * clock held at kNow. A test seeds files, gives them ages counted back from kNow, calls
 * CacheManager and then looks at which paths still exist. As the clock moves only when a test
 * advances it, ages can sit exactly on a limit.
 */
#include "content/cache/CacheManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "CacheTestSupport.h"
#include "FakeDownloadHandler.h"
#include "content/cache/FileCache.h"

namespace {

using kestrune::caching::CacheContainer;
using kestrune::caching::CacheManager;
using kestrune::caching::ExpirationPolicy;
using std::chrono::hours;
using std::chrono::seconds;

constexpr auto kWeek = seconds(604800);
constexpr auto kDay = seconds(86400);

class CacheManagerTest : public cachetest::CacheTest {
protected:
    // A file of the container whose last write and last access lie that long before now.
    std::string Aged(CacheContainer container, const std::string& key,
                     std::chrono::system_clock::duration sinceWrite,
                     std::chrono::system_clock::duration sinceAccess) {
        const std::string path = Seed(container, key, key);
        // SetTimes takes the access time first, while Aged takes the write age first. Both are
        // time points, so swapping them would still compile and silently test the wrong policy.
        SetTimes(path, kNow - sinceAccess, kNow - sinceWrite);
        return path;
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

TEST_F(CacheManagerTest, FlushDeletesFilesOlderThanThePolicyAllows) {
    struct Case {
        const char* name;
        ExpirationPolicy policy;
        std::chrono::system_clock::duration sinceWrite;
        std::chrono::system_clock::duration sinceAccess;
        bool kept;
    };
    // The limit is inclusive: a file aged exactly kWeek stays, and one nanosecond more removes it.
    // That row fails if ages are rounded to whole seconds before they are compared. The other rows
    // show that each policy looks at its own timestamp only, and that None or an unknown value
    // keeps even a file 52 weeks old.
    const Case cases[] = {
        {"written a second too long ago", ExpirationPolicy::LastWrite, kWeek + seconds(1), hours(1),
         false},
        {"written exactly a week ago", ExpirationPolicy::LastWrite, kWeek, hours(1), true},
        {"written a nanosecond too long ago", ExpirationPolicy::LastWrite,
         kWeek + std::chrono::nanoseconds(1), hours(1), false},
        {"read recently, written long ago", ExpirationPolicy::LastWrite, kWeek * 2, seconds(0),
         false},
        {"read a day and a second ago", ExpirationPolicy::LastAccess, hours(1), kDay + seconds(1),
         false},
        {"read exactly a day ago", ExpirationPolicy::LastAccess, kWeek * 2, kDay, true},
        {"no policy", ExpirationPolicy::None, kWeek * 52, kWeek * 52, true},
        {"a value without a policy", static_cast<ExpirationPolicy>(7), kWeek * 52, kWeek * 52,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row uses the same key. Seed rewrites the file and its times, so it does not matter
        // whether the previous row kept or deleted it.
        const std::string path =
            Aged(CacheContainer::Player, "chars/a.jpg", c.sinceWrite, c.sinceAccess);
        const auto expiration = c.policy == ExpirationPolicy::LastAccess ? kDay : kWeek;
        CacheManager::Flush(CacheContainer::Player, c.policy, expiration);
        EXPECT_EQ(Exists(path), c.kept);
    }
}

TEST_F(CacheManagerTest, FlushLooksOnlyAtFilesOfItsContainer) {
    // Both opponent files were written a week ago, so only the access age separates them: two days
    // is over kDay, two hours is not. The player file has the key and age of the deleted one, so
    // only its container can save it.
    const std::string old = Aged(CacheContainer::Opponents, "chars/old.jpg", kWeek, kDay * 2);
    const std::string fresh = Aged(CacheContainer::Opponents, "chars/new.jpg", kWeek, hours(2));
    const std::string player = Aged(CacheContainer::Player, "chars/old.jpg", kWeek, kDay * 2);
    const std::string nested =
        kestrune::caching::GetContainerFolder(CacheContainer::Opponents) + "/sub";
    // A folder inside the container must survive a flush, whatever its own timestamps say.
    std::filesystem::create_directories(nested);

    CacheManager::Flush(CacheContainer::Opponents, ExpirationPolicy::LastAccess, kDay);

    EXPECT_FALSE(Exists(old));
    EXPECT_TRUE(Exists(fresh));
    EXPECT_TRUE(Exists(player));
    EXPECT_TRUE(Exists(nested));
}

// Neither call may create the folder as a side effect or log an error when the container does not
// exist yet.
TEST_F(CacheManagerTest, AMissingContainerIsNothingToDo) {
    CacheManager::Flush(CacheContainer::Player, ExpirationPolicy::LastWrite, kWeek);
    CacheManager::ClearByKey(CacheContainer::Player, "chars/a.jpg");
    EXPECT_FALSE(Exists(kestrune::caching::GetContainerFolder(CacheContainer::Player)));
    EXPECT_TRUE(logged().empty());
}

TEST_F(CacheManagerTest, ClearByKeyRemovesThePictureAndItsKtxCopy) {
    const std::string jpg = Seed(CacheContainer::Player, "chars/a.jpg", "jpg");
    const std::string ktx = Seed(CacheContainer::Player, "chars/a.ktx2", "ktx");
    // The depth map and the text share the stem "a" with the picture but are separate entries.
    // Only the exact key and its .ktx2 counterpart go.
    const std::string depth = Seed(CacheContainer::Player, "chars/a_depth.ktx2", "depth");
    const std::string text = Seed(CacheContainer::Player, "chars/a_en.json", "text");
    const std::string other = Seed(CacheContainer::Player, "chars/b.jpg", "other");
    const std::string opponent = Seed(CacheContainer::Opponents, "chars/a.jpg", "opponent");

    CacheManager::ClearByKey(CacheContainer::Player, "chars/a.jpg");

    EXPECT_FALSE(Exists(jpg));
    EXPECT_FALSE(Exists(ktx));
    EXPECT_TRUE(Exists(depth));
    EXPECT_TRUE(Exists(text));
    EXPECT_TRUE(Exists(other));
    EXPECT_TRUE(Exists(opponent));
}

// The extension is swapped in front of the query: "chars/a.jpg?v=12" also clears
// "chars/a.ktx2?v=12", while the plain "chars/a.ktx2" stays. FileCacheLayer::TryRemoveFromCache
// treats the query the other way round.
TEST_F(CacheManagerTest, ClearByKeyKeepsTheQueryOfTheKtxKey) {
    const std::string versioned = Seed(CacheContainer::Player, "chars/a.ktx2?v=12", "v12");
    const std::string plain = Seed(CacheContainer::Player, "chars/a.ktx2", "plain");

    CacheManager::ClearByKey(CacheContainer::Player, "chars/a.jpg?v=12");

    EXPECT_FALSE(Exists(versioned));
    EXPECT_TRUE(Exists(plain));
}

// Reads through the cache keep an opponent's picture however the file system notes reads.
TEST_F(CacheManagerTest, ReadingAPictureKeepsItFromExpiringByAccess) {
    const std::string path = Aged(CacheContainer::Opponents, "chars/a.ktx2", kDay * 3, kDay * 3);
    kestrune::caching::FileCache cache(std::make_shared<cachetest::FakeDownloadHandler>());
    // The cache must point at the container's folder, or Get and Flush would work on different
    // files.
    cache.SetSaveLocation(kestrune::caching::GetContainerFolder(CacheContainer::Opponents));

    // The file is already three days old by both times, so it outlives the next flush only if this
    // read moves its access time to the fixed now.
    cache.Get("chars/a.ktx2", {}, {});
    systemClock->Advance(hours(23));
    CacheManager::Flush(CacheContainer::Opponents, ExpirationPolicy::LastAccess, kDay);
    EXPECT_TRUE(Exists(path));

    // 23 + 2 = 25 hours since the read, which is past the one-day limit again.
    systemClock->Advance(hours(2));
    CacheManager::Flush(CacheContainer::Opponents, ExpirationPolicy::LastAccess, kDay);
    EXPECT_FALSE(Exists(path));
}

TEST_F(CacheManagerTest, PoliciesWithoutExpirationNeverExpire) {
    const std::string path = Aged(CacheContainer::Player, "chars/a.jpg", kWeek * 52, kWeek * 52);
    for (auto policy : {ExpirationPolicy::LastWrite, ExpirationPolicy::LastAccess}) {
        // An empty expiration means no limit, so even a year-old file is not expired. With a limit
        // the same file is, while a path that does not exist never counts as expired.
        EXPECT_FALSE(CacheManager::IsExpired(path, policy, std::nullopt));
        EXPECT_TRUE(CacheManager::IsExpired(path, policy, kDay));
        EXPECT_FALSE(CacheManager::IsExpired(path + "-missing", policy, kDay));
    }
}

}  // namespace
