/*
 * Exercises the lookup of shipped bundles: a test writes BundlesCacheInfo.txt into the streaming
 * folder, or leaves it out, lets Init read it over a few frames, and then asks by file name or by
 * id. AssetsHelper is reached through static calls, so the order matters: a query before a
 * successful read throws, and so does a second Init after one. A list that can't be used ends in
 * one logged exception instead of the callback.
 */
#include "content/assets/AssetsHelper.h"

#include "AssetsTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vornhald::assets::testing {
namespace {

// The list is read once per process: each test starts from an unread list.
class AssetsHelperTest : public AssetsTest {
protected:
    // Inits and runs frames until the list answered or a few frames went by.
    bool InitAndWait() {
        bool done = false;
        AssetsHelper::Init([&done] { done = true; });
        // The fixed number of frames bounds the wait, so a list that never answers gives false
        // rather than a hang.
        RunFrames(3);
        return done;
    }
};

TEST_F(AssetsHelperTest, AnswersFromTheShippedListByExactFileNameAndById) {
    WriteStreamingFile("BundlesCacheInfo.txt",
                       R"({"bundles": [{"id": 5, "fileName": "ui/game_ui-ab12"},
                                       {"id": 7, "fileName": "fonts"},
                                       {"id": 5, "fileName": "ui/other"}]})");
    ASSERT_TRUE(InitAndWait());

    struct Case {
        const char* url;
        bool shipped;
    };
    for (const Case c :
         {Case{"ui/game_ui-ab12", true}, Case{"fonts", true}, Case{"UI/game_ui-ab12", false},
          Case{"ui/game_ui", false}, Case{"", false}}) {
        // The compare is exact and minds case: UI/game_ui-ab12 differs from the listed name in
        // case alone, ui/game_ui lacks the last part, and the empty name is no match rather than
        // an error.
        EXPECT_EQ(AssetsHelper::CheckUrlInStreamingAssets(c.url), c.shipped) << c.url;
    }
    std::string url = "stale";
    // Id 5 stands twice in the list and the first entry wins, so ui/other is not the answer.
    EXPECT_TRUE(AssetsHelper::TryGetUrlInStreamingAssets(5, url));
    EXPECT_EQ(url, "ui/game_ui-ab12");
    // A failed lookup clears the output: the name left from id 5 must not survive.
    EXPECT_FALSE(AssetsHelper::TryGetUrlInStreamingAssets(9, url));
    EXPECT_EQ(url, "");

    try {
        AssetsHelper::Init([] {});
        FAIL() << "a second Init must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "AssetsHelper already initialized!");
    }
}

TEST_F(AssetsHelperTest, QueriesBeforeTheListIsReadThrow) {
    // The empty name throws here too, while after the read it just gives false.
    for (const std::string url : {"fonts", ""}) {
        try {
            AssetsHelper::CheckUrlInStreamingAssets(url);
            FAIL() << "no list yet";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "AssetsHelper must be initialized before usage!");
        }
    }
    std::string url;
    EXPECT_THROW(AssetsHelper::TryGetUrlInStreamingAssets(1, url), std::runtime_error);
}

struct UnusableList {
    const char* name;
    std::optional<std::string> text;

    friend void PrintTo(const UnusableList& list, std::ostream* out) { *out << list.name; }
};

class AssetsHelperUnusableListTest : public AssetsHelperTest,
                                     public ::testing::WithParamInterface<UnusableList> {};

TEST_P(AssetsHelperUnusableListTest, RaisesTheMissingListErrorAndNeverCallsBack) {
    if (GetParam().text) WriteStreamingFile("BundlesCacheInfo.txt", *GetParam().text);
    EXPECT_FALSE(InitAndWait());
    // A file that exists but is empty or can't be parsed is reported with the same text as a
    // missing one.
    EXPECT_EQ(CountLogged(engine::LogType::Exception,
                          "'BundlesCacheInfo.txt' is not found in StreamingAssets!"),
              1);
    EXPECT_THROW(AssetsHelper::CheckReady(), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Lists, AssetsHelperUnusableListTest,
                         ::testing::Values(UnusableList{"Missing", std::nullopt},
                                           UnusableList{"Empty", ""},
                                           UnusableList{"Malformed", "{\"bundles\": [1,"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vornhald::assets::testing
