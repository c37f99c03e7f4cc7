/*
 * Runs the assets controller against a bundle shipped on disk and bundles fetched from a test
 * server. A request for a record looks in the controller's cache, then for a shipped copy, and
 * then starts a download. The factory is returned at once and its bundle arrives later, so the
 * tests run frames until it is ready or has failed. Log lines show which path was taken and how
 * many attempts were made. The list of shipped bundles is shared by the whole process, while every
 * test gets a controller of its own.
 */
#include "content/assets/AssetsController.h"

#include "AssetsTestSupport.h"
#include "BundleRecords.h"
#include "content/assets/AssetFactory.h"
#include "content/assets/AssetsHelper.h"
#include "content/assets/IAssetFactory.h"
#include "content/library/ContentTestDocument.h"
#include "core/library/BundleLibrary.h"
#include "platform/engine/assets/Caching.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace vornhald::assets::testing {
namespace {

// The game's controller derives from this one; the clean-up is its own business.
class TestAssetsController : public AssetsController {
public:
    using AssetsController::CleanUp;
};

class AssetsControllerTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        WriteStreamingFile("BundlesCacheInfo.txt",
                           R"({"bundles": [{"id": 1, "fileName": "ui/game_ui-ab12"}]})");
        // The listed name ui/game_ui-ab12 belongs to this file: the slash becomes an underscore,
        // the part from the dash on is dropped and bundles_ is put in front.
        WriteStreamingFile("bundles_ui_game_ui", UiBundleBytes());
        // The list is read once per process; every test here ships the same one.
        if (!ListIsRead()) {
            bool listRead = false;
            // The callback may come in a later frame, so frames are run until it has been heard.
            AssetsHelper::Init([&] { listRead = true; });
            RunUntil([&] { return listRead; });
        }
        ServeBundle("bundles/cards-3.bundle");
        controller = std::make_unique<TestAssetsController>();
    }

    void TearDown() override {
        // The controller goes first, while everything the base fixture set up still exists.
        controller.reset();
        AssetsTest::TearDown();
    }

    // CheckReady reports an unread list by throwing, and this turns the throw into a plain answer.
    static bool ListIsRead() {
        try {
            AssetsHelper::CheckReady();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    void WaitReady(const std::shared_ptr<IAssetFactory>& factory) {
        // Stops on an error as well, so a failed bundle shows up in the assertion below instead of
        // keeping the loop running.
        RunUntil([&] { return factory->BundleIsReady() || factory->BundleIsError(); });
        ASSERT_TRUE(factory->BundleIsReady());
    }

    std::unique_ptr<library::BundleLibItem> shipped = BundleRecord(1, "ui/game_ui-ab12");
    // The checksum is computed from the UI bundle's bytes, so it follows any change to that
    // bundle.
    std::unique_ptr<library::BundleLibItem> web = BundleRecord(
        2, "bundles/cards-3.bundle", 3, engine::AssetBundle::ComputeCrc(UiBundleBytes()));
    std::unique_ptr<TestAssetsController> controller;
};

TEST_F(AssetsControllerTest, EachRecordHasOneFactoryFromTheShippedCopyOrADownload) {
    auto local = controller->GetAssetFactory(shipped.get(), true);
    auto downloaded = controller->GetAssetFactory(web.get(), true);
    EXPECT_EQ(local->Name(), "bundles_ui_game_ui");
    EXPECT_EQ(downloaded->Name(), "bundle2");
    EXPECT_EQ(controller->GetAssetFactory(shipped.get(), true), local);
    // Passing false turns the logging off but leads to the same cached factory.
    EXPECT_EQ(controller->GetAssetFactory(web.get(), false), downloaded);
    EXPECT_EQ(controller->TryGetFactoryInCache(shipped.get()), local);
    EXPECT_EQ(controller->GetLocalAssetFactory("ui/game_ui-ab12", false), local);

    // Each line is expected once, which shows that both factories were created a single time and
    // that the second request for record 1 was served from the cache.
    for (const char* line : {"<color=black>AssetsController.GetAssetFactory: 1 in StreamingAssets"
                             "</color>",
                             "<color=black>AssetsController.GetLocalAssetFactory: ui/game_ui-ab12"
                             " loaded</color>",
                             "<color=black>AssetsController.GetAssetFactory: 2 no local</color>",
                             "<color=black>AssetsController.GetWebAssetFactory: 2 loaded</color>",
                             "<color=black>AssetsController.GetAssetFactory: 1 in cache</color>"}) {
        EXPECT_EQ(CountLogged(engine::LogType::Log, line), 1) << line;
    }
    EXPECT_EQ(CountLogged(engine::LogType::Log, "GetAssetFactory: 2 in cache"), 0)
        << "logs were off for that call";

    WaitReady(local);
    WaitReady(downloaded);
    // Record 2 was requested twice but downloaded once, and the shipped bundle did not touch the
    // server.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(controller->CheckBundleIsInCache(web.get()));
}

TEST_F(AssetsControllerTest, AShippedCopyThatCannotBeReadFailsItsFactory) {
    // No file was written for this name. The caller still receives a factory, and the failure
    // reaches it through the error subscription.
    auto factory = controller->GetLocalAssetFactory("ui/lost-1", false);
    bool failed = false;
    factory->HandleOnBundleError([&] { failed = true; });
    RunFrames(1);
    EXPECT_TRUE(failed) << "waiters must not wait for ever";
    EXPECT_EQ(CountLogged(engine::LogType::Exception, "Failed to load bundle: "), 1);
}

TEST_F(AssetsControllerTest, AFailedDownloadIsIssuedOnceMore) {
    // Atomic, because the handler that counts may run on another thread than the test.
    std::atomic<int> calls = 0;
    server.Handle("/cdn/bundles/flaky.bundle", [&calls](const testsupport::RecordedRequest&) {
        // The first request gets a 500 and later ones the bundle, so the outcome depends on a
        // second attempt being made.
        if (calls++ == 0) return testsupport::Reply(500, "busy");
        return testsupport::Reply(UiBundleBytes()).Type("application/octet-stream");
    });
    auto record = BundleRecord(3, "bundles/flaky.bundle");
    auto factory = controller->GetAssetFactory(record.get(), false);
    int failures = 0;
    int readies = 0;
    // One factory spans both attempts, so its subscribers hear the failure of the first and then
    // the success of the second.
    factory->HandleOnBundleError([&] { ++failures; });
    factory->HandleOnBundleReady([&] { ++readies; });

    RunUntil([&] { return factory->BundleIsReady(); });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(factory->BundleIsError());
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(CountLogged(engine::LogType::Error,
                          "Download error: uri=bundles/flaky.bundle, bundle id=3"),
              1);
    // A download that succeeds on its second attempt keeps its factory in the cache.
    EXPECT_EQ(controller->GetAssetFactory(record.get(), false), factory);
}

// The game library switches to a new document, freeing the old one and its bundle records,
// while a download of one of them runs and then has to be issued again.
TEST_F(AssetsControllerTest, ALibrarySwitchDuringADownloadLosesNothing) {
    std::atomic<int> calls = 0;
    server.Handle("/cdn/bundles/switch.bundle", [&calls](const testsupport::RecordedRequest&) {
        if (calls++ == 0) return testsupport::Reply(500, "busy");
        return testsupport::Reply(UiBundleBytes()).Type("application/octet-stream");
    });
    library::BundleLibrary bundles;
    bundles.Load(kestrune::testing::ParseContentDocument(R"({"bundle": [{"id": 4,
        "title": "switching", "file": {"binary": "bundles/switch.bundle", "version": 1,
        "crc": "undefined"}}]})"));
    auto factory = controller->GetAssetFactory(bundles.GetItem(4), false);
    // Frees record 4 while its download is under way. The second attempt, the error line and the
    // factory's name must therefore do without the record.
    bundles.Load(kestrune::testing::ParseContentDocument(R"({"bundle": []})"));

    RunUntil([&] { return factory->BundleIsReady(); });
    EXPECT_TRUE(factory->BundleIsReady());
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(CountLogged(engine::LogType::Error,
                          "Download error: uri=bundles/switch.bundle, bundle id=4"),
              1);
    EXPECT_EQ(factory->Name(), "switching");
    controller->DestroyAssetFactory(factory, true);
    // The first record is gone, so a new one with the same id does the asking; null means that the
    // cache holds nothing under id 4 any more.
    const auto sameId = BundleRecord(4, "bundles/switch.bundle");
    EXPECT_EQ(controller->TryGetFactoryInCache(sameId.get()), nullptr);
}

