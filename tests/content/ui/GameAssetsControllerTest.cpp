/*
 * Runs GameAssetsController start-ups against bundle files written by the fixture and a test HTTP
 * server, and judges them by the log lines, the factories the controller holds and the requests
 * the server saw. LoadBundles decides what the bundle library lists, and through the file name in
 * a record whether a bundle comes from a shipped copy or a download. StartUp then runs frames
 * until the start-up task completes and turns its failure into a text. A test that wants a
 * missing, broken or late file changes the streaming folder, the shipped list, the probe or the
 * server's handler before that call.
 */
#include "content/ui/GameAssetsController.h"

#include "UiTestSupport.h"
#include "content/assets/IAssetFactory.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace kestrune::ui::testing {
namespace {

using engine::LogType;

class GameAssetsControllerTest : public PreloadTest {
protected:
    // The positions of the lines that contain each text, in log order; -1 for a missing one.
    std::vector<int> LineIndexes(const std::vector<std::string>& texts) const {
        // The result has one entry per text, in the order of the texts, so position i can be
        // compared with i - 1 by the caller. A line that was logged several times counts with its
        // first occurrence, because the inner loop stops as soon as `found` is set.
        std::vector<int> indexes;
        for (const auto& text : texts) {
            int found = -1;
            for (std::size_t i = 0; i < logged().size() && found < 0; ++i) {
                if (logged()[i].text == text) found = static_cast<int>(i);
            }
            indexes.push_back(found);
        }
        return indexes;
    }

    // Finds out indirectly whether the start-up registered the audio database: it fetches the same
    // asset and adds it once more, expecting exactly one more "is exists" warning. Since the check
    // itself calls AddDatabase, it is not a pure query.
    bool DatabaseRegistered() {
        std::shared_ptr<engine::DataAsset> database;
        controller->AudioShared()->GetDataAsset(
            "SharedAudioDatabase",
            [&](std::shared_ptr<engine::DataAsset> asset) { database = asset; });
        // The asset arrives through a callback, so frames are run until it is there. A null answer
        // would not end this wait.
        RunUntil([&] { return database != nullptr; });
        // The log keeps growing during a test, so the warning is judged by the difference of two
        // counts and not by its total.
        const int before = CountLogged(LogType::Warning, "target AudioDatabase is exists");
        // The cast gives null when the asset is of another type than AudioDatabase.
        vornhald::audio::AudioController::AddDatabase(
            std::dynamic_pointer_cast<vornhald::audio::AudioDatabase>(database));
        return CountLogged(LogType::Warning, "target AudioDatabase is exists") == before + 1;
    }
};

TEST_F(GameAssetsControllerTest, ShippedBundlesArePreloadedInOrder) {
    LoadShippedBundles();
    ASSERT_TRUE(StartUp("en"));

    // Each "bundleReady" line stands between the heading of its own step and that of the next one,
    // so increasing positions prove that the steps run one after another and not side by side.
    const std::vector<int> order = LineIndexes(
        {"GameAssetsController. InitFactories", "GameAssetsController. PreloadEuFonts",
         "PreloadFonts bundleReady", "GameAssetsController. PreloadGameUi",
         "PreloadGameUiAssets bundleReady", "GameAssetsController. PreloadAudio",
         "PreloadAudioAssets bundleReady", "GameAssetsController. PreloadAllGameUiAtlases"});
    for (std::size_t i = 0; i < order.size(); ++i) {
        // This has to come before the comparison: a missing line has position -1, which is less
        // than any real position and would pass as the left side of EXPECT_LT.
        ASSERT_GE(order[i], 0) << "line " << i << " is missing";
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << "line " << i;
        }
    }
    EXPECT_EQ(CountLogged(LogType::Log, "AssetsController.GetLocalAssetFactory: fonts/eu-1"), 1)
        << "the fonts' factory logs";
    EXPECT_EQ(CountLogged(LogType::Log, "AssetsController.GetLocalAssetFactory: ui/"), 0);
    // All three file names are in the shipped list, so nothing may be asked of the server.
    EXPECT_TRUE(server.requests().empty());

