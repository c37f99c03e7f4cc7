/*
 * Checks the loader that takes a bundle from the streaming folder instead of the network. The
 * bundle's file name is first turned into a flat local name, the copy under that name is loaded
 * when a frame runs, and the result reaches the complete or the error subscriber. Subscribers are
 * added before the first frame, and a loader that is disposed or aborted before that frame calls
 * neither.
 */
#include "content/assets/LocalAssetBundleLoader.h"

#include "AssetsTestSupport.h"
#include "platform/engine/assets/TextAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace vornhald::assets::testing {
namespace {

using LocalAssetBundleLoaderTest = AssetsTest;

TEST_F(LocalAssetBundleLoaderTest, ShippedFileNamesDropTheLastDashPart) {
    struct Case {
        const char* bundle;
        const char* local;
    };
    // The prefix bundles_ is added, slashes become underscores, and the text from the last dash on
    // is dropped: a-b-c keeps a-b, x- keeps x, and ui/game_ui-ab12.bundle loses its extension
    // along with the dash part.
    for (const Case c :
         {Case{"ui/game_ui-ab12", "bundles_ui_game_ui"}, Case{"fonts", "bundles_fonts"},
          Case{"a-b-c", "bundles_a-b"}, Case{"x-", "bundles_x"},
          Case{"ui/game_ui-ab12.bundle", "bundles_ui_game_ui"}}) {
        EXPECT_EQ(LocalAssetBundleLoader::ToLocalBundleName(c.bundle), c.local) << c.bundle;
    }
    auto loader = std::make_shared<LocalAssetBundleLoader>("ui/game_ui-ab12");
    EXPECT_EQ(loader->GetBundleName(), "bundles_ui_game_ui");
    EXPECT_EQ(std::filesystem::path(loader->path()), streamingPath() / "bundles_ui_game_ui");
}

TEST_F(LocalAssetBundleLoaderTest, LoadsTheShippedCopyInALaterFrame) {
    WriteStreamingFile("bundles_ui_game_ui", UiBundleBytes());
    auto loader = std::make_shared<LocalAssetBundleLoader>("ui/game_ui-ab12");
    std::shared_ptr<engine::AssetBundle> loaded;
    loader->HandleOnComplete([&](const auto& bundle) { loaded = bundle; });
    // The load must not finish before a frame runs, so that a caller has time to subscribe after
    // construction.
    EXPECT_FALSE(loader->isComplete());

    RunFrames(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LoadAsset<engine::TextAsset>("notes")->name(), "notes");
    EXPECT_FALSE(loader->isStart()) << "a shipped copy is no download";
    EXPECT_FALSE(loader->isError());
}

TEST_F(LocalAssetBundleLoaderTest, AMissingCopyIsLoggedAndReportedAsAFailure) {
    auto loader = std::make_shared<LocalAssetBundleLoader>("ui/missing");
    std::string error;
    bool completed = false;
    loader->HandleOnError([&](const std::string& text) { error = text; });
    loader->HandleOnComplete([&](const auto&) { completed = true; });

    RunFrames(1);
    const std::string expected = "Failed to load bundle: " + loader->path() + ".";
    // Searching backwards from position 0 is a starts-with test, so the error may carry more text
    // after the full stop.
    EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
    EXPECT_EQ(CountLogged(engine::LogType::Exception, expected), 1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(loader->isError());
}

TEST_F(LocalAssetBundleLoaderTest, ADisposedOrAbortedLoaderReportsNothing) {
    WriteStreamingFile("bundles_fonts", UiBundleBytes());
    for (const bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "abort" : "dispose");
        auto loader = std::make_shared<LocalAssetBundleLoader>("fonts");
        int calls = 0;
        loader->HandleOnComplete([&](const auto&) { ++calls; });
        loader->HandleOnError([&](const auto&) { ++calls; });
        if (abort) {
            loader->Abort();
        } else {
            loader->Dispose();
        }
        // The file exists, so without the cancel this frame would complete the load and count a
        // call.
        RunFrames(1);
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
}  // namespace vornhald::assets::testing
