/*
 * Checks the loader that reads bundles from a BundlesTemp folder beside the data folder. It
 * reports a missing file through the complete callback with a null bundle, not as an error, so its
 * subscribers must test the pointer.
 */
#include "content/assets/LocalTempAssetBundleLoader.h"

#include "AssetsTestSupport.h"
#include "platform/engine/core/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vornhald::assets::testing {
namespace {

using LocalTempAssetBundleLoaderTest = AssetsTest;

TEST_F(LocalTempAssetBundleLoaderTest, CompletesWithWhatTheDevelopmentFolderHolds) {
    namespace fs = std::filesystem;
    const fs::path project = persistentPath() / "project";
    fs::create_directories(project / "BundlesTemp" / "ui");
    engine::AssetBundleWriter::WriteAtomically(UiBundleBytes(),
                                               project / "BundlesTemp" / "ui" / "game_ui");
    // Data points at project/data, so the loader finds project/BundlesTemp next to it.
    engine::Paths::Set({.data = project / "data",
                        .persistent = persistentPath(),
                        .streamingAssets = streamingPath(),
                        .temporaryCache = {}});

    struct Case {
        const char* title;
        const char* name;
        bool found;
    };
    for (const Case c :
         {Case{"ui/game_ui", "ui_game_ui", true}, Case{"missing", "missing", false}}) {
        SCOPED_TRACE(c.title);
        auto loader = std::make_shared<LocalTempAssetBundleLoader>(c.title);
        // The name just swaps the slash for an underscore and gets no prefix, while the file
        // itself still lies under ui/game_ui.
        EXPECT_EQ(loader->GetBundleName(), c.name);
        bool completed = false;
        std::shared_ptr<engine::AssetBundle> loaded;
        loader->HandleOnComplete([&](const auto& bundle) {
            completed = true;
            loaded = bundle;
        });
        RunFrames(1);
        // Completion is tracked apart from the bundle, since a null bundle alone could also mean
        // that no callback came.
        EXPECT_TRUE(completed);
        EXPECT_EQ(loaded != nullptr, c.found);
    }
}

}  // namespace
}  // namespace vornhald::assets::testing
