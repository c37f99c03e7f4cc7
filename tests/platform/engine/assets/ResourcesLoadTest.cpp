/*
 * Loads typed assets from a Resources folder that the fixture builds on disk. SetUp points the
 * engine's paths at a data folder and fills it with a picture, a prefab, a sound and a text file.
 * The tests then load these by path without extension, follow a reference from a prefab to its
 * clip, and try paths that lead outside.
 */
#include "platform/engine/assets/Resources.h"

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesLoadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the paths used below come from the fixture.
        EngineTest::SetUp();
        data_ = persistentPath().parent_path() / "data";
        // Neither copy_file nor ofstream creates missing folders, so "Resources/UI" has to exist
        // before the files are written.
        fs::create_directories(data_ / "Resources" / "UI");
        engine::Paths::Set({.data = data_,
                            .persistent = persistentPath(),
                            .streamingAssets = streamingPath(),
                            .temporaryCache = {}});
        // Pictures come from the bundle fixtures.
        fs::copy_file(fs::path(KESTRUNE_TEST_DATA_DIR) / "engine/bundles/ui/icons/coin.png",
                      data_ / "Resources/UI/coin.png");
        // The clip is named by its path in Resources, without extension, just as a caller of Load
        // would name it.
        Write("UI/Button.prefab.json",
              R"({"name": "Button", "components": [{"type": "AudioSource", "clip": "UI/click"}]})");
        Write("UI/click.audio.json", R"({"length": 0.25})");
        Write("GameConfiguration.json", R"({"a": 1})");
    }

    void Write(const std::string& path, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        std::ofstream(data_ / "Resources" / path) << text;
    }

    fs::path data_;
};

TEST_F(ResourcesLoadTest, LoadsTypedAssetsByPathWithoutExtension) {
    auto sprite = Resources::Load<engine::Sprite>("UI/coin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "coin");
    // A second load of the same path and type returns the same object.
    EXPECT_EQ(Resources::Load<engine::Sprite>("UI/coin"), sprite);
    auto texture = Resources::Load<engine::Texture2D>("UI/coin");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);

    auto config = Resources::Load<engine::TextAsset>("GameConfiguration");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->text(), R"({"a": 1})");
    // The file exists but is text, so asking for a sprite gives null, as a missing file does on
    // the next line.
    EXPECT_EQ(Resources::Load<engine::Sprite>("GameConfiguration"), nullptr);
    EXPECT_EQ(Resources::Load<engine::Sprite>("UI/none"), nullptr);
}

TEST_F(ResourcesLoadTest, TemplatesFindTheirAssetsInResources) {
    auto prefab = Resources::Load<engine::Prefab>("UI/Button");
    ASSERT_NE(prefab, nullptr);
    auto button = engine::Instantiate(*prefab);
    auto* source = button->GetComponent<engine::AudioSource>();
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_FLOAT_EQ(source->clip()->length(), 0.25f);
}

TEST_F(ResourcesLoadTest, PathsLeavingTheFolderAreRefused) {
    // This path climbs out and comes back to a file that exists, so a null result shows that the
    // climb itself is refused.
    EXPECT_EQ(Resources::Load<engine::TextAsset>("../Resources/GameConfiguration"), nullptr);
    EXPECT_EQ(Resources::Load<engine::TextAsset>("/etc/hostname"), nullptr);
}

}  // namespace
