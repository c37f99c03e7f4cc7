/*
 * Downloads bundles from the test server and checks what the cache keeps on disk and when it saves
 * a request. The fixture packs one bundle, serves it at a fixed path and remembers its checksum;
 * Fetch sends a versioned request for it. A test then looks at the result, at the files below the
 * cache folder and at the number of requests the server saw. Bad downloads have to leave nothing
 * behind, and a cached copy counts only if its version and checksum fit.
 */
#include "../web/WebTest.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/assets/Caching.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/web/DownloadHandlerAssetBundle.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::Caching;
using engine::WebRequest;
using Result = engine::WebRequest::Result;
using testsupport::Reply;
namespace fs = std::filesystem;

// The bundle is served as cards.bundle, and the cache files it under "cards", the name taken from
// the address. The checks by name below depend on that.
class CachingTest : public testsupport::WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        bundle_ = engine::AssetBundleWriter::Pack(
            "cards", {{"hello.txt", "hi"}, {"filler.txt", std::string(300000, 'f')}});
        crc_ = engine::AssetBundle::ComputeCrc(bundle_);
        server.Handle("/bundles/cards.bundle", Reply(bundle_).Type("application/octet-stream"));
    }

    // The version the cache uses is the argument. The v=1 in the address stays the same for every
    // call and does not take part.
    std::shared_ptr<WebRequest> Fetch(std::uint32_t version, std::uint32_t crc,
                                      const std::string& path = "/bundles/cards.bundle") {
        auto request = WebRequest::GetAssetBundle(server.Url(path + "?v=1"), version, crc);
        Send(request);
        return request;
    }

    // Every file below the cache folder.
    static std::vector<fs::path> CachedFiles() {
        std::vector<fs::path> files;
        std::error_code error;
        // The overloads with an error code do not throw. If the cache folder does not exist yet,
        // the iteration ends at once and the list is empty, which is what the tests for refused
        // downloads need.
        for (fs::recursive_directory_iterator it(Caching::cachePath(), error), end;
             !error && it != end; it.increment(error)) {
            if (it->is_regular_file()) files.push_back(it->path());
        }
        return files;
    }

    std::string bundle_;
    std::uint32_t crc_ = 0;
};

TEST_F(CachingTest, ADownloadedBundleIsCachedAndThenUsedWithoutARequest) {
    auto first = Fetch(3, crc_);
    ASSERT_EQ(first->result(), Result::Success) << first->error();
    auto bundle = engine::DownloadHandlerAssetBundle::GetContent(*first);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("hello")->text(), "hi");
    EXPECT_TRUE(Caching::IsVersionCached("cards", 3));
    bundle->Unload(true);

    auto second = Fetch(3, crc_);
    ASSERT_EQ(second->result(), Result::Success) << second->error();
    EXPECT_NE(engine::DownloadHandlerAssetBundle::GetContent(*second), nullptr);
    // Still one request: the second fetch with the same version and checksum was answered from the
    // cache.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CachingTest, AWrongCrcIsRefusedAndNotCached) {
    // Flipping some bits always gives a value other than the right one.
    auto request = Fetch(3, crc_ ^ 0x5A5A5A5Au);
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_NE(request->error().find("CRC Mismatch"), std::string::npos) << request->error();
    EXPECT_EQ(engine::DownloadHandlerAssetBundle::GetContent(*request), nullptr);
    EXPECT_FALSE(Caching::IsVersionCached("cards", 3));
    // No version being listed is not enough; a partial file on disk would also be a leftover.
    EXPECT_TRUE(CachedFiles().empty());
}

TEST_F(CachingTest, AnInterruptedDownloadLeavesNoFileBehind) {
    server.Handle("/bundles/cut.bundle", Reply(bundle_).CutAfter(bundle_.size() / 2));
    auto request = Fetch(1, crc_, "/bundles/cut.bundle");
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_TRUE(CachedFiles().empty());
    const fs::path downloads = fs::path(engine::Paths::temporaryCachePath()) / "BundleDownloads";
    // Either the download folder was never made or it is empty again. Both mean that the
    // half-received file is gone.
    EXPECT_TRUE(!fs::exists(downloads) || fs::is_empty(downloads));
}

TEST_F(CachingTest, AnErrorStatusIsNotCached) {
    server.Handle("/bundles/missing.bundle", Reply(404, "no"));
    auto request = Fetch(1, 0, "/bundles/missing.bundle");
    EXPECT_EQ(request->result(), Result::ProtocolError);
    EXPECT_TRUE(CachedFiles().empty());
}

TEST_F(CachingTest, AResponseThatIsNoBundleIsNotCached) {
    server.Handle("/bundles/junk.bundle", Reply("this is no zip"));
    auto request = Fetch(1, 0, "/bundles/junk.bundle");
    // The checksum of 0 asks for no check, so this failure comes from the contents, which do not
    // open as a bundle.
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_FALSE(Caching::IsVersionCached("junk", 1));
}