TEST_F(AssetsControllerTest, AfterTwoFailedDownloadsTheFactoryLeavesTheController) {
    server.Handle("/cdn/bundles/gone.bundle", testsupport::Reply(404, "no"));
    struct Case {
        bool online;
        int downloadErrorLines;
    };
    // Online, both attempts fail at the server and log a download error each, which makes 2 lines.
    // Offline, both attempts are used up as well, but without such a line.
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        SCOPED_TRACE(c.online ? "online" : "offline");
        SetOnline(c.online);
        // Separate ids keep the log counts of the two rounds apart, since the log lines are told
        // apart by id.
        const int id = c.online ? 8 : 9;
        auto record = BundleRecord(id, "bundles/gone.bundle");
        auto factory = controller->GetAssetFactory(record.get(), false);
        const std::string attempts =
            "2 attempts were used to download bundle id=" + std::to_string(id);
        // The error state alone would not do as a signal, since a factory also reports an error
        // after a first failure.
        RunUntil([&] { return CountLogged(engine::LogType::Error, attempts) == 1; });
        EXPECT_TRUE(factory->BundleIsError());
        EXPECT_EQ(
            CountLogged(engine::LogType::Error,
                        "Download error: uri=bundles/gone.bundle, bundle id=" + std::to_string(id)),
            c.downloadErrorLines);

        EXPECT_EQ(controller->TryGetFactoryInCache(record.get()), nullptr);
        auto again = controller->GetAssetFactory(record.get(), false);
        EXPECT_NE(again, factory);
        EXPECT_TRUE(factory->BundleIsError()) << "holders keep the failed factory";
        // Asking again started a new download for the same id; it is dropped here so that it does
        // not run on into the next round.
        controller->DestroyAssetFactory(again, true);
    }
}