    ASSERT_NE(controller->GameUi(), nullptr);
    // The name tells where a bundle came from: a shipped copy is called after its file in the
    // streaming folder, a downloaded one after its record, such as "bundle3" for id 3.
    EXPECT_EQ(controller->GameUi()->Name(), "bundles_ui_game_ui");
    ASSERT_NE(controller->GameUi()->GetSprite("chest"), nullptr) << "atlases are preloaded";
    EXPECT_TRUE(controller->FontEu()->BundleIsReady());
    EXPECT_TRUE(DatabaseRegistered());
    EXPECT_EQ(controller->FontCh(), nullptr);
    EXPECT_EQ(controller->FontJp(), nullptr);
    EXPECT_EQ(controller->FontKr(), nullptr);
    // The end of the start-up does not promise the font object itself, so it gets its own wait.
    // With "en" no locale font is added, which leaves the fallback list empty.
    RunUntil([&] { return controller->LilitaOneFont() != nullptr; });
    EXPECT_TRUE(controller->LilitaOneFont()->fallbackFonts().empty());

    // A second pass starts from disposed factories and loads everything again.
    const auto firstUi = controller->GameUi();
    ASSERT_TRUE(StartUp("en"));
    // `firstUi` still owns the earlier factory, so its address cannot be reused and a different
    // pointer really means a new object.
    EXPECT_NE(controller->GameUi(), firstUi);
    EXPECT_NE(controller->GameUi()->GetSprite("chest"), nullptr);
}

// What a start-up loads, told apart by the records of its bundles and the locale: a second
// start-up is only worth its work when this changed.
TEST_F(GameAssetsControllerTest, StartUpBundlesChangeWithTheFilesAStartUpLoads) {
    // The cases below swap or drop one of these four records by index, so their order matters to
    // them.
    const std::vector<std::string> shipped = {Record(2, "fonts/eu-1"), Record(3, "ui/game_ui-1"),
                                              Record(6, "audio/shared-1"), Record(9, "fonts/kr-1")};
    LoadBundles(shipped);
    const std::string english = GameAssetsController::StartUpBundles("en");
    const std::string korean = GameAssetsController::StartUpBundles("kr");
    // Parsing the same records again must give the same text, so the result may depend on their
    // content but not on when they were loaded.
    LoadBundles(shipped);
    EXPECT_EQ(GameAssetsController::StartUpBundles("en"), english) << "the same records again";
    EXPECT_NE(korean, english);

    struct Case {
        const char* name;
        std::vector<std::string> records;
        const char* language;
    };
    // Each case differs from `shipped` in one respect. For the CRC case the file name stays
    // "fonts/eu-1" and the bytes passed to Record replace the CRC "undefined" by a computed one.
    const std::vector<Case> changed = {
        {"another game UI file",
         {shipped[0], Record(3, "ui/game_ui-2"), shipped[2], shipped[3]},
         "en"},
        {"another CRC of the fonts",
         {Record(2, "fonts/eu-1", "other bytes"), shipped[1], shipped[2], shipped[3]},
         "en"},
        {"no audio record", {shipped[0], shipped[1], shipped[3]}, "en"},
        {"another Korean font",
         {shipped[0], shipped[1], shipped[2], Record(9, "fonts/kr-2")},
         "kr"},
    };
    for (const Case& c : changed) {
        LoadBundles(c.records);
        // The baseline must be of the same language: English and Korean texts differ anyway, so a
        // wrong baseline would let the check pass without any change in the records. The
        // conversion to std::string compares characters instead of pointers.
        const std::string before = std::string(c.language) == "kr" ? korean : english;
        EXPECT_NE(GameAssetsController::StartUpBundles(c.language), before) << c.name;
    }
    // A Korean font means nothing to an English start-up.
    LoadBundles({shipped[0], shipped[1], shipped[2], Record(9, "fonts/kr-2")});
    EXPECT_EQ(GameAssetsController::StartUpBundles("en"), english);
}

TEST_F(GameAssetsControllerTest, AnAsianLocaleAddsItsFontAsTheLastFallback) {
    const std::string fonts = FontsEuBytes();
    const std::string korean = LocaleFontBytes("kr");
    // The path, the served bytes and the bytes given to Record belong together, because the
    // record's CRC is computed from them.
    ServeBundle("bundles/fonts_eu.bundle", fonts);
    ServeBundle("bundles/fonts_kr.bundle", korean);
    LoadBundles({Record(2, "bundles/fonts_eu.bundle", fonts), Record(3, "ui/game_ui-1"),
                 Record(6, "audio/shared-1"), Record(9, "bundles/fonts_kr.bundle", korean)});
    ASSERT_TRUE(StartUp("kr"));
    EXPECT_EQ(CountLogged(LogType::Log, "GameAssetController.PreloadFonts: 2 no local"), 1);

    // Both the font and its fallback arrive after the start-up has completed. The pointer is
    // tested first so that a font that is not there yet is not dereferenced.
    RunUntil([&] {
        return controller->LilitaOneFont() && !controller->LilitaOneFont()->fallbackFonts().empty();
    });
    ASSERT_NE(controller->FontKr(), nullptr);
    EXPECT_EQ(controller->FontKr()->Name(), "bundle9");
    EXPECT_EQ(controller->FontCh(), nullptr);
    // back() needs a non-empty list, which is the condition of the wait above.
    EXPECT_EQ(controller->LilitaOneFont()->fallbackFonts().back()->name(), "kr");
    EXPECT_EQ(controller->FontEu()->Name(), "bundle2") << "downloaded, nothing shipped for it";
}

