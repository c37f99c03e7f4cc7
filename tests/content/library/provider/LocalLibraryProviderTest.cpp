/*
 * Runs the provider against a make-believe device, made of test folders, PlayerPrefs and in-memory
 * settings, and checks whether it hands out the stored copy (Cache) or restores the shipped one
 * (Embed). A test lays out the device, calls Run and compares the Outcome; many then look at what
 * the flow left behind: stored file, origin, build code and log lines. Build code, origin and
 * stored file together decide the choice, so tests set all three with care. State and log last for
 * a whole test, so a second Run sees what the first one left, and log counts add up.
 */
#include "content/library/provider/LocalLibraryProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/library/LibrariesData.h"
#include "content/library/provider/LocalLibraryTestSupport.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/json/FieldSerializer.h"
#include "support/LogSwitch.h"

namespace kestrune::testing {
namespace {

using library::provider::FileLoaderType;
using library::provider::LibraryFileType;
using Provider = library::provider::LocalLibraryProvider;

// Must equal the version inside the shipped sample library; changing that data means changing this
// too.
constexpr const char* kShippedVersion = "sample-1.0";
constexpr const char* kShippedUrl = "Library_en.bin";
constexpr const char* kRestoreLine = "recovering library file from StreamingAssets...";

// The defaults mark a callback that never ran: a failed restore also has null data, but reports
// Embed rather than Undefined.
struct Outcome {
    std::shared_ptr<LibrariesData> data;
    std::string url;
    LibrarySource source = LibrarySource::Undefined;
    int calls = 0;
};

class LocalLibraryProviderTest : public LocalLibraryTest {
protected:
    // One call of the provider, run until it reported; doneInCall says whether it reported
    // before TryGetLibrariesData returned.
    Outcome Run(LibraryFileType type = LibraryFileType::Gz,
                FileLoaderType loader = FileLoaderType::WebRequest) {
        // Shared with the callback by value, so a report that comes after Run has returned still
        // writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        {
            // This reference is dropped at the end of the inner scope, before any frame runs. A
            // flow that finishes in a later frame therefore has to keep alive whatever it needs by
            // itself.
            auto provider = std::make_shared<Provider>(settings_, type, loader);
            provider->TryGetLibrariesData([outcome](std::shared_ptr<LibrariesData> data,
                                                    const std::string& url, LibrarySource source) {
                outcome->data = std::move(data);
                outcome->url = url;
                outcome->source = source;
                ++outcome->calls;
            });
        }
        // Must be read before RunUntil, which runs the frames that let a pending flow report.
        doneInCall = outcome->calls > 0;
        EXPECT_TRUE(RunUntil([&] { return outcome->calls > 0; }));
        // Extra frames give a wrongly repeated callback time to arrive, so that the count below
        // can catch it.
        RunFrames(3);
        EXPECT_EQ(outcome->calls, 1);
        return *outcome;
    }

    // Counts restore lines since the start of the test, so it fits only after the first restore. A
    // failed ASSERT leaves this helper but not the calling test.
    void ExpectShippedCopyRestored(const Outcome& outcome) {
        ASSERT_NE(outcome.data, nullptr);
        EXPECT_EQ(outcome.data->version, kShippedVersion);
        EXPECT_EQ(outcome.url, kShippedUrl);
        EXPECT_EQ(outcome.source, LibrarySource::Embed);
        // The stored copy is compared with the plain text file, so a compressed source has to be
        // unpacked before it is stored.
        EXPECT_EQ(ReadText(StoredCopyPath()), ReadText(ShippedPath("Library_en.txt")));
        EXPECT_EQ(StoredUrl(), kShippedUrl);
        EXPECT_EQ(settings_->libVersionCode, Provider::GetAppVersionCode());
        EXPECT_EQ(CountLogged(kRestoreLine), testsupport::FacadeLines(1));
    }

