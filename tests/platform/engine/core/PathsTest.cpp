/*
 * Checks how engine::Paths turns four folder settings into the paths a program reads, which
 * folders it creates on the way, and how it fails. The fixture gives a test its own new directory
 * under the system temp folder, and settings and expected values are both built from that root.
 * Paths is used through static functions, so its state outlives a test. TearDown resets it before
 * deleting the directory, or the check for unset paths would depend on which test ran before.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/engine/core/Paths.h"

namespace {

namespace fs = std::filesystem;
using engine::Paths;
using engine::PathSettings;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "paths-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the XXXXXX in place, so it needs a writable buffer,
        // and root_ takes the finished name only after the call has succeeded.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        Paths::Reset();
        fs::remove_all(root_);
    }

    std::string Under(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
};

TEST_F(PathsTest, DerivesMissingPathsAndNormalisesGivenOnes) {
    struct Case {
        const char* name;
        PathSettings settings;
        std::string data, persistent, streamingAssets, temporaryCache;
    };
    // Settings come in the order data, persistent, streaming assets, cache. An empty third setting
    // falls back to a folder under data and an empty fourth to one under persistent: data and save
    // alone give data/StreamingAssets and save/cache.
    const Case cases[] = {
        {"derived",
         {Under("data"), Under("save"), {}, {}},
         Under("data"),
         Under("save"),
         Under("data/StreamingAssets"),
         Under("save/cache")},
        {"explicit",
         {Under("data"), Under("save"), Under("stream"), Under("tmp")},
         Under("data"),
         Under("save"),
         Under("stream"),
         Under("tmp")},
        {"trailing separators dropped",
         {Under("data/"), Under("save//"), {}, Under("tmp/")},
         Under("data"),
         Under("save"),
         Under("data/StreamingAssets"),
         Under("tmp")},
        {"dot segments resolved",
         {Under("x/../data"), Under("./save"), {}, {}},
         Under("data"),
         Under("save"),
         Under("data/StreamingAssets"),
         Under("save/cache")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paths::Set(c.settings);
        EXPECT_EQ(Paths::dataPath(), c.data);
        EXPECT_EQ(Paths::persistentDataPath(), c.persistent);
        EXPECT_EQ(Paths::streamingAssetsPath(), c.streamingAssets);
        EXPECT_EQ(Paths::temporaryCachePath(), c.temporaryCache);
    }
}

TEST_F(PathsTest, CreatesOnlyThePersistentAndCacheFolders) {
    // Neither deep nor deep/nested exists yet, so Set has to create the parents as well.
    Paths::Set({Under("data"), Under("deep/nested/save"), {}, {}});

    EXPECT_TRUE(fs::is_directory(Paths::persistentDataPath()));
    EXPECT_TRUE(fs::is_directory(Paths::temporaryCachePath()));
    // Shipped data is never created by the client: a missing one must stay visible.
    EXPECT_FALSE(fs::exists(Paths::dataPath()));
    EXPECT_FALSE(fs::exists(Paths::streamingAssetsPath()));
}

TEST_F(PathsTest, ReadingBeforeSetOrAfterResetNamesThePath) {
    struct Case {
        const char* name;
        std::function<const std::string&()> read;
    };
    const Case cases[] = {
        {"dataPath", Paths::dataPath},
        {"persistentDataPath", Paths::persistentDataPath},
        {"streamingAssetsPath", Paths::streamingAssetsPath},
        {"temporaryCachePath", Paths::temporaryCachePath},
    };
    // The false pass must come first, as it relies on nothing in this test having called Set yet.
    for (const bool afterReset : {false, true}) {
        if (afterReset) {
            Paths::Set({Under("data"), Under("save"), {}, {}});
            Paths::Reset();
        }
        EXPECT_FALSE(Paths::IsSet());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (afterReset ? " after Reset" : " before Set"));
            try {
                c.read();
                ADD_FAILURE() << "no error";
            } catch (const std::logic_error& error) {
                EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos)
                    << error.what();
            }
        }
    }
}

TEST_F(PathsTest, RefusedSettingsKeepTheFormerPaths) {
    Paths::Set({Under("data"), Under("save"), {}, {}});
    // A file where the cache folder should go makes the folder impossible to create.
    std::ofstream(Under("blocker")).put('x');

    // The data and persistent paths have no fallback, so leaving out either one is refused.
    EXPECT_THROW(Paths::Set({Under("other"), {}, {}, {}}), std::invalid_argument);
    EXPECT_THROW(Paths::Set({{}, Under("other"), {}, {}}), std::invalid_argument);
    // Both required paths are given here and the error comes from creating the cache folder, so
    // the former paths must survive even a failure that late.
    EXPECT_THROW(Paths::Set({Under("other"), Under("other"), {}, Under("blocker/cache")}),
                 fs::filesystem_error);

    EXPECT_EQ(Paths::dataPath(), Under("data"));
    EXPECT_EQ(Paths::persistentDataPath(), Under("save"));
}

}  // namespace
