/*
 * Drives the library controller against the process-wide libraries and real files, with the
 * player's mode as the one fake defined here. A document reaches the controller either from disk
 * through LoadDataFromLocal or directly through SetData. The setup clears the libraries and then
 * subscribes to the static status event, so each test can compare the exact sequence of version
 * and status pairs it caused. Checks on the arena library stand in for the whole set: arenas load
 * early, so a load that broke off and was not undone would show there.
 */
#include "content/library/controller/GameLibraryController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/library/ArenaLibrary.h"
#include "content/library/LibrariesData.h"
#include "content/library/LibraryList.h"
#include "content/library/controller/IPlayerLibraryMode.h"
#include "content/library/provider/LocalLibraryTestSupport.h"
#include "core/types/Event.h"
#include "platform/json/FieldSerializer.h"
#include "platform/tasks/Task.h"

namespace kestrune::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Tests set the mode by plain assignment, which raises nothing. A test that wants the controller
// to notice must raise the event itself.
class FakePlayerLibraryMode : public IPlayerLibraryMode {
public:
    LibraryMode GetCurrentLibraryMode() const override { return mode; }
    vornhald::Event<>& LibraryModeChangedEvent() override { return changed; }

    LibraryMode mode = LibraryMode::Main;
    vornhald::Event<> changed;
};

class GameLibraryControllerTest : public LocalLibraryTest {
protected:
    using Statuses = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        LocalLibraryTest::SetUp();
        // The libraries outlive a single test. Arenas left over from an earlier one would break
        // the zero count in ExpectNothingCurrent.
        LibraryList::Instance().ClearData();
        player_ = std::make_shared<FakePlayerLibraryMode>();
        controller_ = std::make_unique<GameLibraryController>(player_, settings_);
        // The controller is built from settings_, which belongs to the base fixture, so the base
        // setup has to run first.
        statusSubscription_ = GameLibraryController::StatusChangedEvent().Subscribe(
            [this](const std::string& version, const std::string& status) {
                statuses_.emplace_back(version, status);
            });
    }

    static std::shared_ptr<LibrariesData> ShippedDocument() {
        return LibrariesData::Parse(ReadText(ShippedPath("Library_en.txt")));
    }

    // The shipped document without its user levels: the libraries before that one, the arenas
    // among them, load it, and then the load fails.
    static std::shared_ptr<LibrariesData> UnloadableDocument() {
        auto document = ShippedDocument();
        document->userLevel.reset();
        return document;
    }

    // Gives the address of the first loaded arena. Comparing it with a document's own arena data
    // proves that the library holds that very document and not an equal copy.
    static const ArenaLibItem* LoadedArenas() {
        return ArenaLibrary::Instance()->EnumerateItems().data();
    }

    // Runs LoadDataFromLocal to its end.
    tasks::Task<void> LoadFromLocal() {
        tasks::Task<void> task = controller_->LoadDataFromLocal();
        // The check is non-fatal because a function that returns a value cannot use ASSERT. After
        // a time-out the unfinished task still goes back, so callers assert its status before they
        // go on.
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task;
    }

    void ExpectNothingCurrent() {
        EXPECT_EQ(controller_->CurrentData(), nullptr);
        EXPECT_EQ(controller_->CurrentUrl(), "");
        EXPECT_EQ(controller_->CurrentSource(), LibrarySource::Undefined);
        EXPECT_EQ(ArenaLibrary::Instance()->ItemCount(), 0);
        EXPECT_TRUE(statuses_.empty());
    }

    std::shared_ptr<FakePlayerLibraryMode> player_;
    std::unique_ptr<GameLibraryController> controller_;
    Statuses statuses_;
    // Declared last and therefore destroyed first, while the statuses_ vector that its callback
    // writes to still exists.
    vornhald::Subscription statusSubscription_;
};

TEST_F(GameLibraryControllerTest, WithoutADocumentEveryTextIsEmpty) {
    EXPECT_EQ(controller_->GetCurrentVersionForShow(), "");
    EXPECT_EQ(controller_->GetCurrentVersionForLog(), "");
    EXPECT_FALSE(controller_->CurrentIsActual());

    player_->mode = LibraryMode::Hack;
    player_->changed.Raise();
    // A mode change without a document still raises the event once, with both texts empty.
    EXPECT_THAT(statuses_, ElementsAre(Pair("", "")));
}

TEST_F(GameLibraryControllerTest, LoadsTheShippedCopyOnFirstStart) {
    ShipSampleLibrary();
    const tasks::Task<void> task = LoadFromLocal();
    ASSERT_EQ(task.Status(), tasks::TaskStatus::Succeeded);

    ASSERT_NE(controller_->CurrentData(), nullptr);
    // The origin of the shipped copy is the file name of the compressed library, not a web
    // address.
    EXPECT_EQ(controller_->CurrentUrl(), "Library_en.bin");
    EXPECT_EQ(controller_->CurrentSource(), LibrarySource::Embed);
    EXPECT_FALSE(controller_->CurrentIsActual());
    EXPECT_EQ(LoadedArenas(), controller_->CurrentData()->arena->data());
    // One load raises one status. The fake's default mode gives "main", the source gives "embed",
    // and the question mark says the copy is not known to be current.
    EXPECT_THAT(statuses_, ElementsAre(Pair("sample-1.0", "main | embed ?")));
}

