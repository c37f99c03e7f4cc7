#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/library/ILibrarySettings.h"
#include "content/library/LibrariesData.h"
#include "content/library/provider/LocalLibraryProvider.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace kestrune::testing {

// Player settings kept in memory, with a record of the locale writes.
class FakeLibrarySettings : public ILibrarySettings {
public:
    std::int32_t LibVersionCode() const override { return libVersionCode; }
    void SetLibVersionCode(std::int32_t value) override { libVersionCode = value; }
    std::string Locale() const override { return locale; }
    void SetLocale(const std::string& value) override {
        locale = value;
        localeWrites.push_back(value);
    }

    std::int32_t libVersionCode = 0;
    std::string locale = "en";
    std::vector<std::string> localeWrites;
};

// An engine with empty persistent and streaming folders, the shipped library at hand, and
// helpers to lay out what a device holds.
class LocalLibraryTest : public testsupport::EngineTest {
protected:
    using Provider = library::provider::LocalLibraryProvider;

    void SetUp() override {
        EngineTest::SetUp();
        settings_ = std::make_shared<FakeLibrarySettings>();
    }

    static std::string ShippedPath(std::string_view name) {
        return std::string(KESTRUNE_SOURCE_DIR) + "/data/StreamingAssets/" + std::string(name);
    }

    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void WriteText(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
    }

    // The shipped list and copies in the streaming assets, as the application ships them.
    void ShipSampleLibrary() {
        for (const char* name : {"LibraryList.txt", "Library_en.bin", "Library_en.txt"}) {
            std::filesystem::copy_file(ShippedPath(name), streamingPath() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    std::filesystem::path StoredCopyPath() const {
        return persistentPath() / Provider::LIBRARY_PERSISTENT_FOLDER /
               Provider::LIBRARY_PERSISTENT_FILENAME;
    }

    // A stored copy of the shipped document under another version, with its origin.
    void StoreDownloadedCopy(const std::string& version, const std::string& url) {
        std::shared_ptr<LibrariesData> document =
            LibrariesData::Parse(ReadText(ShippedPath("Library_en.txt")));
        document->version = version;
        Provider::SaveLibrariesData(*document, url);
    }

    static std::string StoredUrl() {
        return engine::PlayerPrefs::GetString(Provider::LIBRARY_URL_PLAYER_PREFS_KEY);
    }

    // Lines of the engine log that end with `text` (the log facade puts the time in front).
    int CountLogged(std::string_view text) const {
        return static_cast<int>(std::count_if(
            logged().begin(), logged().end(),
            [&](const testsupport::LoggedLine& line) { return line.text.ends_with(text); }));
    }

    // Runs frames until `done` holds, for at most `frames` frames.
    bool RunUntil(const std::function<bool()>& done, int frames = 60) {
        for (int i = 0; i < frames && !done(); ++i) RunFrames(1);
        return done();
    }

    std::shared_ptr<FakeLibrarySettings> settings_;
};

}  // namespace kestrune::testing