    bool doneInCall = false;
};

TEST_F(LocalLibraryProviderTest, FirstStartRestoresTheShippedCopyInALaterFrame) {
    ShipSampleLibrary();
    const Outcome outcome = Run();
    EXPECT_FALSE(doneInCall);
    ExpectShippedCopyRestored(outcome);
    EXPECT_TRUE(settings_->localeWrites.empty());
}

// A stored build code equal to or above the current one is accepted. With a current code of 100,
// both 100 and 101 keep the copy, while 99 would lead to a restore.
TEST_F(LocalLibraryProviderTest, UsesTheStoredCopyWhenItsBuildOriginAndFileAreGood) {
    // Nothing shipped: a restore would fail.
    for (const std::int32_t storedBuild :
         {Provider::GetAppVersionCode(), Provider::GetAppVersionCode() + 1}) {
        SCOPED_TRACE(storedBuild);
        settings_->libVersionCode = storedBuild;
        // Writes the file and its origin but not the build code, as SaveLibrariesData is given no
        // settings; hence the separate assignment above.
        StoreDownloadedCopy("server-7", "https://cdn.example/library-7.json");

        const Outcome outcome = Run();
        EXPECT_TRUE(doneInCall);
        ASSERT_NE(outcome.data, nullptr);
        EXPECT_EQ(outcome.data->version, "server-7");
        EXPECT_EQ(outcome.url, "https://cdn.example/library-7.json");
        EXPECT_EQ(outcome.source, LibrarySource::Cache);
        // A newer stored code is not lowered to the current one.
        EXPECT_EQ(settings_->libVersionCode, storedBuild);
    }
    EXPECT_EQ(CountLogged(kRestoreLine), 0);
}

// Declared ahead because the case struct names the fixture in its function pointer, while the
// fixture names the struct as its parameter.
class UnusableStoredCopyTest;

struct UnusableCopyCase {
    // Becomes the last part of the test name, so it must be unique and hold only characters
    // googletest accepts there.
    const char* name;
    // Lays out the device; the stored build code starts at the current one.
    void (*prepare)(UnusableStoredCopyTest& test);
};

// The wrappers are public because the case lambdas stand outside the class and cannot reach the
// protected members of the fixture.
class UnusableStoredCopyTest : public LocalLibraryProviderTest,
                               public ::testing::WithParamInterface<UnusableCopyCase> {
public:
    void StoreDownloaded() { StoreDownloadedCopy("server-3", "https://cdn.example/3.json"); }
    void WriteStoredCopy(std::string_view text) { WriteText(StoredCopyPath(), text); }
    FakeLibrarySettings& settings() { return *settings_; }
};

TEST_P(UnusableStoredCopyTest, RestoresTheShippedCopyOnce) {
    ShipSampleLibrary();
    // Set before prepare runs, so that the build code is good unless the case itself lowers it.
    // Left at the initial 0, it could cause the restore and hide what the case is about.
    settings_->libVersionCode = Provider::GetAppVersionCode();
    GetParam().prepare(*this);
    ExpectShippedCopyRestored(Run());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableStoredCopyTest,
    ::testing::Values(UnusableCopyCase{"MadeForAnOlderBuild",
                                       [](UnusableStoredCopyTest& test) {
                                           test.StoreDownloaded();
                                           test.settings().libVersionCode =
                                               Provider::GetAppVersionCode() - 1;
                                       }},
                      UnusableCopyCase{"WithoutOrigin",
                                       [](UnusableStoredCopyTest& test) {
                                           test.StoreDownloaded();
                                           // The file and build code stay good; the missing origin
                                           // alone must cause the restore.
                                           engine::PlayerPrefs::DeleteKey(
                                               Provider::LIBRARY_URL_PLAYER_PREFS_KEY);
                                       }},
                      UnusableCopyCase{"Missing",
                                       [](UnusableStoredCopyTest&) {
                                           // The reverse case: an origin is recorded, but no file
                                           // was ever stored.
                                           engine::PlayerPrefs::SetString(
                                               Provider::LIBRARY_URL_PLAYER_PREFS_KEY,
                                               "https://cdn.example/3");
                                       }},
                      UnusableCopyCase{"Empty",
                                       [](UnusableStoredCopyTest& test) {
                                           test.StoreDownloaded();
                                           test.WriteStoredCopy("");
                                       }},
                      UnusableCopyCase{"NotJson",
                                       [](UnusableStoredCopyTest& test) {
                                           test.StoreDownloaded();
                                           test.WriteStoredCopy("{\"version\": \"cut");
                                       }},
                      UnusableCopyCase{"NotADocument",
                                       [](UnusableStoredCopyTest& test) {
                                           test.StoreDownloaded();
                                           // This is valid JSON but not a library document, so
                                           // checking the syntax alone would not be enough to
                                           // reject it.
                                           test.WriteStoredCopy("{\"arena\": 5}");
                                       }}),
    [](const ::testing::TestParamInfo<UnusableCopyCase>& info) { return info.param.name; });

// After an update even a downloaded copy gives way to the shipped one, once.
TEST_F(LocalLibraryProviderTest, AnUpdateReplacesADownloadedCopyWithTheShippedOne) {
    ShipSampleLibrary();
    settings_->libVersionCode = Provider::GetAppVersionCode() - 1;
    StoreDownloadedCopy("server-5", "https://cdn.example/5.json");
    ExpectShippedCopyRestored(Run());

    // The restore has just raised the build code to the current one, so this newer download is
    // kept.
    StoreDownloadedCopy("server-6", "https://cdn.example/6.json");
    const Outcome next = Run();
    ASSERT_NE(next.data, nullptr);
    EXPECT_EQ(next.data->version, "server-6");
    EXPECT_EQ(next.source, LibrarySource::Cache);
    EXPECT_EQ(CountLogged(kRestoreLine), testsupport::FacadeLines(1));
}

TEST_F(LocalLibraryProviderTest, TheLocaleIsLowerCasedAndAnUnknownOneBecomesTheDefault) {
    struct Case {
        const char* locale;
        std::vector<std::string> writes;
    };
    // "EN" is lower-cased to "en", which has an entry, and nothing is written back. "fr" has none,
    // so the default "en" is written to the settings once.
    const Case cases[] = {{"EN", {}}, {"fr", {"en"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        ShipSampleLibrary();
        // The first round leaves a good copy and the current build code; without this reset the
        // second would read that copy and never look at the locale.
        settings_->libVersionCode = 0;
        // Assigned directly instead of through SetLocale, so the setup itself is not recorded as a
        // write.
        settings_->locale = c.locale;
        settings_->localeWrites.clear();

        const Outcome outcome = Run();
        ASSERT_NE(outcome.data, nullptr);
        EXPECT_EQ(outcome.url, kShippedUrl);
        EXPECT_EQ(settings_->localeWrites, c.writes);
    }
}

// A list locale in capitals never matches the lower-cased player locale, and the default has no
// entry of its own: the default's copy is restored, but no origin is found for it.
TEST_F(LocalLibraryProviderTest, ADefaultLocaleWithoutEntryRestoresTheFileButNoOrigin) {
    ShipSampleLibrary();
    // Replaces the list just shipped, so it has to come after ShipSampleLibrary. The player's "en"
    // misses "EN", falls back to the default "en" and misses again.
    WriteText(streamingPath() / "LibraryList.txt",
              R"({"response":{"files":[{"locale":"EN","fileName":"Library_en.bin"}],)"
              R"("localeDefault":"en"}})");
    const Outcome outcome = Run();
    ASSERT_NE(outcome.data, nullptr);
    EXPECT_EQ(outcome.data->version, kShippedVersion);
    EXPECT_EQ(outcome.url, "");
    EXPECT_EQ(outcome.source, LibrarySource::Embed);
    // The default is written even though it equals the locale already set.
    EXPECT_EQ(settings_->localeWrites, std::vector<std::string>{"en"});
    EXPECT_EQ(settings_->libVersionCode, Provider::GetAppVersionCode());
    EXPECT_EQ(CountLogged("file data not found for locale: en"), testsupport::FacadeLines(1));
    EXPECT_EQ(CountLogged("failed to get source url for recovered library file"),
              testsupport::FacadeLines(1));
    EXPECT_EQ(CountLogged(kRestoreLine), testsupport::FacadeLines(1));
}

TEST_F(LocalLibraryProviderTest, ADamagedShippedCopyFailsTheRestoreUntilAGoodOneIsThere) {
    ShipSampleLibrary();
    const std::string compressed = ReadText(ShippedPath("Library_en.bin"));
    // Keeps the first half of the compressed bytes, so the file is there and can be read but
    // cannot be unpacked whole.
    WriteText(streamingPath() / "Library_en.bin", compressed.substr(0, compressed.size() / 2));

    const Outcome failed = Run();
    EXPECT_EQ(failed.data, nullptr);
    EXPECT_EQ(failed.url, "");
    EXPECT_EQ(failed.source, LibrarySource::Embed);
    // The build code and origin stay untouched, so the next start tries the restore again instead
    // of trusting a broken copy.
    EXPECT_EQ(settings_->libVersionCode, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Provider::LIBRARY_URL_PLAYER_PREFS_KEY));
    EXPECT_EQ(CountLogged("library file recovering failed"), testsupport::FacadeLines(1));

    ShipSampleLibrary();
    const Outcome next = Run();
    ASSERT_NE(next.data, nullptr);
    EXPECT_EQ(next.url, kShippedUrl);
    EXPECT_EQ(settings_->libVersionCode, Provider::GetAppVersionCode());
}

// Without a shipped list there is no file to choose: the restore fails and changes nothing,
// and the flow still ends with a call of the callback.
TEST_F(LocalLibraryProviderTest, AnUnreadableShippedListFailsTheRestoreAndChangesNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> list;
        const char* logged;
    };
    const Case cases[] = {{"missing", std::nullopt, "web request error: "},
                          {"not json", std::string("{\"response\":"), "json parsing failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipSampleLibrary();
        // Only the list goes; the library files stay in place, so the failure can come from
        // nothing else.
        std::filesystem::remove(streamingPath() / "LibraryList.txt");
        if (c.list) WriteText(streamingPath() / "LibraryList.txt", *c.list);
        // A locale without an entry would be replaced by the default if a list were read, so its
        // staying "fr" shows that the settings were not touched.
        settings_->locale = "fr";

        const Outcome outcome = Run();
        EXPECT_EQ(outcome.data, nullptr);
        EXPECT_EQ(outcome.url, "");
        EXPECT_EQ(outcome.source, LibrarySource::Embed);
        EXPECT_EQ(settings_->locale, "fr");
        EXPECT_FALSE(std::filesystem::exists(StoredCopyPath()));
        EXPECT_EQ(settings_->libVersionCode, 0);
    }
    // CountLogged matches the end of a line, but this message goes on with the details of the
    // error, so the text is searched for anywhere.
    const auto containing = [&](std::string_view text) {
        return std::count_if(logged().begin(), logged().end(), [&](const auto& line) {
            return line.text.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(containing("web request error: "), testsupport::FacadeLines(1));
    EXPECT_EQ(CountLogged("json parsing failed"), testsupport::FacadeLines(1));
    // One failure for each of the two rounds, while the two messages above belong to one round
    // each.
    EXPECT_EQ(CountLogged("library file recovering failed"), testsupport::FacadeLines(2));
}

class ShippedFormatTest
    : public LocalLibraryProviderTest,
      public ::testing::WithParamInterface<std::tuple<LibraryFileType, FileLoaderType>> {};

TEST_P(ShippedFormatTest, RestoresTheSameDocument) {
    const auto [type, loader] = GetParam();
    ShipSampleLibrary();
    const Outcome outcome = Run(type, loader);
    ExpectShippedCopyRestored(outcome);
    // The file loader reports before the call returns, whichever format is used; the web request
    // needs later frames.
    EXPECT_EQ(doneInCall, loader == FileLoaderType::File);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, ShippedFormatTest,
    ::testing::Combine(::testing::Values(LibraryFileType::Txt, LibraryFileType::Gz),
                       ::testing::Values(FileLoaderType::File, FileLoaderType::WebRequest)));

TEST_F(LocalLibraryProviderTest, AFailedFileCopyIsAFailedRestore) {
    ShipSampleLibrary();
    // The list and the compressed copy remain, so choosing the file works and the copying itself
    // fails.
    std::filesystem::remove(streamingPath() / "Library_en.txt");
    for (const FileLoaderType loader : {FileLoaderType::File, FileLoaderType::WebRequest}) {
        const Outcome outcome = Run(LibraryFileType::Txt, loader);
        EXPECT_EQ(outcome.data, nullptr);
        EXPECT_FALSE(std::filesystem::exists(StoredCopyPath()));
        EXPECT_EQ(settings_->libVersionCode, 0);
    }
    EXPECT_EQ(CountLogged("library file recovering failed"), testsupport::FacadeLines(2));
}

TEST_F(LocalLibraryProviderTest, ASavedDocumentIsWhatTheNextStartReads) {
    std::shared_ptr<LibrariesData> document =
        LibrariesData::Parse(ReadText(ShippedPath("Library_en.txt")));
    // Values that differ from the shipped document, so that reading the shipped data by mistake
    // would show.
    document->version = "server-9";
    document->overrideLibrary = "spring";
    Provider::SaveLibrariesData(*document, "https://cdn.example/9.json");
    EXPECT_EQ(StoredUrl(), "https://cdn.example/9.json");

    settings_->libVersionCode = Provider::GetAppVersionCode();
    const Outcome outcome = Run();
    ASSERT_NE(outcome.data, nullptr);
    EXPECT_EQ(outcome.source, LibrarySource::Cache);
    // Comparing the JSON covers all serialized fields at once, including ones added later.
    EXPECT_EQ(json::ToJson(*outcome.data), json::ToJson(*document));
}

// The stored origin must name the stored copy: when the copy cannot be written, the origin of
// the copy before stays.
TEST_F(LocalLibraryProviderTest, AFailedSaveDoesNotStoreTheNewOrigin) {
    engine::PlayerPrefs::SetString(Provider::LIBRARY_URL_PLAYER_PREFS_KEY, "https://cdn.example/1");
    // A plain file takes the folder's name, so the folder cannot be created and the write fails.
    WriteText(persistentPath() / Provider::LIBRARY_PERSISTENT_FOLDER, "a file, not a folder");

    Provider::SaveLibrariesData(LibrariesData(), "https://cdn.example/2");
    EXPECT_EQ(StoredUrl(), "https://cdn.example/1");
    EXPECT_EQ(CountLogged("saving local library url: https://cdn.example/2"), 0);
}

// The version code comes from a static method, so neither engine nor settings are set up here.
TEST(LocalLibraryProviderVersion, IsTheApplicationsVersionCode) {
    EXPECT_EQ(library::provider::LocalLibraryProvider::GetAppVersionCode(), KESTRUNE_VERSION_CODE);
}

}  // namespace
}  // namespace kestrune::testing