TEST_F(CachingTest, VersionsAreListedAndClearedByName) {
    ASSERT_EQ(Fetch(2, crc_)->result(), Result::Success);
    // The same bytes under another version are a separate cache entry. Fetched with 0, they are
    // accepted without a checksum check.
    ASSERT_EQ(Fetch(7, 0)->result(), Result::Success);
    EXPECT_EQ(Caching::GetCachedVersions("cards"), (std::vector<std::uint32_t>{2, 7}));
    EXPECT_TRUE(Caching::ClearCachedVersion("cards", 2));
    EXPECT_EQ(Caching::GetCachedVersions("cards"), std::vector<std::uint32_t>{7});
    EXPECT_TRUE(Caching::ClearAllCachedVersions("cards"));
    EXPECT_TRUE(Caching::GetCachedVersions("cards").empty());
    // Names that would reach outside the cache are refused.
    EXPECT_FALSE(Caching::ClearAllCachedVersions(".."));
    EXPECT_FALSE(Caching::ClearAllCachedVersions("a/b"));
}

TEST_F(CachingTest, ACachedCopyWithAnotherCrcIsFetchedAgain) {
    // Version 4 is cached with the old contents. The next fetch asks for the same version with the
    // checksum of the new contents, so the cached copy does not fit and the server is asked a
    // second time.
    ASSERT_EQ(Fetch(4, 0)->result(), Result::Success);
    const std::string changed = engine::AssetBundleWriter::Pack("cards", {{"hello.txt", "new"}});
    server.Handle("/bundles/cards.bundle", Reply(changed));
    auto request = Fetch(4, engine::AssetBundle::ComputeCrc(changed));
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    auto bundle = engine::DownloadHandlerAssetBundle::GetContent(*request);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("hello")->text(), "new");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(CachingTest, ADamagedCrcInTheCacheInfoNeverMatches) {
    ASSERT_EQ(Fetch(5, crc_)->result(), Result::Success);
    // The layout is name, then version padded to eight digits, then the info file.
    const fs::path info = fs::path(Caching::cachePath()) / "cards" / "00000005" / "__info";
    ASSERT_TRUE(fs::exists(info));
    // The entry is found before the damage, so a miss in the loop can only come from the changed
    // checksum.
    ASSERT_TRUE(Caching::FindCached("cards", 5, crc_).has_value());
    // Each would read as crc_ if cut to 32 bits; a float out of range is undefined to convert.
    const std::string damaged[] = {
        std::to_string(static_cast<std::uint64_t>(crc_) + (std::uint64_t{1} << 32)),
        std::to_string(crc_) + ".5",
        std::to_string(static_cast<std::int64_t>(crc_) - (std::int64_t{1} << 32)),
        "1e39",
    };
    for (const std::string& crc : damaged) {
        SCOPED_TRACE(crc);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the lookup reads it.
        std::ofstream(info, std::ios::trunc) << R"({"crc":)" << crc << "}";
        EXPECT_FALSE(Caching::FindCached("cards", 5, crc_).has_value());
    }
}

TEST_F(CachingTest, WithoutAVersionNothingIsCached) {
    // Called with two arguments, the number is the checksum and not a version. The bundle is
    // checked and loaded, but without a version there is nothing to file it under.
    auto request = WebRequest::GetAssetBundle(server.Url("/bundles/cards.bundle"), crc_);
    Send(request);
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_NE(engine::DownloadHandlerAssetBundle::GetContent(*request), nullptr);
    EXPECT_TRUE(CachedFiles().empty());
}

// The cache lives in the persistent folder; before that is set, a versioned download still
// loads its bundle (CRC checked) but keeps nothing.
TEST_F(CachingTest, BeforeTheCacheIsReadyADownloadLoadsUncached) {
    struct Case {
        std::uint32_t crc;
        Result result;
    };
    const Case cases[] = {{crc_, Result::Success}, {crc_ ^ 1u, Result::DataProcessingError}};
    // The paths are read before the loop because Reset clears them. Set puts them back after each
    // case.
    const engine::PathSettings paths{.data = engine::Paths::dataPath(),
                                     .persistent = engine::Paths::persistentDataPath(),
                                     .streamingAssets = engine::Paths::streamingAssetsPath(),
                                     .temporaryCache = engine::Paths::temporaryCachePath()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crc);
        engine::Paths::Reset();
        ASSERT_FALSE(Caching::ready());
        auto request = Fetch(3, c.crc);
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_EQ(engine::DownloadHandlerAssetBundle::GetContent(*request) != nullptr,
                  c.result == Result::Success);
        engine::Paths::Set(paths);
        // This comes after Set, since the cache folder can only be looked up once the paths are
        // known again.
        EXPECT_TRUE(CachedFiles().empty());
    }
}

TEST(CachingNames, NameForUrl) {
    struct Case {
        const char* url;
        const char* name;
    };
    // The name is the last part of the path without query, fragment and extension. An empty part,
    // or one that starts with a dot, gives an empty name.
    const Case cases[] = {
        {"https://cdn/x/ui_game-ab12.bundle?v=3", "ui_game-ab12"},
        {"https://cdn/x/fonts", "fonts"},
        {"https://cdn/x/", ""},
        {"https://cdn/x/.hidden", ""},
        {"file:///data/cards.unity3d#frag", "cards"},
    };
    for (const Case& c : cases) EXPECT_EQ(Caching::NameForUrl(c.url), c.name) << c.url;
}

}  // namespace