TEST_F(GameLibraryControllerTest, LoadsTheStoredCopyOnALaterStart) {
    // A recorded version code equal to the running app's makes this a later start. Nothing is
    // shipped in this test, so the load can succeed from the stored copy alone.
    settings_->libVersionCode = Provider::GetAppVersionCode();
    StoreDownloadedCopy("server-4", "https://cdn.example/4.json");
    const tasks::Task<void> task = LoadFromLocal();
    ASSERT_EQ(task.Status(), tasks::TaskStatus::Succeeded);
    EXPECT_EQ(controller_->CurrentUrl(), "https://cdn.example/4.json");
    EXPECT_THAT(statuses_, ElementsAre(Pair("server-4", "main | cache ?")));
}

// A document without an origin, or no document at all, is no start: nothing becomes current.
TEST_F(GameLibraryControllerTest, ALocalLoadWithoutDocumentOrOriginFailsAndSetsNothing) {
    struct Case {
        const char* name;
        bool shipped;
    };
    // Both cases share one controller and one directory, so the case without files has to come
    // first.
    for (const Case& c : {Case{"nothing shipped", false}, Case{"no origin", true}}) {
        SCOPED_TRACE(c.name);
        if (c.shipped) {
            ShipSampleLibrary();
            // Written after the shipped files so that this list is the one in place: the library
            // is there, but the empty "files" array names no origin for it.
            WriteText(streamingPath() / "LibraryList.txt",
                      R"({"response":{"files":[],"localeDefault":"en"}})");
        }
        const tasks::Task<void> task = LoadFromLocal();
        ASSERT_EQ(task.Status(), tasks::TaskStatus::Faulted);
        EXPECT_THAT([&] { task.GetResult(); },
                    ::testing::ThrowsMessage<std::runtime_error>(
                        "local library initialization failed! Please, check libraries in "
                        "StreamingAssets."));
        ExpectNothingCurrent();
    }
}

// The awaiting loading sequence learns of a stored copy that cannot be loaded, rather than
// waiting for ever.
TEST_F(GameLibraryControllerTest, ALocalDocumentThatCannotLoadFailsTheTask) {
    settings_->libVersionCode = Provider::GetAppVersionCode();
    // Saving does not load the document, so a broken one can be put on disk as if it had been
    // downloaded.
    Provider::SaveLibrariesData(*UnloadableDocument(), "https://cdn.example/bad.json");

    const tasks::Task<void> task = LoadFromLocal();
    ASSERT_EQ(task.Status(), tasks::TaskStatus::Faulted);
    EXPECT_THROW(task.GetResult(), std::exception);
    // Arenas load before the missing user levels, so a zero count here shows that the
    // half-finished load was undone.
    ExpectNothingCurrent();
}

TEST_F(GameLibraryControllerTest, VersionTextsFollowVersionAndOverride) {
    struct Case {
        const char* version;
        const char* overrideLibrary;
        const char* show;
        const char* log;
    };
    // An override wins over the version: "v7" with "spring" shows "prod(spring)" and logs plain
    // "spring". With both empty, both texts fall back to "production".
    const Case cases[] = {
        {"v7", "", "v7", "v7"},
        {"v7", "spring", "prod(spring)", "spring"},
        {"", "spring", "prod(spring)", "spring"},
        {"", "", "production", "production"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + "/" + c.overrideLibrary);
        auto document = ShippedDocument();
        document->version = c.version;
        document->overrideLibrary = c.overrideLibrary;
        controller_->SetData(document, false, "https://cdn.example/v.json", LibrarySource::Server,
                             true);
        EXPECT_EQ(controller_->GetCurrentVersionForShow(), c.show);
        EXPECT_EQ(controller_->GetCurrentVersionForLog(), c.log);
        ASSERT_FALSE(statuses_.empty());
        // The event carries the text for show, not the one for the log. The last entry is compared
        // because the statuses of earlier cases stay in the vector.
        EXPECT_EQ(statuses_.back(),
                  std::make_pair(std::string(c.show), std::string("main | server ✓")));
    }
}