TEST_F(GameAssetsControllerTest, WithoutTheRequestControllerGameUiAndAudioComeFromShippedCopies) {
    // The controller was built with this same probe object, so changing the flag here, before
    // StartUp, is enough to reach it.
    probe->created = false;
    const std::string fonts = FontsEuBytes();
    ServeBundle("bundles/fonts_eu.bundle", fonts);
    // Records 3 and 6 name downloadable files for which the server has no handler, so the start-up
    // can succeed only through the shipped copies.
    LoadBundles({Record(2, "bundles/fonts_eu.bundle", fonts), Record(3, "bundles/game_ui.bundle"),
                 Record(6, "bundles/audio.bundle")});
    ASSERT_TRUE(StartUp("en"));

    for (const char* line : {"GameAssetController.PreloadGameUi. RequestController == null",
                             "GameAssetsController.PreloadAudio. RequestController == null"}) {
        EXPECT_EQ(CountLogged(LogType::Log, line), 1) << line;
    }
    ASSERT_EQ(server.requests().size(), 1u) << "only the fonts are downloaded";
    EXPECT_EQ(controller->GameUi()->Name(), "bundles_ui_game_ui");
    EXPECT_EQ(controller->AudioShared()->Name(), "bundles_audio_shared");
    EXPECT_TRUE(DatabaseRegistered());
}

TEST_F(GameAssetsControllerTest, ARetriedDownloadAfterTheStartUpKeepsThePreloadedShippedCopy) {
    // The counter is changed in the server's handler and read by the test, hence atomic.
    std::atomic<int> calls = 0;
    const std::string ui = GameUiBytes();
    server.Handle("/cdn/bundles/game_ui.bundle", [&](const testsupport::RecordedRequest&) {
        // The post-increment makes the first request see 0 and get the 500, while the second sees
        // 1 and gets the real bytes.
        if (calls++ == 0) return testsupport::Reply(500, "busy");
        return testsupport::Reply(ui).Type("application/octet-stream");
    });
    LoadBundles({Record(2, "fonts/eu-1"), Record(3, "bundles/game_ui.bundle", ui),
                 Record(6, "audio/shared-1")});
    ASSERT_TRUE(StartUp("en"));
    EXPECT_EQ(CountLogged(LogType::Log, "GameAssetController.PreloadMainUi: 3 webFactory error"),
              1);
    // Taken while the retry may still be under way, so that the later comparison shows whether the
    // retry replaced the factory.
    const auto settled = controller->GameUi();
    ASSERT_NE(settled, nullptr);
    EXPECT_EQ(settled->Name(), "bundles_ui_game_ui");

    // Waits for the second download itself, by asking the cache for the web factory under the game
    // UI's bundle. GameUi() would not show it, since it already answers with the shipped copy.
    RunUntil([&] {
        const auto web = controller->TryGetFactoryInCache(GameAssetsController::GameUIBundle());
        return web && web->BundleIsReady();
    });
    // Two more frames give a late replacement the chance to happen before the checks.
    RunFrames(2);
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(controller->GameUi(), settled) << "the start-up's factory stays";
    EXPECT_NE(controller->GameUi()->GetSprite("chest"), nullptr) << "its atlases are preloaded";
}

