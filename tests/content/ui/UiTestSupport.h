/*
 * Packs small asset bundles in memory and provides the fixture that runs GameAssetsController
 * start-ups with them. PreloadTest writes the bundles as shipped copies, makes sure that the
 * shipped list is read and creates the controller with a probe that tests can switch. The bundle
 * library stays empty until a test describes its records with Record and passes them to
 * LoadBundles, which has to happen before StartUp.
 */
#pragma once

#include "content/assets/AssetsHelper.h"
#include "content/assets/AssetsTestSupport.h"
#include "content/audio/AudioController.h"
#include "content/audio/AudioDatabase.h"
#include "content/library/ContentTestDocument.h"
#include "content/ui/GameAssetsController.h"
#include "content/ui/IGameRequestControllerProbe.h"
#include "core/library/BundleLibrary.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/tasks/Task.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrune::ui::testing {

// The fonts, game UI and audio bundles as the game ships them, cut down to what the start-up
// and the UI factory touch.
inline std::string FontsEuBytes() {
    return engine::AssetBundleWriter::Pack(
        "fonts_eu", {{"LilitaOne-Regular SDF.font.json", R"({"pointSize": 40, "advance": 0.5})"}});
}

inline std::string LocaleFontBytes(const std::string& language) {
    return engine::AssetBundleWriter::Pack(
        "fonts_" + language, {{language + ".font.json", R"({"pointSize": 40, "advance": 1})"}});
}

inline std::string GameUiBytes() {
    std::vector<engine::AssetBundleWriter::File> files = {
        {"Game.prefab.json", R"({"name": "Game", "children": [{"name": "Hud"}]})"},
        {"ui.atlas.json",
         R"({"sprites": ["icon_swords_256x256", "icon_ghost_128x128_stroke", "chest"]})"}};
    // The same three names stand in the atlas above and as sprite files here, so a new sprite has
    // to be added in both places.
    for (const char* sprite : {"icon_swords_256x256", "icon_ghost_128x128_stroke", "chest"}) {
        files.push_back({std::string("sprites/") + sprite + ".sprite.json", R"({"size": [4, 4]})"});
    }
    return engine::AssetBundleWriter::Pack("game_ui", std::move(files));
}

inline std::string AudioSharedBytes() {
    // The type is registered before the bundle is built, because the packed asset names it in its
    // "type" field. Its clip list refers to "click", packed next to it.
    vornhald::audio::AudioDatabase::RegisterType();
    return engine::AssetBundleWriter::Pack(
        "audio_shared", {{"click.audio.json", R"({"length": 0.5})"},
                         {"SharedAudioDatabase.asset.json",
                          R"({"type": "AudioDatabase", "_audioClips": ["click"]})"}});
}

class RequestControllerProbe : public IGameRequestControllerProbe {
public:
    bool IsGameRequestControllerCreated() const override { return created; }
    bool created = true;
};

// Shipped copies of the fonts, the game UI and the audio, listed by id; the bundle library is
// set by each test. The shipped list is read once per process (each test runs in its own).
class PreloadTest : public vornhald::assets::testing::AssetsTest {
protected:
    static constexpr const char* ShippedList = R"({"bundles": [
        {"id": 2, "fileName": "fonts/eu-1"}, {"id": 3, "fileName": "ui/game_ui-1"},
        {"id": 6, "fileName": "audio/shared-1"}]})";

    void SetUp() override {
        AssetsTest::SetUp();
        // The list and the copies are written before Init, which reads the list from the streaming
        // folder.
        WriteStreamingFile("BundlesCacheInfo.txt", ShippedList);
        WriteStreamingFile("bundles_fonts_eu", FontsEuBytes());
        WriteStreamingFile("bundles_ui_game_ui", GameUiBytes());
        WriteStreamingFile("bundles_audio_shared", AudioSharedBytes());
        if (!ListIsRead()) {
            bool listRead = false;
            vornhald::assets::AssetsHelper::Init([&] { listRead = true; });
            RunUntil([&] { return listRead; });
        }
        controller = std::make_unique<GameAssetsController>(probe);
    }

    // Turns the exception of CheckReady into a yes or no. An exception of another type than
    // runtime_error is passed on.
    static bool ListIsRead() {
        try {
            vornhald::assets::AssetsHelper::CheckReady();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    void TearDown() override {
        // The controller goes first, while the audio system and the engine of the base class are
        // still there.
        controller.reset();
        vornhald::audio::AudioController::Dispose();
        AssetsTest::TearDown();
    }

    // A shipped record when `binary` is in the list, else one downloaded from /cdn/<binary>.
    static std::string Record(std::int32_t id, const std::string& binary,
                              const std::string& bytes = {}) {
        // Upper-case hexadecimal without leading zeros: a CRC of 0x0ABC becomes "ABC". Without
        // bytes the record says "undefined".
        const std::string crc = bytes.empty()
                                    ? "undefined"
                                    : fmt::format("{:X}", engine::AssetBundle::ComputeCrc(bytes));
        // Doubled braces are literal ones for fmt. Record(2, "fonts/eu-1") gives id 2, title
        // "bundle2", binary "fonts/eu-1" and CRC "undefined".
        return fmt::format(R"({{"id": {0}, "title": "bundle{0}", "file": {{"binary": "{1}",
            "version": 1, "crc": "{2}"}}}})",
                           id, binary, crc);
    }

    void LoadBundles(const std::vector<std::string>& records) {
        std::string list;
        // The comma is put before every record but the first, so an empty vector still gives a
        // valid, empty list.
        for (const auto& record : records) list += (list.empty() ? "" : ",") + record;
        document = kestrune::testing::ParseContentDocument(R"({"bundle": [)" + list + "]}");
        bundles.Load(document);
    }

    // The shipped records of the three start-up bundles.
    void LoadShippedBundles() {
        LoadBundles(
            {Record(2, "fonts/eu-1"), Record(3, "ui/game_ui-1"), Record(6, "audio/shared-1")});
    }

    // Runs the start-up to its end; false when it failed, with the error's text in `error`.
    bool StartUp(const std::string& language, std::string* error = nullptr) {
        // Disposing first allows several start-ups in one test. The language is set after that and
        // before the process is created, so the process begins with it.
        controller->Dispose();
        controller->SetLanguage(language);
        tasks::Task<void> startUp = controller->CreateInitProcess();
        RunUntil([&] { return startUp.IsCompleted(); });
        try {
            // GetResult throws the failure of the task, which is how the reason reaches `error`.
            // On success `error` is left as it was.
            startUp.GetResult();
            return true;
        } catch (const std::exception& failure) {
            if (error != nullptr) *error = failure.what();
            return false;
        }
    }

    // Shared with the controller, so a test can change `created` after SetUp.
    std::shared_ptr<RequestControllerProbe> probe = std::make_shared<RequestControllerProbe>();
    vornhald::library::BundleLibrary bundles;
    std::shared_ptr<kestrune::testing::ContentTestDocument> document;
    std::unique_ptr<GameAssetsController> controller;
};

}  // namespace kestrune::ui::testing