TEST_F(GameLibraryControllerTest, StatusTextNamesModeSourceAndFreshness) {
    struct Case {
        LibraryMode mode;
        LibrarySource source;
        bool actual;
        const char* status;
    };
    // The text is mode, bar, source, then a tick or a question mark. A value outside its enum
    // gives an empty name but keeps the separators, so source 7 yields "main |  ?" with two
    // spaces.
    const Case cases[] = {
        {LibraryMode::Undefined, LibrarySource::Undefined, false, "undef | undef ?"},
        {LibraryMode::Main, LibrarySource::Cache, true, "main | cache ✓"},
        {LibraryMode::Ab, LibrarySource::Embed, false, "ab | embed ?"},
        {LibraryMode::Hack, LibrarySource::Server, true, "hack | server ✓"},
        {LibraryMode::Main, static_cast<LibrarySource>(7), false, "main |  ?"},
        {static_cast<LibraryMode>(9), LibrarySource::Cache, false, " | cache ?"},
    };
    const auto document = ShippedDocument();
    controller_->SetData(document, false, "https://cdn.example/s.json", LibrarySource::Cache,
                         false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        player_->mode = c.mode;
        // Drops the statuses of SetData and of earlier cases, so the check below sees exactly what
        // ChangeStatus raises.
        statuses_.clear();
        controller_->ChangeStatus(c.source, c.actual);
        EXPECT_THAT(statuses_, ElementsAre(Pair("sample-1.0", c.status)));
        EXPECT_EQ(controller_->CurrentSource(), c.source);
        EXPECT_EQ(controller_->CurrentIsActual(), c.actual);
    }
    // ChangeStatus replaces source and freshness but keeps the document that SetData made current.
    EXPECT_EQ(controller_->CurrentData(), document);
}

TEST_F(GameLibraryControllerTest, AModeChangeRaisesTheStatusForAsLongAsTheControllerLives) {
    controller_->SetData(ShippedDocument(), false, "u", LibrarySource::Cache, false);
    player_->mode = LibraryMode::Ab;
    statuses_.clear();
    player_->changed.Raise();
    EXPECT_THAT(statuses_, ElementsAre(Pair("sample-1.0", "ab | cache ?")));

    // The fake and its event outlive the controller here. A handler left subscribed would run on a
    // destroyed object, so the count must stay at one.
    controller_.reset();
    player_->changed.Raise();
    EXPECT_EQ(statuses_.size(), 1u);
}

TEST_F(GameLibraryControllerTest, OnlyABackupWritesTheStoredCopyAndItsOrigin) {
    StoreDownloadedCopy("server-1", "https://cdn.example/1.json");
    const std::string storedBefore = ReadText(StoredCopyPath());

    auto local = ShippedDocument();
    controller_->SetData(local, false, "Library_en.bin", LibrarySource::Embed, false);
    EXPECT_EQ(ReadText(StoredCopyPath()), storedBefore);
    EXPECT_EQ(StoredUrl(), "https://cdn.example/1.json");

    auto downloaded = ShippedDocument();
    // A different version makes the new file differ from the stored one, so the comparison below
    // cannot pass on the old content.
    downloaded->version = "server-2";
    controller_->SetData(downloaded, true, "https://cdn.example/2.json", LibrarySource::Server,
                         true);
    EXPECT_EQ(StoredUrl(), "https://cdn.example/2.json");
    EXPECT_EQ(ReadText(StoredCopyPath()), json::ToJson(*downloaded));
    EXPECT_EQ(LoadedArenas(), downloaded->arena->data());
}

// A document that fails while loading would leave the libraries split between two documents;
// the one before takes its place again, and nothing else changes.
TEST_F(GameLibraryControllerTest, ADocumentThatFailsToLoadLeavesThePreviousOneCurrent) {
    const auto previous = ShippedDocument();
    controller_->SetData(previous, false, "https://cdn.example/1.json", LibrarySource::Cache,
                         false);
    statuses_.clear();

    // Backup is requested on purpose: the stored copy must not appear when the load fails, so
    // writing has to wait until loading has succeeded.
    EXPECT_ANY_THROW(controller_->SetData(UnloadableDocument(), true, "https://cdn.example/2.json",
                                          LibrarySource::Server, true));
    EXPECT_EQ(controller_->CurrentData(), previous);
    EXPECT_EQ(controller_->CurrentUrl(), "https://cdn.example/1.json");
    EXPECT_EQ(controller_->CurrentSource(), LibrarySource::Cache);
    EXPECT_FALSE(controller_->CurrentIsActual());
    // The arena library had already taken the failing document. The address shows that it points
    // into the previous one again.
    EXPECT_EQ(LoadedArenas(), previous->arena->data());
    EXPECT_FALSE(std::filesystem::exists(StoredCopyPath()));
    // Putting the old document back is silent: listeners get no status for the failure or for the
    // return.
    EXPECT_TRUE(statuses_.empty());
}

TEST_F(GameLibraryControllerTest, AFirstDocumentThatFailsToLoadLeavesEveryLibraryCleared) {
    // There is no earlier document to go back to, so the undo has to clear the libraries instead.
    EXPECT_ANY_THROW(controller_->SetData(UnloadableDocument(), false, "https://cdn.example/2",
                                          LibrarySource::Server, true));
    ExpectNothingCurrent();
}

}  // namespace
}  // namespace kestrune::testing