TEST_F(AssetsControllerTest, AtlasRequestsAreAnsweredFromPreloadedAtlases) {
    // The result is taken without running a frame, so the process must finish within the call. It
    // has to come before the atlas request, which needs someone to accept it.
    controller->CreateInitProcess().GetResult();
    std::shared_ptr<engine::SpriteAtlas> answered;
    int answers = 0;
    // True means that the request was accepted. Its answer waits until an atlas named ui has been
    // preloaded.
    EXPECT_TRUE(engine::SpriteAtlas::RequestAtlas("ui", [&](auto atlas) {
        answered = atlas;
        ++answers;
    }));
    EXPECT_EQ(controller->GetSpriteFromAtlasByName("ui", "coin"), nullptr);

    auto factory = controller->GetAssetFactory(shipped.get(), false);
    bool preloaded = false;
    factory->PreloadAllAtlases([&] { preloaded = true; });
    RunUntil([&] { return preloaded; });
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->name(), "ui");
    EXPECT_NE(controller->GetSpriteFromAtlasByName("ui", "coin"), nullptr);
    EXPECT_EQ(controller->GetSpriteFromAtlasByName("other", "coin"), nullptr);

    // A later request is answered at once.
    int laterAnswers = 0;
    engine::SpriteAtlas::RequestAtlas("ui", [&](auto) { ++laterAnswers; });
    // The new callback runs inside the call, and the earlier one is not called a second time.
    EXPECT_EQ(laterAnswers, 1);
    EXPECT_EQ(answers, 1);

    // The clean-up destroys the atlases, stops accepting atlas requests, disposes the factories
    // and empties the cache. The checks below take these one by one.
    controller->CleanUp();
    EXPECT_FALSE(answered->IsAlive()) << "atlases go with the clean-up";
    EXPECT_FALSE(engine::SpriteAtlas::RequestAtlas("ui", [](auto) {}));
    EXPECT_THROW(factory->HandleOnBundleReady([] {}), std::runtime_error) << "disposed";
    // The same record now gets a new factory, as the disposed one may not be handed out again.
    auto fresh = controller->GetAssetFactory(shipped.get(), false);
    EXPECT_NE(fresh, factory);
}

TEST_F(AssetsControllerTest, BundleCacheMaintenance) {
    auto other = BundleRecord(4, "bundles/other-1.bundle", 1);
    ServeBundle("bundles/other-1.bundle");
    WaitReady(controller->GetAssetFactory(web.get(), false));
    WaitReady(controller->GetAssetFactory(other.get(), false));
    ASSERT_TRUE(controller->CheckBundleIsInCache(other.get()));

    // The list names the bundles to keep: cards-3 survives, and the other bundle is the one
    // removal that gets logged.
    controller->DeleteBundlesFromCacheManuallyWithExceptions({web.get()});
    EXPECT_TRUE(controller->CheckBundleIsInCache(web.get()));
    EXPECT_FALSE(controller->CheckBundleIsInCache(other.get()));
    EXPECT_EQ(CountLogged(engine::LogType::Log, "Мануальное удаление бандла: "), 1);

    controller->DeleteBundleFromCache(web.get());
    EXPECT_FALSE(controller->CheckBundleIsInCache(web.get()));
    EXPECT_EQ(CountLogged(engine::LogType::Log, "DeleteFromCache. Asset: cards-3"), 1);

    auto fileless = BundleRecord(5, "");
    EXPECT_FALSE(controller->CheckBundleIsInCache(fileless.get()));
    EXPECT_EQ(CountLogged(engine::LogType::Error, "Не задан файл в бандле id5"), 1);
    // Folder and extension are cut off, which gives the short name also seen in the deletion log
    // line above.
    EXPECT_EQ(AssetsController::GetFileNameFromUrl("bundles/cards-3.bundle"), "cards-3");
}

TEST_F(AssetsControllerTest, ARecordIsRequired) {
    try {
        controller->GetAssetFactory(nullptr, false);
        // Reached when nothing was thrown, so that a missing exception fails the test too.
        FAIL() << "no record";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "bundleLibItem is null");
    }
    // Looking up without a record gives null, whereas asking for a factory throws.
    EXPECT_EQ(controller->TryGetFactoryInCache(nullptr), nullptr);
    EXPECT_EQ(AssetsController::Instance(), controller.get());
}

}  // namespace
}  // namespace vornhald::assets::testing