// Without a shipped copy the step waits on the controller's second download; when that fails
// too the start-up ends with the failure instead of waiting for ever.
TEST_F(GameAssetsControllerTest, ADownloadThatFailsTwiceWithoutAShippedCopyEndsTheStartUp) {
    // SetUp has already read a list that contains bundle 3. It is read again from a list without
    // that id, so the copy still lying in the streaming folder no longer counts as shipped.
    vornhald::assets::AssetsHelper::Reset();
    WriteStreamingFile("BundlesCacheInfo.txt", R"({"bundles": [
        {"id": 2, "fileName": "fonts/eu-1"}, {"id": 6, "fileName": "audio/shared-1"}]})");
    bool listRead = false;
    vornhald::assets::AssetsHelper::Init([&] { listRead = true; });
    RunUntil([&] { return listRead; });
    std::atomic<int> calls = 0;
    server.Handle("/cdn/bundles/game_ui.bundle", [&](const testsupport::RecordedRequest&) {
        ++calls;
        return testsupport::Reply(500, "busy");
    });
    LoadBundles({Record(2, "fonts/eu-1"), Record(3, "bundles/game_ui.bundle", GameUiBytes()),
                 Record(6, "audio/shared-1")});
    // The download's factory, caught while the controller still holds it (its first failure).
    std::weak_ptr<vornhald::assets::IAssetFactory> failed;
    bool caught = false;
    // The listener runs while the line is being logged, which is the moment at which the failed
    // factory can still be found in the cache. The pointer is weak so that the test does not keep
    // the factory alive itself.
    const auto catcher =
        engine::Log::AddListener([&](const std::string& text, const std::string&, LogType) {
            if (text.find("PreloadMainUi: 3 webFactory error") == std::string::npos) return;
            failed = controller->TryGetFactoryInCache(GameAssetsController::GameUIBundle());
            // Without this flag the last check would prove nothing, because a weak pointer that
            // was never set is expired too.
            caught = !failed.expired();
        });
    std::string error;
    const bool started = StartUp("en", &error);
    // The listener refers to local variables of this test, so it is removed before any ASSERT can
    // leave the function.
    engine::Log::RemoveListener(catcher);
    // The next test reads its own list.
    vornhald::assets::AssetsHelper::Reset();
    // The assertions start after the clean-up for the same reason: a failed ASSERT returns at once
    // and would skip it.
    ASSERT_FALSE(started);
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(error, "PreloadGameUiAssets error: bundle 3 could not be downloaded");
    ASSERT_TRUE(caught);
    EXPECT_TRUE(failed.expired()) << "nothing holds the given-up download's factory";
}

TEST_F(GameAssetsControllerTest, AnAudioBundleWithoutItsDatabaseEndsTheStartUpWithAnError) {
    // Replaces the copy written by SetUp with a readable bundle that has the clip but no database,
    // so the failure comes from the content and not from the file.
    WriteStreamingFile("bundles_audio_shared",
                       engine::AssetBundleWriter::Pack(
                           "audio_shared", {{"click.audio.json", R"({"length": 0.5})"}}));
    LoadShippedBundles();
    std::string error;
    ASSERT_FALSE(StartUp("en", &error));
    EXPECT_EQ(CountLogged(LogType::Warning, "PreloadAudioAssets error"), 1);
    EXPECT_EQ(error,
              "PreloadAudioAssets error: bundle 6 (bundles_audio_shared) has no audio database "
              "'SharedAudioDatabase'");
    // The step after the audio must not begin once the audio has failed.
    EXPECT_EQ(CountLogged(LogType::Log, "GameAssetsController. PreloadAllGameUiAtlases"), 0);
}

TEST_F(GameAssetsControllerTest, AMissingRecordOrAnUnreadableCopyEndsTheStartUpWithAnError) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no audio record",
         {Record(2, "fonts/eu-1"), Record(3, "ui/game_ui-1")},
         "bundle 6 is not in the bundle library"},
        {"no fonts record",
         {Record(3, "ui/game_ui-1"), Record(6, "audio/shared-1")},
         "bundle 2 is not in the bundle library"},
    };
    // One controller serves all the cases, which works because StartUp disposes it before each
    // run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBundles(c.records);
        std::string error;
        ASSERT_FALSE(StartUp("en", &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }

    // Listed, but the file is gone: no retry can bring it.
    std::filesystem::remove(streamingPath() / "bundles_ui_game_ui");
    LoadShippedBundles();
    std::string error;
    ASSERT_FALSE(StartUp("en", &error));
    // The count spans the whole test, so 1 also shows that neither case above failed in the game
    // UI step.
    EXPECT_EQ(CountLogged(LogType::Warning, "PreloadGameUiAssets error"), 1);
    EXPECT_NE(error.find("PreloadGameUiAssets error"), std::string::npos) << error;
}

// No start-up has run here, so there is no game UI to load from. The callback is simply not
// called, and two frames are run to notice a late call.
TEST_F(GameAssetsControllerTest, PreloadAllGameUiAssetsNeedsTheGameUi) {
    bool done = false;
    controller->PreloadAllGameUiAssets([&] { done = true; });
    RunFrames(2);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace kestrune::ui::testing
